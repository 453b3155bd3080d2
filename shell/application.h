// What the program sets on its QApplication before the first window: its name, desktop entry,
// font and icon.
#pragma once

class QApplication;

namespace gear::shell {

void setUpApplication(QApplication& app);

}  // namespace gear::shell
