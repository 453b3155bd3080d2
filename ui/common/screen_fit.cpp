#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace gear::ui {

void fitOnScreen(QWidget* window, Fit fit)
{
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen) screen = window->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // The window manager's frame, once the window has one; before that a title bar's worth.
    QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                   window->geometry().top() - window->frameGeometry().top(),
                   window->frameGeometry().right() - window->geometry().right(),
                   window->frameGeometry().bottom() - window->geometry().bottom());
    if (frame.isNull()) frame = QMargins(4, 30, 4, 4);
    const QRect room = free.marginsRemoved(frame);
    if (fit == Fit::MoveAndShrink && (window->width() > room.width() || window->height() > room.height())) {
        window->resize(std::min(window->width(), room.width()), std::min(window->height(), room.height()));
    }
    // A window's position is its frame's.
    const int frameWidth = window->width() + frame.left() + frame.right();
    const int frameHeight = window->height() + frame.top() + frame.bottom();
    const int x = std::clamp(window->x(), free.left(), std::max(free.left(), free.right() + 1 - frameWidth));
    const int y = std::clamp(window->y(), free.top(), std::max(free.top(), free.bottom() + 1 - frameHeight));
    if (x != window->x() || y != window->y()) window->move(x, y);
}

}  // namespace gear::ui
