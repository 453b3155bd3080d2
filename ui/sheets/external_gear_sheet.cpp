#include "ui/sheets/external_gear_sheet.h"

#include "external/external_sheet_table.h"
#include "ui/checks/check_content.h"
#include "ui/common/controls.h"
#include "ui/pair/pair_link.h"
#include "ui/sheets/line_edit_boxes.h"
#include "ui/sheets/sheet_controls.h"

namespace gear::ui {

using enum Form2Button;

ExternalGearSheet::ExternalGearSheet(QWidget* parent) : SheetWindow(parent)
{
    setDesignedSize(5340, 6975);
    move(pixels(4605), pixels(1530));

    controls_ = std::make_unique<SheetControls<Form2Box>>(content(), ButtonLook::Plain);
    boxes_ = std::make_unique<LineEditBoxes<Form2Box>>(controls_->boxes(), freshness());
    setUpSheet(*controls_, *boxes_);
    setUpChecks(controls_->button(校核), [this](checks::TypedInputs typed, checks::MeasuredBoxes measured,
                                                bool withDrawing, std::optional<PairTip> pairTip) {
        return externalContent(checks::externalChecks(*boxes_, typed, measured), withDrawing, pairTip);
    });
    // Linked after the runs' buttons are connected, so that it hears of a run once the run is done.
    pairLink_ = addPairLink(this, *controls_, controls_->button(齿轮副), [this] { return externalSheetGear(*boxes_); });
    connect(controls_->button(Command3), &QAbstractButton::clicked, this, &ExternalGearSheet::helpRequested);
}

ExternalGearSheet::~ExternalGearSheet() = default;

}  // namespace gear::ui
