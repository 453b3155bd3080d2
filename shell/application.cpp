#include "shell/application.h"

#include <QApplication>

#include "ui/pictures.h"
#include "ui/controls.h"

namespace gear::shell {

void setUpApplication(QApplication& app)
{
    (void)app;
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    QApplication::setDesktopFileName(QStringLiteral("gearcalc"));
    QApplication::setFont(ui::songFont(9));
    QApplication::setWindowIcon(pictures::programIcon());
}

}  // namespace gear::shell
