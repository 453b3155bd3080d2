// Each run of both sheets on the headless box model, beside the same formulas on bare doubles
// (bench/bare_runs.h), and the batch tool's throughput in lines per second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "bench/bare_runs.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
#include "tools/batch.h"

namespace {

using namespace gear;

// Times each calculation twice, once through text boxes and once on doubles, so that the gap
// between a _Run and its _Bare is the cost of the boxes and steps. helicalSheet and ringSheet type
// the gear data that the constants helical and ring hold as numbers, and each benchmark adds its
// own inputs. The two sides must be changed together, or a pair no longer compares the same work.
// The last benchmark sends prepared lines through the batch tool.
template <class Box>
BoxModel<Box> typed(std::initializer_list<std::pair<Box, const char*>> texts)
{
    BoxModel<Box> boxes;
    for (const auto& [box, text] : texts) boxes.setText(box, text);
    return boxes;
}

// A run reads no box that it wrote before in an earlier run without writing it again first, so
// repeating it on the same sheet repeats the same work.
template <class Box>
void onSheet(benchmark::State& state, bool (*run)(TextBoxes<Box>&), BoxModel<Box> boxes)
{
    // The sheet arrives by value and filled, so typing the inputs is outside the timed loop and
    // each benchmark changes only its own copy.
    for (auto _ : state) benchmark::DoNotOptimize(run(boxes));
}

// The bare formulas with inputs the optimiser cannot see through.
template <class Gear, class Formula>
void bare(benchmark::State& state, Gear gear, Formula formula)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(gear);
        // Consuming the returned sum keeps the compiler from dropping the formula as unused.
        benchmark::DoNotOptimize(formula(gear));
    }
}

// The same z, m and angles that helicalSheet types: 21, 3, 20 and 15.
const bare::ExternalGear helical{21, 3, 20, 15};
const bare::InternalGear ring{61, 2, 20};

BoxModel<Form2Box> helicalSheet(std::initializer_list<std::pair<Form2Box, const char*>> more)
{
    using enum Form2Box;
    auto boxes = typed<Form2Box>({{齿数, "21"}, {模数, "3"}, {压力角, "20"}, {螺旋角, "15"}});
    for (const auto& [box, text] : more) boxes.setText(box, text);
    return boxes;
}

BoxModel<Form5Box> ringSheet(std::initializer_list<std::pair<Form5Box, const char*>> more)
{
    using enum Form5Box;
    // Matches ring field by field: 61 teeth, module 2, 20 degrees.
    auto boxes = typed<Form5Box>({{Text1, "61"}, {Text2, "2"}, {Text3, "20"}});
    for (const auto& [box, text] : more) boxes.setText(box, text);
    return boxes;
}

using enum Form2Box;

void Form2_KnownProfileShift_Run(benchmark::State& s)
{
    // What 变项A means depends on the run: a shift here, then a thickness, a tooth count and a pin
    // diameter in the next ones. The arguments of the _Bare partner show which.
    onSheet(s, external::knownProfileShift, helicalSheet({{变项A, "0.3"}}));
}
void Form2_KnownProfileShift_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.knownProfileShift(0.3); });
}
void Form2_KnownArcThickness_Run(benchmark::State& s)
{
    // The same tooth as the shift of 0.3: 3·(π/2 + 2·0.3·tan 20°) ≈ 5.3675. The 32.587 over 4
    // teeth and the 73.669 over 5.184 pins below belong to it too.
    onSheet(s, external::knownArcThickness, helicalSheet({{变项A, "5.3675"}, {Text1, "-0.05"}, {Text2, "-0.1"}}));
}
void Form2_KnownArcThickness_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.knownArcThickness(5.3675, -0.05, -0.1); });
}
void Form2_KnownBaseTangentLength_Run(benchmark::State& s)
{
    onSheet(s, external::knownBaseTangentLength,
            helicalSheet({{变项A, "4"}, {变项B, "32.587"}, {Text1, "-0.05"}, {Text2, "-0.1"}}));
}
void Form2_KnownBaseTangentLength_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.knownBaseTangentLength(4, 32.587, -0.05, -0.1); });
}
void Form2_KnownDimensionOverPins_Run(benchmark::State& s)
{
    onSheet(s, external::knownDimensionOverPins,
            helicalSheet({{变项A, "5.184"}, {变项B, "73.669"}, {Text1, "-0.1"}, {Text2, "-0.2"}}));
}
void Form2_KnownDimensionOverPins_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.knownDimensionOverPins(5.184, 73.669, -0.1, -0.2); });
}
void Form2_PinRecheck_Run(benchmark::State& s)
{
    // Text4 to Text7 are the thickness, its two deviations and the pin, in the order pinRecheck
    // takes them. The 5.5 pin differs from the 5.184 used above.
    onSheet(s, external::pinRecheck,
            helicalSheet({{Text4, "5.3675"}, {Text5, "-0.05"}, {Text6, "-0.1"}, {Text7, "5.5"}}));
}
void Form2_PinRecheck_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.pinRecheck(5.3675, -0.05, -0.1, 5.5); });
}
void Form2_SpanRecheck_Run(benchmark::State& s)
{
    // The tooth count is given in Text11, so this pair does not include choosing a span.
    onSheet(s, external::spanRecheck,
            helicalSheet({{Text4, "5.3675"}, {Text5, "-0.05"}, {Text6, "-0.1"}, {Text11, "5"}}));
}
void Form2_SpanRecheck_Bare(benchmark::State& s)
{
    bare(s, helical, [](const auto& g) { return g.spanRecheck(5.3675, -0.05, -0.1, 5); });
}

