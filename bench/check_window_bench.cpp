// The check window's cost on this machine: opening it (made, filled, shown and painted once),
// redrawing it after a run (the run, the checks, the list and one paint), after a typed tip
// diameter, and the drawing's geometry alone for a small and a very large gear. Offscreen, so that
// the numbers are the program's own and not the X server's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "checks/measurement_drawing.h"
#include "kernel/run.h"
#include "ui/checks/check_window.h"
#include "ui/common/controls.h"
#include "ui/sheets/external_gear_sheet.h"

namespace {

gear::ui::ExternalGearSheet* filledSheet()
{
    static gear::ui::ExternalGearSheet* sheet = [] {
        auto* form = new gear::ui::ExternalGearSheet;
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
    gear::ui::ExternalGearSheet* sheet = filledSheet();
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
    gear::ui::ExternalGearSheet* sheet = filledSheet();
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

// A typed tip diameter: the checks, the list and one paint, as each keystroke costs.
void CheckWindow_TypedTip(benchmark::State& state)
{
    gear::ui::ExternalGearSheet* sheet = filledSheet();
    sheet->showChecks();
    gear::ui::CheckWindow* window = sheet->checkWindow();
    auto* tip = window->findChild<QLineEdit*>(QStringLiteral("tipDiameter"));
    bool other = false;
    for (auto _ : state) {
        tip->setText(other ? QStringLiteral("103.9") : QStringLiteral("104.2"));
        other = !other;
        benchmark::DoNotOptimize(window->view()->grab());
    }
    tip->clear();
}
BENCHMARK(CheckWindow_TypedTip)->Unit(benchmark::kMillisecond);

// The drawing's points alone (outline, pins, anvils) for z teeth, helical and odd.
void MeasurementDrawing_Points(benchmark::State& state)
{
    gear::BoxModel<gear::Form2Box> boxes;
    const std::string teeth = std::to_string(state.range(0));
    for (auto [name, text] : {std::pair{"齿数", teeth.c_str()}, std::pair{"模数", "2"}, std::pair{"压力角", "20"},
                              std::pair{"螺旋角", "15"}, std::pair{"变项A", "0.25"}}) {
        boxes.setText(*gear::boxNamed<gear::Form2Box>(name), text);
    }
    (void)gear::external::knownProfileShift(boxes);
    const gear::checks::ExternalChecks checks = gear::checks::externalChecks(boxes);
    for (auto _ : state) benchmark::DoNotOptimize(gear::drawing::externalDrawing(checks));
}
BENCHMARK(MeasurementDrawing_Points)->Arg(31)->Arg(1999)->Unit(benchmark::kMicrosecond);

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
