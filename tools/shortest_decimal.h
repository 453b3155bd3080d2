// A finite double written as std::to_chars(first, last, value) writes it: the fewest digits that
// read back to the same double, the nearest such decimal to it (ties to an even last digit), in
// plain or exponent notation, whichever is shorter.
#pragma once

#include <cstddef>

namespace gear::batch {

// Room the longest form needs ("-2.2250738585072014e-308").
inline constexpr std::size_t shortestDecimalRoom = 24;

// Writes `number` (finite) at `at`, which has shortestDecimalRoom chars; returns the end.
char* putShortestDecimal(char* at, double number);

}  // namespace gear::batch
