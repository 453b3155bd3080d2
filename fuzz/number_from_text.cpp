// The number in a box, from arbitrary bytes: it is finite or its step fails, and reading is pure.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kernel/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double first = 0;
    bool firstFailed = false;
    try {
        first = gear::numberFromText(text).value();
        if (!std::isfinite(first)) std::abort();
    } catch (const gear::StepFailed&) {
        firstFailed = true;
    }
    try {
        const double again = gear::numberFromText(text).value();
        if (firstFailed || (again != first && !(std::isnan(again) && std::isnan(first)))) std::abort();
    } catch (const gear::StepFailed&) {
        if (!firstFailed) std::abort();
    }
    return 0;
}
