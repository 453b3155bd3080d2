// What the checks choose: which boxes hold the measurement the user made (after the sheet's own
// runs, clicked as a user clicks them), the span to use (its anvils built as planes on the sampled
// involute helicoids, their contact found by maximising along the planes' normal), and the verdict
// table every check's conclusion is read from.
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "checks/measurement_checks.h"
#include "geometry/helicoid.h"
#include "kernel/run.h"
#include "tests/numeric_search.h"

namespace gear::checks {
namespace {

constexpr double pi = std::numbers::pi;

// ---- the verdict table

TEST(VerdictTable, EveryVerdictHasItsNameTextAndAdviceAndNoNameTwice)
{
    std::set<std::string_view> names, texts;
    for (std::size_t i = 0; i < verdictTable.size(); ++i) {
        const VerdictEntry& entry = verdictTable[i];
        EXPECT_EQ(entry.verdict, static_cast<Verdict>(i));
        EXPECT_FALSE(entry.name.empty()) << i;
        EXPECT_FALSE(entry.text.empty()) << entry.name;
        EXPECT_FALSE(entry.advice.empty()) << entry.name;
        // The batch tool writes the names as they are: lower-case words with underscores.
        EXPECT_EQ(entry.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string_view::npos) << entry.name;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(texts.insert(entry.text).second) << entry.name;
        EXPECT_EQ(verdictName(entry.verdict), entry.name);
    }
}

// 校核 warns when a check asks for a change; what is unknown (no pin or span typed, no gear yet)
// asks for none.
struct WarnsRow {
    const char* name;
    std::vector<std::pair<Form2Box, std::string>> external;
    std::vector<std::pair<Form5Box, std::string>> internal;
    bool warns;
};

class Warns : public testing::TestWithParam<WarnsRow> {};

TEST_P(Warns, OnlyWhereACheckAsksForAChange)
{
    const WarnsRow& row = GetParam();
    if (!row.internal.empty()) {
        BoxModel<Form5Box> sheet;
        for (const auto& [box, text] : row.internal) sheet.setText(box, text);
        EXPECT_EQ(internalChecks(sheet).warns(), row.warns);
        return;
    }
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : row.external) sheet.setText(box, text);
    EXPECT_EQ(externalChecks(sheet).warns(), row.warns);
}

#define GEAR20 \
    {Form2Box::齿数, "20"}, {Form2Box::模数, "2"}, {Form2Box::压力角, "20"}, { Form2Box::螺旋角, "0" }
#define RING60 \
    {Form5Box::Text1, "60"}, {Form5Box::Text2, "2"}, { Form5Box::Text3, "20" }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, Warns,
    testing::Values(
        WarnsRow{"NothingCalculatedYet", {GEAR20}, {}, false},
        WarnsRow{"NoPinTyped", {GEAR20, {Form2Box::Text3, "0"}, {Form2Box::Text4, "3.1416"}, {Form2Box::Text11, "3"}, {Form2Box::Text12, "15.321"}}, {}, false},
        WarnsRow{"PinFarTooLarge", {GEAR20, {Form2Box::Text3, "0"}, {Form2Box::Text4, "3.1416"}, {Form2Box::Text7, "8"}, {Form2Box::Text8, "57.545"}}, {}, true},
        WarnsRow{"InternalNoPinTyped", {}, {RING60, {Form5Box::Text8, "0.5"}, {Form5Box::Text9, "3.8695"}}, false},
        WarnsRow{"InternalPinTooSmallToStandOut", {}, {RING60, {Form5Box::Text8, "0.5"}, {Form5Box::Text9, "3.8695"}, {Form5Box::Text12, "0.5"}, {Form5Box::Text13, "124.6"}}, true}),
    [](const testing::TestParamInfo<WarnsRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef GEAR20
#undef RING60

// ---- which boxes hold the measurement

using enum Form2Box;

BoxModel<Form2Box> externalSheet(std::vector<std::pair<Form2Box, std::string>> texts)
{
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : texts) sheet.setText(box, text);
    return sheet;
}

struct Clicked {
    Form2Button button;
    bool (*run)(TextBoxes<Form2Box>&);
};

// Clicks as the sheet's buttons do: the run on the boxes, and where the measurement now stands.
MeasuredBoxes click(BoxModel<Form2Box>& sheet, std::initializer_list<Clicked> clicks, MeasuredBoxes measured = {})
{
    for (const Clicked& c : clicks) {
        measured = afterClick(measured, c.button);
        (void)c.run(sheet);
    }
    return measured;
}

const Clicked knownM{Form2Button::跨棒距A, external::knownDimensionOverPins};
const Clicked knownW{Form2Button::公法线A, external::knownBaseTangentLength};
const Clicked pinCheck{Form2Button::Command1, external::pinRecheck};
const Clicked spanCheck{Form2Button::Command2, external::spanRecheck};

TEST(MeasuredBoxes, KnownDimensionOverPinsJudgesTheTypedPinAndItsM)
{
    // z 20, m 2: measured over 3.5 mm pins, 45.859 mm. The run writes its own pin 3.456 and its M.
    BoxModel<Form2Box> sheet =
        externalSheet({{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {变项A, "3.5"}, {变项B, "45.859"}});
    const MeasuredBoxes measured = click(sheet, {knownM});
    ASSERT_EQ(sheet.text(Text7), "3.456");
    const ExternalChecks typed = externalChecks(sheet, {}, measured);
    ASSERT_TRUE(typed.gear.pinDiameter && typed.gear.overPins);
    EXPECT_EQ(*typed.gear.pinDiameter, 3.5);
    EXPECT_EQ(*typed.gear.overPins, 45.859);
    ASSERT_TRUE(typed.pinCentreDiameter);
    EXPECT_NEAR(*typed.pinCentreDiameter, 45.859 - 3.5, 1e-3);
    // The result boxes hold the sheet's own pin, which the user never measured with.
    EXPECT_EQ(*externalChecks(sheet, {}, {}).gear.pinDiameter, 3.456);

    // A √ after it measures the pin in Text7 again.
    sheet.setText(Text7, "4");
    const MeasuredBoxes rechecked = click(sheet, {pinCheck}, measured);
    EXPECT_EQ(*externalChecks(sheet, {}, rechecked).gear.pinDiameter, 4.0);
}

TEST(MeasuredBoxes, KnownBaseTangentLengthJudgesTheTypedSpan)
{
    // W over 4 teeth typed; the sheet proposes k 3 for z 20 and writes its W.
    BoxModel<Form2Box> sheet =
        externalSheet({{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {变项A, "4"}, {变项B, "21.6"}});
    const MeasuredBoxes measured = click(sheet, {knownW});
    ASSERT_EQ(sheet.text(Text11), "3");
    const ExternalChecks typed = externalChecks(sheet, {}, measured);
    EXPECT_EQ(*typed.gear.span, 4.0);
    EXPECT_EQ(*typed.gear.baseTangent, 21.6);
    EXPECT_EQ(*externalChecks(sheet, {}, click(sheet, {spanCheck}, measured)).gear.span, 3.0);
}

// The last calculate button decides; a re-check moves only its own measurement; options, help and
// the checks' button change nothing.
TEST(MeasuredBoxes, TheLastCalculationDecidesAndAReCheckMovesItsOwn)
{
    using enum MeasuredIn;
    using B = Form2Button;
    struct Case {
        std::vector<B> clicks;
        MeasuredIn pin, span;
    };
    const std::vector<Case> cases{
        {{}, Results, Results},
        {{B::跨棒距A}, Known, Results},
        {{B::公法线A}, Results, Known},
        {{B::跨棒距A, B::Option1, B::Command3, B::校核}, Known, Results},
        {{B::跨棒距A, B::Command2}, Known, Results},
        {{B::跨棒距A, B::Command1}, Results, Results},
        {{B::公法线A, B::Command1}, Results, Known},
        {{B::公法线A, B::Command2}, Results, Results},
        {{B::跨棒距A, B::公法线A}, Results, Known},
        {{B::公法线A, B::齿厚A}, Results, Results},
        {{B::跨棒距A, B::变位系数A}, Results, Results},
    };
    for (const Case& c : cases) {
        MeasuredBoxes m;
        for (B b : c.clicks) m = afterClick(m, b);
        EXPECT_EQ(m.pin, c.pin) << c.clicks.size();
        EXPECT_EQ(m.span, c.span) << c.clicks.size();
    }
    using enum Form5Button;
    EXPECT_EQ(afterClick({}, M1).pin, Known);
    EXPECT_EQ(afterClick(afterClick({}, M1), Option1).pin, Known);
    EXPECT_EQ(afterClick(afterClick({}, M1), Command1).pin, Results);
    EXPECT_EQ(afterClick(afterClick({}, M1), X).pin, Results);
}

TEST(MeasuredBoxes, InternalKnownDimensionBetweenPinsJudgesTheTypedPin)
{
    BoxModel<Form5Box> sheet;
    using enum Form5Box;
    for (const auto& [box, text] : std::vector<std::pair<Form5Box, std::string>>{
             {Text1, "60"}, {Text2, "2"}, {Text3, "20"}, {Text4, "3.2"}, {Text5, "113.5"}})
        sheet.setText(box, text);
    (void)internal::knownDimensionBetweenPins(sheet);
    const InternalChecks typed = internalChecks(sheet, {}, afterClick({}, Form5Button::M1));
    EXPECT_EQ(*typed.gear.pinDiameter, 3.2);
    EXPECT_EQ(*typed.gear.overPins, 113.5);
    EXPECT_NE(*internalChecks(sheet).gear.pinDiameter, 3.2);
}

// ---- the user's own measurement, typed back

std::string exact(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A run from a known x, W or M shows the thickness rounded (3 decimals from W or M, 4 from x) and
// computes M and W from the unrounded one: the checks read the rounded thickness and allow what its
// rounding moves M and W by. A row: the gear, the run, then its own results typed back into the
// known-quantity boxes and calculated as the user does (s through 齿厚A, W through 公法线A, M
// through 跨棒距A; inside e through S, M through M1), or an M typed beside it.
enum class TypedBack { Nothing, Thickness, Span, Pins, PinsOff };

struct OwnMeasurementRow {
    const char* name;
    std::vector<std::pair<Form2Box, std::string>> gear;
    Clicked first;
    TypedBack back;
    Verdict pin, span;
};

const Clicked knownX{Form2Button::变位系数A, external::knownProfileShift};
const Clicked knownS{Form2Button::齿厚A, external::knownArcThickness};

class OwnMeasurement : public testing::TestWithParam<OwnMeasurementRow> {};

TEST_P(OwnMeasurement, IsNotCalledDifferent)
{
    const OwnMeasurementRow& row = GetParam();
    BoxModel<Form2Box> sheet = externalSheet(row.gear);
    MeasuredBoxes measured = click(sheet, {row.first});
    auto typeBack = [&](Form2Box a, Form2Box b, Form2Box up, Form2Box lo) {
        for (auto [to, from] : {std::pair{变项A, a}, std::pair{变项B, b}, std::pair{Text1, up}, std::pair{Text2, lo}})
            sheet.setText(to, std::string(sheet.text(from)));
    };
    switch (row.back) {
    case TypedBack::Nothing:
        break;
    case TypedBack::Thickness:
        typeBack(Text4, Text4, Text5, Text6);
        measured = click(sheet, {knownS}, measured);
        break;
    case TypedBack::Span:
        typeBack(Text11, Text12, Text13, Text14);
        measured = click(sheet, {knownW}, measured);
        break;
    case TypedBack::Pins:
        typeBack(Text7, Text8, Text9, Text10);
        measured = click(sheet, {knownM}, measured);
        break;
    case TypedBack::PinsOff:  // M 0.006 above what its own run gave
        typeBack(Text7, Text8, Text9, Text10);
        measured = click(sheet, {knownM}, measured);
        sheet.setText(变项B, exact(*readNumber(sheet.text(变项B)) + 0.006));
        break;
    }
    const ExternalChecks c = externalChecks(sheet, {}, measured);
    EXPECT_EQ(verdictName(c.pinDimension), verdictName(row.pin));
    EXPECT_EQ(verdictName(c.spanLength), verdictName(row.span));
}

#define Z80 \
    {齿数, "80"}, {模数, "4"}, {压力角, "14.5"}, { 螺旋角, "0" }
#define Z27 \
    {齿数, "27"}, {模数, "2.5"}, {压力角, "17.5"}, { 螺旋角, "22" }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, OwnMeasurement,
    testing::Values(
        // s shown 5.662; M from it 327.80259, 0.0014 below the measurement.
        OwnMeasurementRow{"KnownMOverPinsOfTheIssue", {Z80, {变项A, "6.912"}, {变项B, "327.804"}}, knownM, TypedBack::Nothing, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"KnownShiftsOwnMTypedBack", {Z80, {变项A, "0.12"}}, knownX, TypedBack::Pins, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"KnownShiftsOwnWTypedBack", {Z80, {变项A, "0.12"}}, knownX, TypedBack::Span, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"KnownShiftsOwnThicknessTypedBack", {Z80, {变项A, "0.12"}}, knownX, TypedBack::Thickness, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"KnownShiftAlone", {Z80, {变项A, "0.12"}}, knownX, TypedBack::Nothing, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"HelicalOddOwnMTypedBack", {Z27, {变项A, "-0.2"}}, knownX, TypedBack::Pins, Verdict::Ok, Verdict::Ok},
        OwnMeasurementRow{"HelicalOddOwnWTypedBack", {Z27, {变项A, "-0.2"}}, knownX, TypedBack::Span, Verdict::Ok, Verdict::Ok},
        // The shown thickness allows 0.0032 mm here: 0.006 more is another measurement.
        OwnMeasurementRow{"MBeyondWhatTheShownThicknessAllows", {Z80, {变项A, "0.12"}}, knownX, TypedBack::PinsOff, Verdict::Differs, Verdict::Ok}),
    [](const testing::TestParamInfo<OwnMeasurementRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef Z80
#undef Z27

struct InternalOwnMeasurementRow {
    const char* name;
    std::vector<std::pair<Form5Box, std::string>> gear;
    Form5Button first;
    TypedBack back;
    Verdict pin;
};

class InternalOwnMeasurement : public testing::TestWithParam<InternalOwnMeasurementRow> {};

TEST_P(InternalOwnMeasurement, IsNotCalledDifferent)
{
    using enum Form5Box;
    const InternalOwnMeasurementRow& row = GetParam();
    BoxModel<Form5Box> sheet;
    for (const auto& [box, text] : row.gear) sheet.setText(box, text);
    auto clickOn = [&](Form5Button button, MeasuredBoxes before) {
        using enum Form5Button;
        (void)(button == X   ? internal::knownProfileShift(sheet)
               : button == S ? internal::knownSpaceWidth(sheet)
                             : internal::knownDimensionBetweenPins(sheet));
        return afterClick(before, button);
    };
    MeasuredBoxes measured = clickOn(row.first, {});
    auto typeBack = [&](std::vector<std::pair<Form5Box, Form5Box>> copies) {
        for (auto [to, from] : copies) sheet.setText(to, std::string(sheet.text(from)));
    };
    if (row.back == TypedBack::Thickness) {
        typeBack({{Text4, Text9}, {Text5, Text10}, {Text6, Text11}});
        measured = clickOn(Form5Button::S, measured);
    } else if (row.back == TypedBack::Pins || row.back == TypedBack::PinsOff) {
        typeBack({{Text4, Text12}, {Text5, Text13}, {Text6, Text14}, {Text7, Text15}});
        measured = clickOn(Form5Button::M1, measured);
        if (row.back == TypedBack::PinsOff) sheet.setText(Text5, exact(*readNumber(sheet.text(Text5)) + 0.012));
    }
    EXPECT_EQ(verdictName(internalChecks(sheet, {}, measured).pinDimension), verdictName(row.pin));
}

#define Z38 \
    {Form5Box::Text1, "38"}, {Form5Box::Text2, "10"}, { Form5Box::Text3, "20" }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, InternalOwnMeasurement,
    testing::Values(
        // e shown 12.772; dM/de is about 13 there: M from it 340.72156, 0.0036 from the measurement.
        InternalOwnMeasurementRow{"KnownMBetweenPinsOfTheIssue", {Z38, {Form5Box::Text4, "17.28"}, {Form5Box::Text5, "340.718"}}, Form5Button::M1, TypedBack::Nothing, Verdict::Ok},
        InternalOwnMeasurementRow{"KnownShiftsOwnMTypedBack", {Z38, {Form5Box::Text4, "-0.27"}}, Form5Button::X, TypedBack::Pins, Verdict::Ok},
        InternalOwnMeasurementRow{"KnownShiftsOwnSpaceWidthTypedBack", {Z38, {Form5Box::Text4, "-0.27"}}, Form5Button::X, TypedBack::Thickness, Verdict::Ok},
        InternalOwnMeasurementRow{"KnownShiftAlone", {Z38, {Form5Box::Text4, "-0.27"}}, Form5Button::X, TypedBack::Nothing, Verdict::Ok},
        // The shown space width allows 0.0078 mm here: 0.012 more is another measurement.
        InternalOwnMeasurementRow{"MBeyondWhatTheShownSpaceWidthAllows", {Z38, {Form5Box::Text4, "-0.27"}}, Form5Button::X, TypedBack::PinsOff, Verdict::Differs}),
    [](const testing::TestParamInfo<InternalOwnMeasurementRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef Z38

// ---- the span to use, against anvils built on the helicoids

using construction::argMin;

double dot(geometry::Point3 a, geometry::Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Gear {
    double z, m, alphaN, beta, x;
};

// Where two parallel planes over k teeth touch the flank helicoids of a gear of normal thickness s,
// found on the sampled flanks: the planes' normal lies across the span's middle at the helicoid's
// own inclination, each plane is pushed out to the farthest point of its flank in the section
// z = 0, and the diameter of that point is the contact.
double constructedSpanContact(const Gear& g, double s, int k)
{
    const double at = std::atan(std::tan(g.alphaN) / std::cos(g.beta));
    const double d = g.z * g.m / std::cos(g.beta), db = d * std::cos(at);
    const double halfAtBase = s / std::cos(g.beta) / d + (std::tan(at) - at);
    const geometry::InvoluteHelicoid last{{db / 2, halfAtBase, 2 * pi * (k - 1) / g.z, 1}, 2 * std::tan(g.beta) / d};
    const double nz = last.normal(std::tan(at), 0).z;
    const double nxy = std::sqrt(1 - nz * nz), middle = pi * (k - 1) / g.z;
    const geometry::Point3 n{-std::sin(middle) * nxy, std::cos(middle) * nxy, nz};
    const double roll = argMin([&](double u) { return -dot(last.at(u, 0), n); }, 0, 3);
    const geometry::Point3 touch = last.at(roll, 0);
    return 2 * std::hypot(touch.x, touch.y);
}

TEST(SpanRecommended, ItsAnvilsTouchInsideTheBandNearestTheShiftedReferenceCircle)
{
    struct Row {
        Gear gear;
        int sheetK;  // what the sheet proposes
    };
    // z 23, mn 2, β 35°: the sheet's k 5 puts the anvils beyond the tip.
    const std::vector<Row> rows{
        {{23, 2, 20, 35, 0}, 5},    {{20, 2, 20, 0, 0}, 3},      {{31, 3, 20, 15, 0.5}, 0},
        {{12, 1, 20, 20, -0.2}, 0}, {{57, 2.5, 25, 40, 0.3}, 0},
    };
    for (const Row& row : rows) {
        Gear g = row.gear;
        const std::string name = "z " + exact(g.z) + " β " + exact(g.beta);
        BoxModel<Form2Box> sheet = externalSheet({{齿数, exact(g.z)},
                                                  {模数, exact(g.m)},
                                                  {压力角, exact(g.alphaN)},
                                                  {螺旋角, exact(g.beta)},
                                                  {变项A, exact(g.x)}});
        (void)external::knownProfileShift(sheet);
        if (row.sheetK) {
            ASSERT_EQ(sheet.text(Text11), std::to_string(row.sheetK)) << name;
        }
        const ExternalChecks c = externalChecks(sheet);
        ASSERT_TRUE(c.spanRecommended && c.bandFrom && c.bandTo && c.gear.thickness) << name;
        g.alphaN *= pi / 180;
        g.beta *= pi / 180;
        const double s = *c.gear.thickness, target = *c.referenceDiameter + 2 * g.x * g.m;
        const int k = static_cast<int>(*c.spanRecommended);
        auto inside = [&](double contact) { return contact > *c.bandFrom && contact < *c.bandTo; };
        const double contact = constructedSpanContact(g, s, k);
        EXPECT_TRUE(inside(contact)) << name << ": k " << k << " touches at " << contact;
        // No other k touches inside the band nearer to d + 2x·mn; the contact rises with k, so
        // the neighbours decide.
        for (int other : {k - 1, k + 1}) {
            if (other < 1 || other >= g.z) continue;
            const double there = constructedSpanContact(g, s, other);
            EXPECT_TRUE(!inside(there) || std::fabs(there - target) >= std::fabs(contact - target))
                << name << ": k " << other << " touches at " << there << " against " << contact;
        }
        // The construction agrees with the checks on the sheet's own span (its W rounded to 3 decimals).
        if (c.spanContactDiameter) {
            EXPECT_NEAR(constructedSpanContact(g, s, std::stoi(sheet.text(Text11))), *c.spanContactDiameter, 0.01)
                << name;
        }
        if (row.sheetK == 5) {
            EXPECT_EQ(k, 4);
            EXPECT_GT(constructedSpanContact(g, s, 5), *c.tipDiameter) << "the sheet's k touches beyond the tip";
            EXPECT_EQ(c.spanContact, Verdict::TipSide);
        }
    }
}

TEST(SpanRecommended, NoneWithoutTheShiftOrTheThicknessOrWhenNoSpanTouchesInside)
{
    // Without x there is no d + 2x·mn; without s no tooth.
    EXPECT_FALSE(
        externalChecks(externalSheet({{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {Text4, "3.1416"}})).spanRecommended);
    EXPECT_FALSE(
        externalChecks(externalSheet({{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {Text3, "0"}})).spanRecommended);
    // A typed tip just above the root form circle leaves no room for any contact.
    BoxModel<Form2Box> sheet = externalSheet({{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {变项A, "0"}});
    (void)external::knownProfileShift(sheet);
    const ExternalChecks open = externalChecks(sheet);
    ASSERT_TRUE(open.spanRecommended && open.bandFrom);
    const std::string tip = exact(*open.bandFrom + 0.01);
    EXPECT_FALSE(externalChecks(sheet, {tip}).spanRecommended);
}

}  // namespace
}  // namespace gear::checks
