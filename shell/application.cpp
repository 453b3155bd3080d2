#include "shell/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/common/look.h"
#include "ui/common/return_presses.h"
#include "ui/launcher/pictures.h"

namespace gear::shell {

bool loadQtTranslations(QApplication& app)
{
    // The program speaks Chinese whatever the user's locale: so do Qt's own dialogs and menus.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    // Where the last files opened are kept (QSettings); a test sets its own.
    if (QApplication::organizationName().isEmpty()) QApplication::setOrganizationName(QStringLiteral("gearcalc"));
    QApplication::setDesktopFileName(QStringLiteral("org.gearcalc.gearcalc"));
    QApplication::setFont(ui::songFont(9));
    QApplication::setWindowIcon(pictures::programIcon());
    loadQtTranslations(app);
    ui::pressButtonsOnReturn(app);
}

}  // namespace gear::shell
