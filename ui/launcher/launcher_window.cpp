/*
 * Builds a window with two picture buttons, one per gear sheet, and passes each click on as a
 * signal; it opens no sheet itself.
 */
#include "ui/launcher/launcher_window.h"

#include <QPushButton>

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "ui/common/controls.h"
#include "ui/common/core_texts.h"
#include "ui/launcher/pictures.h"

namespace gear::ui {

LauncherWindow::LauncherWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("齿轮计算（KRV）"));
    setClientSize(this, 4830, 2265);
    move(pixels(2325), pixels(1845));

    // No caption, because the sheet's title is already lettered into the picture.
    QPushButton* external = addButton(this, "Command1", {}, {120, 120, 2295, 2055});
    external->setIcon(pictures::externalGearPicture());
    // The picture is rendered for the button's size less 6 pixels each way, so a change to this
    // rectangle must be repeated in render_pictures.cpp.
    external->setIconSize(external->size() - QSize(6, 6));
    external->setToolTip(sheetText(SheetLayout<Form2Box>::title));

    QPushButton* internal = addButton(this, "Command2", {}, {2520, 120, 2175, 2055});
    internal->setIcon(pictures::internalGearPicture());
    internal->setIconSize(internal->size() - QSize(6, 6));
    internal->setToolTip(sheetText(SheetLayout<Form5Box>::title));

    connect(external, &QPushButton::clicked, this, &LauncherWindow::externalSheetRequested);
    connect(internal, &QPushButton::clicked, this, &LauncherWindow::internalSheetRequested);
}

}  // namespace gear::ui
