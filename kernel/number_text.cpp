#include "kernel/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace gear {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c)
{
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int octalDigitValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// "&H"/"&O" digits: a value that fits in 16 bits is a signed 16-bit number, a larger one a signed
// 32-bit number. Digits beyond 32 bits wrap; only the low 32 bits count.
template <class DigitValue>
Num radixWholeNumber(std::string_view digits, unsigned radix, DigitValue digitValue)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = digitValue(c);
        if (d < 0) break;
        value = ((value * radix) + static_cast<unsigned>(d)) & 0xFFFFFFFFu;
    }
    if (value <= 0xFFFFu) return Num(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return Num(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Saturates far beyond any double's decimal exponent.
long long saturatingExponent(std::string_view digits, bool negative)
{
    long long value = 0;
    for (char c : digits) {
        if (value < 1'000'000'000'000LL) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

Num decimalNumber(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t pointAt = std::string_view::npos;
    std::size_t digitCount = 0;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++digitCount;
        } else if (text[i] == '.' && pointAt == std::string_view::npos) {
            pointAt = i;
        } else {
            break;
        }
    }
    if (digitCount == 0) return Num(0.0);
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

    std::string_view exponentDigits;
    bool exponentNegative = false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        exponentDigits = text.substr(digitsStart, j - digitsStart);  // empty: the letter is ignored
    }

    std::string normalised;
    normalised.reserve(mantissa.size() + exponentDigits.size() + 3);
    if (negative) normalised += '-';
    normalised += mantissa;
    if (!exponentDigits.empty()) {
        normalised += 'e';
        if (exponentNegative) normalised += '-';
        normalised += exponentDigits;
    }

    double value = 0.0;
    auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    (void)end;
    if (error != std::errc::result_out_of_range) return Num(value);

    // Out of range either way: beyond the largest double (fails) or below the smallest (is zero).
    const std::size_t integerDigits = pointAt == std::string_view::npos ? mantissa.size() : pointAt - mantissaStart;
    long long firstSignificant = 0;  // index among the mantissa's digits
    for (char c : mantissa) {
        if (c == '.') continue;
        if (c != '0') break;
        ++firstSignificant;
    }
    const long long magnitude = static_cast<long long>(integerDigits) - 1 - firstSignificant +
                                saturatingExponent(exponentDigits, exponentNegative);
    if (magnitude > 0) failStep();
    return Num(negative ? -0.0 : 0.0);
}

}  // namespace

Num numberFromText(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    }
    const std::string_view t = compact;
    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return radixWholeNumber(t.substr(2), 16, hexDigitValue);
        if (t[1] == 'O' || t[1] == 'o') return radixWholeNumber(t.substr(2), 8, octalDigitValue);
    }
    return decimalNumber(t);
}

std::string numberToText(double value)
{
    if (value == 0.0) return "0";  // negative zero too
    // d.dddddddddddddde±XX, correctly rounded to 15 significant digits
    std::array<char, 40> buffer{};
    const auto converted =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    const std::string_view s(buffer.data(), static_cast<std::size_t>(converted.ptr - buffer.data()));
    const bool negative = s[0] == '-';
    const std::size_t mantissaAt = negative ? 1 : 0;
    const std::size_t eAt = s.find('e');
    std::array<char, 15> digits{};
    std::size_t digitCount = 0;
    for (std::size_t i = mantissaAt; i < eAt && digitCount < digits.size(); ++i) {
        if (s[i] != '.') digits[digitCount++] = s[i];
    }
    int exponent = 0;
    std::from_chars(s.data() + eAt + (s[eAt + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;  // trailing zeros dropped
    const std::string_view significant(digits.data(), digitCount);

    std::string out;
    out.reserve(24);
    if (negative) out += '-';
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            out += significant.substr(0, integerDigits);
            if (significant.size() < integerDigits) out.append(integerDigits - significant.size(), '0');
            if (significant.size() > integerDigits) {
                out += '.';
                out += significant.substr(integerDigits);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += significant;
        }
        return out;
    }
    out += significant[0];
    if (significant.size() > 1) {
        out += '.';
        out += significant.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string numberToText(Val value) { return value.assigned() ? numberToText(Num(value).value()) : std::string(); }

std::string wholeNumberText(std::int16_t value) { return std::to_string(value); }

Num roundedTo(Num value, int decimals)
{
    static constexpr std::array<double, 9> powersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scale = powersOfTen.at(static_cast<std::size_t>(decimals));
    const Num scaled = value * scale;
    return Num(std::nearbyint(scaled.value())) / scale;
}

std::int16_t roundTo16Bit(Num value)
{
    const double whole = std::nearbyint(value.value());
    if (whole < -32768.0 || whole > 32767.0) failStep();
    return static_cast<std::int16_t>(whole);
}

bool isEven(Num z)
{
    const double half = z.value() / 2;
    return std::floor(half) == half;
}

}  // namespace gear
