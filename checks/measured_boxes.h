// Which of a sheet's boxes hold the measurement the user made, for the checks to judge. After a run
// from a known dimension over pins (or base tangent length), the pin (span) that the user measured
// with and its size stand in the known-quantity boxes, typed; the run has meanwhile written its
// default pin 1.728·m (its own span) and their sizes into the results. A re-check (√, inside 计 算)
// measures the pin or span in the result boxes. The last calculate button clicked decides, and a
// re-check after it moves the pin (span) to the result boxes; choosing a mode alone changes nothing.
#pragma once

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
};

constexpr MeasuredBoxes afterClick(MeasuredBoxes before, Form2Button button)
{
    using enum Form2Button;
    switch (button) {
    case 变位系数A:
    case 齿厚A:
        return {};
    case 公法线A:
        return {MeasuredIn::Results, MeasuredIn::Known};
    case 跨棒距A:
        return {MeasuredIn::Known, MeasuredIn::Results};
    case Command1:
        return {MeasuredIn::Results, before.span};
    case Command2:
        return {before.pin, MeasuredIn::Results};
    default:  // the options, help and checks: no run
        return before;
    }
}

constexpr MeasuredBoxes afterClick(MeasuredBoxes before, Form5Button button)
{
    using enum Form5Button;
    switch (button) {
    case X:
    case S:
    case Command1:
        return {};
    case M1:
        return {MeasuredIn::Known, MeasuredIn::Results};
    default:
        return before;
    }
}

}  // namespace gear::checks
