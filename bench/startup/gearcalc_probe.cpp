// gearcalc as it starts, with the start-up probe on its launcher: prints when the launcher has been
// painted and the event loop is idle, then ends.
#include <QApplication>

#include "bench/startup/probe.h"
#include "shell/application.h"
#include "shell/shell.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gear::shell::setUpApplication(app);
    gear::shell::Shell shell;
    shell.start();
    new gear::startup::FirstPaintProbe(shell.launcher());
    return QApplication::exec();
}
