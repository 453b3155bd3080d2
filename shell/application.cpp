#include "shell/application.h"

#include <QApplication>

#include "ui/controls.h"
#include "ui/pictures.h"

namespace gear::shell {

void setUpApplication(QApplication& app)
{
    (void)app;
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    QApplication::setDesktopFileName(QStringLiteral("org.gearcalc.gearcalc"));
    QApplication::setFont(ui::songFont(9));
    QApplication::setWindowIcon(pictures::programIcon());
}

}  // namespace gear::shell
