// Number-to-text against a reference written the plain way: the C library's correctly rounded
// "%.14e" gives the 15 significant digits and the exponent, and the text is laid out from them
// digit by digit. Any double, any difference in the text aborts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/finite_double.h"
#include "kernel/number_text.h"

namespace {

std::string referenceText(double value)
{
    // Negative zero also compares equal to 0.0, so both zeros give "0" without a sign.
    if (value == 0.0) return "0";
    std::array<char, 48> buffer{};
    // Taking the magnitude keeps the first digit at index 0 and the fraction at index 2, which the
    // slicing below relies on. Rounding happens here, so a carry is already in the exponent:
    // 999999.9999999999 prints as 1.00000000000000e+06.
    std::snprintf(buffer.data(), buffer.size(), "%.14e", std::fabs(value));
    const std::string scientific(buffer.data());  // d.dddddddddddddde±XX
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // The exponent after rounding picks the layout: 1e14 is written out as 15 digits but 1e15
    // becomes "1E+15", and 0.0001 stays plain while 0.00001 becomes "1E-05".
    if (exponent >= -4 && exponent <= 14) {
        std::string whole, fraction;
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            whole = digits.substr(0, std::min(integerDigits, digits.size()));
            // Puts back integer zeros dropped with the trailing ones: 1200 has digits "12" and
            // exponent 3, so "12" grows to "1200".
            whole.resize(integerDigits, '0');
            if (digits.size() > integerDigits) fraction = digits.substr(integerDigits);
        } else {
            whole = "0";
            // For 0.0012, digits "12" and exponent -3 give two zeros and then "12".
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        text += whole;
        if (!fraction.empty()) text += "." + fraction;
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    std::array<char, 16> power{};
    // The exponent has at least two digits and grows to three when needed, as in "1E+100".
    std::snprintf(power.data(), power.size(), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<double> finite = finiteDouble(data, size);
    if (!finite) return 0;
    const double value = *finite;
    const std::string got = gear::numberToText(value);
    const std::string expected = referenceText(value);
    if (got != expected) {
        // %a shows the exact double in hexadecimal, so the failing value can be reproduced without
        // decimal rounding.
        std::fprintf(stderr, "%a: number-to-text \"%s\", reference \"%s\"\n", value, got.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
