// What the program sets on its QApplication before the first window: its name, desktop entry,
// font, icon, the language of the windows and of Qt's own texts, and Return pressing a focused
// button.
#pragma once

#include "ui/common/language.h"

class QApplication;

namespace gear::shell {

// In the language the user chose in the menu, else the system's.
void setUpApplication(QApplication& app);
// In the given language (a test pins the one its texts are in).
void setUpApplication(QApplication& app, ui::Language language);

}  // namespace gear::shell
