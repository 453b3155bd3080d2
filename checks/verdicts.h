// What a check may conclude, listed once: each verdict with the name the batch tool writes, the
// words the check list shows in its 结论 column, and a short advice on what it means for the
// measurement or the gear. The texts are UTF-8 Chinese, marked for translation under "checks"; the
// windows say them in the reader's language, the batch tool writes only the names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "kernel/translatable.h"

namespace gear::checks {

// Invalid: the measurement cannot be taken as given (k not a whole number in 1 ≤ k < z, dp ≤ 0).
// BelowBase: a pin or ball that cannot rest on the involutes (it falls past the base circle), or an
// internal gear's tip circle inside its base circle. Differs: a box does not hold what the geometry
// gives for the gear, its thickness and the pin or span chosen.
enum class Verdict {
    Ok,
    TipSide,
    RootSide,
    Undercut,
    Thin,
    Pointed,
    NotBeyondTip,
    Unknown,
    Invalid,
    BelowBase,
    Differs
};

struct VerdictEntry {
    Verdict verdict;
    std::string_view name;    // as the batch tool writes it
    std::string_view text;    // the conclusion, in Chinese (translated under "checks")
    std::string_view advice;  // what it means, in Chinese (translated under "checks")
};

// In the enum's order. A contact off the involute is no measurement at all: its words say so.
inline constexpr std::array verdictTable{
    VerdictEntry{Verdict::Ok, "ok", QT_TRANSLATE_NOOP("checks", "合格"), QT_TRANSLATE_NOOP("checks", "无须更改")},
    VerdictEntry{Verdict::TipSide, "tip_side", QT_TRANSLATE_NOOP("checks", "接触点超出齿顶，不能测量"),
                 QT_TRANSLATE_NOOP("checks", "测具碰在齿顶棱边或齿尖上，不在渐开线上")},
    VerdictEntry{Verdict::RootSide, "root_side", QT_TRANSLATE_NOOP("checks", "接触点低于渐开线起点，不能测量"),
                 QT_TRANSLATE_NOOP("checks", "测具碰在齿根过渡曲线上，不在渐开线上")},
    VerdictEntry{Verdict::Undercut, "undercut", QT_TRANSLATE_NOOP("checks", "根切"),
                 QT_TRANSLATE_NOOP("checks", "刀具齿顶切入渐开线，齿根被削弱")},
    VerdictEntry{Verdict::Thin, "thin", QT_TRANSLATE_NOOP("checks", "齿顶偏薄"),
                 QT_TRANSLATE_NOOP("checks", "齿顶法向齿厚小于 0.25m")},
    VerdictEntry{Verdict::Pointed, "pointed", QT_TRANSLATE_NOOP("checks", "齿顶变尖"),
                 QT_TRANSLATE_NOOP("checks", "两侧齿廓在齿顶圆以内相交")},
    VerdictEntry{Verdict::NotBeyondTip, "not_beyond_tip", QT_TRANSLATE_NOOP("checks", "未露出齿顶，不能测量"),
                 QT_TRANSLATE_NOOP("checks", "千分尺的测砧碰到轮齿，量不到量棒")},
    VerdictEntry{Verdict::Unknown, "unknown", QT_TRANSLATE_NOOP("checks", "未知"),
                 QT_TRANSLATE_NOOP("checks", "所需数据未知：先在计算单中计算")},
    VerdictEntry{Verdict::Invalid, "invalid", QT_TRANSLATE_NOOP("checks", "无法测量"),
                 QT_TRANSLATE_NOOP("checks", "所给的测量不成立")},
    VerdictEntry{Verdict::BelowBase, "below_base", QT_TRANSLATE_NOOP("checks", "在基圆以内，不在渐开线上"),
                 QT_TRANSLATE_NOOP("checks", "量棒（球）落到基圆以下、靠不上渐开线，或齿顶圆在基圆以内")},
    VerdictEntry{Verdict::Differs, "differs", QT_TRANSLATE_NOOP("checks", "与框中不符"),
                 QT_TRANSLATE_NOOP("checks", "框中的尺寸不是按齿厚和所选量棒或跨齿数算出的")},
};

constexpr const VerdictEntry& entryOf(Verdict verdict) { return verdictTable[static_cast<std::size_t>(verdict)]; }

// The table holds each verdict once, in the enum's order.
constexpr bool tableInOrder()
{
    for (std::size_t i = 0; i < verdictTable.size(); ++i) {
        if (verdictTable[i].verdict != static_cast<Verdict>(i)) return false;
    }
    return verdictTable.size() == static_cast<std::size_t>(Verdict::Differs) + 1;
}
static_assert(tableInOrder());

// "ok", "tip_side", ... as the batch tool writes them.
constexpr std::string_view verdictName(Verdict verdict) { return entryOf(verdict).name; }

// Whether the verdict says the measurement or the gear needs a change: anything but ok or unknown.
constexpr bool warns(Verdict verdict) { return verdict != Verdict::Ok && verdict != Verdict::Unknown; }

}  // namespace gear::checks
