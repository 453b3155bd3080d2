// What the program sets on its QApplication before the first window: its name, desktop entry,
// font, icon, Qt's own texts in Chinese, and Return pressing a focused button.
#pragma once

class QApplication;

namespace gear::shell {

void setUpApplication(QApplication& app);

// Qt's standard translations (qtbase_zh_CN from Qt's translations folder); false where missing.
bool loadQtTranslations(QApplication& app);

}  // namespace gear::shell
