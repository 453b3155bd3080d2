// The gear pair from its boxes: worked examples to their printed digits, the refusals, and the
// batch tool's pair lines.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "pair/pair.h"
#include "pair/pair_fields.h"
#include "pair/pair_refusals.h"
#include "tools/batch.h"

namespace gear::pair {
namespace {

// Kind and helix angle keep the PairTexts defaults; a test for another kind of pair changes the
// returned texts before computing. With no fifth argument the centre distance is left open and has
// to follow from x1 and x2.
PairTexts spur(std::string z1, std::string x1, std::string z2, std::string x2, std::string a = "")
{
    PairTexts t;
    t.normalModule = "3";
    t.pressureAngle = "20";
    t.centreDistance = a;
    t.gear1.z = z1;
    t.gear1.x = x1;
    t.gear2.z = z2;
    t.gear2.x = x2;
    return t;
}

// A refusal is recorded with ADD_FAILURE because the fatal gtest macros return without a value and
// compile only in void functions. The test then goes on with a default PairResult.
PairResult computed(const PairTexts& t)
{
    const PairAnswer answer = computePair(t);
    if (const auto* refusal = std::get_if<PairRefusal>(&answer)) ADD_FAILURE() << refusal->message;
    return std::holds_alternative<PairResult>(answer) ? std::get<PairResult>(answer) : PairResult{};
}

// Rounding to a whole number and dividing by a power of ten gives the same double as the printed
// literal: 26.08861 at 4 decimals becomes 260886 / 10000 = 26.0886. That is why the callers may
// compare with EXPECT_EQ. An absent value becomes NAN, which equals nothing, so the comparison
// fails.
double rounded(const Value& value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value.value_or(NAN) * scale) / scale;
}

// The textbook's profile-shifted spur pair: m = 3, α = 20°, z = 12 and 24, x = 0.6 and 0.36, and
// back from its printed centre distance 56.4999 with x1.
TEST(PairWorkedExamples, ProfileShiftedSpurPair)
{
    // The unshifted centre distance is 3·(12 + 24)/2 = 54, and the modification 0.83329 times the
    // module brings it to 56.4999. The working diameters divide twice that distance as 12 : 24.
    const PairResult r = computed(spur("12", "0.6", "24", "0.36"));
    EXPECT_EQ(rounded(r.workingPressureAngle, 4), 26.0886);
    EXPECT_EQ(rounded(r.centreDistanceModification, 5), 0.83329);
    EXPECT_EQ(rounded(r.centreDistance, 4), 56.4999);
    EXPECT_EQ(rounded(r.workingDiameter1, 3), 37.667);
    EXPECT_EQ(rounded(r.workingDiameter2, 3), 75.333);
    // The shifts add up to 0.96 but the centres move apart by only 0.83329 modules, so each tip is
    // shortened by 0.12671·3 = 0.380. Gear 1's tip circle is then 36 + 6 + 3.6 − 0.760 = 44.840.
    // The root circles are not touched by the shortening.
    EXPECT_EQ(rounded(r.tipDiameter1, 3), 44.840);
    EXPECT_EQ(rounded(r.tipDiameter2, 3), 79.400);
    EXPECT_EQ(rounded(r.rootDiameter1, 3), 32.100);
    EXPECT_EQ(rounded(r.rootDiameter2, 3), 66.660);
    // The standard clearance 0.25·m is kept by the tip shortening.
    EXPECT_NEAR(*r.tipClearance1, 0.75, 1e-12);
    EXPECT_NEAR(*r.tipClearance2, 0.75, 1e-12);

    // The distance fixes the sum of the shifts, and x2 is what x1 leaves of it: 0.96 − 0.6 = 0.36.
    // Since the distance was itself rounded to four decimals, x2 is compared to three only.
    const PairResult back = computed(spur("12", "0.6", "24", "", "56.4999"));
    EXPECT_EQ(rounded(back.shift2, 3), 0.360);
    EXPECT_EQ(rounded(back.workingPressureAngle, 4), 26.0886);
}

// An external pinion in an internal gear: m = 3, α = 20°, z = 16 and 24, x = 0 and 0.5.
TEST(PairWorkedExamples, ProfileShiftedInternalPair)
{
    PairTexts t = spur("16", "0", "24", "0.5");
    t.kind = PairKind::Internal;
    const PairResult r = computed(t);
    // The involute function tan α − α is compared instead of the angle, in millionths: 2·tan
    // 20°·0.5/(24 − 16) + inv 20° = 0.060401. The result holds degrees, hence the conversion to
    // radians.
    EXPECT_EQ(std::round((std::tan(*r.workingPressureAngle * std::numbers::pi / 180) -
                          *r.workingPressureAngle * std::numbers::pi / 180) *
                         1e6),
              60401);
    // For an internal pair the differences count: the unshifted distance is 3·(24 − 16)/2 = 12,
    // and the two working diameters differ by twice the centre distance.
    EXPECT_EQ(rounded(r.centreDistance, 3), 13.168);
    EXPECT_EQ(rounded(r.workingDiameter1, 3), 52.673);
    EXPECT_EQ(rounded(r.workingDiameter2, 3), 79.010);
    // The ring's teeth point inward, so its tip circle lies inside the reference circle and a
    // positive shift moves it outward: 72 − 6 + 3 = 69.
    EXPECT_EQ(rounded(r.tipDiameter1, 3), 54.000);
    EXPECT_EQ(rounded(r.tipDiameter2, 3), 69.000);
    EXPECT_EQ(*r.tipShortening, 0);
    // So few teeth apart, the ring's tip reaches past the pinion's tangent point: the textbook's
    // involute interference z1/z2 ≥ 1 − tan αa2 / tan αw is just missed (0.6667 < 0.6681).
    EXPECT_EQ(r.interference1, PairVerdict::Interference);
    // With interference there is no start of the active profile to report, so the field stays
    // empty instead of holding a misleading number.
    EXPECT_FALSE(r.activeStartDiameter1);
}

// A ring whose tip circle lies inside its base circle (z 29/44, αn 15°, da2 84.8 < db2 85.0) has no
// involute at its tip: its top works on gear 1 beyond gear 1's tangent point, interference_1.
TEST(PairInterference, RingTipInsideItsBaseCircle)
{
    PairTexts t = spur("29", "0", "44", "0");
    t.kind = PairKind::Internal;
    t.normalModule = "2";
    t.pressureAngle = "15";
    t.gear2.tipDiameter = "84.8";
    const PairResult r = computed(t);
    ASSERT_TRUE(r.baseDiameter2);
    EXPECT_GT(*r.baseDiameter2, 84.8);
    EXPECT_EQ(r.interference1, PairVerdict::Interference);
    EXPECT_FALSE(r.activeStartDiameter1);
}

// The worked pair again at its printed centre distance, now with neither shift given. The distance
// still fixes the sum at 0.96; equal sliding at the two roots decides only how it is shared. The
// sum gets the wider tolerance because the distance is a rounded figure.
TEST(PairSplit, BothRootsSlideAlike)
{
    PairTexts t = spur("12", "", "24", "", "56.4999");
    t.splitBySliding = true;
    const PairResult r = computed(t);
    EXPECT_NEAR(*r.specificSlidingRoot1, *r.specificSlidingRoot2, 1e-9);
    EXPECT_NEAR(*r.shift1 + *r.shift2, 0.96, 1e-4);
}

TEST(PairRefusals, AreRefusedWithAMessage)
{
    // What the batch tool says, and how the pair window words it.
    struct Refused {
        PairTexts texts;
        const char* says;
        const char* chinese;
    };
    PairTexts helicalInternal = spur("16", "0", "40", "0.5");
    helicalInternal.kind = PairKind::Internal;
    helicalInternal.helixAngle = "10";
    PairTexts split = spur("16", "0.2", "40", "", "85");
    split.splitBySliding = true;
    PairTexts noModule = spur("16", "0", "40", "0");
    noModule.normalModule = "mm";
    PairTexts ringTooSmall = spur("40", "0", "16", "0");
    ringTooSmall.kind = PairKind::Internal;
    PairTexts helixBelowRange = spur("16", "0", "40", "0");
    helixBelowRange.helixAngle = "-95";
    PairTexts splitWithX2 = spur("16", "", "40", "0.2", "85");
    splitWithX2.splitBySliding = true;
    PairTexts formNotPositive = spur("16", "0", "40", "0");
    formNotPositive.gear2.formDiameter = "0";
    PairTexts internalBelowReach = spur("20", "0", "36", "", "14");
    internalBelowReach.kind = PairKind::Internal;
    internalBelowReach.normalModule = "2";
    const Refused cases[] = {
        {spur("16", "0", "40", "0", "84"), "all given", "x1、x2 和中心距不能同时给出：请给 x1 和 x2，或给中心距和 x1"},
        {spur("12", "-1.5", "13", "-1.5"), "no centre distance meshes",
         "inv αwt = -0.0724484723565521 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距"},
        // In mm to the sheets' decimals, with the least centre distance and a0.
        {spur("16", "0", "40", "", "70"), "base circles' reach 78.9341801460163",
         "中心距 70 mm 不大于两基圆所及的 78.9342 mm：可用的中心距须大于 78.9342 mm（标准中心距 a0 = 84 mm）"},
        {spur("16", "", "40", "0.2", "85"), "needs x1", "已知中心距时还需要 x1，或按等滑动率分配"},
        {helicalInternal, "helical internal", "内啮合齿轮副只算直齿：螺旋角请填 0"},
        {split, "neither x1 nor x2", "按等滑动率分配会求出两个变位系数：x1、x2 请都不填"},
        {noModule, "holds no number", "法向模数不是数字"},
        {spur("16", "0", "40", "abc"), "holds no number", "齿轮2的变位系数 x 不是数字"},
        {spur("16", "0", "40", ""), "give x1 and x2", "请给出 x1 和 x2，或给出中心距"},
        {ringTooSmall, "more teeth", "内齿圈（齿轮2）的齿数须多于小齿轮"},
        {spur("16", "0", "40", "1e999"), "beyond the range", "齿轮2的变位系数 x 超出双精度数的范围"},
        {spur("16", "-9.5", "40", "9.5"), "gear 1's tip circle comes out at", "齿轮1的齿顶圆直径算得 -3"},
        // Below the range, not only above it.
        {helixBelowRange, "between -90 and 90°", "螺旋角须在 -90 与 90° 之间"},
        {splitWithX2, "neither x1 nor x2", "按等滑动率分配会求出两个变位系数：x1、x2 请都不填"},
        {formNotPositive, "must be above 0", "输入的直径须大于 0"},
        // Inside, the base circles reach rb2 − rb1 apart.
        {internalBelowReach, "reach 15.0350819325745",
         "中心距 14 mm 不大于两基圆所及的 15.0351 mm：可用的中心距须大于 15.0351 mm（标准中心距 a0 = 16 mm）"},
    };
    for (const Refused& c : cases) {
        const PairAnswer answer = computePair(c.texts);
        ASSERT_TRUE(std::holds_alternative<PairRefusal>(answer)) << c.says;
        EXPECT_NE(std::get<PairRefusal>(answer).message.find(c.says), std::string::npos)
            << std::get<PairRefusal>(answer).message;
        EXPECT_EQ(pairRefusalText(std::get<PairRefusal>(answer)), c.chinese) << c.says;
    }
}

// Each gear's own limits, as the checks judge them, and an internal pair's tips beyond the line of
// action (their construction: pair_tops_test.cpp).
TEST(PairGearLimits, EachGearIsJudgedOnItsOwn)
{
    PairTexts split = spur("20", "1.0", "40", "", "59");  // x2 = −1.47, below the rack's x_min
    split.normalModule = "2";
    PairTexts pointed;
    pointed.normalModule = "2";
    pointed.pressureAngle = "20";
    pointed.helixAngle = "25";
    pointed.gear1 = {"10", "0.9", "", "", "30.2", "", ""};
    pointed.gear2 = {"40", "0", "", "", "", "", ""};
    const auto inside = [](std::string z1, std::string x1, std::string z2, std::string x2, std::string da2 = "") {
        PairTexts t = spur(z1, x1, z2, x2);
        t.kind = PairKind::Internal;
        t.normalModule = "2";
        t.gear2.tipDiameter = da2;
        return t;
    };
    using V = PairVerdict;
    const struct {
        const char* name;
        PairTexts texts;
        V undercut1, undercut2, tip1, tip2, tips;
    } cases[] = {
        {"undercut pinion", spur("8", "0", "40", "0"), V::Undercut, V::Ok, V::Ok, V::Ok, V::NotJudged},
        {"the wheel past x_min", split, V::Ok, V::Undercut, V::Thin, V::Ok, V::NotJudged},
        {"pointed helical pinion", pointed, V::Ok, V::Ok, V::Pointed, V::Ok, V::NotJudged},
        {"ring few teeth apart", inside("56", "0", "60", "0"), V::Ok, V::NotJudged, V::Ok, V::Ok, V::Interference},
        {"ring", inside("20", "0", "60", "0"), V::Ok, V::NotJudged, V::Ok, V::Ok, V::Ok},
        {"ring thin", inside("20", "0.3", "60", "1.6", "118"), V::Ok, V::NotJudged, V::Ok, V::Thin, V::Ok},
        {"ring pointed", inside("20", "0.3", "60", "1.6", "116"), V::Ok, V::NotJudged, V::Ok, V::Pointed, V::Ok},
        // The ring's tip inside its base circle: no involute there to judge.
        {"ring tip below base", inside("10", "0.2", "22", "0.1", "20.5"), V::Undercut, V::NotJudged, V::Ok, V::Unknown,
         V::Unknown},
    };
    for (const auto& c : cases) {
        const PairResult r = computed(c.texts);
        EXPECT_EQ(r.undercut1, c.undercut1) << c.name;
        EXPECT_EQ(r.undercut2, c.undercut2) << c.name;
        EXPECT_EQ(r.tip1, c.tip1) << c.name;
        EXPECT_EQ(r.tip2, c.tip2) << c.name;
        EXPECT_EQ(r.tipInterference, c.tips) << c.name;
        EXPECT_EQ(*r.gearRatio, std::stod(c.texts.gear2.z) / std::stod(c.texts.gear1.z)) << c.name;
        // Advice for every warning, for the gear it names: the ring is mended the other way round.
        for (const PairField& field : pairFields) {
            if (!field.verdict) continue;
            const PairJudgement judged = judgement(r, field.verdict);
            if (!judged.warns) continue;
            EXPECT_FALSE(judged.advice.empty()) << c.name << ": " << field.name;
            EXPECT_EQ(judged.advice.find("对方"), std::string_view::npos) << c.name << ": " << field.name;
        }
    }
}

TEST(PairAdvice, FitsTheGearItNames)
{
    PairTexts ring = spur("20", "0", "60", "0");
    ring.kind = PairKind::Internal;
    const PairResult inside = computed(ring);
    ASSERT_EQ(inside.interference1, PairVerdict::Interference);
    EXPECT_NE(judgement(inside, &PairResult::interference1).advice.find("增大内齿圈的齿顶圆直径"),
              std::string_view::npos);
    // The ring's space width: a larger centre distance closes the mesh.
    ASSERT_EQ(inside.backlash, PairVerdict::None);
    const std::string_view backlash = judgement(inside, &PairResult::backlash).advice;
    EXPECT_NE(backlash.find("减小中心距"), std::string_view::npos);
    EXPECT_EQ(backlash.find("增大中心距"), std::string_view::npos);
    const PairResult outside = computed(spur("20", "0", "60", "0"));
    EXPECT_NE(judgement(outside, &PairResult::backlash).advice.find("增大中心距"), std::string_view::npos);
}

// εγ is not known without a face width: εα ≥ 1 alone proves continuous contact, on its own row.
TEST(PairAdvice, ContinuousContactStandsWhereItIsProven)
{
    PairTexts helical = spur("20", "0", "40", "0");
    helical.helixAngle = "15";
    const PairResult noWidth = computed(helical);
    ASSERT_FALSE(noWidth.totalContactRatio);
    const PairJudgement byTransverse = judgement(noWidth, &PairResult::continuousContact);
    EXPECT_EQ(byTransverse.judges, &PairResult::contactRatio);
    EXPECT_EQ(byTransverse.text, contactByTransverseText);
    helical.faceWidth = "30";
    const PairJudgement byTotal = judgement(computed(helical), &PairResult::continuousContact);
    EXPECT_EQ(byTotal.judges, &PairResult::totalContactRatio);
    EXPECT_EQ(byTotal.text, "合格");
}

TEST(PairFields, EachVerdictHasItsOwnNameAndEveryFieldOneReading)
{
    // The inner loop starts after i, so each pair of verdicts is compared once and none with
    // itself.
    for (std::size_t i = 0; i < pairVerdicts.size(); ++i)
        for (std::size_t j = i + 1; j < pairVerdicts.size(); ++j) EXPECT_NE(pairVerdicts[i].name, pairVerdicts[j].name);
    // A field must set exactly one of its two readers; both set or both null makes the two
    // comparisons equal and fails.
    for (const PairField& field : pairFields)
        EXPECT_NE(field.number == nullptr, field.verdict == nullptr) << field.name;
}

TEST(PairLines, NumbersAndTextsAreReadAlike)
{
    const std::string numbers =
        R"({"pair":"external","normal_module":2,"pressure_angle":20,"helix_angle":12.5,"face_width":30,)"
        R"("gear1":{"z":21,"x":0.25,"thickness_upper":-0.04,"thickness_lower":-0.09},"gear2":{"z":44,"x":-0.1}})";
    const std::string texts =
        R"({"gear2":{"x":"-0.1","z":"44"},"pair":"external","normal_module":"2","pressure_angle":" 20",)"
        R"("helix_angle":"12.5","face_width":"30","gear1":{"z":"21","x":"0.25","thickness_upper":"-0.04",)"
        R"("thickness_lower":"-0.09"}})";
    const batch::Answer a = batch::answerLine(numbers, 1), b = batch::answerLine(texts, 1);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.json, b.json);
    EXPECT_EQ(a.json.rfind(R"({"pair":{"transverse_module":)", 0), 0u) << a.json;
    // A verdict that does not apply is null: the external pair's tips beyond the line of action,
    // the ring's undercut.
    EXPECT_NE(a.json.find(R"("tip_interference_gs":null,"tip_interference":null,)"), std::string::npos) << a.json;
    const batch::Answer ring = batch::answerLine(
        R"({"pair":"internal","normal_module":2,"pressure_angle":20,"gear1":{"z":20,"x":0},"gear2":{"z":60,"x":0}})",
        1);
    EXPECT_NE(ring.json.find(R"("undercut_limit_shift_2":null,"undercut_2":null,)"), std::string::npos) << ring.json;
    EXPECT_NE(ring.json.find(R"("tip_interference":"ok",)"), std::string::npos) << ring.json;
}

