/*
 * Sets up the internal gear sheet on SheetWindow: controls first, then the box access that runs
 * and checks share, then the checks, the pair link and the data table. After each run the window
 * has the box texts copied into lastRun_, and the data table is made from that copy, so later
 * typing does not reach it.
 */
#include "ui/sheets/internal_gear_sheet.h"

#include "accuracy/data_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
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
    // LineEditBoxes copies the array of line edit pointers, so the controls have to be made first.
    boxes_ = std::make_unique<LineEditBoxes<Form5Box>>(controls_->boxes(), freshness());
    setUpSheet(*controls_, *boxes_);
    // The window keeps this function and calls it at each refresh, so it reads the boxes as they
    // then stand. Once a judgement is kept, a changed box that a run had read makes the window
    // show that judgement without verdicts instead.
    setUpChecks(controls_->button(校核), [this](checks::TypedInputs typed, checks::MeasuredBoxes measured,
                                                bool withDrawing, std::optional<PairTip> pairTip) {
        return internalContent(checks::internalChecks(*boxes_, typed, measured), withDrawing, pairTip);
    });
    // Linked after the runs' buttons are connected, so that it hears of a run once the run is done.
    pairLink_ = addPairLink(this, *controls_, controls_->button(齿轮副), [this] { return internalSheetGear(*boxes_); });
    lastRun_ = std::make_unique<BoxModel<Form5Box>>();
    setUpDataTable(
        controls_->button(参数表), true,
        [this] {
            for (std::size_t i = 0; i < boxCount<Form5Box>; ++i)
                lastRun_->setText(static_cast<Form5Box>(i),
                                  controls_->box(static_cast<Form5Box>(i))->text().toStdString());
        },
        [this](const accuracy::DataTableInput& input) {
            SheetTable table;
            table.table = accuracy::internalDataTable(*lastRun_, input);
            return table;
        });
    controls_->box(Text1)->setFocus();
}

bool InternalGearSheet::typeSpaceWidthDeviations(const QString& upper, const QString& lower)
{
    const QString spaceWidth = controls_->box(Text9)->text();
    if (spaceWidth.trimmed().isEmpty()) return false;
    controls_->button(Option2)->click();  // 已知E
    controls_->box(Text4)->setText(spaceWidth);
    controls_->box(Text5)->setText(upper);
    controls_->box(Text6)->setText(lower);
    controls_->button(S)->click();
    // True says only that the texts were set and the buttons clicked; whether the run failed is
    // not returned.
    return true;
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full definitions.
InternalGearSheet::~InternalGearSheet() = default;

}  // namespace gear::ui