void Form5_KnownProfileShift_Run(benchmark::State& s)
{
    // Form5Box has to be spelled out from here on, because the using enum above makes a bare Text4
    // the Form2 box.
    onSheet(s, internal::knownProfileShift, ringSheet({{Form5Box::Text4, "0.5"}}));
}
void Form5_KnownProfileShift_Bare(benchmark::State& s)
{
    bare(s, ring, [](const auto& g) { return g.knownProfileShift(0.5); });
}
void Form5_KnownSpaceWidth_Run(benchmark::State& s)
{
    // The width belongs to the shift of 0.5: 2·(π/2 + 2·0.5·tan 20°) ≈ 3.8695.
    onSheet(s, internal::knownSpaceWidth,
            ringSheet({{Form5Box::Text4, "3.8695"}, {Form5Box::Text5, "0.05"}, {Form5Box::Text6, "-0.03"}}));
}
void Form5_KnownSpaceWidth_Bare(benchmark::State& s)
{
    bare(s, ring, [](const auto& g) { return g.knownSpaceWidth(3.8695, 0.05, -0.03); });
}
void Form5_PinMeasurement_Run(benchmark::State& s)
{
    onSheet(s, internal::pinMeasurement,
            ringSheet({{Form5Box::Text9, "3.8695"},
                       {Form5Box::Text10, "0.05"},
                       {Form5Box::Text11, "-0.03"},
                       {Form5Box::Text12, "3.5"}}));
}
void Form5_PinMeasurement_Bare(benchmark::State& s)
{
    bare(s, ring, [](const auto& g) { return g.pinMeasurement(3.8695, 0.05, -0.03, 3.5); });
}
void Form5_KnownDimensionBetweenPins_Run(benchmark::State& s)
{
    // Here Text5 holds the dimension, so the deviations move to Text6 and Text7, one box further
    // than in the space width run.
    onSheet(s, internal::knownDimensionBetweenPins,
            ringSheet({{Form5Box::Text4, "3.456"},
                       {Form5Box::Text5, "119.022"},
                       {Form5Box::Text6, "0.1"},
                       {Form5Box::Text7, "0.05"}}));
}
void Form5_KnownDimensionBetweenPins_Bare(benchmark::State& s)
{
    bare(s, ring, [](const auto& g) { return g.knownDimensionBetweenPins(3.456, 119.022, 0.1, 0.05); });
}

// Registered in pairs so that each run's time is listed next to its bare counterpart.
BENCHMARK(Form2_KnownProfileShift_Run);
BENCHMARK(Form2_KnownProfileShift_Bare);
BENCHMARK(Form2_KnownArcThickness_Run);
BENCHMARK(Form2_KnownArcThickness_Bare);
BENCHMARK(Form2_KnownBaseTangentLength_Run);
BENCHMARK(Form2_KnownBaseTangentLength_Bare);
BENCHMARK(Form2_KnownDimensionOverPins_Run);
BENCHMARK(Form2_KnownDimensionOverPins_Bare);
BENCHMARK(Form2_PinRecheck_Run);
BENCHMARK(Form2_PinRecheck_Bare);
BENCHMARK(Form2_SpanRecheck_Run);
BENCHMARK(Form2_SpanRecheck_Bare);
BENCHMARK(Form5_KnownProfileShift_Run);
BENCHMARK(Form5_KnownProfileShift_Bare);
BENCHMARK(Form5_KnownSpaceWidth_Run);
BENCHMARK(Form5_KnownSpaceWidth_Bare);
BENCHMARK(Form5_PinMeasurement_Run);
BENCHMARK(Form5_PinMeasurement_Bare);
BENCHMARK(Form5_KnownDimensionBetweenPins_Run);
BENCHMARK(Form5_KnownDimensionBetweenPins_Bare);

// Lines per second through the batch tool's reader, runs and writer, on a mix of both sheets.
void Batch_Throughput(benchmark::State& state, bool checks)
{
    std::string input;
    // Even i gives a Form2 line and odd i a Form5 line, 500 of each.
    for (int i = 0; i < 1000; ++i) {
        input +=
            i % 2
                ? R"({"sheet":"Form5","boxes":{"Text1":"61","Text2":"2","Text3":"20","Text4":"3.8695","Text5":"0.05","Text6":"-0.03"},"clicks":["Option2","S"]})"
                : R"({"sheet":"Form2","boxes":{"齿数":"21","模数":"3","压力角":"20","螺旋角":"15","变项A":"5.3675","Text1":"-0.05","Text2":"-0.1"},"clicks":["Option2","齿厚A"]})";
        input += '\n';
    }
    // A file in, /dev/null out, as a script's batch run has them.
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    // The batch tool reads the descriptor, not the stream, so bytes still in the stdio buffer
    // would be missed without the flush.
    std::fflush(in);
    const int out = ::open("/dev/null", O_WRONLY);
    std::ostringstream errors;
    // Each pass leaves the descriptor at the end of the file; without the seek back, later passes
    // would find nothing to read.
    for (auto _ : state) {
        ::lseek(fileno(in), 0, SEEK_SET);
        benchmark::DoNotOptimize(
            batch::run(fileno(in), out, errors, batch::Options{batch::defaultMaxLineBytes, checks}));
    }
    ::close(out);
    // Also closes the descriptor that fileno returned and deletes the temporary file, so it has to
    // follow the loop.
    std::fclose(in);
    // The 1000 must equal the number of lines built above, or the reported rate is off by the
    // ratio.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK_CAPTURE(Batch_Throughput, plain, false)->Unit(benchmark::kMillisecond);
// The same lines with --checks: what the measurement checks add to a line.
BENCHMARK_CAPTURE(Batch_Throughput, checks, true)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which has to be global.
BENCHMARK_MAIN();
