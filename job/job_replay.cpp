/*
 * Replays a sheet's request in one template serving both box types. Texts and runs act on a single
 * local box model, so each run is handed the boxes as earlier steps left them, and the final texts
 * can then be compared with the request.
 */
#include "job/job_replay.h"

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"

namespace gear::job {
namespace {

template <class Box>
ReplayedSheet replay(const SheetRequest& request, const std::vector<Texts>& typedBefore)
{
    using Layout = SheetLayout<Box>;
    BoxModel<Box> boxes;
    for (const auto& [name, text] : request.boxes) {
        if (const auto box = boxNamed<Box>(name)) boxes.setText(*box, text);
    }
    ReplayedSheet out;
    for (std::size_t i = 0; i < request.clicks.size(); ++i) {
        // May be shorter than the clicks; entries past the last click are ignored.
        if (i < typedBefore.size()) {
            for (const auto& [name, text] : typedBefore[i]) {
                if (const auto box = boxNamed<Box>(name)) boxes.setText(*box, text);
            }
        }
        const auto* button = buttonNamed<Box>(request.clicks[i]);
        // Other clicks add nothing, so `failed` is indexed by run, not by click: a non-run click
        // followed by a run gives one entry, at index 0.
        if (button && button->kind == ButtonKind::Run) out.failed.push_back(button->run(boxes));
    }
    for (const auto& spec : Layout::boxes) out.boxes.emplace_back(std::string(spec.name), boxes.text(spec.box));
    return out;
}

}  // namespace

ReplayedSheet replaySheet(const SheetRequest& request, const std::vector<Texts>& typedBefore)
{
    // Any other sheet name falls to Form2Box.
    return request.sheet == SheetLayout<Form5Box>::sheetName ? replay<Form5Box>(request, typedBefore)
                                                             : replay<Form2Box>(request, typedBefore);
}

std::vector<std::string> boxesDiffering(const SheetRequest& request, const ReplayedSheet& replayed)
{
    std::vector<std::string> differing;
    for (const auto& [name, text] : replayed.boxes) {
        for (const auto& [held, heldText] : request.boxes) {
            // Compared as text, not as numbers: "20.0" differs from "20".
            if (held == name && heldText != text) differing.push_back(name);
        }
    }
    return differing;
}

}  // namespace gear::job
