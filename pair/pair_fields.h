// The pair's answers as named fields, in the order an answer lists them: the batch tool writes them
// as JSON, its help prints them, and the pair window's list, its copy and its record show the same
// rows. Each field is a number or a verdict of PairResult.
#pragma once

#include <array>
#include <string_view>

#include "pair/pair.h"

namespace gear::pair {

struct PairField {
    std::string_view name;             // the batch tool's key
    std::string_view label;            // the row's name in the window, the copy and the record
    std::string_view unit;             // "mm", "°" or "" for a ratio
    int decimals;                      // as the window shows it
    Value PairResult::*number;         // the number, or null for a verdict
    PairVerdict PairResult::*verdict;  // the verdict, or null for a number
    std::string_view meaning;          // a short line on what the field is, for the help
};

namespace detail {
constexpr PairField number(std::string_view name, std::string_view label, std::string_view unit, int decimals,
                           Value PairResult::*member, std::string_view meaning)
{
    return {name, label, unit, decimals, member, nullptr, meaning};
}
constexpr PairField verdict(std::string_view name, std::string_view label, PairVerdict PairResult::*member,
                            std::string_view meaning)
{
    return {name, label, "", 0, nullptr, member, meaning};
}
}  // namespace detail

inline constexpr std::array pairFields = {
    detail::number("transverse_module", "端面模数 mt", "mm", 4, &PairResult::transverseModule, "mt = mn / cos β"),
    detail::number("transverse_pressure_angle", "端面压力角 αt", "°", 4, &PairResult::transversePressureAngle,
                   "αt = atan(tan αn / cos β)"),
    detail::number("base_helix_angle", "基圆螺旋角 βb", "°", 4, &PairResult::baseHelixAngle, "βb = atan(tan β·cos αt)"),
    detail::number("reference_diameter_1", "分度圆直径 d1", "mm", 4, &PairResult::referenceDiameter1, "d = z·mt"),
    detail::number("reference_diameter_2", "分度圆直径 d2", "mm", 4, &PairResult::referenceDiameter2, "d = z·mt"),
    detail::number("base_diameter_1", "基圆直径 db1", "mm", 4, &PairResult::baseDiameter1, "db = d·cos αt"),
    detail::number("base_diameter_2", "基圆直径 db2", "mm", 4, &PairResult::baseDiameter2, "db = d·cos αt"),
    detail::number("reference_centre_distance", "标准中心距 a0", "mm", 4, &PairResult::referenceCentreDistance,
                   "a0 = (d2 ± d1)/2, + outside, − inside"),
    detail::number("centre_distance", "中心距 a", "mm", 4, &PairResult::centreDistance,
                   "a as typed, or a0·cos αt / cos αwt from the shifts"),
    detail::number("working_pressure_angle", "啮合角 αwt", "°", 4, &PairResult::workingPressureAngle,
                   "inv αwt = inv αt + 2 tan αn·Σx/(z2 ± z1); cos αwt = a0·cos αt / a"),
    detail::number("shift_1", "变位系数 x1", "", 4, &PairResult::shift1, "x1 as typed, or from the split"),
    detail::number("shift_2", "变位系数 x2", "", 4, &PairResult::shift2,
                   "x2 as typed, or from Σx (x1 + x2 outside, x2 − x1 inside)"),
    detail::number("centre_distance_modification", "中心距变动系数 y", "", 4, &PairResult::centreDistanceModification,
                   "y = (a − a0)/mn"),
    detail::number("tip_shortening", "齿顶高降低系数 k", "", 4, &PairResult::tipShortening,
                   "k = Σx − y outside, 0 inside"),
    detail::number("working_diameter_1", "节圆直径 dw1", "mm", 4, &PairResult::workingDiameter1,
                   "dw = d·cos αt / cos αwt"),
    detail::number("working_diameter_2", "节圆直径 dw2", "mm", 4, &PairResult::workingDiameter2,
                   "dw = d·cos αt / cos αwt"),
    detail::number("tip_diameter_1", "齿顶圆直径 da1", "mm", 4, &PairResult::tipDiameter1,
                   "typed, or d + 2mn(1 + x − k)"),
    detail::number("tip_diameter_2", "齿顶圆直径 da2", "mm", 4, &PairResult::tipDiameter2,
                   "typed, or d + 2mn(1 + x − k); the ring d − 2mn(1 − x)"),
    detail::number("root_diameter_1", "齿根圆直径 df1", "mm", 4, &PairResult::rootDiameter1,
                   "typed, or d − 2mn(h*fP − x)"),
    detail::number("root_diameter_2", "齿根圆直径 df2", "mm", 4, &PairResult::rootDiameter2,
                   "typed, or d − 2mn(h*fP − x); the ring d + 2mn(h*fP + x)"),
    detail::number("root_form_diameter_1", "齿根形成圆直径 dFf1", "mm", 4, &PairResult::rootFormDiameter1,
                   "typed, or where the generating rack's straight flank ends the involute; undercut, where its "
                   "tip rounding's trochoid crosses the involute (db only where the two roundings do not fit)"),
    detail::number("root_form_diameter_2", "齿根形成圆直径 dFf2", "mm", 4, &PairResult::rootFormDiameter2,
                   "typed, or from the generating rack; the ring's is its root diameter"),
    detail::number("tip_clearance_1", "顶隙 c1", "mm", 4, &PairResult::tipClearance1,
                   "gear 1's tip circle to gear 2's root circle at a"),
    detail::number("tip_clearance_2", "顶隙 c2", "mm", 4, &PairResult::tipClearance2,
                   "gear 2's tip circle to gear 1's root circle at a"),
    detail::verdict("clearance_1", "齿轮1齿顶", &PairResult::clearance1, "interference when c1 < 0"),
    detail::verdict("clearance_2", "齿轮2齿顶", &PairResult::clearance2, "interference when c2 < 0"),
    detail::number("length_of_action", "啮合线长度 gα", "mm", 4, &PairResult::lengthOfAction,
                   "the part of the line of action on which both flanks are involutes"),
    detail::number("contact_ratio", "端面重合度 εα", "", 4, &PairResult::contactRatio, "εα = gα / (π·mt·cos αt)"),
    detail::number("overlap_ratio", "纵向重合度 εβ", "", 4, &PairResult::overlapRatio, "εβ = b·sin|β| / (π·mn)"),
    detail::number("total_contact_ratio", "总重合度 εγ", "", 4, &PairResult::totalContactRatio, "εγ = εα + εβ"),
    detail::verdict("continuous_contact", "连续传动", &PairResult::continuousContact,
                    "below_one when εα (spur) or εγ (helical) is below 1"),
    detail::number("active_start_diameter_1", "有效齿廓起始圆直径 dNf1", "mm", 4, &PairResult::activeStartDiameter1,
                   "where gear 2's top reaches gear 1's flank"),
    detail::number("active_start_diameter_2", "有效齿廓起始圆直径 dNf2", "mm", 4, &PairResult::activeStartDiameter2,
                   "where gear 1's top reaches gear 2's flank"),
    detail::verdict("interference_1", "齿轮1齿根干涉", &PairResult::interference1,
                    "gear 2's top works below gear 1's root form or base circle"),
    detail::verdict("interference_2", "齿轮2齿根干涉", &PairResult::interference2,
                    "gear 1's top works below gear 2's root form or base circle"),
    detail::number("specific_sliding_root_1", "齿根滑动率 ζ1", "", 4, &PairResult::specificSlidingRoot1,
                   "(v1 − v2)/v1 where contact begins on gear 1's flank"),
    detail::number("specific_sliding_root_2", "齿根滑动率 ζ2", "", 4, &PairResult::specificSlidingRoot2,
                   "(v2 − v1)/v2 where contact begins on gear 2's flank"),
    detail::number("circumferential_backlash_max", "最大圆周侧隙 jwt max", "mm", 4,
                   &PairResult::circumferentialBacklashMax,
                   "on the working pitch circle, least material, the allowance that opens the mesh"),
    detail::number("circumferential_backlash_min", "最小圆周侧隙 jwt min", "mm", 4,
                   &PairResult::circumferentialBacklashMin,
                   "on the working pitch circle, most material, the allowance that closes the mesh"),
    detail::number("normal_backlash_max", "最大法向侧隙 jn max", "mm", 4, &PairResult::normalBacklashMax,
                   "jn = jwt·cos αw′·cos βb"),
    detail::number("normal_backlash_min", "最小法向侧隙 jn min", "mm", 4, &PairResult::normalBacklashMin,
                   "jn = jwt·cos αw′·cos βb"),
    detail::verdict("backlash", "侧隙", &PairResult::backlash, "none when the least backlash is not positive"),
    detail::number("tight_mesh_centre_distance_max", "双啮中心距 max", "mm", 4, &PairResult::tightMeshCentreDistanceMax,
                   "the larger centre distance at which the flanks touch on both sides: the most material outside, "
                   "the least inside (the ring's widest space)"),
    detail::number("tight_mesh_centre_distance_min", "双啮中心距 min", "mm", 4, &PairResult::tightMeshCentreDistanceMin,
                   "the smaller one: the least material outside, the most inside"),
    detail::verdict("tight_mesh_clearance", "双啮顶隙", &PairResult::tightMeshClearance,
                    "tips_touch when a tip does not clear the mate's root at a tight-mesh centre distance"),
};

struct PairVerdictText {
    PairVerdict verdict;
    std::string_view name;    // as the batch tool writes it
    std::string_view text;    // the verdict in the window
    std::string_view advice;  // what to change, empty when nothing needs a change
};

inline constexpr std::array pairVerdicts = {
    PairVerdictText{PairVerdict::Ok, "ok", "合格", ""},
    PairVerdictText{PairVerdict::Interference, "interference", "干涉", "增大该齿轮的变位系数，或减小对方的齿顶圆直径"},
    PairVerdictText{PairVerdict::BelowOne, "below_one", "重合度小于1", "增大齿顶高或齿宽，或减小啮合角"},
    PairVerdictText{PairVerdict::None, "none", "无侧隙", "减小齿厚上偏差，或增大中心距"},
    PairVerdictText{PairVerdict::TipsTouch, "tips_touch", "齿顶触及对方齿根",
                    "双面啮合检查仪达不到此中心距：减小齿顶圆直径"},
    PairVerdictText{PairVerdict::Unknown, "unknown", "未知", "输入不足，无法判断"},
};

constexpr const PairVerdictText& verdictText(PairVerdict verdict)
{
    for (const PairVerdictText& entry : pairVerdicts)
        if (entry.verdict == verdict) return entry;
    return pairVerdicts.back();
}

// Whether the verdict says the pair needs a change: anything but ok or unknown.
constexpr bool warns(PairVerdict verdict) { return verdict != PairVerdict::Ok && verdict != PairVerdict::Unknown; }

}  // namespace gear::pair
