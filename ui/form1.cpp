/*
 * Lays out a window of two picture buttons and passes their clicks on as signals. It opens no
 * sheet itself; that is left to whoever connects to the signals.
 */
#include "ui/form1.h"

#include <QPushButton>

#include "shell/pictures.h"
#include "ui/controls.h"

namespace gear::ui {

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("齿轮计算（KRV）"));
    setClientSize(this, 4830, 2265);
    move(pixels(2325), pixels(1845));

    QPushButton* external = addButton(this, "Command1", {}, {120, 120, 2295, 2055});
    external->setIcon(shell::externalGearPicture());
    // Taken from the button's placed size, so it must follow addButton; 6 pixels less each way
    // leaves 3 on each side of the centred picture.
    external->setIconSize(external->size() - QSize(6, 6));
    external->setToolTip(QStringLiteral("高度变位外齿轮参数换算"));

    QPushButton* internal = addButton(this, "Command2", {}, {2520, 120, 2175, 2055});
    internal->setIcon(shell::internalGearPicture());
    internal->setIconSize(internal->size() - QSize(6, 6));
    internal->setToolTip(QStringLiteral("高度变位内齿轮各项换算"));

    connect(external, &QPushButton::clicked, this, &Form1::externalSheetRequested);
    connect(internal, &QPushButton::clicked, this, &Form1::internalSheetRequested);
}

}  // namespace gear::ui
