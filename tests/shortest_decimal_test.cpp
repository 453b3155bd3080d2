/*
 * Checks putShortestDecimal against std::to_chars character for character, so no expected texts
 * are kept here. Both tests pass doubles to expectLikeTheLibrary, which writes each one and its
 * two neighbouring doubles through ours and library and compares the strings. One test walks a
 * chosen list, the other draws from a seeded generator.
 */
#include "tools/shortest_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace gear::batch {
namespace {

std::string ours(double number)
{
    std::array<char, shortestDecimalRoom> room{};  // the text and what the writer may overwrite
    return {room.data(), putShortestDecimal(room.data(), number)};
}

std::string library(double number)
{
    // Ample room: the longest shortest form of a double has 24 characters, as in
    // -2.2250738585072014e-308.
    std::array<char, 64> room{};
    return {room.data(), std::to_chars(room.data(), room.data() + room.size(), number).ptr};
}

// The number and its neighbours, each written as the library writes it.
void expectLikeTheLibrary(double number)
{
    // The neighbours reach further than the list: above the largest double comes infinity, below
    // 5e-324 comes zero. A mismatch ends this call only, so the caller goes on to its next number.
    for (const double near : {std::nextafter(number, -INFINITY), number, std::nextafter(number, INFINITY)})
        ASSERT_EQ(ours(near), library(near)) << std::hexfloat << near;
}

TEST(ShortestDecimal, WritesWhatTheLibraryWritesAtTheEdges)
{
    // Several values sit where the shorter notation changes: 99999 stays as it is, 100000 becomes
    // 1e+05; 0.001 ties with 1e-03 and stays fixed, 0.0001 becomes 1e-04.
    for (const double number : {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.5,
                                0.1,
                                0.2,
                                0.3,
                                1.0 / 3,
                                2.0 / 3,
                                0.001,
                                0.0001,
                                1e-5,
                                0.015625,
                                0.0155,
                                99999.0,
                                100000.0,
                                123456.5,
                                1234567.0,
                                123456789000000.0,
                                0x1p52,
                                0x1p53,
                                0x1p53 - 1,
                                0x1p52 + 0.5,
                                4503599627370495.5,
                                1e15,
                                1e16,
                                1e17,
                                1.5e16,
                                1e21,
                                1e22,
                                1e300,
                                5e-324,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                9007199254740991.0,
                                3.14159265358979,
                                2.718281828459045,
                                0.30000000000000004,
                                1e12 - 0.001,
                                1e12 + 0.5,
                                62.831853071795862,
                                20.0 * 3.14159 / 180})
        expectLikeTheLibrary(number);
}

TEST(ShortestDecimal, WritesWhatTheLibraryWritesForRandomNumbers)
{
    // The fixed seed brings a failing number up again on the next run.
    std::mt19937_64 random(23);
    for (int i = 0; i < 300000; ++i) {
        // Every binade from 2^-12 to 2^56, with random bits, its least number, and short decimals.
        const std::uint64_t exponent = 1023 - 12 + random() % 68;
        const std::uint64_t sign = (random() & 1) << 63;
        expectLikeTheLibrary(
            std::bit_cast<double>(sign | exponent << 52 | (random() & ((std::uint64_t{1} << 52) - 1))));
        // At a power of two the gap to the double below is half the gap above, so the range that
        // rounds to it is lopsided.
        expectLikeTheLibrary(std::bit_cast<double>(exponent << 52));
        // Up to 11 digits over 10 to 10^15, such as 12345 / 10^3 = 12.345.
        const double decimal =
            static_cast<double>(random() % 100000000000) / std::pow(10.0, static_cast<double>(1 + random() % 15));
        expectLikeTheLibrary(decimal);
    }
}

}  // namespace
}  // namespace gear::batch
