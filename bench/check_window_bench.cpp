// The check window's cost on this machine: opening it (made, filled, shown and painted once) and
// redrawing it after a run (the run, the checks, the list and one paint). Offscreen, so that the
// numbers are the program's own and not the X server's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/check_window.h"
#include "ui/controls.h"
#include "ui/form2.h"

namespace {

gear::ui::Form2* filledSheet()
{
    static gear::ui::Form2* sheet = [] {
        auto* form = new gear::ui::Form2;
        for (auto [name, text] : {std::pair{"齿数", "31"}, std::pair{"模数", "3"}, std::pair{"压力角", "20"},
                                  std::pair{"螺旋角", "15"}, std::pair{"变项A", "0.25"}}) {
            form->findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
        }
        form->show();
        form->findChild<QPushButton*>(QStringLiteral("变位系数A"))->click();
        return form;
    }();
    return sheet;
}

void CheckWindow_Open(benchmark::State& state)
{
    gear::ui::Form2* sheet = filledSheet();
    for (auto _ : state) {
        gear::ui::CheckWindow window;
        window.setContent(sheet->checkContent());
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(CheckWindow_Open)->Unit(benchmark::kMillisecond);

void CheckWindow_RedrawAfterRun(benchmark::State& state)
{
    gear::ui::Form2* sheet = filledSheet();
    sheet->showChecks();
    gear::ui::CheckWindow* window = sheet->checkWindow();
    auto* recheck = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* pin = sheet->findChild<QLineEdit*>(QStringLiteral("Text7"));
    bool large = false;
    for (auto _ : state) {
        pin->setText(large ? QStringLiteral("8") : QStringLiteral("5.184"));
        large = !large;
        recheck->click();  // the run, then the checks into the open window
        benchmark::DoNotOptimize(window->view()->grab());
    }
}
BENCHMARK(CheckWindow_RedrawAfterRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(gear::ui::songFont(9));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
