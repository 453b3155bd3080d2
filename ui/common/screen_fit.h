// Windows on the screen: a window whose designed place falls off the screen moves onto it, and a
// window taller or wider than the screen's free area is made to fit it, where its content scrolls.
#pragma once

class QWidget;

namespace gear::ui {

enum class Fit { MoveOnly, MoveAndShrink };

void fitOnScreen(QWidget* window, Fit fit);

}  // namespace gear::ui
