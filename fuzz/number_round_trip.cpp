// Number-to-text and back for any finite double: the text is one whole number in the box grammar,
// and reading it back gives the value correctly rounded to 15 significant digits.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/finite_double.h"
#include "kernel/number_text.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? digits ("." digits)? ("E" sign digits)?, and nothing else.
bool wholeNumberText(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t digitsAt = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == digitsAt) return false;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fractionAt = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == fractionAt || t[i - 1] == '0') return false;  // trailing zeros are dropped
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        if (i >= t.size() || (t[i] != '+' && t[i] != '-')) return false;
        const std::size_t exponentAt = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i - exponentAt < 2) return false;
    }
    return i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<double> finite = finiteDouble(data, size);
    if (!finite) return 0;
    const double value = *finite;

    const std::string text = gear::numberToText(value);
    if (!wholeNumberText(text)) std::abort();
    std::array<char, 40> fifteen{};
    std::snprintf(fifteen.data(), fifteen.size(), "%.14e", value);
    const double rounded = std::strtod(fifteen.data(), nullptr);
    const gear::Num back = gear::numberFromText(text);
    if (back.failed()) {
        // Only a value that rounds beyond the largest double to 15 digits fails to read back.
        if (std::isfinite(rounded)) std::abort();
    } else if (back.value() != rounded && !(back.value() == 0 && rounded == 0)) {
        std::abort();
    }
    return 0;
}
