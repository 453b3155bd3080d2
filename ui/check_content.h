// The measurement checks as the check window lists them: in Chinese, with a verdict and a few
// words on what to do, beside the drawing.
#pragma once

#include "checks/measurement_checks.h"
#include "ui/check_window.h"

namespace gear::ui {

// Without the drawing the content serves the sheet's button, which needs only the warnings.
CheckContent externalContent(const checks::ExternalChecks& checks, bool withDrawing = true);
CheckContent internalContent(const checks::InternalChecks& checks, bool withDrawing = true);

}  // namespace gear::ui
