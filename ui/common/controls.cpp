#include "ui/common/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>
#include <limits>

#include "ui/common/screen_fit.h"

namespace gear::ui {

void bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    fitOnScreen(window, Fit::MoveOnly);  // a designed place off this screen moves onto it
    window->show();
    window->raise();
    window->activateWindow();
}

void withoutMaximiseButton(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Window managers that draw their own buttons (openbox) leave maximise off a window of fixed size.
    window->setFixedSize(window->size());
}

void setClientSize(QWidget* window, int widthTwips, int heightTwips)
{
    window->resize(pixels(widthTwips), pixels(heightTwips));
}

QString qtText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void controlMissing(const QWidget* window, std::string_view name)
{
    qFatal("%s has no control %.*s of the expected kind", qPrintable(window->objectName()),
           static_cast<int>(name.size()), name.data());
}

QWidget* requiredControl(QWidget* window, std::string_view name)
{
    const QString wanted = qtText(name);
    if (window->objectName() == wanted) return window;
    QWidget* found = window->findChild<QWidget*>(wanted);
    if (!found) controlMissing(window, name);
    return found;
}

namespace {
template <class Widget>
Widget* placed(Widget* widget, std::string_view name, Twips place)
{
    widget->setObjectName(qtText(name));
    widget->setGeometry(pixels(place));
    return widget;
}
}  // namespace

QGroupBox* addFrame(QWidget* parent, std::string_view name, Twips place)
{
    return placed(new QGroupBox(parent), name, place);
}

QLabel* addLabel(QWidget* parent, std::string_view name, const QString& caption, Twips place)
{
    auto* label = placed(new QLabel(caption, parent), name, place);
    // A caption wider than its designed place at this font would be cut off; it keeps its place and
    // height and grows to the right.
    const int captionWidth = label->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    if (captionWidth > label->width()) label->resize(captionWidth, label->height());
    return label;
}

QLineEdit* addTextBox(QWidget* parent, std::string_view name, Twips place, const QColor& background,
                      const QString& text)
{
    auto* box = placed(new QLineEdit(text, parent), name, place);
    box->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, colour::text);
    box->setPalette(palette);
    return box;
}

QRadioButton* addOption(QWidget* parent, std::string_view name, const QString& caption, Twips place)
{
    return placed(new QRadioButton(caption, parent), name, place);
}

QPushButton* addButton(QWidget* parent, std::string_view name, const QString& caption, Twips place)
{
    return placed(new QPushButton(caption, parent), name, place);
}

namespace {
// A push button whose caption wraps onto more lines where it is too wide for the button, as on a
// tall narrow button, where "计算" stands one character above the other.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const int flags = Qt::AlignCenter | Qt::TextWrapAnywhere | Qt::TextShowMnemonic;
        painter.drawItemText(area, flags, palette(), isEnabled(), caption, QPalette::ButtonText);
    }
};
}  // namespace

QPushButton* addWrappingButton(QWidget* parent, std::string_view name, const QString& caption, Twips place)
{
    QPushButton* button = placed(new WrappingButton(caption, parent), name, place);
    button->setProperty("wrapsCaption", true);  // for whoever measures whether the caption fits
    return button;
}

}  // namespace gear::ui
