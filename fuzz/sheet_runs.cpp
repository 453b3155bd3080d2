// Every run of both sheets over arbitrary box texts: nothing crashes, hangs or reads out of bounds,
// and the same texts always give the same outputs.
//
// Input: a first byte that picks the sheet and up to three clicks, then the box texts in the sheet's
// order, separated by line feeds (a text may still hold blanks and tabs).
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "external/runs.h"
#include "internal/runs.h"

namespace {

template <class Box>
using RunFunction = bool (*)(gear::TextBoxes<Box>&);

template <class Box, std::size_t N>
void fuzzSheet(unsigned selector, std::string_view texts, const std::array<RunFunction<Box>, N>& runs)
{
    gear::BoxModel<Box> first;
    std::size_t box = 0;
    while (box < gear::boxCount<Box>) {
        const std::size_t end = texts.find('\n');
        first.setText(static_cast<Box>(box++), std::string(texts.substr(0, end)));
        if (end == std::string_view::npos) break;
        texts.remove_prefix(end + 1);
    }
    gear::BoxModel<Box> second = first;
    for (int click = 0; click < 3; ++click) {
        const RunFunction<Box> run = runs[(selector >> (2 * click + 1)) % N];
        const bool firstError = run(first);
        const bool secondError = run(second);
        if (firstError != secondError) std::abort();
        for (std::size_t i = 0; i < gear::boxCount<Box>; ++i) {
            if (first.text(static_cast<Box>(i)) != second.text(static_cast<Box>(i))) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const unsigned selector = data[0];
    const std::string_view texts(reinterpret_cast<const char*>(data + 1), size - 1);
    if (selector & 1) {
        static constexpr std::array<RunFunction<gear::Form5Box>, 4> runs{
            gear::internal::knownProfileShift, gear::internal::knownSpaceWidth,
            gear::internal::knownDimensionBetweenPins, gear::internal::pinMeasurement};
        fuzzSheet(selector, texts, runs);
    } else {
        static constexpr std::array<RunFunction<gear::Form2Box>, 6> runs{
            gear::external::knownProfileShift,      gear::external::knownArcThickness,
            gear::external::knownBaseTangentLength, gear::external::knownDimensionOverPins,
            gear::external::pinRecheck,             gear::external::spanRecheck};
        fuzzSheet(selector, texts, runs);
    }
    return 0;
}
