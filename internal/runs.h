// The calculation runs of the internal gear sheet. Each reads and writes the sheet's boxes and
// returns whether the error box is due, which the caller shows.
#pragma once

#include "internal/form5_boxes.h"
#include "kernel/run.h"

namespace gear::internal {

using Form5Boxes = TextBoxes<Form5Box>;

[[nodiscard]] bool knownProfileShift(Form5Boxes& boxes);          // X
[[nodiscard]] bool knownSpaceWidth(Form5Boxes& boxes);            // S
[[nodiscard]] bool pinMeasurement(Form5Boxes& boxes);             // Command1, "计 算"
[[nodiscard]] bool knownDimensionBetweenPins(Form5Boxes& boxes);  // M1

}  // namespace gear::internal
