// The floor for any Qt Widgets program here: one window with one label, and the start-up probe.
#include <QApplication>
#include <QLabel>

#include "bench/startup/probe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("minimal"));
    window.resize(322, 151);
    new gear::startup::FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
