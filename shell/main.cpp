// gearcalc: shows the launcher and runs the event loop.
#include <QApplication>

#include "shell/pictures.h"
#include "shell/shell.h"
#include "ui/controls.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gearcalc"));
    QApplication::setDesktopFileName(QStringLiteral("gearcalc"));
    QApplication::setFont(gear::ui::songFont(9));
    QApplication::setWindowIcon(gear::shell::programIcon());
    gear::shell::Shell shell;
    shell.start();
    return QApplication::exec();
}
