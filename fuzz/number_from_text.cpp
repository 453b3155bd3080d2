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
    const gear::Num first = gear::numberFromText(text);
    if (!first.failed() && !std::isfinite(first.value())) std::abort();
    const gear::Num again = gear::numberFromText(text);
    if (again.failed() != first.failed()) std::abort();
    if (!first.failed() && again.value() != first.value()) std::abort();
    return 0;
}
