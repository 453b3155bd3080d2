// A refused pair in Chinese, for the pair window: one text a kind, with {gear} for "齿轮1的" or
// "齿轮2的", {box} for the box's name and {1}, {2}, {3} for the numbers the refusal carries.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kernel/translatable.h"
#include "pair/pair.h"

namespace gear::pair {

// One row ties a kind to its Chinese source text. That text is also the key handed to `translate`,
// so rewording it here cuts it off from translations stored under the old wording. Both tables
// hold views of string literals, which live as long as the program.
struct PairRefusalText {
    PairRefusalKind kind;
    std::string_view text;
};

// The array takes its size from its rows, so a new kind needs just a row here. A kind with no row
// gives an empty refusal text, not an error.
inline constexpr std::array pairRefusalTexts = {
    PairRefusalText{PairRefusalKind::NoNumber, QT_TRANSLATE_NOOP("pair", "{gear}{box}不是数字")},
    PairRefusalText{PairRefusalKind::BeyondRange, QT_TRANSLATE_NOOP("pair", "{gear}{box}超出双精度数的范围")},
    PairRefusalText{PairRefusalKind::NotGiven, QT_TRANSLATE_NOOP("pair", "未给出{gear}{box}")},
    PairRefusalText{PairRefusalKind::ModuleNotPositive, QT_TRANSLATE_NOOP("pair", "法向模数须大于 0")},
    PairRefusalText{PairRefusalKind::PressureAngleOutOfRange,
                    QT_TRANSLATE_NOOP("pair", "法向压力角须在 0 与 90° 之间")},
    PairRefusalText{PairRefusalKind::HelixAngleOutOfRange, QT_TRANSLATE_NOOP("pair", "螺旋角须在 -90 与 90° 之间")},
    PairRefusalText{PairRefusalKind::HelicalInternal, QT_TRANSLATE_NOOP("pair", "内啮合齿轮副只算直齿：螺旋角请填 0")},
    PairRefusalText{PairRefusalKind::FaceWidthNotPositive, QT_TRANSLATE_NOOP("pair", "齿宽须大于 0")},
    PairRefusalText{PairRefusalKind::TeethNotPositive, QT_TRANSLATE_NOOP("pair", "齿数 z1 和 z2 须大于 0")},
    PairRefusalText{PairRefusalKind::RingTeethTooFew, QT_TRANSLATE_NOOP("pair", "内齿圈（齿轮2）的齿数须多于小齿轮")},
    PairRefusalText{PairRefusalKind::ToolNegative, QT_TRANSLATE_NOOP("pair", "刀具的齿根高系数和圆角系数不能为负")},
    PairRefusalText{PairRefusalKind::DiameterNotPositive, QT_TRANSLATE_NOOP("pair", "输入的直径须大于 0")},
    PairRefusalText{PairRefusalKind::CentreDistanceNotPositive, QT_TRANSLATE_NOOP("pair", "中心距须大于 0")},
    PairRefusalText{PairRefusalKind::ShiftsAndCentreDistance,
                    QT_TRANSLATE_NOOP("pair", "x1、x2 和中心距不能同时给出：请给 x1 和 x2，或给中心距和 x1")},
    PairRefusalText{PairRefusalKind::SplitWithShifts,
                    QT_TRANSLATE_NOOP("pair", "按等滑动率分配会求出两个变位系数：x1、x2 请都不填")},
    PairRefusalText{PairRefusalKind::SplitWithoutCentreDistance, QT_TRANSLATE_NOOP("pair", "按等滑动率分配需要中心距")},
    PairRefusalText{PairRefusalKind::CentreDistanceWithoutShift,
                    QT_TRANSLATE_NOOP("pair", "已知中心距时还需要 x1，或按等滑动率分配")},
    PairRefusalText{PairRefusalKind::ShiftsNotGiven, QT_TRANSLATE_NOOP("pair", "请给出 x1 和 x2，或给出中心距")},
    PairRefusalText{PairRefusalKind::WorkingInvoluteNotPositive,
                    QT_TRANSLATE_NOOP("pair", "inv αwt = {1} 不大于 0：没有能使这对变位齿轮无侧隙啮合的中心距")},
    PairRefusalText{PairRefusalKind::ShiftsTooLarge, QT_TRANSLATE_NOOP("pair", "变位系数过大，求不出啮合角")},
    PairRefusalText{
        PairRefusalKind::BelowBaseReach,
        QT_TRANSLATE_NOOP(
            "pair", "中心距 {1} mm 不大于两基圆所及的 {2} mm：可用的中心距须大于 {2} mm（标准中心距 a0 = {3} mm）")},
    PairRefusalText{PairRefusalKind::NoSplit, QT_TRANSLATE_NOOP("pair", "没有能使两齿根滑动率相等的变位系数分配")},
    PairRefusalText{PairRefusalKind::CircleNotPositive, QT_TRANSLATE_NOOP("pair", "{gear}{box}圆直径算得 {1}")},
};

// The boxes as the reader's refusals name them, in Chinese.
struct PairBoxName {
    // `box` is matched whole and exactly against the refusal's own box, so it has to stay as the
    // refusal spells it; only `name` goes through `translate`.
    std::string_view box, name;
};

// The short names "tip" and "root" serve the text that goes on with 圆直径: "tip" of gear 1 gives
// 齿轮1的齿顶圆直径算得 and the number. Since whole names are compared, "tip" never matches "tip diameter".
inline constexpr std::array pairBoxNames = {
    PairBoxName{"the normal module", QT_TRANSLATE_NOOP("pair", "法向模数")},
    PairBoxName{"the pressure angle", QT_TRANSLATE_NOOP("pair", "法向压力角")},
    PairBoxName{"the helix angle", QT_TRANSLATE_NOOP("pair", "螺旋角")},
    PairBoxName{"the face width", QT_TRANSLATE_NOOP("pair", "齿宽")},
    PairBoxName{"the centre distance", QT_TRANSLATE_NOOP("pair", "中心距")},
    PairBoxName{"the centre distance's upper allowance", QT_TRANSLATE_NOOP("pair", "中心距上偏差")},
    PairBoxName{"the centre distance's lower allowance", QT_TRANSLATE_NOOP("pair", "中心距下偏差")},
    PairBoxName{"the tool's dedendum", QT_TRANSLATE_NOOP("pair", "刀具齿根高系数 h*fP")},
    PairBoxName{"the tool's tip radius", QT_TRANSLATE_NOOP("pair", "刀具圆角系数 ρ*fP")},
    PairBoxName{"z", QT_TRANSLATE_NOOP("pair", "齿数 z")},
    PairBoxName{"x", QT_TRANSLATE_NOOP("pair", "变位系数 x")},
    PairBoxName{"upper deviation", QT_TRANSLATE_NOOP("pair", "上偏差")},
    PairBoxName{"lower deviation", QT_TRANSLATE_NOOP("pair", "下偏差")},
    PairBoxName{"tip diameter", QT_TRANSLATE_NOOP("pair", "齿顶圆直径")},
    PairBoxName{"root diameter", QT_TRANSLATE_NOOP("pair", "齿根圆直径")},
    PairBoxName{"root form diameter", QT_TRANSLATE_NOOP("pair", "齿根形成圆直径")},
    PairBoxName{"tip", QT_TRANSLATE_NOOP("pair", "齿顶")},
    PairBoxName{"root", QT_TRANSLATE_NOOP("pair", "齿根")},
};

// The refusal with its pattern, box name and gear each through `translate` (a text marked above
// to the reader's language), the numbers put in: in Chinese where `translate` keeps each text.
template <class Translate>
std::string pairRefusalText(const PairRefusal& refusal, Translate translate)
{
    // Stays empty when no row has the kind. The search runs to the end, so of two rows with one
    // kind the later would win.
    std::string_view source;
    for (const PairRefusalText& entry : pairRefusalTexts) {
        if (entry.kind == refusal.kind) source = entry.text;
    }
    // A box with no row keeps the refusal's own wording and skips `translate`, so an unlisted name
    // still shows up in the message.
    std::string_view boxSource = refusal.box;
    bool named = false;
    for (const PairBoxName& entry : pairBoxNames) {
        if (entry.box == refusal.box) {
            boxSource = entry.name;
            named = true;
        }
    }
    // The owner has to match to the last character, the trailing space included. For any other
    // owner {gear} becomes nothing: "{gear}{box}不是数字" for the helix angle reads 螺旋角不是数字.
    const std::string_view gearSource = refusal.owner == "gear 1's "   ? QT_TRANSLATE_NOOP("pair", "齿轮1的")
                                        : refusal.owner == "gear 2's " ? QT_TRANSLATE_NOOP("pair", "齿轮2的")
                                                                       : "";
    // `translate` is not called with an empty text; an empty pattern skips the loop below and
    // returns an empty string.
    const std::string pattern = source.empty() ? std::string() : std::string(translate(source));
    const std::string box = named ? std::string(translate(boxSource)) : std::string(boxSource);
    const std::string gear = gearSource.empty() ? std::string() : std::string(translate(gearSource));
    std::string text;
    // One pass from left to right, with `i` moved on by the branches and not by the loop header.
    // Text put in goes straight to the output and is not scanned again, so braces inside a value
    // stay as they are.
    for (std::size_t i = 0; i < pattern.size();) {
        // Works only where `field` starts exactly at `i`; otherwise it changes nothing and returns
        // false. On a match it appends the replacement and steps over the field.
        const auto replace = [&](std::string_view field, std::string_view by) {
            if (std::string_view(pattern).substr(i, field.size()) != field) return false;
            text += by;
            i += field.size();
            return true;
        };
        if (replace("{box}", box)) {
            // A name that ends in its symbol (齿数 z) stands apart from the Chinese that follows.
            const bool endsInSymbol = !box.empty() && static_cast<unsigned char>(box.back()) < 0x80;
            // `i` already stands after {box} here. In UTF-8 a last byte below 0x80 is an ASCII
            // character, so "齿数 z" before 不是数字 gets a space, while 齿宽 gets none. At the end of the
            // pattern, as in "未给出{gear}{box}", no space is added.
            if (endsInSymbol && i < pattern.size() && pattern[i] != ' ') text += ' ';
            continue;
        }
        // The chain stops at the first field that matches. A field may occur more than once in a
        // pattern, as {2} does for BelowBaseReach.
        if (replace("{gear}", gear) || replace("{1}", refusal.value1) || replace("{2}", refusal.value2) ||
            replace("{3}", refusal.value3))
            continue;
        // Copies a single byte. Chinese characters come through whole because no byte of a
        // multi-byte UTF-8 character equals "{". An unknown field in braces is copied as plain
        // text.
        text += pattern[i++];
    }
    return text;
}

// The refusal in Chinese.
inline std::string pairRefusalText(const PairRefusal& refusal)
{
    // The identity function hands back a view of the table's literal, which is copied into a
    // string before use.
    return pairRefusalText(refusal, [](std::string_view text) { return text; });
}

}  // namespace gear::pair
