// Building windows from their designed values: places and sizes in twips, as designed, turned into
// pixels by the look module (ui/common/look.h), which also gives the fonts and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "kernel/sheet.h"
#include "ui/common/look.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gear::ui {

// Shown, not minimised, on top and active: a window asked for must be seen.
void bringToFront(QWidget* window);

// A small window of fixed content and size (after its client size is set): a title, a close and a
// minimise button, none to maximise it.
void withoutMaximiseButton(QWidget* window);

// Sets the client area, the part inside the window frame.
void setClientSize(QWidget* window, int widthTwips, int heightTwips);

QString qtText(std::string_view utf8);

[[noreturn]] void controlMissing(const QWidget* window, std::string_view name);

// The control of that type and name inside `window` (or the window itself); a name that the window
// lacks is a fault in the program, so it ends the program with a message in every build.
QWidget* requiredControl(QWidget* window, std::string_view name);
template <class Widget>
Widget* requiredControl(QWidget* window, std::string_view name)
{
    auto* widget = qobject_cast<Widget*>(requiredControl(window, name));
    if (!widget) controlMissing(window, name);
    return widget;
}

QGroupBox* addFrame(QWidget* parent, std::string_view name, Twips place);
QLabel* addLabel(QWidget* parent, std::string_view name, const QString& caption, Twips place);
QLineEdit* addTextBox(QWidget* parent, std::string_view name, Twips place, const QColor& background,
                      const QString& text = {});
QRadioButton* addOption(QWidget* parent, std::string_view name, const QString& caption, Twips place);
QPushButton* addButton(QWidget* parent, std::string_view name, const QString& caption, Twips place);
QPushButton* addWrappingButton(QWidget* parent, std::string_view name, const QString& caption, Twips place);

}  // namespace gear::ui
