/*
 * Joins a gear sheet's button to the link's signals and reads one gear from the sheet's boxes. The
 * values stay text: nothing is parsed or checked here.
 */
#include "ui/pair/pair_link.h"

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "ui/common/core_texts.h"

namespace gear::ui {

// The sheet is the link's QObject parent, so the link is deleted with it.
PairLink::PairLink(QWidget* sheet, QAbstractButton* button, std::function<SheetGear()> gear)
    : QObject(sheet), sheet_(sheet), button_(button), gear_(std::move(gear))
{
    button_->setToolTip(tr("齿轮副：两齿轮啮合的中心距、重合度、干涉与侧隙"));
    connect(button_, &QAbstractButton::clicked, this, &PairLink::requested);
}

SheetGear externalSheetGear(const TextBoxes<Form2Box>& boxes)
{
    using enum Form2Box;
    auto text = [&](Form2Box box) { return QString::fromStdString(boxes.text(box)); };
    // Filled by position in SheetGear's member order: Text3 is the shift, Text5 the upper
    // deviation, Text6 the lower.
    return {false,        sheetText(SheetLayout<Form2Box>::title),
            text(齿数),   text(模数),
            text(压力角), text(螺旋角),
            text(Text3),  text(Text5),
            text(Text6)};
}

// The ring of an internal spur gear: no helix; the deviations are those of its space width.
SheetGear internalSheetGear(const TextBoxes<Form5Box>& boxes)
{
    using enum Form5Box;
    auto text = [&](Form5Box box) { return QString::fromStdString(boxes.text(box)); };
    // Same order: Text8 is the shift here.
    return {true,        sheetText(SheetLayout<Form5Box>::title),
            text(Text1), text(Text2),
            text(Text3), QStringLiteral("0"),
            text(Text8), text(Text10),
            text(Text11)};
}

}  // namespace gear::ui
