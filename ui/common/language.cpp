/*
 * Chooses the language for the start, installs the translators it needs and offers the choice in a
 * menu. startLanguage takes the saved setting, or the system's list when none is known, and
 * installLanguage loads the translation and records the language in `current`. The menu writes
 * only the setting and leaves `current` alone, so the two can differ until the next start; the
 * menu's code compares against both.
 */
#include "ui/common/language.h"

#include <QActionGroup>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

namespace gear::ui {

namespace {

const QString settingsKey = QStringLiteral("language");
// The settings hold these names: if one changes, a choice saved under the old name reads as
// unknown and the system's language decides again.
const QString chineseName = QStringLiteral("zh_CN");
const QString englishName = QStringLiteral("en");

Language current = Language::Chinese;
// After installLanguage at most one of the two is set: English needs only the windows'
// translation, Chinese only Qt's.
QTranslator* windowsTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

QString nameOf(Language language) { return language == Language::Chinese ? chineseName : englishName; }

// Takes the pointer by reference so that the caller's own is nulled and a second call does
// nothing.
void removeTranslator(QTranslator*& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

Language languageOf(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // Cuts at either separator, so "zh-Hans-CN" and "zh_CN" both give "zh". In the list "de",
        // "en-GB", "zh-CN" the first is passed over and the second decides: English.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("zh")) return Language::Chinese;
        if (language == QLatin1String("en")) return Language::English;
    }
    return Language::English;
}

std::optional<Language> savedLanguage()
{
    const QString saved = QSettings().value(settingsKey).toString();
    if (saved == chineseName) return Language::Chinese;
    if (saved == englishName) return Language::English;
    return std::nullopt;
}

void saveLanguage(Language language) { QSettings().setValue(settingsKey, nameOf(language)); }

Language startLanguage() { return savedLanguage().value_or(languageOf(QLocale::system().uiLanguages())); }

bool installLanguage(QCoreApplication& app, Language language)
{
    // The old translators go first, so that a repeated call does not stack two languages.
    removeTranslator(windowsTranslator);
    removeTranslator(qtTranslator);
    // Set before loading: currentLanguage() gives the language asked for even when its translation
    // fails to load.
    current = language;
    bool loaded = true;
    if (language == Language::English) {
        windowsTranslator = new QTranslator(&app);
        if (windowsTranslator->load(QStringLiteral(":/i18n/gearcalc_en.qm"))) {
            QCoreApplication::installTranslator(windowsTranslator);
        } else {
            removeTranslator(windowsTranslator);
            loaded = false;
        }
    }
    // Qt speaks English on its own; in Chinese its dialogs and buttons want their translation.
    if (language == Language::Chinese) {
        qtTranslator = new QTranslator(&app);
        if (qtTranslator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTranslator);
        } else {
            removeTranslator(qtTranslator);
            loaded = false;
        }
    }
    return loaded;
}

Language currentLanguage() { return current; }

void addLanguageMenu(QMenu& menu, QWidget* window)
{
    // Named in both languages, and each language in its own, so that it is found whichever is shown.
    QMenu* languages = menu.addMenu(QStringLiteral("语言 / Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(languages);
    for (const auto& [language, name] : {std::pair{Language::Chinese, QStringLiteral("中文")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction* action = languages->addAction(name);
        action->setCheckable(true);
        // Ticks the saved choice, which after a switch is the language of the next start and not
        // the one running.
        action->setChecked(language == savedLanguage().value_or(current));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, window, [language, window] {
            // A click on the entry already ticked still emits triggered.
            if (language == savedLanguage().value_or(current)) return;
            saveLanguage(language);
            // With Chinese running and English saved, picking Chinese only takes the pending
            // change back, so no notice is due.
            if (language == current) return;
            // Said in the language chosen, which the windows do not speak until the next start.
            const bool chinese = language == Language::Chinese;
            QMessageBox box(QMessageBox::Information, chinese ? QStringLiteral("语言") : QStringLiteral("Language"),
                            chinese ? QStringLiteral("下次启动齿轮计算时改用中文。")
                                    : QStringLiteral("gearcalc will be in English from its next start."),
                            QMessageBox::Ok, window);
            box.setObjectName(QStringLiteral("languageNotice"));
            box.exec();
        });
    }
}

}  // namespace gear::ui
