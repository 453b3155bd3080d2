// A sheet's request replayed without windows, on a freshly opened sheet's boxes, as the batch tool
// answers it: its texts typed, then its clicks in turn.
#pragma once

#include <string>
#include <vector>

#include "job/job_file.h"

namespace gear::job {

struct ReplayedSheet {
    Texts boxes;               // every box of the sheet, in its table's order
    std::vector<bool> failed;  // per run clicked: whether it ended with the error box
};

// The request must name a sheet, boxes and buttons of it (as readJob leaves it). `typedBefore`,
// where given, holds per click the texts typed just before it (a window's; the batch tool has none).
ReplayedSheet replaySheet(const SheetRequest& request, const std::vector<Texts>& typedBefore = {});

// The boxes whose text after the replay differs from what `request` holds for them: a result of
// another version's arithmetic, or an edited file. Boxes the request does not name are not compared.
std::vector<std::string> boxesDiffering(const SheetRequest& request, const ReplayedSheet& replayed);

}  // namespace gear::job