TEST(PairLines, BadLinesAreRefused)
{
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {R"({"pair":"crossed","normal_module":2,"pressure_angle":20,"gear1":{"z":1},"gear2":{"z":2}})", "neither"},
        {R"({"pair":"external","module":2,"pressure_angle":20,"gear1":{"z":1},"gear2":{"z":2}})", "unknown key"},
        {R"({"pair":"external","normal_module":2,"normal_module":3,"gear1":{"z":1},"gear2":{"z":2}})", "twice"},
        {R"({"pair":"external","normal_module":2,"pressure_angle":20,"gear1":{"z":1}})", R"(\"gear2\" is not given)"},
        {R"({"pair":"external","normal_module":2,"pressure_angle":20,"gear2":{"z":1}})", R"(\"gear1\" is not given)"},
        {R"({"pair":"external","normal_module":[2],"pressure_angle":20,"gear1":{"z":1},"gear2":{"z":2}})",
         "not a number or a string"},
        {R"({"pair":"external","normal_module":2,"pressure_angle":20,"split":"even","gear1":{"z":1},"gear2":{"z":2}})",
         "sliding"},
    };
    for (const auto& c : cases) {
        const batch::Answer answer = batch::answerLine(c.line, 3);
        EXPECT_FALSE(answer.ok) << c.line;
        EXPECT_EQ(answer.json.rfind(R"({"error":"line 3: )", 0), 0u) << answer.json;
        EXPECT_NE(answer.json.find(c.says), std::string::npos) << answer.json;
    }
}

