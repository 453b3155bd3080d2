// The language the windows speak: Chinese, the language they are written in, or English from the
// embedded translation. It is chosen once at start-up, before any window exists: the user's saved
// choice, else the system's.
#pragma once

#include <QStringList>
#include <optional>

class QCoreApplication;
class QMenu;
class QWidget;

namespace gear::ui {

enum class Language { Chinese, English };

// The language for a list of the user's languages, most wanted first, as QLocale::uiLanguages()
// gives them ("zh-Hans-CN", "en-GB", "de"): the first that is Chinese or English decides, so that
// a list that puts Chinese first never falls to English. English when the list names neither.
Language languageOf(const QStringList& uiLanguages);

// The choice the user made in the menu, kept in the program's settings; none when never made or
// when the settings hold something unknown.
std::optional<Language> savedLanguage();
void saveLanguage(Language language);

// The saved choice, else the system's.
Language startLanguage();

// Loads the windows' translation and Qt's own (its dialogs and standard buttons) for the
// language, and makes it the current one. False when a translation could not be loaded; the
// windows then speak what they were written in.
bool installLanguage(QCoreApplication& app, Language language);
Language currentLanguage();

// The 语言 / Language entry of a window's context menu: both languages, the current one ticked.
// Choosing the other keeps the choice for the next start, and says so.
void addLanguageMenu(QMenu& menu, QWidget* window);

}  // namespace gear::ui
