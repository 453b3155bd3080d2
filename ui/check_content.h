// The measurement checks as the check window lists them: in Chinese, with a verdict and a few
// words on what to do, beside the drawing.
#pragma once

#include "checks/measurement_checks.h"
#include "ui/check_window.h"

namespace gear::ui {

CheckContent externalContent(const checks::ExternalChecks& checks);
CheckContent internalContent(const checks::InternalChecks& checks);

}  // namespace gear::ui
