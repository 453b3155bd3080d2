// gearcalc: shows the launcher and runs the event loop.
#include <QApplication>

#ifdef GEARCALC_STARTUP_PROBE
#include "bench/startup/probe.h"
#endif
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
#ifdef GEARCALC_STARTUP_PROBE
    new gear::startup::FirstPaintProbe(shell.launcher());
#endif
    return QApplication::exec();
}
