/*
 * Keeps windows within the screen's available area and sets a companion window beside its sheet.
 * besideSheet works out the place and may move the sheet for it; placeWindow then applies a place
 * to the window, clamped to the area. Positions are those of the frame's outer corner while sizes
 * are those of the client area, so the frame's margins are added or taken off wherever the two
 * meet.
 */
#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace gear::ui {

void fitOnScreen(QWidget* window, Fit fit)
{
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    // The window's centre may lie off every screen; its own screen then serves.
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
    // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 1919 a frame
    // 400 wide may start at 1520 at most. The inner max keeps the upper bound from falling below
    // the lower one when the window is wider than the area; it then stands at the left edge.
    const int x = std::clamp(window->x(), free.left(), std::max(free.left(), free.right() + 1 - frameWidth));
    const int y = std::clamp(window->y(), free.top(), std::max(free.top(), free.bottom() + 1 - frameHeight));
    if (x != window->x() || y != window->y()) window->move(x, y);
}

QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

SidePlace besideSheet(QWidget& sheet, const QRect& avail, const QMargins& frame, int width, int least)
{
    QRect s = sheet.frameGeometry();
    const int gap = 4;  // between the frames' outer edges, which a guessed frame may miss by a pixel
    const int outerWanted = width + frame.left() + frame.right() + gap;
    int right = avail.right() - s.right(), left = s.left() - avail.left();
    // With an area from 0 to 1919, a sheet from 600 to 999, a width of 1000 and side margins of 4,
    // 1012 is wanted but the right side holds 919. The sheet moves to 0, the right side then holds
    // 1520, and the window starts at 404.
    if (std::max(right, left) < outerWanted) {
        // Room for the window: the sheet to the edge away from the side with more room.
        const int shift = right >= left ? avail.left() - s.left() : avail.right() - s.right();
        if (shift != 0) {
            s.translate(shift, 0);
            sheet.move(s.topLeft());
            // There is a native window only once the sheet has been created on the screen.
            if (QWindow* handle = sheet.windowHandle()) handle->setFramePosition(s.topLeft());
            right = avail.right() - s.right();
            left = s.left() - avail.left();
        }
    }
    const int room = std::max(right, left) - frame.left() - frame.right() - gap;
    // For a width of 500 and a least of 300, a room of 400 gives 400, while a room of 250 gives
    // 300 and the window overlaps the sheet. A least above the width counts as the width.
    const int taken = std::max(std::min(width, room), std::min(least, width));
    const int outerWidth = taken + frame.left() + frame.right();
    const int x = right >= left ? s.right() + 1 + gap : s.left() - outerWidth - gap;
    return {taken, QPoint(x, s.top())};
}

void placeWindow(QWidget& window, const QRect& avail, const QMargins& frame, const SidePlace& place, int height)
{
    const int outerWidth = place.width + frame.left() + frame.right();
    const int outerHeight = height + frame.top() + frame.bottom();
    const int x =
        std::clamp(place.frameTopLeft.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - outerWidth));
    // A window higher than the area keeps its top edge in view and runs over the bottom, as the
    // height is not reduced here.
    const int y =
        std::clamp(place.frameTopLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - outerHeight));
    window.resize(place.width, height);
    window.move(x, y);
    if (QWindow* handle = window.windowHandle()) handle->setFramePosition(QPoint(x, y));
}

}  // namespace gear::ui
