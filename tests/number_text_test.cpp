/*
 * Pins down how text becomes a number, how a number becomes text, how values are rounded for
 * display and to 16 bits, and how checked arithmetic reports failure. The conversions and the
 * display rounding run from tables: one check body per suite, one row per case, with the row's
 * name as the test name. Plain tests add the inputs that must fail and the unassigned ones. The
 * rounding table compares text, so it passes through the number writer too and a change there can
 * break both suites.
 */
#include "kernel/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace gear {
namespace {

// The name becomes part of the test name, so it must be unique within its table and contain only
// letters, digits and underscores; GoogleTest rejects others.
struct TextToNumberRow {
    const char* name;
    std::string text;
    double expected;
    bool holdsNumber = true;  // what the checks go by: a text without one is unknown to them
    // GoogleTest finds this by argument-dependent lookup and shows the row's name on a failure;
    // without it the row would be dumped as raw bytes.
    friend void PrintTo(const TextToNumberRow& row, std::ostream* out) { *out << row.name; }
};

// The parameterized suite is registered under the prefix Rows, so the plain TEST that also uses
// the name TextToNumber forms a separate suite without this fixture.
class TextToNumber : public testing::TestWithParam<TextToNumberRow> {};

TEST_P(TextToNumber, ReadsTheNumberInTheBox)
{
    const auto& row = GetParam();
    const double value = numberFromText(row.text).value();
    // The comparison is exact, without a tolerance: "1.2.3" has to give the very double that the
    // literal 1.2 gives. The hex rows follow two's complement by width: &HFFFF is 65535 - 65536 =
    // -1, while &H10000 no longer fits 16 bits and stays 65536.
    EXPECT_EQ(value, row.expected) << '"' << row.text << '"';
    // Needed because -0.0 == 0.0 holds, so the check above can't tell them apart. "-0" and
    // "-1e-400" must keep their sign, while a lone "-" has no digits and must give positive zero.
    EXPECT_EQ(std::signbit(value), std::signbit(row.expected)) << '"' << row.text << '"';
    // Separates text without a number from text that says zero: "" and "0e99999" both read as 0
    // above, but only the second holds a number.
    const std::optional<Num> held = numberInText(row.text);
    ASSERT_EQ(held.has_value(), row.holdsNumber) << '"' << row.text << '"';
    if (held) {
        EXPECT_EQ(held->value(), value);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, TextToNumber,
    testing::Values(
        TextToNumberRow{"Empty", "", 0.0, false}, TextToNumberRow{"Plain", "4.32", 4.32},
        TextToNumberRow{"TrailingLetters", "12abc", 12.0},
        TextToNumberRow{"BlanksEverywhere", " 2 0 ", 20.0},
        TextToNumberRow{"TabsAndLineFeeds", "\t1\n5", 15.0},
        TextToNumberRow{"LineFeedWithoutBlanksOrTabs", "1\n5", 15.0},
        TextToNumberRow{"CarriageReturnEndsTheNumber", "1\r5", 1.0},
        TextToNumberRow{"CommaEndsTheNumber", "1,5", 1.0},
        TextToNumberRow{"SecondPointEndsTheNumber", "1.2.3", 1.2},
        TextToNumberRow{"LeadingPoint", ".5", 0.5}, TextToNumberRow{"TrailingPoint", "5.", 5.0},
        TextToNumberRow{"PlusSign", "+0.05", 0.05}, TextToNumberRow{"MinusSign", "-0.25", -0.25},
        TextToNumberRow{"LoneMinus", "-", 0.0, false}, TextToNumberRow{"LonePoint", ".", 0.0, false},
        TextToNumberRow{"SignedPointOnly", "-.e5", 0.0, false}, TextToNumberRow{"Letters", "abc", 0.0, false},
        TextToNumberRow{"LowerE", "2e1", 20.0}, TextToNumberRow{"UpperE", "2E1", 20.0},
        TextToNumberRow{"UpperD", "2D1", 20.0}, TextToNumberRow{"LowerD", "2d-1", 0.2},
        TextToNumberRow{"ExponentPlus", "1.5e+2", 150.0},
        TextToNumberRow{"ExponentLetterWithoutDigits", "1e", 1.0},
        TextToNumberRow{"ExponentSignWithoutDigits", "1e+", 1.0},
        TextToNumberRow{"ExponentThenPoint", "1e2.5", 100.0},
        TextToNumberRow{"BlankInsideExponent", "1 e 2", 100.0},
        TextToNumberRow{"MinusZero", "-0", -0.0},
        TextToNumberRow{"CorrectlyRounded", "0.1", 0.1},
        TextToNumberRow{"ProgramPi", "3.14159265358979", 3.14159265358979},
        TextToNumberRow{"ManyDigits", "00000000000000000000000000012.50000000000000000000001", 12.5},
        TextToNumberRow{"LargestDouble", "1.7976931348623157e308", DBL_MAX},
        TextToNumberRow{"SmallestNormal", "2.2250738585072014e-308", DBL_MIN},
        TextToNumberRow{"Subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        TextToNumberRow{"UnderflowToZero", "1e-400", 0.0},
        TextToNumberRow{"NegativeUnderflowToZero", "-1e-400", -0.0},
        TextToNumberRow{"HugeNegativeExponent", "5e-99999999999999999999999", 0.0},
        TextToNumberRow{"ZeroWithHugeExponent", "0e99999", 0.0},
        TextToNumberRow{"SmallDigitsLargeExponent", "0.0000001e310", 1e303},
        TextToNumberRow{"HexMinusOne", "&HFFFF", -1.0}, TextToNumberRow{"HexLowerCase", "&hff", 255.0},
        TextToNumberRow{"HexMostNegative16", "&H8000", -32768.0},
        TextToNumberRow{"HexLargest16", "&H7FFF", 32767.0},
        TextToNumberRow{"Hex32Bit", "&H10000", 65536.0},
        TextToNumberRow{"Hex32BitMinusOne", "&HFFFFFFFF", -1.0},
        TextToNumberRow{"Hex32BitMostNegative", "&H80000000", -2147483648.0},
        TextToNumberRow{"HexStopsAtNonDigit", "&H1G", 1.0}, TextToNumberRow{"HexWithoutDigits", "&H", 0.0, false},
        TextToNumberRow{"HexWithBlanks", " & H 1 0", 16.0}, TextToNumberRow{"Octal", "&O17", 15.0},
        TextToNumberRow{"OctalMinusOne", "&o177777", -1.0}, TextToNumberRow{"OctalStopsAt8", "&O78", 7.0},
        TextToNumberRow{"SignBeforeHexIsNotANumber", "-&H10", 0.0, false},
        TextToNumberRow{"AmpersandAlone", "&5", 0.0, false},
        TextToNumberRow{"HexWithoutHexDigits", "&HZ", 0.0, false},
        TextToNumberRow{"OctalWithoutOctalDigits", "&O9", 0.0, false},
        TextToNumberRow{"LetterZ", "Z", 0.0, false}, TextToNumberRow{"FullWidthDigits", "１２", 0.0, false}),
    [](const testing::TestParamInfo<TextToNumberRow>& row) { return std::string(row.param.name); });

TEST(TextToNumber, FailsBeyondTheDoubleRange)
{
    // The limit applies to digits and exponent together: the long row of nines overflows although
    // e300 alone would fit, just as "0.0000001e310" in the table is a valid 1e303. Too small a
    // number is no failure; it reads as zero.
    for (const char* text : {"1e400", "-1e400", "1.8e308", "99999999999999999999e300", "1e99999999999999999999"}) {
        EXPECT_TRUE(numberFromText(text).failed()) << text;
    }
}

struct NumberToTextRow {
    const char* name;
    double value;
    std::string expected;
    friend void PrintTo(const NumberToTextRow& row, std::ostream* out) { *out << row.name; }
};

class NumberToText : public testing::TestWithParam<NumberToTextRow> {};

// Rounding to fifteen digits comes before the choice of notation: 999999999999999.875 rounds up to
// sixteen digits and so turns into 1E+15, while 123456789012345 stays plain. At the small end
// 0.0001 is still plain and 0.00005 is 5E-05. Trailing zeros are dropped, and zero loses its minus
// sign.
TEST_P(NumberToText, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(numberToText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NumberToText,
    testing::Values(
        NumberToTextRow{"Plain", 4.32, "4.32"}, NumberToTextRow{"Half", 0.5, "0.5"},
        NumberToTextRow{"Whole", 100, "100"}, NumberToTextRow{"OneThird", 1.0 / 3, "0.333333333333333"},
        NumberToTextRow{"TwoThirds", 2.0 / 3, "0.666666666666667"},
        NumberToTextRow{"SmallestPlain", 0.0001, "0.0001"}, NumberToTextRow{"Scientific", 0.00005, "5E-05"},
        NumberToTextRow{"LargestPlainExponent", 123456789012345.0, "123456789012345"},
        NumberToTextRow{"TenToTheFifteen", 1e15, "1E+15"},
        NumberToTextRow{"Big", 123456789012345678.0, "1.23456789012346E+17"},
        NumberToTextRow{"Negative", -0.25, "-0.25"}, NumberToTextRow{"Zero", 0.0, "0"},
        NumberToTextRow{"NegativeZero", -0.0, "0"},
        NumberToTextRow{"RoundsUpIntoNextDecade", 999999999999999.875, "1E+15"},
        NumberToTextRow{"RoundsUpIntoPlain", 0.000099999999999999999, "0.0001"},
        NumberToTextRow{"PointOneAndPointTwo", 0.1 + 0.2, "0.3"},
        NumberToTextRow{"ProgramPi", 3.14159265358979, "3.14159265358979"},
        NumberToTextRow{"NinetyAfterFailedStep", 90.00000000000009, "90.0000000000001"},
        NumberToTextRow{"LargestDouble", DBL_MAX, "1.79769313486232E+308"},
        NumberToTextRow{"SmallestNormal", DBL_MIN, "2.2250738585072E-308"},
        NumberToTextRow{"Subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        NumberToTextRow{"NegativeScientific", -1.5e-7, "-1.5E-07"},
        NumberToTextRow{"PinDiameter", 1.728 * 3, "5.184"}),
    [](const testing::TestParamInfo<NumberToTextRow>& row) { return std::string(row.param.name); });

TEST(NumberToText, UnassignedIsEmpty)
{
    // Text keeps the difference between unassigned and zero, which arithmetic does not.
    EXPECT_EQ(numberToText(Val{}), "");
    EXPECT_EQ(numberToText(Val{Num(2)}), "2");
}

TEST(WholeNumberText, HasNoBlanksOrLeadingZeros)
{
    EXPECT_EQ(wholeNumberText(0), "0");
    EXPECT_EQ(wholeNumberText(3), "3");
    EXPECT_EQ(wholeNumberText(-2), "-2");
    // The lowest 16-bit value has no positive counterpart in 16 bits, so writing the sign and then
    // the negated value needs a wider type.
    EXPECT_EQ(wholeNumberText(-32768), "-32768");
}

struct RoundingRow {
    const char* name;
    double value;
    int decimals;
    std::string expected;
    friend void PrintTo(const RoundingRow& row, std::ostream* out) { *out << row.name; }
};

class DisplayRounding : public testing::TestWithParam<RoundingRow> {};

// A tie goes to the even neighbour after scaling: 0.0625 * 1000 = 62.5 gives 62, and 0.1875 * 1000
// = 187.5 gives 188. The product is itself rounded to a double first: 2.675 is stored slightly
// low, yet times 100 it becomes exactly 267.5 and so ends as 2.68.
TEST_P(DisplayRounding, RoundsHalfToEven)
{
    const auto& row = GetParam();
    EXPECT_EQ(numberToText(roundedTo(row.value, row.decimals).value()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DisplayRounding,
    testing::Values(RoundingRow{"TieDown", 0.0625, 3, "0.062"}, RoundingRow{"TieUp", 0.1875, 3, "0.188"},
                    RoundingRow{"Ordinary", 15.65766, 3, "15.658"}, RoundingRow{"NegativeZero", -0.0004, 3, "0"},
                    RoundingRow{"TrailingZerosDropped", 2.0001, 3, "2"},
                    RoundingRow{"FourDecimals", 3.14159265358979, 4, "3.1416"},
                    RoundingRow{"ProductRoundedFirst", 2.675, 2, "2.68"},
                    RoundingRow{"Negative", -0.1125, 3, "-0.112"}, RoundingRow{"Huge", 1e300, 3, "1E+300"}),
    [](const testing::TestParamInfo<RoundingRow>& row) { return std::string(row.param.name); });

// The result is an assigned zero, hence "0" and not the empty text of an unassigned value.
TEST(DisplayRounding, UnassignedRoundsToZero) { EXPECT_EQ(numberToText(roundedTo(Val{}, 3).value()), "0"); }

// 1e306 * 1000 exceeds the double range, so the rounding fails even though the value itself would
// fit; 1e300 in the table still has room.
TEST(DisplayRounding, FailsWhenTheScaledValueOverflows) { EXPECT_TRUE(roundedTo(1e306, 3).failed()); }

TEST(SixteenBitRounding, RoundsHalfToEvenAndFailsOutOfRange)
{
    EXPECT_EQ(roundTo16Bit(2.5), 2);
    EXPECT_EQ(roundTo16Bit(3.5), 4);
    EXPECT_EQ(roundTo16Bit(-2.5), -2);
    EXPECT_EQ(roundTo16Bit(0.5), 0);
    EXPECT_EQ(roundTo16Bit(32767.4), 32767);
    // The range is judged after rounding: -32768.5 ties to the even -32768 and fits, whereas
    // 32767.5 ties to 32768 and fails.
    EXPECT_EQ(roundTo16Bit(-32768.5), -32768);
    EXPECT_TRUE(roundTo16Bit(40000).failed());
    EXPECT_TRUE(roundTo16Bit(32767.5).failed());
    EXPECT_TRUE(roundTo16Bit(-32769).failed());
}

TEST(ParityOfTeeth, OnlyEvenWholeNumbersAreEven)
{
    EXPECT_TRUE(isEven(20));
    EXPECT_TRUE(isEven(0));
    EXPECT_TRUE(isEven(-4));
    EXPECT_TRUE(isEven(Val{}));
    EXPECT_FALSE(isEven(21));
    // A fraction is not rounded first; half-to-even rounding would turn 20.5 into 20 and make it
    // even.
    EXPECT_FALSE(isEven(20.5));
    EXPECT_FALSE(isEven(-3));
}

TEST(CheckedOperations, FailOnDivisionByZeroOverflowAndNegativeRoots)
{
    EXPECT_TRUE((Num(1) / Num(0)).failed());
    EXPECT_TRUE((Num(0) / Num(0)).failed());
    // Negative zero equals zero, so it fails as a divisor too, yet it is no negative operand for
    // the root below.
    EXPECT_TRUE((Num(1) / Num(-0.0)).failed());
    EXPECT_TRUE((Num(DBL_MAX) * 2).failed());
    EXPECT_TRUE((Num(DBL_MAX) + Num(DBL_MAX)).failed());
    EXPECT_TRUE((Num(1e300) / Num(1e-300)).failed());
    EXPECT_TRUE(sqrt(Num(-1e-300)).failed());
    EXPECT_EQ((Num(1e-300) * Num(1e-300)).value(), 0.0);  // underflow does not fail
    EXPECT_EQ(sqrt(Num(-0.0)).value(), 0.0);
}

// A failed operand fails every operation on it, also those whose result would be finite on an
// infinity, so a step's result shows a failure anywhere in its expression.
TEST(CheckedOperations, CarryAFailedOperandToTheResult)
{
    // In plain doubles these would be both infinities, an overflow and two NaN cases, so each way
    // of failing is tried with each operation.
    for (const Num failed : {Num(1) / Num(0), Num(-1) / Num(0), Num(DBL_MAX) * 2, Num(0) / Num(0), sqrt(Num(-1))}) {
        // The braced list deduces one element type, so an operation added here must return the
        // same type as the others or the loop does not compile. In plain doubles 1 / infinity is 0
        // and atan of infinity is finite, which would hide the failure.
        for (const Num result : {failed + 1, 1 - failed, failed * 0, failed * failed, failed - failed, 1 / failed,
                                 0 / failed, failed / 2, -failed, sin(failed), cos(failed), tan(failed),
                                 atan(failed), floor(failed), abs(failed), sqrt(failed), roundedTo(failed, 3),
                                 roundTo16Bit(failed)}) {
            EXPECT_TRUE(result.failed()) << failed.value();
        }
    }
    // Guards the loop above, which would also pass if failed() were true for every number.
    EXPECT_FALSE(Num(0).failed());
}

TEST(UnassignedValues, CountAsZero)
{
    const Val u;
    EXPECT_EQ((u + Num(3)).value(), 3.0);
    EXPECT_EQ((u - Num(3)).value(), -3.0);
    EXPECT_EQ((u * Num(3)).value(), 0.0);
    EXPECT_EQ((u / Num(3)).value(), 0.0);
    // Counting as zero also holds for a divisor, so dividing by an unassigned value fails like a
    // division by zero.
    EXPECT_TRUE((Num(3) / u).failed());
    EXPECT_TRUE((u / u).failed());
    EXPECT_EQ(cos(u).value(), 1.0);
}

// clang-format on
}  // namespace
}  // namespace gear
