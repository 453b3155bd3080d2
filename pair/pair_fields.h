// The pair's answers as named fields, in the order an answer lists them: the batch tool writes them
// as JSON, its help prints them, and the pair window's list, its copy and its record show the same
// rows. Each field is a number or a verdict of PairResult.
#pragma once

#include <array>
#include <string_view>

#include "kernel/translatable.h"
#include "pair/pair.h"

namespace gear::pair {

// One row of the answer table, described without holding any result. Exactly one of number and
// verdict is set, as the two helpers in detail see to it, so a reader tests which pointer is
// non-null and then applies it to a PairResult, as in result.*field.number. The text members are
// views of string literals, which live as long as the program.
struct PairField {
    // Written as a plain literal without QT_TRANSLATE_NOOP, so it stays the same in every
    // language. The keys in pairFields all differ, which makes this the member to look a field up
    // by.
    std::string_view name;             // the batch tool's key
    // Marked with QT_TRANSLATE_NOOP, which leaves the literal as it is and only registers it for
    // translation under "pair". Labels are not unique: tip_1 and clearance_1 both read 齿轮1齿顶, so a
    // label cannot identify a row.
    std::string_view label;            // the row's name in the window, the copy and the record
    // Also empty for a verdict, so an empty unit alone does not tell a ratio from a verdict; the
    // two member pointers do.
    std::string_view unit;             // "mm", "°" or "" for a ratio
    // Zero for a verdict, which has no digits to round; the numbers in the table all use 4.
    int decimals;                      // as the window shows it
    // A pointer to a member rather than a value, so one constant table serves every PairResult. A
    // non-null pointer only says which member to read: the Value found there can still be empty,
    // and has to be tested before it is dereferenced.
    Value PairResult::*number;         // the number, or null for a verdict
    PairVerdict PairResult::*verdict;  // the verdict, or null for a number
    // Plain text that is not marked for translation. The formulas in it are not evaluated, so a
    // change to how a value is calculated has to be carried over to its wording by hand.
    std::string_view meaning;          // a short line on what the field is, for the help
};

namespace detail {
// Builds a row for a number and leaves the verdict pointer null. Building the rows through this
// function and its sibling keeps the rule that one of the two pointers is set and the other null.
constexpr PairField number(std::string_view name, std::string_view label, std::string_view unit, int decimals,
                           Value PairResult::*member, std::string_view meaning)
{
    // The values are matched to PairField's members by position. Swapping name and label, or unit
    // and meaning, would still compile because they share a type, so a change to the member order
    // has to be repeated here and in verdict().
    return {name, label, unit, decimals, member, nullptr, meaning};
}
// Builds a row for a verdict: the number pointer is null, the unit empty and the decimals zero.
// The parameter's type rejects a pointer to a numeric member, so a number cannot be entered as a
// verdict by mistake.
constexpr PairField verdict(std::string_view name, std::string_view label, PairVerdict PairResult::*member,
                            std::string_view meaning)
{
    return {name, label, "", 0, nullptr, member, meaning};
}
}  // namespace detail

// The array takes its length from the entries, so a new row needs no count to be updated, but its
// position decides where it is listed. A verdict does not always follow the number it judges:
// undercut_1 comes right after undercut_limit_shift_1, while clearance_1 comes after both tip
// clearances. The link between the two is therefore kept in judgedValues and must not be read from
// the order here.
inline constexpr std::array pairFields = {
    detail::number("transverse_module", QT_TRANSLATE_NOOP("pair", "端面模数 mt"), "mm", 4,
                   &PairResult::transverseModule, "mt = mn / cos β"),
    detail::number("transverse_pressure_angle", QT_TRANSLATE_NOOP("pair", "端面压力角 αt"), "°", 4,
                   &PairResult::transversePressureAngle, "αt = atan(tan αn / cos β)"),
    detail::number("base_helix_angle", QT_TRANSLATE_NOOP("pair", "基圆螺旋角 βb"), "°", 4, &PairResult::baseHelixAngle,
                   "βb = atan(tan β·cos αt)"),
    detail::number("reference_diameter_1", QT_TRANSLATE_NOOP("pair", "分度圆直径 d1"), "mm", 4,
                   &PairResult::referenceDiameter1, "d = z·mt"),
    detail::number("reference_diameter_2", QT_TRANSLATE_NOOP("pair", "分度圆直径 d2"), "mm", 4,
                   &PairResult::referenceDiameter2, "d = z·mt"),
    detail::number("base_diameter_1", QT_TRANSLATE_NOOP("pair", "基圆直径 db1"), "mm", 4, &PairResult::baseDiameter1,
                   "db = d·cos αt"),
    detail::number("base_diameter_2", QT_TRANSLATE_NOOP("pair", "基圆直径 db2"), "mm", 4, &PairResult::baseDiameter2,
                   "db = d·cos αt"),
    detail::number("gear_ratio", QT_TRANSLATE_NOOP("pair", "齿数比 u"), "", 4, &PairResult::gearRatio, "u = z2/z1"),
    detail::number("reference_centre_distance", QT_TRANSLATE_NOOP("pair", "标准中心距 a0"), "mm", 4,
                   &PairResult::referenceCentreDistance, "a0 = (d2 ± d1)/2, + outside, − inside"),
    detail::number("centre_distance", QT_TRANSLATE_NOOP("pair", "中心距 a"), "mm", 4, &PairResult::centreDistance,
                   "a as typed, or a0·cos αt / cos αwt from the shifts"),
    detail::number("working_pressure_angle", QT_TRANSLATE_NOOP("pair", "啮合角 αwt"), "°", 4,
                   &PairResult::workingPressureAngle,
                   "inv αwt = inv αt + 2 tan αn·Σx/(z2 ± z1); cos αwt = a0·cos αt / a"),
    detail::number("shift_1", QT_TRANSLATE_NOOP("pair", "变位系数 x1"), "", 4, &PairResult::shift1,
                   "x1 as typed, or from the split"),
    detail::number("shift_2", QT_TRANSLATE_NOOP("pair", "变位系数 x2"), "", 4, &PairResult::shift2,
                   "x2 as typed, or from Σx (x1 + x2 outside, x2 − x1 inside)"),
    detail::number("centre_distance_modification", QT_TRANSLATE_NOOP("pair", "中心距变动系数 y"), "", 4,
                   &PairResult::centreDistanceModification, "y = (a − a0)/mn"),
    detail::number("tip_shortening", QT_TRANSLATE_NOOP("pair", "齿顶高降低系数 k"), "", 4, &PairResult::tipShortening,
                   "k = Σx − y outside, 0 inside"),
    detail::number("working_diameter_1", QT_TRANSLATE_NOOP("pair", "节圆直径 dw1"), "mm", 4,
                   &PairResult::workingDiameter1, "dw = d·cos αt / cos αwt"),
    detail::number("working_diameter_2", QT_TRANSLATE_NOOP("pair", "节圆直径 dw2"), "mm", 4,
                   &PairResult::workingDiameter2, "dw = d·cos αt / cos αwt"),
    detail::number("tip_diameter_1", QT_TRANSLATE_NOOP("pair", "齿顶圆直径 da1"), "mm", 4, &PairResult::tipDiameter1,
                   "typed, or d + 2mn(1 + x − k)"),
    detail::number("tip_diameter_2", QT_TRANSLATE_NOOP("pair", "齿顶圆直径 da2"), "mm", 4, &PairResult::tipDiameter2,
                   "typed, or d + 2mn(1 + x − k); the ring d − 2mn(1 − x)"),
    detail::number("root_diameter_1", QT_TRANSLATE_NOOP("pair", "齿根圆直径 df1"), "mm", 4, &PairResult::rootDiameter1,
                   "typed, or d − 2mn(h*fP − x)"),
    detail::number("root_diameter_2", QT_TRANSLATE_NOOP("pair", "齿根圆直径 df2"), "mm", 4, &PairResult::rootDiameter2,
                   "typed, or d − 2mn(h*fP − x); the ring d + 2mn(h*fP + x)"),
    detail::number("root_form_diameter_1", QT_TRANSLATE_NOOP("pair", "齿根形成圆直径 dFf1"), "mm", 4,
                   &PairResult::rootFormDiameter1,
                   "typed, or where the generating rack's straight flank ends the involute; undercut, where its "
                   "tip rounding's trochoid crosses the involute (db only where the two roundings do not fit)"),
    detail::number("root_form_diameter_2", QT_TRANSLATE_NOOP("pair", "齿根形成圆直径 dFf2"), "mm", 4,
                   &PairResult::rootFormDiameter2,
                   "typed, or from the generating rack; the ring's is its root diameter"),
    detail::number("undercut_limit_shift_1", QT_TRANSLATE_NOOP("pair", "不根切最小变位系数 xmin1"), "", 4,
                   &PairResult::undercutLimitShift1,
                   "x_min = h*FfP − z·sin²αt / (2 cos β), h*FfP = h*fP − ρ*fP·(1 − sin αn)"),
    detail::verdict("undercut_1", QT_TRANSLATE_NOOP("pair", "齿轮1根切"), &PairResult::undercut1,
                    "undercut when x1 < x_min (its involute then starts at root_form_diameter_1)"),
    detail::number("undercut_limit_shift_2", QT_TRANSLATE_NOOP("pair", "不根切最小变位系数 xmin2"), "", 4,
                   &PairResult::undercutLimitShift2, "as for gear 1; null for the ring"),
    detail::verdict("undercut_2", QT_TRANSLATE_NOOP("pair", "齿轮2根切"), &PairResult::undercut2,
                    "undercut when x2 < x_min; null for the ring, which no rack cuts"),
    detail::number("tip_thickness_1", QT_TRANSLATE_NOOP("pair", "齿顶厚 san1"), "mm", 4, &PairResult::tipThickness1,
                   "the normal tooth thickness on the tip circle da1 (negative past the point)"),
    detail::verdict("tip_1", QT_TRANSLATE_NOOP("pair", "齿轮1齿顶"), &PairResult::tip1,
                    "pointed when san1 <= 0, thin when san1 < 0.25·mn"),
    detail::number("tip_thickness_2", QT_TRANSLATE_NOOP("pair", "齿顶厚 san2"), "mm", 4, &PairResult::tipThickness2,
                   "the same on da2; the ring's tooth on its tip circle, da·(π/z − e/d − inv αt + inv αa)"),
    detail::verdict("tip_2", QT_TRANSLATE_NOOP("pair", "齿轮2齿顶"), &PairResult::tip2,
                    "pointed when san2 <= 0, thin when san2 < 0.25·mn"),
    detail::number("tip_clearance_1", QT_TRANSLATE_NOOP("pair", "顶隙 c1"), "mm", 4, &PairResult::tipClearance1,
                   "gear 1's tip circle to gear 2's root circle at a"),
    detail::number("tip_clearance_2", QT_TRANSLATE_NOOP("pair", "顶隙 c2"), "mm", 4, &PairResult::tipClearance2,
                   "gear 2's tip circle to gear 1's root circle at a"),
    detail::verdict("clearance_1", QT_TRANSLATE_NOOP("pair", "齿轮1齿顶"), &PairResult::clearance1,
                    "interference when c1 < 0"),
    detail::verdict("clearance_2", QT_TRANSLATE_NOOP("pair", "齿轮2齿顶"), &PairResult::clearance2,
                    "interference when c2 < 0"),
    detail::number("length_of_action", QT_TRANSLATE_NOOP("pair", "啮合线长度 gα"), "mm", 4, &PairResult::lengthOfAction,
                   "the part of the line of action on which both flanks are involutes"),
    detail::number("contact_ratio", QT_TRANSLATE_NOOP("pair", "端面重合度 εα"), "", 4, &PairResult::contactRatio,
                   "εα = gα / (π·mt·cos αt)"),
    detail::number("overlap_ratio", QT_TRANSLATE_NOOP("pair", "纵向重合度 εβ"), "", 4, &PairResult::overlapRatio,
                   "εβ = b·sin|β| / (π·mn)"),
    detail::number("total_contact_ratio", QT_TRANSLATE_NOOP("pair", "总重合度 εγ"), "", 4,
                   &PairResult::totalContactRatio, "εγ = εα + εβ"),
    detail::verdict("continuous_contact", QT_TRANSLATE_NOOP("pair", "连续传动"), &PairResult::continuousContact,
                    "below_one when εα (spur) or εγ (helical) is below 1; a helical pair without a face width is ok "
                    "when εα ≥ 1 alone, else unknown"),
    detail::number("active_start_diameter_1", QT_TRANSLATE_NOOP("pair", "有效齿廓起始圆直径 dNf1"), "mm", 4,
                   &PairResult::activeStartDiameter1, "where gear 2's top reaches gear 1's flank"),
    detail::number("active_start_diameter_2", QT_TRANSLATE_NOOP("pair", "有效齿廓起始圆直径 dNf2"), "mm", 4,
                   &PairResult::activeStartDiameter2, "where gear 1's top reaches gear 2's flank"),
    detail::verdict("interference_1", QT_TRANSLATE_NOOP("pair", "齿轮1齿根干涉"), &PairResult::interference1,
                    "gear 2's top works below gear 1's root form or base circle"),
    detail::verdict("interference_2", QT_TRANSLATE_NOOP("pair", "齿轮2齿根干涉"), &PairResult::interference2,
                    "gear 1's top works below gear 2's root form or base circle"),
    detail::number(
        "tip_interference_gs", QT_TRANSLATE_NOOP("pair", "齿顶干涉系数 Gs"), "", 4, &PairResult::tipInterferenceGs,
        "inside: Gs = z1(inv αa1 + δ1) − z2(inv αa2 + δ2) + (z2 − z1)·inv αwt, at the teeth's tops; null where "
        "the circles of the tops do not cross, or outside"),
    detail::verdict("tip_interference", QT_TRANSLATE_NOOP("pair", "内啮合齿顶干涉"), &PairResult::tipInterference,
                    "inside: interference when Gs < 0, or when the pinion's tops enclose the ring's; null outside"),
    detail::number("specific_sliding_root_1", QT_TRANSLATE_NOOP("pair", "齿根滑动率 ζ1"), "", 4,
                   &PairResult::specificSlidingRoot1, "(v1 − v2)/v1 where contact begins on gear 1's flank"),
    detail::number("specific_sliding_root_2", QT_TRANSLATE_NOOP("pair", "齿根滑动率 ζ2"), "", 4,
                   &PairResult::specificSlidingRoot2, "(v2 − v1)/v2 where contact begins on gear 2's flank"),
    detail::number("circumferential_backlash_max", QT_TRANSLATE_NOOP("pair", "最大圆周侧隙 jwt max"), "mm", 4,
                   &PairResult::circumferentialBacklashMax,
                   "on the working pitch circle, least material, the allowance that opens the mesh"),
    detail::number("circumferential_backlash_min", QT_TRANSLATE_NOOP("pair", "最小圆周侧隙 jwt min"), "mm", 4,
                   &PairResult::circumferentialBacklashMin,
                   "on the working pitch circle, most material, the allowance that closes the mesh"),
    detail::number("normal_backlash_max", QT_TRANSLATE_NOOP("pair", "最大法向侧隙 jn max"), "mm", 4,
                   &PairResult::normalBacklashMax, "jn = jwt·cos αw′·cos βb"),
    detail::number("normal_backlash_min", QT_TRANSLATE_NOOP("pair", "最小法向侧隙 jn min"), "mm", 4,
                   &PairResult::normalBacklashMin, "jn = jwt·cos αw′·cos βb"),
    detail::verdict("backlash", QT_TRANSLATE_NOOP("pair", "侧隙"), &PairResult::backlash,
                    "none when the least backlash is not positive"),
    detail::number("tight_mesh_centre_distance_max", QT_TRANSLATE_NOOP("pair", "双啮中心距 max"), "mm", 4,
                   &PairResult::tightMeshCentreDistanceMax,
                   "the larger centre distance at which the flanks touch on both sides: the most material outside, "
                   "the least inside (the ring's widest space)"),
    detail::number("tight_mesh_centre_distance_min", QT_TRANSLATE_NOOP("pair", "双啮中心距 min"), "mm", 4,
                   &PairResult::tightMeshCentreDistanceMin,
                   "the smaller one: the least material outside, the most inside"),
    detail::verdict(
        "tight_mesh_clearance", QT_TRANSLATE_NOOP("pair", "双啮顶隙"), &PairResult::tightMeshClearance,
        "tips_touch when a tooth's top (its tip circle, or where a pointed tooth's flanks meet at the thickness "
        "it has there) does not clear the mate's root at a tight-mesh centre distance"),
};

// The words for a verdict whichever field carries it. Interference, for instance, is shared by the
// clearance, root interference and tip interference fields, so the text here cannot name a gear or
// say which diameter to change; pairAdvice does that.
struct PairVerdictText {
    PairVerdict verdict;
    // Only NotJudged has an empty name. Like the field keys, the names are not marked for
    // translation.
    std::string_view name;    // as the batch tool writes it; empty: null
    std::string_view text;    // the verdict in the window
    // The fallback advice, used when pairAdvice has no entry for the field and kind of pair. Only
    // BelowOne and Unknown carry one. For example, BelowOne on an external pair keeps the advice
    // given here, while on an internal pair an entry of pairAdvice replaces it.
    std::string_view advice;  // what to change, empty when nothing needs a change; pairAdvice may say more
};

// In the enum's order.
inline constexpr std::array pairVerdicts = {
    PairVerdictText{PairVerdict::Ok, "ok", QT_TRANSLATE_NOOP("pair", "合格"), ""},
    PairVerdictText{PairVerdict::Interference, "interference", QT_TRANSLATE_NOOP("pair", "干涉"), ""},
    PairVerdictText{PairVerdict::BelowOne, "below_one", QT_TRANSLATE_NOOP("pair", "重合度小于1"),
                    QT_TRANSLATE_NOOP("pair", "增大齿顶高或齿宽，或减小啮合角")},
    PairVerdictText{PairVerdict::None, "none", QT_TRANSLATE_NOOP("pair", "无侧隙"), ""},
    PairVerdictText{PairVerdict::TipsTouch, "tips_touch", QT_TRANSLATE_NOOP("pair", "齿顶触及对方齿根"), ""},
    PairVerdictText{PairVerdict::Undercut, "undercut", QT_TRANSLATE_NOOP("pair", "根切"), ""},
    PairVerdictText{PairVerdict::Thin, "thin", QT_TRANSLATE_NOOP("pair", "齿顶偏薄"), ""},
    PairVerdictText{PairVerdict::Pointed, "pointed", QT_TRANSLATE_NOOP("pair", "齿顶变尖"), ""},
    PairVerdictText{PairVerdict::Unknown, "unknown", QT_TRANSLATE_NOOP("pair", "未知"),
                    QT_TRANSLATE_NOOP("pair", "输入不足，无法判断")},
    PairVerdictText{PairVerdict::NotJudged, "", "—", ""},
};

// Checks at compile time that the table can be indexed by the enum's value: entry i must hold the
// verdict whose value is i, and the last entry must be NotJudged. NotJudged has to stay the last
// enumerator, because the check proves coverage only up to it.
constexpr bool verdictsInOrder()
{
    // Finds swapped, repeated or missing rows before the end. If an enumerator is inserted after
    // Ok without a row, Interference becomes 2 but still stands at index 1, and the comparison
    // fails.
    for (std::size_t i = 0; i < pairVerdicts.size(); ++i)
        if (pairVerdicts[i].verdict != static_cast<PairVerdict>(i)) return false;
    // Finds rows missing at the end, which the loop cannot see. Without the NotJudged row the nine
    // others would still match their indices, yet looking up NotJudged, whose value is 9, would
    // read past the array.
    return pairVerdicts.back().verdict == PairVerdict::NotJudged;
}
// Stops the build when the enum and the table drift apart. verdictText relies on this and does no
// check of its own.
static_assert(verdictsInOrder());

// Returns a reference into the constant table, so it stays valid for the whole run and nothing is
// copied.
constexpr const PairVerdictText& verdictText(PairVerdict verdict)
{
    // The index is not checked at run time, so the argument has to be one of the named
    // enumerators; a number cast to PairVerdict from elsewhere must be checked before it gets
    // here.
    return pairVerdicts[static_cast<std::size_t>(verdict)];
}

// Whether the verdict says the pair needs a change: anything but ok, unknown or not judged.
constexpr bool warns(PairVerdict verdict)
{
    // Written as a list of exceptions, so a verdict added to the enum counts as a warning until it
    // is excluded here. The result does not depend on whether there is advice: Unknown carries
    // advice but does not warn.
    return verdict != PairVerdict::Ok && verdict != PairVerdict::Unknown && verdict != PairVerdict::NotJudged;
}

// What to change for a verdict of one field, for the gear that field names: an internal pair's
// ring is mended the other way round (a larger tip diameter, a wider space width, a smaller centre
// distance for more backlash).
struct PairAdvice {
    // Field, kind and verdict together form the key. The field is recognised by comparing member
    // pointers, so renaming a key or a label in pairFields has no effect on the match.
    PairVerdict PairResult::*field;
    // An entry holds for one kind of pair only. Advice that suits both kinds needs two entries,
    // even with the same words, as for undercut1.
    PairKind kind;
    // One field can have several verdicts with advice: tip1 has Thin, Pointed and Unknown for each
    // of the two kinds, which makes six entries.
    PairVerdict verdict;
    std::string_view advice;
};

namespace detail {
// Short names for the rows below. Staying in detail keeps such common words out of gear::pair.
constexpr PairKind outside = PairKind::External, inside = PairKind::Internal;
}  // namespace detail

// Not every combination is listed; where none matches, the advice from pairVerdicts stands. There
// is no undercut2 entry for an internal pair, since the ring is not judged for undercut, and no
// tipInterference entry for an external one. Each key appears once, so the order of the rows does
// not matter; if a key were repeated, the later row would win in judgement().
inline constexpr std::array pairAdvice = {
    PairAdvice{&PairResult::clearance1, detail::outside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1齿顶圆或齿轮2齿根圆直径")},
    PairAdvice{&PairResult::clearance1, detail::inside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1齿顶圆，或增大内齿圈齿根圆直径")},
    PairAdvice{&PairResult::clearance2, detail::outside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "减小齿轮2齿顶圆或齿轮1齿根圆直径")},
    PairAdvice{&PairResult::clearance2, detail::inside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "增大内齿圈齿顶圆，或减小齿轮1齿根圆直径")},
    PairAdvice{&PairResult::undercut1, detail::outside, PairVerdict::Undercut,
               QT_TRANSLATE_NOOP("pair", "增大齿轮1的变位系数，至少到 xmin1")},
    PairAdvice{&PairResult::undercut1, detail::inside, PairVerdict::Undercut,
               QT_TRANSLATE_NOOP("pair", "增大齿轮1的变位系数，至少到 xmin1")},
    PairAdvice{&PairResult::undercut2, detail::outside, PairVerdict::Undercut,
               QT_TRANSLATE_NOOP("pair", "增大齿轮2的变位系数，至少到 xmin2")},
    PairAdvice{&PairResult::tip1, detail::outside, PairVerdict::Thin,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1的齿顶圆直径或变位系数")},
    PairAdvice{&PairResult::tip1, detail::inside, PairVerdict::Thin,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1的齿顶圆直径或变位系数")},
    PairAdvice{&PairResult::tip1, detail::outside, PairVerdict::Pointed,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1的齿顶圆直径或变位系数")},
    PairAdvice{&PairResult::tip1, detail::inside, PairVerdict::Pointed,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1的齿顶圆直径或变位系数")},
    PairAdvice{&PairResult::tip1, detail::outside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "齿顶圆在基圆以内：增大齿轮1的齿顶圆直径")},
    PairAdvice{&PairResult::tip1, detail::inside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "齿顶圆在基圆以内：增大齿轮1的齿顶圆直径")},
    PairAdvice{&PairResult::tip2, detail::outside, PairVerdict::Thin,
               QT_TRANSLATE_NOOP("pair", "减小齿轮2的齿顶圆直径或变位系数")},
    PairAdvice{&PairResult::tip2, detail::outside, PairVerdict::Pointed,
               QT_TRANSLATE_NOOP("pair", "减小齿轮2的齿顶圆直径或变位系数")},
    // The ring's tooth widens outward, and a positive x2 widens its spaces.
    PairAdvice{&PairResult::tip2, detail::inside, PairVerdict::Thin,
               QT_TRANSLATE_NOOP("pair", "增大内齿圈的齿顶圆直径，或减小其变位系数")},
    PairAdvice{&PairResult::tip2, detail::inside, PairVerdict::Pointed,
               QT_TRANSLATE_NOOP("pair", "增大内齿圈的齿顶圆直径，或减小其变位系数")},
    PairAdvice{&PairResult::tip2, detail::outside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "齿顶圆在基圆以内：增大齿轮2的齿顶圆直径")},
    PairAdvice{&PairResult::tip2, detail::inside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "齿顶圆在基圆以内：增大内齿圈的齿顶圆直径")},
    PairAdvice{&PairResult::continuousContact, detail::inside, PairVerdict::BelowOne,
               QT_TRANSLATE_NOOP("pair", "增大齿顶高，或减小啮合角")},
    PairAdvice{&PairResult::continuousContact, detail::outside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "εα 小于 1：给出齿宽，按 εγ 判断")},
    PairAdvice{&PairResult::interference1, detail::outside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "增大齿轮1的变位系数，或减小齿轮2的齿顶圆直径")},
    PairAdvice{&PairResult::interference1, detail::inside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "增大内齿圈的齿顶圆直径，或增大齿轮1的变位系数")},
    PairAdvice{&PairResult::interference2, detail::outside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "增大齿轮2的变位系数，或减小齿轮1的齿顶圆直径")},
    PairAdvice{&PairResult::interference2, detail::inside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "减小齿轮1的齿顶圆直径，或增大内齿圈的变位系数")},
    PairAdvice{&PairResult::tipInterference, detail::inside, PairVerdict::Interference,
               QT_TRANSLATE_NOOP("pair", "增大齿数差，或增大内齿圈的齿顶圆直径")},
    PairAdvice{&PairResult::tipInterference, detail::inside, PairVerdict::Unknown,
               QT_TRANSLATE_NOOP("pair", "齿顶圆在基圆以内，齿顶不是渐开线")},
    PairAdvice{&PairResult::backlash, detail::outside, PairVerdict::None,
               QT_TRANSLATE_NOOP("pair", "减小齿厚上偏差，或增大中心距")},
    // The ring's least material is its narrowest space, and a larger centre distance closes the mesh.
    PairAdvice{&PairResult::backlash, detail::inside, PairVerdict::None,
               QT_TRANSLATE_NOOP("pair", "增大内齿圈齿槽宽下偏差，或减小中心距")},
    PairAdvice{&PairResult::tightMeshClearance, detail::outside, PairVerdict::TipsTouch,
               QT_TRANSLATE_NOOP("pair", "双面啮合检查仪达不到此中心距：减小齿顶圆直径")},
    PairAdvice{&PairResult::tightMeshClearance, detail::inside, PairVerdict::TipsTouch,
               QT_TRANSLATE_NOOP("pair", "双面啮合检查仪达不到此中心距：减小da1或增大da2")},
};

