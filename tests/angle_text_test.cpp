// Degrees, minutes and seconds as drawings write them, and the texts that are left as typed.
#include "kernel/angle_text.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace gear {
namespace {

// One typed text and the result expected of it. The longest results carry 15 significant digits:
// 8°06′34″ is 8 + 6/60 + 34/3600, so 8.10944444444444.
struct AngleRow {
    const char* name;
    std::string typed;
    std::optional<std::string> decimal;  // nullopt: left as typed
    // googletest finds this friend through the argument's type and prints the row's short name
    // instead of the struct's bytes.
    friend void PrintTo(const AngleRow& row, std::ostream* out) { *out << row.name; }
};

class AngleText : public testing::TestWithParam<AngleRow> {};

TEST_P(AngleText, BecomesDecimalDegreesOrStaysAsTyped)
{
    // Both sides are optionals, so one comparison covers both outcomes: nullopt equals only
    // nullopt, and a text must match to the character. In the row -0°30' the sign has to reach the
    // minutes although the degrees are zero, which gives -0.5.
    EXPECT_EQ(decimalDegreesText(GetParam().typed), GetParam().decimal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, AngleText,
    testing::Values(
        AngleRow{"PrimesAndDoublePrimes", "8°06′34″", "8.10944444444444"},
        AngleRow{"AsciiMarks", "8°6'34\"", "8.10944444444444"},
        AngleRow{"MinutesOnly", "20°30′", "20.5"},
        AngleRow{"DegreesOnly", "20°", "20"},
        AngleRow{"SecondsWithoutMinutes", "15°36″", "15.01"},
        AngleRow{"SecondsAsTwoPrimes", "15°0'36''", "15.01"},
        AngleRow{"BlanksBetweenParts", " 14° 30′ ", "14.5"},
        AngleRow{"FractionalSeconds", "8°6′34.5″", "8.10958333333333"},
        AngleRow{"Negative", "-0°30'", "-0.5"},
        AngleRow{"PlainDecimalStaysAsTyped", "20.5", std::nullopt},
        AngleRow{"EmptyStaysAsTyped", "", std::nullopt},
        AngleRow{"NoDegreeSign", "20 30'", std::nullopt},
        AngleRow{"SixtyMinutesIsNoAngle", "20°60′", std::nullopt},
        AngleRow{"TrailingText", "20°30′x", std::nullopt},
        AngleRow{"MinutesWithoutTheirMark", "20°30", std::nullopt},
        AngleRow{"DoubleDegreeSign", "20°°", std::nullopt}),
    [](const testing::TestParamInfo<AngleRow>& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace gear
