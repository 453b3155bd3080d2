// A finite double written as std::to_chars(first, last, value) writes it: the fewest digits that
// read back to the same double, the nearest such decimal to it (ties to an even last digit), in
// plain or exponent notation, whichever is shorter.
#pragma once

#include <cstddef>

namespace gear::batch {

// The longest form ("-2.2250738585072014e-308"), and the room the writer wants: it copies its
// digits in whole blocks, past the end of the text.
inline constexpr std::size_t shortestDecimalLength = 24, shortestDecimalRoom = 48;

// Writes `number` (finite) at `at`, which has shortestDecimalRoom chars (those after the text may
// be overwritten); returns the end of the text.
char* putShortestDecimal(char* at, double number);

}  // namespace gear::batch
