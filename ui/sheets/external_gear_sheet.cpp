/*
 * Builds the external gear sheet and hands its parts to SheetWindow, which starts the runs, checks
 * and data table. Runs and checks reach the line edits through LineEditBoxes, while the data table
 * works from a copy of their texts in lastRun_. The pair window's advice comes in through
 * typeThicknessDeviations, which works the sheet's own buttons.
 */
#include "ui/sheets/external_gear_sheet.h"

#include "accuracy/data_table.h"
#include "external/external_sheet_table.h"
#include "kernel/number_text.h"
#include "kernel/run.h"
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
    // setUpDataTable calls the copying lambda at once, so lastRun_ has to exist before it.
    lastRun_ = std::make_unique<BoxModel<Form2Box>>();
    setUpDataTable(
        controls_->button(参数表), false,
        [this] {
            // Reads the line edits directly, not through boxes_, so that this copying is not told
            // to the freshness as a read.
            for (std::size_t i = 0; i < boxCount<Form2Box>; ++i)
                lastRun_->setText(static_cast<Form2Box>(i),
                                  controls_->box(static_cast<Form2Box>(i))->text().toStdString());
        },
        [this](const accuracy::DataTableInput& input) {
            const auto beta = numberInText(lastRun_->text(Form2Box::螺旋角));
            SheetTable table;
            table.table = accuracy::externalDataTable(*lastRun_, input);
            // An angle that gives no number, or a failed one, counts as not helical, just as 0
            // does; 15 or -15 gives true.
            table.helical = beta && !beta->failed() && beta->value() != 0;
            return table;
        });
}

bool ExternalGearSheet::typeThicknessDeviations(const QString& upper, const QString& lower)
{
    using enum Form2Box;
    const QString thickness = controls_->box(Text4)->text();
    if (thickness.trimmed().isEmpty()) return false;
    controls_->button(Option2)->click();  // 已知弧齿厚
    // Set on the line edits, not through boxes_, so the freshness is not told of a run's write;
    // all three must be in before the last click, which starts the run.
    controls_->box(变项A)->setText(thickness);
    controls_->box(Text1)->setText(upper);
    controls_->box(Text2)->setText(lower);
    controls_->button(齿厚A)->click();
    return true;
}

ExternalGearSheet::~ExternalGearSheet() = default;

}  // namespace gear::ui
