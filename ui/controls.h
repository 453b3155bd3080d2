// Building windows from their designed values. Places and sizes are written in twips, as designed
// (1440 per inch); at Qt's 96 logical dots per inch that is 15 twips per logical pixel, so high-dpi
// screens scale them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gear::ui {

struct Twips {
    int left, top, width, height;
};

inline constexpr int twipsPerPixel = 15;
QRect pixels(Twips place);
int pixels(int twips);

// Boxes the user types into, and boxes that the runs fill.
inline const QColor inputColour{128, 255, 255};   // &H00FFFF80&
inline const QColor outputColour{255, 255, 128};  // &H0080FFFF&

// 宋体 by an explicit family list, so that one Song-style font draws Latin and Chinese alike
// whatever the locale and whichever CJK fonts are installed.
QFont songFont(double points, bool bold = false);

// Sets the client area, the part inside the window frame.
void setClientSize(QWidget* window, int widthTwips, int heightTwips);

QGroupBox* addFrame(QWidget* parent, const char* name, Twips place);
QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, Twips place);
QLineEdit* addTextBox(QWidget* parent, const char* name, Twips place, const QColor& background,
                      const QString& text = {});
QRadioButton* addOption(QWidget* parent, const char* name, const QString& caption, Twips place);
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, Twips place);
QPushButton* addWrappingButton(QWidget* parent, const char* name, const QString& caption, Twips place);

}  // namespace gear::ui
