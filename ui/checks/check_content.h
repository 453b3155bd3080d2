// The measurement checks as the check window lists them: in the reader's language, with a verdict
// and a few words on what to do, beside the drawing. The record and the copy read the same rows.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "checks/measurement_checks.h"
#include "checks/measurement_drawing.h"

namespace gear::ui {

// One line of the list: what, its value and unit ("mm", "" for a coefficient or a word), the
// verdict and in a few words what to do. The window shows the value with its unit.
struct CheckRow {
    QString name, value, unit, verdict, advice;
    bool warns = false;
};

// The tip diameter that the pair window's pair gives the sheet's gear, while that gear is in it:
// the checks take it where no tip diameter is typed beside them (`taken`), and say so.
struct PairTip {
    double diameter = 0;
    bool taken = false;
};

struct CheckContent {
    bool internal = false;
    drawing::MeasurementDrawing drawing;
    std::vector<CheckRow> rows;
    bool warns = false;
    bool pinWarns = false;   // draw the pins as bad
    bool spanWarns = false;  // draw the anvils as bad
    // The gear the checks were made for (z, m, α, β as read from the sheet): typed inputs belong to it.
    std::array<std::optional<double>, 4> gear{};
    // The tip and root the checks took, and whether each was assumed.
    std::optional<double> tip, root;
    bool tipAssumed = true, rootAssumed = true;
    bool tipFromPair = false;  // the tip is the pair's
};

// Without the drawing the content serves the sheet's button, which needs only the warnings.
CheckContent externalContent(const checks::ExternalChecks& checks, bool withDrawing = true,
                             std::optional<PairTip> pairTip = std::nullopt);
CheckContent internalContent(const checks::InternalChecks& checks, bool withDrawing = true,
                             std::optional<PairTip> pairTip = std::nullopt);

}  // namespace gear::ui
