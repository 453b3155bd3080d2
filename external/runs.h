// The calculation runs of the external gear sheet. Each reads and writes the sheet's boxes and
// returns whether the error box is due, which the caller shows.
#pragma once

#include "external/form2_boxes.h"
#include "kernel/run.h"

namespace gear::external {

using Form2Boxes = TextBoxes<Form2Box>;

[[nodiscard]] bool knownProfileShift(Form2Boxes& boxes);        // 变位系数A
[[nodiscard]] bool pinRecheck(Form2Boxes& boxes);               // Command1, "√" beside the pin diameter
[[nodiscard]] bool spanRecheck(Form2Boxes& boxes);              // Command2, "√" beside the span
[[nodiscard]] bool knownArcThickness(Form2Boxes& boxes);        // 齿厚A
[[nodiscard]] bool knownBaseTangentLength(Form2Boxes& boxes);   // 公法线A
[[nodiscard]] bool knownDimensionOverPins(Form2Boxes& boxes);   // 跨棒距A

}  // namespace gear::external
