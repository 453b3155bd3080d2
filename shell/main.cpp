// gearcalc: shows the launcher and runs the event loop.
#include <QApplication>

#include "shell/application.h"
#include "shell/shell.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gear::shell::setUpApplication(app);
    gear::shell::Shell shell;
    shell.start();
    return QApplication::exec();
}
