#include "shell/application.h"

#include <QApplication>

#include "ui/common/look.h"
#include "ui/common/return_presses.h"
#include "ui/launcher/pictures.h"

namespace gear::shell {

namespace {

void setNames()
{
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    // Where the last files opened and the language are kept (QSettings); a test sets its own.
    if (QApplication::organizationName().isEmpty()) QApplication::setOrganizationName(QStringLiteral("gearcalc"));
    QApplication::setDesktopFileName(QStringLiteral("org.gearcalc.gearcalc"));
}

// After the names: the saved language is found under them.
void setUpNamed(QApplication& app, ui::Language language)
{
    QApplication::setFont(ui::songFont(9));
    QApplication::setWindowIcon(pictures::programIcon());
    ui::installLanguage(app, language);
    ui::pressButtonsOnReturn(app);
}

}  // namespace

void setUpApplication(QApplication& app)
{
    setNames();
    setUpNamed(app, ui::startLanguage());
}

void setUpApplication(QApplication& app, ui::Language language)
{
    setNames();
    setUpNamed(app, language);
}

}  // namespace gear::shell
