// Return or Enter on a focused button presses it, as Space does, in every window of the program
// (Qt's widgets press a button on Return only in a dialog, and only an auto-default one).
#pragma once

class QApplication;

namespace gear::ui {

void pressButtonsOnReturn(QApplication& app);

}  // namespace gear::ui
