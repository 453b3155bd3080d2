// Windows on the screen: a window whose designed place falls off the screen moves onto it, and a
// window taller or wider than the screen's free area is made to fit it, where its content scrolls.
// A window that belongs to a sheet (the checks, the pair) opens beside it.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace gear::ui {

enum class Fit { MoveOnly, MoveAndShrink };

void fitOnScreen(QWidget* window, Fit fit);

// The window manager's frame around `window` as it stands (none before it is framed).
QMargins frameMargins(const QWidget& window);

// Where a window of the client width `width` stands beside `sheet`, on the side with more room of
// the available area `avail`; `frame`: the frame it will have. Where neither side has the room,
// the sheet first moves to the screen's edge away from the side with more room. The window takes
// what that side holds down to `least` (its content gives way); narrower than that it stands over
// a part of the sheet. The client width and the frame's top left corner, on the screen.
struct SidePlace {
    int width;
    QPoint frameTopLeft;
};
SidePlace besideSheet(QWidget& sheet, const QRect& avail, const QMargins& frame, int width, int least);

// The window at `place`, `height` high, inside `avail`: moved, and its frame asked to stand there
// (a move to where a new window already stands changes nothing, and the window manager would then
// place it by its own rule).
void placeWindow(QWidget& window, const QRect& avail, const QMargins& frame, const SidePlace& place, int height);

}  // namespace gear::ui
