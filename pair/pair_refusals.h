// A refused pair in Chinese, for the pair window: one text a kind, with {gear} for "齿轮1的" or
// "齿轮2的", {box} for the box's name and {1}, {2} for the numbers the refusal carries.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pair/pair.h"

namespace gear::pair {

struct PairRefusalText {
    PairRefusalKind kind;
    std::string_view text;
};

// A text uses only the placeholders it needs, and whatever else the refusal carries is dropped. A
// kind without a row here produces an empty message.
inline constexpr std::array pairRefusalTexts = {
    PairRefusalText{PairRefusalKind::NoNumber, "{gear}{box}不是数字"},
    PairRefusalText{PairRefusalKind::BeyondRange, "{gear}{box}超出双精度数的范围"},
    PairRefusalText{PairRefusalKind::NotGiven, "未给出{gear}{box}"},
    PairRefusalText{PairRefusalKind::ModuleNotPositive, "法向模数须大于 0"},
    PairRefusalText{PairRefusalKind::PressureAngleOutOfRange, "法向压力角须在 0 与 90° 之间"},
    PairRefusalText{PairRefusalKind::HelixAngleOutOfRange, "螺旋角须在 -90 与 90° 之间"},
    PairRefusalText{PairRefusalKind::HelicalInternal, "内啮合齿轮副只算直齿：螺旋角请填 0"},
    PairRefusalText{PairRefusalKind::FaceWidthNotPositive, "齿宽须大于 0"},
    PairRefusalText{PairRefusalKind::TeethNotPositive, "齿数 z1 和 z2 须大于 0"},
    PairRefusalText{PairRefusalKind::RingTeethTooFew, "内齿圈（齿轮2）的齿数须多于小齿轮"},
    PairRefusalText{PairRefusalKind::ToolNegative, "刀具的齿根高系数和圆角系数不能为负"},
    PairRefusalText{PairRefusalKind::DiameterNotPositive, "输入的直径须大于 0"},
    PairRefusalText{PairRefusalKind::CentreDistanceNotPositive, "中心距须大于 0"},
    PairRefusalText{PairRefusalKind::ShiftsAndCentreDistance,
                    "x1、x2 和中心距不能同时给出：请给 x1 和 x2，或给中心距和 x1"},
    PairRefusalText{PairRefusalKind::SplitWithShifts, "按等滑动率分配会求出两个变位系数：x1、x2 请都不填"},
    PairRefusalText{PairRefusalKind::SplitWithoutCentreDistance, "按等滑动率分配需要中心距"},
    PairRefusalText{PairRefusalKind::CentreDistanceWithoutShift, "已知中心距时还需要 x1，或按等滑动率分配"},
    PairRefusalText{PairRefusalKind::ShiftsNotGiven, "请给出 x1 和 x2，或给出中心距"},
    PairRefusalText{PairRefusalKind::WorkingInvoluteNotPositive,
                    "inv αwt = {1} 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距"},
    PairRefusalText{PairRefusalKind::ShiftsTooLarge, "变位系数过大，求不出啮合角"},
    PairRefusalText{PairRefusalKind::BelowBaseReach, "中心距 {1} 不大于两基圆所及的 {2}"},
    PairRefusalText{PairRefusalKind::NoSplit, "没有能使两齿根滑动率相等的变位系数分配"},
    PairRefusalText{PairRefusalKind::CircleNotPositive, "{gear}{box}圆直径算得 {1}"},
};

// The boxes as the reader's refusals name them, in Chinese.
struct PairBoxName {
    std::string_view box, name;
};

// Keys are compared whole, so "tip" and "tip diameter" are separate entries. The short ones serve
// CircleNotPositive, whose pattern supplies 圆直径 itself: gear 2 with "root" gives 齿轮2的齿根圆直径算得
// followed by the number.
inline constexpr std::array pairBoxNames = {
    PairBoxName{"the normal module", "法向模数"},
    PairBoxName{"the pressure angle", "法向压力角"},
    PairBoxName{"the helix angle", "螺旋角"},
    PairBoxName{"the face width", "齿宽"},
    PairBoxName{"the centre distance", "中心距"},
    PairBoxName{"the centre distance's upper allowance", "中心距上偏差"},
    PairBoxName{"the centre distance's lower allowance", "中心距下偏差"},
    PairBoxName{"the tool's dedendum", "刀具齿根高系数 h*fP"},
    PairBoxName{"the tool's tip radius", "刀具圆角系数 ρ*fP"},
    PairBoxName{"z", "齿数 z"},
    PairBoxName{"x", "变位系数 x"},
    PairBoxName{"upper deviation", "上偏差"},
    PairBoxName{"lower deviation", "下偏差"},
    PairBoxName{"tip diameter", "齿顶圆直径"},
    PairBoxName{"root diameter", "齿根圆直径"},
    PairBoxName{"root form diameter", "齿根形成圆直径"},
    PairBoxName{"tip", "齿顶"},
    PairBoxName{"root", "齿根"},
};

// The refusal in Chinese.
inline std::string pairRefusalText(const PairRefusal& refusal)
{
    std::string_view pattern;
    for (const PairRefusalText& entry : pairRefusalTexts) {
        if (entry.kind == refusal.kind) pattern = entry.text;
    }
    // Starts as the refusal's own wording, so a box without an entry appears untranslated instead
    // of vanishing.
    std::string_view box = refusal.box;
    for (const PairBoxName& entry : pairBoxNames) {
        if (entry.box == refusal.box) box = entry.name;
    }
    // The trailing space is part of the key. Any other owner gives an empty text, and {gear} then
    // disappears from the message.
    const std::string_view gear = refusal.owner == "gear 1's "   ? "齿轮1的"
                                  : refusal.owner == "gear 2's " ? "齿轮2的"
                                                                 : "";
    std::string text;
    // The header has no increment: each pass either skips a placeholder or copies one byte.
    // Inserted text goes straight to the output and is not scanned again, so braces inside a value
    // stay as they are. Copying bytes keeps UTF-8 whole, since '{' cannot occur inside a
    // multi-byte character.
    for (std::size_t i = 0; i < pattern.size();) {
        const auto replace = [&](std::string_view field, std::string_view by) {
            if (pattern.substr(i, field.size()) != field) return false;
            text += by;
            i += field.size();
            return true;
        };
        if (replace("{box}", box)) {
            // A name that ends in its symbol (齿数 z) stands apart from the Chinese that follows.
            const bool endsInSymbol = !box.empty() && static_cast<unsigned char>(box.back()) < 0x80;
            // i already stands after {box} here. Gear 1's z in the NoNumber text becomes 齿轮1的齿数 z
            // 不是数字, with the space added, while 螺旋角 ends in a byte of 0x80 or more and gets none.
            // A box at the end of the pattern gets none either.
            if (endsInSymbol && i < pattern.size() && pattern[i] != ' ') text += ' ';
            continue;
        }
        // The || stops at the first match, so one pass replaces at most one placeholder.
        if (replace("{gear}", gear) || replace("{1}", refusal.value1) || replace("{2}", refusal.value2)) continue;
        text += pattern[i++];
    }
    return text;
}

}  // namespace gear::pair
