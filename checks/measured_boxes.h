// Which of a sheet's boxes hold the measurement the user made, for the checks to judge. After a run
// from a known dimension over pins (or base tangent length), the pin (span) that the user measured
// with and its size stand in the known-quantity boxes, typed; the run has meanwhile written its
// default pin 1.728·m (its own span) and their sizes into the results. A re-check (√, inside 计 算)
// measures the pin or span in the result boxes. The last calculate button clicked decides, and a
// re-check after it moves the pin (span) to the result boxes; choosing a mode alone changes nothing.
// The last calculate button also decides how the thickness box (s; inside e) was rounded, which a
// box computed before that rounding may differ by.
#pragma once

#include <optional>

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"

namespace gear::checks {

enum class MeasuredIn {
    Results,  // outside: Text7 and Text8, Text11 and Text12; inside: Text12 and Text13
    Known,    // outside: 变项A and 变项B; inside: Text4 and Text5
};

struct MeasuredBoxes {
    MeasuredIn pin = MeasuredIn::Results;
    MeasuredIn span = MeasuredIn::Results;  // outside only
    // The decimals the last calculate run rounded the thickness box to; none where the box holds the
    // thickness as typed (a run from a known s or e, or no run yet).
    std::optional<int> thicknessDecimals;
};

constexpr MeasuredBoxes afterClick(MeasuredBoxes before, Form2Button button)
{
    using enum Form2Button;
    using enum MeasuredIn;
    switch (button) {
    case 变位系数A:
        return {Results, Results, external::thicknessDecimalsFromShift};
    case 齿厚A:
        return {};
    case 公法线A:
        return {Results, Known, external::thicknessDecimalsFromMeasurement};
    case 跨棒距A:
        return {Known, Results, external::thicknessDecimalsFromMeasurement};
    case Command1:
        return {Results, before.span, before.thicknessDecimals};
    case Command2:
        return {before.pin, Results, before.thicknessDecimals};
    default:  // the options, help and checks: no run
        return before;
    }
}

constexpr MeasuredBoxes afterClick(MeasuredBoxes before, Form5Button button)
{
    using enum Form5Button;
    using enum MeasuredIn;
    switch (button) {
    case X:
        return {Results, Results, internal::spaceWidthDecimalsFromShift};
    case S:
        return {};
    case M1:
        return {Known, Results, internal::spaceWidthDecimalsFromMeasurement};
    case Command1:
        return {Results, Results, before.thicknessDecimals};
    default:
        return before;
    }
}

}  // namespace gear::checks
