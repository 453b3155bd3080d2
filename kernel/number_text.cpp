#include "kernel/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace gear {
namespace {

// Exact in double precision.
constexpr std::array<double, 5> powersOfTen{1e0, 1e1, 1e2, 1e3, 1e4};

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
// Nothing when not one digit follows the prefix.
template <class DigitValue>
std::optional<Num> radixWholeNumber(std::string_view digits, unsigned radix, DigitValue digitValue)
{
    std::uint64_t value = 0;
    bool anyDigit = false;
    for (char c : digits) {
        int d = digitValue(c);
        if (d < 0) break;
        anyDigit = true;
        value = ((value * radix) + static_cast<unsigned>(d)) & 0xFFFFFFFFu;
    }
    if (!anyDigit) return std::nullopt;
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

// The longest beginning of a text in the decimal form: sign, digits with at most one point, and an
// exponent whose letter counts only when digits follow it.
struct Decimal {
    bool negative = false;
    std::string_view mantissa;  // digits and point
    std::size_t integerDigits = 0;
    char exponentLetter = 0;
    bool exponentNegative = false;
    std::string_view exponentDigits;  // empty: no exponent
    std::string_view whole;           // sign to the last exponent digit
};

std::optional<Decimal> decimalBeginning(std::string_view text)
{
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool point = false;
    std::size_t digitCount = 0;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++digitCount;
            if (!point) ++d.integerDigits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digitCount == 0) return std::nullopt;
    d.mantissa = text.substr(mantissaStart, i - mantissaStart);
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        const bool signed_ = j < text.size() && (text[j] == '+' || text[j] == '-');
        if (signed_) ++j;
        const std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > digitsStart) {
            d.exponentLetter = text[i];
            d.exponentNegative = signed_ && text[digitsStart - 1] == '-';
            d.exponentDigits = text.substr(digitsStart, j - digitsStart);
            end = j;
        }
    }
    d.whole = text.substr(0, end);
    return d;
}

// Beyond the largest double the reading fails; below the smallest it is zero.
Num outOfRange(const Decimal& d)
{
    long long leadingZeros = 0;
    for (char c : d.mantissa) {
        if (c == '.') continue;
        if (c != '0') break;
        ++leadingZeros;
    }
    const long long magnitude = static_cast<long long>(d.integerDigits) - 1 - leadingZeros +
                                saturatingExponent(d.exponentDigits, d.exponentNegative);
    if (magnitude > 0) return Num::failure();
    return Num(d.negative ? -0.0 : 0.0);
}

std::optional<Num> decimalNumber(std::string_view text)
{
    const std::optional<Decimal> d = decimalBeginning(text);
    if (!d) return std::nullopt;  // no digits at the start
    double value = 0.0;
    std::errc error{};
    if (d->exponentLetter != 'D' && d->exponentLetter != 'd') {
        // from_chars reads this form as it stands, but for a "+" sign.
        const std::string_view number = d->whole.front() == '+' ? d->whole.substr(1) : d->whole;
        error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    } else {
        // "D" rewritten as "e".
        std::string rewritten(d->negative ? "-" : "");
        rewritten += d->mantissa;
        rewritten += d->exponentNegative ? "e-" : "e";
        rewritten += d->exponentDigits;
        error = std::from_chars(rewritten.data(), rewritten.data() + rewritten.size(), value).ec;
    }
    if (error == std::errc::result_out_of_range) return outOfRange(*d);
    return Num(value);
}

}  // namespace

Num numberFromText(std::string_view text) { return numberInText(text).value_or(Num(0.0)); }

std::optional<Num> numberInText(std::string_view text)
{
    std::string compact;
    std::string_view t = text;
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; })) {
        compact.reserve(text.size());
        for (char c : text) {
            if (c != ' ' && c != '\t' && c != '\n') compact += c;
        }
        t = compact;
    }
    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return radixWholeNumber(t.substr(2), 16, hexDigitValue);
        if (t[1] == 'O' || t[1] == 'o') return radixWholeNumber(t.substr(2), 8, octalDigitValue);
    }
    return decimalNumber(t);
}

