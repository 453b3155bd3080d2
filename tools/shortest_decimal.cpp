#include "tools/shortest_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gear::batch {

namespace {

// 128-bit products of 64-bit numbers, exact (a GCC and Clang extension).
__extension__ typedef unsigned __int128 Wide;

constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, 20> all{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : all) {
        entry = power;
        power *= 10;
    }
    return all;
}();

// "00" to "99", for writing two digits at a time.
constexpr auto digitPairs = [] {
    std::array<char, 200> all{};
    for (std::size_t i = 0; i < 100; ++i) {
        all[2 * i] = static_cast<char>('0' + i / 10);
        all[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return all;
}();

// Eight digits of a number below 10^8, leading zeros included: the number over 10^6 in fixed point
// with 57 bits after the point (rounded up, which every number below 10^8 survives), two digits
// before the point at a time.
void putEight(char* at, std::uint32_t value)
{
    constexpr int point = 57;
    constexpr std::uint64_t fraction = (std::uint64_t{1} << point) - 1;
    std::uint64_t fixed = value * ((std::uint64_t{1} << point) / 1000000 + 1);
    const auto putTwo = [&](char* two) {
        const std::size_t pair = static_cast<std::size_t>(fixed >> point) * 2;
        two[0] = digitPairs[pair];
        two[1] = digitPairs[pair + 1];
        fixed = (fixed & fraction) * 100;
    };
    putTwo(at);
    putTwo(at + 2);
    putTwo(at + 4);
    putTwo(at + 6);
}

// The last `count` digits of `value`, leading zeros included.
char* putDigits(char* at, std::uint64_t value, int count)
{
    char* const end = at + count;
    char* place = end;
    for (; count >= 2; count -= 2) {
        const std::size_t last = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        place -= 2;
        place[0] = digitPairs[last];
        place[1] = digitPairs[last + 1];
    }
    if (count == 1) place[-1] = static_cast<char>('0' + value % 10);
    return end;
}

// A decimal of at most three places below 10^12. When the quotient of m and 10^3 (both exact
// doubles, so the quotient is the decimal correctly rounded) is the number, that decimal of at most
// 15 digits is its shortest form, as no two decimals of 15 digits share a double; and written with
// its point it is never longer than in the exponent form. Nothing when the number is no such decimal.
char* putFewPlaces(char* at, double number, double size)
{
    // A decimal of one or two places is one of three places too, the same real number rounded alike.
    auto digits = static_cast<std::uint64_t>(size * 1000.0 + 0.5);  // a candidate, tested next
    if (static_cast<double>(digits) / 1000.0 != size) return nullptr;
    std::uint64_t unit = 1000;
    int places = 3;
    while (digits % 10 == 0) {  // not whole, so at least one place stays
        digits /= 10;
        unit /= 10;
        --places;
    }
    if (number < 0) *at++ = '-';
    at = std::to_chars(at, at + shortestDecimalRoom, digits / unit).ptr;
    *at++ = '.';
    return putDigits(at, digits % unit, places);
}

// A number that is not whole, from 2^-6 to 2^53, found exactly in integers. The number is c·2^e
// (c of 53 bits); the reals that read back to it lie between the midpoints to its neighbours,
// (4c ± 2)·2^(e−2), the lower one (4c − 1)·2^(e−2) where c is the least of its binade, both
// included when c is even (a tie reads as the even neighbour). Scaled by 10^p so that the number
// has 18 or 19 digits before the point, the interval holds several whole numbers; the most trailing
// zeros any of them has gives the fewest digits, and of the (at most two) nearest the number with
// that many the nearer, ties to even. Its point goes p places from the right, and plain notation is
// the shorter here. Nothing outside that range.
char* putFraction(char* at, double number)
{
    const auto bits = std::bit_cast<std::uint64_t>(number);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
    const int e = biased - 1075;
    if (biased == 0 || e < -58 || e > 0) return nullptr;
    const std::uint64_t c = stored | (std::uint64_t{1} << 52);
    // ⌊log10 2^(e+52)⌋, ⌊log10 c·2^e⌋ or one below: the scaled number lies in [10^17, 2·10^18).
    const int decade = ((e + 52) * 78913) >> 18;
    const int p = 17 - decade;
    if (p < 0 || p > 19) return nullptr;
    const int shift = 2 - e;  // 2 ≤ shift ≤ 60: every product below stays below 2^123
    const Wide ten = powersOfTen[static_cast<std::size_t>(p)];
    const Wide below = (Wide{1} << shift) - 1;
    const Wide upper = Wide{4 * c + 2} * ten;
    const Wide lower = Wide{stored == 0 && biased > 1 ? 4 * c - 1 : 4 * c - 2} * ten;
    const Wide middle = Wide{4 * c} * ten;
    const bool even = (c & 1) == 0;
    auto high = static_cast<std::uint64_t>(upper >> shift);
    if (!even && (upper & below) == 0) --high;
    auto low = static_cast<std::uint64_t>(lower >> shift);
    if ((lower & below) != 0 || !even) ++low;
    if (high < low) return nullptr;
    std::size_t zeros = 0;
    while (zeros < 18 && high / powersOfTen[zeros + 1] * powersOfTen[zeros + 1] >= low) ++zeros;
    const std::uint64_t unit = powersOfTen[zeros];
    const std::uint64_t down = static_cast<std::uint64_t>(middle >> shift) / unit;
    // The number against the midpoint of down·unit and (down + 1)·unit.
    const Wide twiceMiddle = middle << 1;
    const Wide between = Wide{(2 * down + 1) * unit} << shift;
    bool up = twiceMiddle > between || (twiceMiddle == between && (down & 1) != 0);
    if (up && (down + 1) * unit > high) {
        up = false;
    } else if (!up && down * unit < low) {
        up = true;
    }
    const std::uint64_t digits = up ? down + 1 : down;
    const int places = p - static_cast<int>(zeros);
    if (places <= 0) return nullptr;
    // The digits' count from the scaled decimal's: 19 digits from 10^18 on, 18 from 10^17 on.
    const std::uint64_t scaled = digits * unit;
    int count = scaled >= powersOfTen[18] ? 19 : scaled >= powersOfTen[17] ? 18 : 1;
    if (count == 1) {
        while (count < 19 && scaled >= powersOfTen[static_cast<std::size_t>(count)]) ++count;
    }
    count -= static_cast<int>(zeros);
    // All 19 places of the digits, leading zeros included, and room to copy whole blocks from.
    std::array<char, 48> all{};
    const std::uint64_t upperPart = digits / 100000000;
    putEight(all.data() + 11, static_cast<std::uint32_t>(digits - upperPart * 100000000));
    putEight(all.data() + 3, static_cast<std::uint32_t>(upperPart % 100000000));
    const auto top = static_cast<std::size_t>(upperPart / 100000000);  // below 200
    all[0] = static_cast<char>('0' + top / 100);
    all[1] = digitPairs[top % 100 * 2];
    all[2] = digitPairs[top % 100 * 2 + 1];
    const char* const first = all.data() + 19 - count;
    if (number < 0) *at++ = '-';
    if (places >= count) {
        *at++ = '0';
        *at++ = '.';
        for (int zero = count; zero < places; ++zero) *at++ = '0';
        std::memcpy(at, first, 24);  // the digits, at most 19, and what follows them
        return at + count;
    }
    // At most 16 digits before the point (the number is below 2^53), at most 19 after it.
    const int before = count - places;
    std::memcpy(at, first, 16);
    at += before;
    *at++ = '.';
    std::memcpy(at, first + before, 24);
    return at + places;
}

}  // namespace

char* putShortestDecimal(char* at, double number)
{
    const double size = std::fabs(number);
    const bool whole = number == std::trunc(number);
    if (whole && size < 1e5) {
        if (std::signbit(number)) *at++ = '-';  // -0 too
        return std::to_chars(at, at + shortestDecimalRoom, static_cast<int>(size)).ptr;
    }
    if (!whole && size >= 1e-3 && size < 1e12) {
        if (char* end = putFewPlaces(at, number, size)) return end;
    }
    if (!whole) {
        if (char* end = putFraction(at, number)) return end;
    }
    return std::to_chars(at, at + shortestDecimalRoom, number).ptr;
}

}  // namespace gear::batch