// A pair line is read by the JSON library: its spelling (blanks, escapes, a number's digits) does
// not change the answer, and what the library refuses, or what is no pair, is refused.
TEST(PairLines, SpellingsAnswerAsThePlainLine)
{
    const std::string pair = R"("pair":"external","pressure_angle":20,"gear2":{"z":40,"x":0})";
    const auto plain = [&](std::string_view x) {
        return "{" + pair + R"(,"normal_module":2,"gear1":{"z":20,"x":)" + std::string(x) + "}}";
    };
    const struct {
        std::string line;
        std::string sameAs;  // a line answered alike, or empty
        std::string says;    // else a part of the refusal
    } cases[] = {
        {" {\t" + pair + R"( , "normal_module" : 2.0e0 ,"gear1":{ "z":"20" ,"x":-0 } } )" + "\r", plain("0"), ""},
        {plain("-0.0"), plain(R"("-0.0")"), ""},
        {plain("1E-1"), plain("0.1"), ""},
        {plain("1e-400"), plain("0"), ""},
        // A blank optional text is not given; a sharp rack (tip radius 0) cuts a gear like any other.
        {"{" + pair + R"(,"helix_angle":" ","normal_module":2,"gear1":{"z":20,"x":0}})", plain("0"), ""},
        {"{" + pair + R"(,"tool_tip_radius":0,"normal_module":2,"gear1":{"z":20,"x":0}})",
         "{" + pair + R"(,"tool_tip_radius":"0.0","normal_module":2,"gear1":{"z":20,"x":0}})", ""},
        {plain(R"("0.\u0032")"), plain("0.2"), ""},
        {"{" + std::string(R"("pair":"external","pressure_angle":20,"gear2":{"z":40,"\u0078":0})") +
             R"(,"normal_module":2,"gear1":{"z":20,"x":0.2}})",
         plain("0.2"), ""},
        {plain("99999999999999999999"), "", "too large for a working pressure angle"},
        {plain("1e400"), "", "a number beyond the range of a double"},
        {plain(R"("０.2")"), "", "gear 1's x holds no number"},
        {plain("0.2,\"x\":0.3"), "", R"(the key \"x\" is given twice)"},
        {plain(R"({"a":1})"), "", R"(\"x\" in \"gear1\" is not a number or a string)"},
        {plain("[0.2]"), "", R"(\"x\" in \"gear1\" is not a number or a string)"},
        {"{" + pair + R"(,"normal_module":true,"gear1":{"z":20,"x":0.2}})", "",
         R"(\"normal_module\" is not a number or a string)"},
        {plain("0.2") + " x", "", "not valid JSON at byte 107"},
        {plain("0.2").replace(plain("0.2").find(R"("z":20)"), 6, R"("z":020)"), "", "not valid JSON at byte 96"},
        {plain("0.2},"), "", "not valid JSON"},
        {plain("\"0.2\x1f\""), "", "control character U+001F"},
        {"{" + pair + R"(,"normal_module":2,"pair":"internal","gear1":{"z":20,"x":0.2}})", "",
         R"(the key \"pair\" is given twice)"},
        {R"({"sheet":"Form2","pair":"external"})", "", R"(an unknown key \"sheet\")"},
        // A long name is cut whole characters at a time, and the message stays UTF-8.
        {R"({"pair":"external","齿齿齿齿齿齿齿齿齿齿齿齿齿齿齿齿":1})", "",
         R"(an unknown key \"齿齿齿齿齿齿齿齿齿齿齿齿齿齿...\")"},
        {R"(["pair"])", "", "the line is not a JSON object"},
    };
    for (const auto& c : cases) {
        const batch::Answer answer = batch::answerLine(c.line, 1);
        if (!c.sameAs.empty()) {
            const batch::Answer same = batch::answerLine(c.sameAs, 1);
            EXPECT_TRUE(same.ok) << c.sameAs << "\n" << same.json;
            EXPECT_EQ(answer.json, same.json) << c.line;
        } else {
            EXPECT_FALSE(answer.ok) << c.line;
            EXPECT_NE(answer.json.find(c.says), std::string::npos) << c.line << "\n" << answer.json;
        }
    }
}

}  // namespace
}  // namespace gear::pair