// Where a verdict stands and what it says: on the row of the value it judges (顶隙 c1 carries
// 齿轮1齿顶), or on a row of its own; the verdict's words, and the advice for the gear it names.
struct PairJudgement {
    // Views of the tables' literals, still in the source language, so a translation has to be
    // looked up before they are shown in another one.
    std::string_view text, advice;
    // Follows the verdict alone. Advice can be present while this is false, as for Unknown, or for
    // an Ok that rests on εα alone.
    bool warns = false;
    // Has the same type as PairField::number, so comparing the two finds the row to put the
    // verdict on. Every verdict now in pairFields has a partner in judgedValues; null is what a
    // verdict added without one would get.
    Value PairResult::*judges = nullptr;  // null: a row of its own
};

// Ties a verdict to the number whose row carries it. The verdict is the key of the search, the
// value its result.
struct JudgedValue {
    PairVerdict PairResult::*verdict;
    Value PairResult::*value;
};

// Each verdict of pairFields stands here once, and no value is used twice, so a number's row never
// has to carry two verdicts. A new verdict needs an entry here as well as its row in pairFields,
// or it is given a row of its own. Backlash points to the minimum because its verdict depends on
// the least backlash.
inline constexpr std::array judgedValues = {
    JudgedValue{&PairResult::undercut1, &PairResult::undercutLimitShift1},
    JudgedValue{&PairResult::undercut2, &PairResult::undercutLimitShift2},
    JudgedValue{&PairResult::tip1, &PairResult::tipThickness1},
    JudgedValue{&PairResult::tip2, &PairResult::tipThickness2},
    JudgedValue{&PairResult::clearance1, &PairResult::tipClearance1},
    JudgedValue{&PairResult::clearance2, &PairResult::tipClearance2},
    JudgedValue{&PairResult::continuousContact, &PairResult::totalContactRatio},
    JudgedValue{&PairResult::interference1, &PairResult::activeStartDiameter1},
    JudgedValue{&PairResult::interference2, &PairResult::activeStartDiameter2},
    JudgedValue{&PairResult::tipInterference, &PairResult::tipInterferenceGs},
    JudgedValue{&PairResult::backlash, &PairResult::circumferentialBacklashMin},
    // The tips come nearest the mate's roots at the smaller tight-mesh centre distance.
    JudgedValue{&PairResult::tightMeshClearance, &PairResult::tightMeshCentreDistanceMin},
};

