// How a box's text becomes a number and a number becomes a box's text, and the rounding rules that
// go with them. None of this depends on the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/number.h"

namespace gear {

// The number in a box: blanks, tabs and line feeds are dropped, then "&H"/"&O" whole numbers or the
// longest decimal beginning ("12abc" is 12, "1,5" is 1, "" is 0). A number beyond the double range
// reads as a failed number.
Num numberFromText(std::string_view text);

// The same reading, and whether the text holds a number at all: nothing when there is no digit
// where the rule looks for one ("", "Z", "&HZ", "&O9", "."), which the rule above reads as 0.
std::optional<Num> numberInText(std::string_view text);

// 15 significant digits, plain notation for decimal exponents -4..14, otherwise "1.5E+17" style.
// Negative zero is written "0".
std::string numberToText(double value);
// An unassigned run value is written as the empty text.
std::string numberToText(Val value);

// Text of a 16-bit whole number, as written for spans and for the "0" of the deviation boxes.
std::string wholeNumberText(std::int16_t value);

// v rounded to n decimals (n from 0 to 4): v·10^n rounded half to even, divided by 10^n.
Num roundedTo(Num value, int decimals);

// Half to even, a whole number of -32768..32767; a failed number outside that range.
Num roundTo16Bit(Num value);

// z is even when ⌊z/2⌋ = z/2; every other z, a non-whole one too, is odd.
bool isEven(Num z);

}  // namespace gear
