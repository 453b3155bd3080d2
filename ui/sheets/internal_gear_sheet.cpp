#include "ui/sheets/internal_gear_sheet.h"

#include "internal/internal_sheet_table.h"
#include "ui/checks/check_content.h"
#include "ui/common/controls.h"
#include "ui/pair/pair_link.h"
#include "ui/sheets/line_edit_boxes.h"
#include "ui/sheets/sheet_controls.h"

namespace gear::ui {

using enum Form5Box;
using enum Form5Button;

InternalGearSheet::InternalGearSheet(QWidget* parent) : SheetWindow(parent)
{
    setDesignedSize(8325, 4905);  // placed by the window system
    setFont(songFont(12));

    controls_ = std::make_unique<SheetControls<Form5Box>>(content(), ButtonLook::Wrapping);
    // The option buttons keep the default font.
    for (Form5Button option : {Option1, Option2, Option3}) controls_->button(option)->setFont(songFont(9));
    boxes_ = std::make_unique<LineEditBoxes<Form5Box>>(controls_->boxes(), freshness());
    setUpSheet(*controls_, *boxes_);
    setUpChecks(controls_->button(校核), [this](checks::TypedInputs typed, checks::MeasuredBoxes measured,
                                                bool withDrawing, std::optional<PairTip> pairTip) {
        return internalContent(checks::internalChecks(*boxes_, typed, measured), withDrawing, pairTip);
    });
    // Linked after the runs' buttons are connected, so that it hears of a run once the run is done.
    pairLink_ = addPairLink(this, *controls_, controls_->button(齿轮副), [this] { return internalSheetGear(*boxes_); });
    controls_->box(Text1)->setFocus();
}

InternalGearSheet::~InternalGearSheet() = default;

}  // namespace gear::ui
