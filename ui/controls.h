// Building windows from their designed values. Places and sizes are written in twips, as designed
// (1440 per inch); at Qt's 96 logical dots per inch that is 15 twips per logical pixel, so high-dpi
// screens scale them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "kernel/sheet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gear::ui {

inline constexpr int twipsPerPixel = 15;
QRect pixels(Twips place);
int pixels(int twips);

// Boxes the user types into, and boxes that the runs fill.
inline const QColor inputColour{128, 255, 255};   // &H00FFFF80&
inline const QColor outputColour{255, 255, 128};  // &H0080FFFF&

// 宋体 by an explicit family list, the same whatever the locale and whichever CJK fonts are
// installed: a Latin serif face for digits and letters, a Song-style face for the Chinese.
QFont songFont(double points, bool bold = false);

// Shown, not minimised, on top and active: a window asked for must be seen.
void bringToFront(QWidget* window);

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