// Continuous contact with no face width: εβ and εγ are not known, and the verdict is what εα
// alone proves.
inline constexpr std::string_view contactByTransverseText = QT_TRANSLATE_NOOP("pair", "合格（εα ≥ 1）");
// Unlike other advice it asks for no change: it goes with an Ok verdict and explains why that
// holds without a face width.
inline constexpr std::string_view contactByTransverseAdvice =
    QT_TRANSLATE_NOOP("pair", "未给齿宽：εα ≥ 1 已保证连续传动");

// Goes from the general to the particular: the words common to the verdict, then the advice for
// this field and kind, then the row it belongs on, and last the special case of continuous
// contact. For an internal pair whose tip2 is Thin, the text is 齿顶偏薄, the empty advice is replaced
// by the ring's entry, warns is true and judges points to tipThickness2.
constexpr PairJudgement judgement(const PairResult& result, PairVerdict PairResult::*field)
{
    // The field must not be a null member pointer, such as the verdict of a number's row in
    // pairFields; applying one is undefined behaviour.
    const PairVerdict verdict = result.*field;
    const PairVerdictText& words = verdictText(verdict);
    // Starts from the fallback advice and from no judged value, so that each search below only has
    // to overwrite what it finds.
    PairJudgement judged{words.text, words.advice, warns(verdict), nullptr};
    // All three parts of the key have to match. The kind comes from the result itself, which is
    // how the same verdict on the same field gets opposite advice for a ring: a smaller tip circle
    // outside, a larger one inside.
    for (const PairAdvice& entry : pairAdvice)
        if (entry.field == field && entry.kind == result.kind && entry.verdict == verdict) judged.advice = entry.advice;
    // Looks at the field and not at its verdict, so the verdict stays on the same row whether it
    // is Ok, a warning or not judged.
    for (const JudgedValue& entry : judgedValues)
        if (entry.verdict == field) judged.judges = entry.value;
    // Has to follow both searches, because it overrides what they set. When εγ is empty its row
    // has no number for the verdict to stand beside, so the verdict moves to the row of εα.
    if (field == &PairResult::continuousContact && !result.totalContactRatio) {
        judged.judges = &PairResult::contactRatio;
        // Only Ok needs other words, to say that it rests on εα alone. With εα = 1.2 and no εγ, an
        // Ok verdict gets the text and advice below. With εα = 0.9 on an external helical pair the
        // verdict is Unknown, and it keeps the advice found above, which asks for the face width.
        if (verdict == PairVerdict::Ok) {
            judged.text = contactByTransverseText;
            judged.advice = contactByTransverseAdvice;
        }
    }
    // Returned by value and independent of the result passed in: the views refer to literals, and
    // judges names a member of the type rather than pointing into that object. It does not follow
    // later changes to the result, so it has to be asked for again after a new calculation.
    return judged;
}

}  // namespace gear::pair