namespace {

// The significant digits (trailing zeros dropped) and the decimal exponent of the first one, from
// to_chars' scientific form "-d.ddde±XX".
struct Significand {
    std::array<char, 17> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

Significand significand(const char* begin, const char* end)
{
    Significand sig;
    const char* p = *begin == '-' ? begin + 1 : begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.' && sig.count < sig.digits.size()) sig.digits[sig.count++] = *p;
    }
    const bool negativeExponent = p + 1 != end && p[1] == '-';
    for (p += 2; p < end; ++p) sig.exponent = sig.exponent * 10 + (*p - '0');
    if (negativeExponent) sig.exponent = -sig.exponent;
    while (sig.count > 1 && sig.digits[sig.count - 1] == '0') --sig.count;
    return sig;
}

// The text of a value that is the double nearest to N/10^k for a whole N below 10^15 and k ≤ 4, as
// the display rounding gives and most typed numbers are: N/10^k is then its 15-digit rounding, since
// it lies within half a unit in the last place of the value and no other 15-digit decimal does.
std::optional<std::string> shortDecimalText(double value)
{
    for (std::size_t k = 0; k < powersOfTen.size(); ++k) {
        const double scaled = value * powersOfTen[k];
        if (!(std::fabs(scaled) < 1e15) || std::nearbyint(scaled) != scaled) continue;
        if (scaled / powersOfTen[k] != value) continue;
        std::array<char, 24> digits{};
        const auto whole = static_cast<long long>(std::fabs(scaled));
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
        std::string_view all(digits.data(), static_cast<std::size_t>(end - digits.data()));
        std::string text = value < 0 ? "-" : "";
        const std::size_t decimals = k;
        if (all.size() <= decimals) {
            text += "0.";
            text.append(decimals - all.size(), '0');
        } else {
            text += all.substr(0, all.size() - decimals);
            all.remove_prefix(all.size() - decimals);
            if (!all.empty()) text += '.';
        }
        while (!all.empty() && all.back() == '0') all.remove_suffix(1);
        text += all;
        if (text.back() == '.') text.pop_back();
        return text;
    }
    return std::nullopt;
}

}  // namespace

std::string numberToText(double value)
{
    if (value == 0.0) return "0";  // negative zero too
    if (auto text = shortDecimalText(value)) return *std::move(text);
    // Correctly rounded to 15 significant digits. Where the shortest digits that read back as the
    // value are 15 or fewer, they are that rounding: for a normal double no other 15-digit decimal
    // lies within half a unit in its last place. Otherwise the slower 15-digit conversion does it.
    std::array<char, 40> buffer{};
    auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    Significand sig = significand(buffer.data(), converted.ptr);
    if (sig.count > 15 || std::fabs(value) < std::numeric_limits<double>::min()) {
        converted =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
        sig = significand(buffer.data(), converted.ptr);
    }
    const std::string_view digits(sig.digits.data(), sig.count);
    const int x = sig.exponent;

    std::array<char, 40> text{};
    std::size_t n = 0;
    auto put = [&](std::string_view part) {
        for (char c : part) text[n++] = c;
    };
    if (value < 0) text[n++] = '-';
    if (x >= -4 && x <= 14) {
        if (x >= 0) {
            const auto integerDigits = static_cast<std::size_t>(x) + 1;
            put(digits.substr(0, integerDigits));
            for (std::size_t i = digits.size(); i < integerDigits; ++i) text[n++] = '0';
            if (digits.size() > integerDigits) {
                text[n++] = '.';
                put(digits.substr(integerDigits));
            }
        } else {
            put("0.");
            for (int i = 0; i < -x - 1; ++i) text[n++] = '0';
            put(digits);
        }
    } else {
        text[n++] = digits[0];
        if (digits.size() > 1) {
            text[n++] = '.';
            put(digits.substr(1));
        }
        put(x < 0 ? "E-" : "E+");
        const int magnitude = x < 0 ? -x : x;
        if (magnitude >= 100) text[n++] = static_cast<char>('0' + magnitude / 100);
        text[n++] = static_cast<char>('0' + (magnitude / 10) % 10);
        text[n++] = static_cast<char>('0' + magnitude % 10);
    }
    return std::string(text.data(), n);
}

std::string numberToText(Val value) { return value.assigned() ? numberToText(Num(value).value()) : std::string(); }

std::string wholeNumberText(std::int16_t value) { return std::to_string(value); }

Num roundedTo(Num value, int decimals)
{
    const double scale = powersOfTen.at(static_cast<std::size_t>(decimals));
    const Num scaled = value * scale;
    return Num(std::nearbyint(scaled.value())) / scale;
}

Num roundTo16Bit(Num value)
{
    const double whole = std::nearbyint(value.value());
    if (!(whole >= -32768.0 && whole <= 32767.0)) return Num::failure();  // NaN too
    return Num(whole);
}

bool isEven(Num z)
{
    const double half = z.value() / 2;
    return std::floor(half) == half;
}

}  // namespace gear
