// Every run of both sheets over arbitrary box texts: nothing crashes, hangs or reads out of bounds,
// and the same texts always give the same outputs; then the measurement checks and their drawing
// of what the runs left, with the first box's text as a typed tip diameter.
//
// Input: a first byte that picks the sheet and up to three clicks, then the box texts in the sheet's
// order, separated by line feeds (a text may still hold blanks and tabs).
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "checks/measurement_checks.h"
#include "checks/measurement_drawing.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"

namespace {

// The runs behind a sheet's buttons, in the sheet's order.
template <class Box>
std::vector<gear::RunFunction<Box>> sheetRuns()
{
    std::vector<gear::RunFunction<Box>> runs;
    for (const auto& button : gear::SheetLayout<Box>::buttons) {
        if (button.kind == gear::ButtonKind::Run) runs.push_back(button.run);
    }
    return runs;
}

void checkAndDraw(const gear::BoxModel<gear::Form2Box>& boxes)
{
    const auto checks = gear::checks::externalChecks(boxes, {boxes.text(gear::Form2Box::齿数), ""});
    const auto drawing = gear::drawing::externalDrawing(checks);
    if (drawing.drawable && drawing.outline.empty()) std::abort();
}

void checkAndDraw(const gear::BoxModel<gear::Form5Box>& boxes)
{
    const auto checks = gear::checks::internalChecks(boxes, {"", boxes.text(gear::Form5Box::Text1)});
    const auto drawing = gear::drawing::internalDrawing(checks);
    if (drawing.drawable && drawing.outline.empty()) std::abort();
}

template <class Box>
void fuzzSheet(unsigned selector, std::string_view texts)
{
    static const std::vector<gear::RunFunction<Box>> runs = sheetRuns<Box>();
    gear::BoxModel<Box> first;
    std::size_t box = 0;
    while (box < gear::boxCount<Box>) {
        const std::size_t end = texts.find('\n');
        first.setText(static_cast<Box>(box++), std::string(texts.substr(0, end)));
        if (end == std::string_view::npos) break;
        texts.remove_prefix(end + 1);
    }
    gear::BoxModel<Box> second = first;
    for (unsigned click = 0; click < 3; ++click) {
        const gear::RunFunction<Box> run = runs[(selector >> (2 * click + 1)) % runs.size()];
        const bool firstError = run(first);
        const bool secondError = run(second);
        if (firstError != secondError) std::abort();
        for (std::size_t i = 0; i < gear::boxCount<Box>; ++i) {
            if (first.text(static_cast<Box>(i)) != second.text(static_cast<Box>(i))) std::abort();
        }
    }
    checkAndDraw(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const unsigned selector = data[0];
    const std::string_view texts(reinterpret_cast<const char*>(data + 1), size - 1);
    if (selector & 1) {
        fuzzSheet<gear::Form5Box>(selector, texts);
    } else {
        fuzzSheet<gear::Form2Box>(selector, texts);
    }
    return 0;
}
