// The checks read a sheet's boxes with the kernel's number reader: a text that holds no number
// makes what needs it unknown, where the sheets' own rule would read 0.
#include <gtest/gtest.h>

#include "checks/measurement_checks.h"
#include "kernel/run.h"

namespace gear::checks {
namespace {

struct ShiftTextRow {
    const char* name;
    const char* text;
    std::optional<double> shift;
    friend void PrintTo(const ShiftTextRow& row, std::ostream* out) { *out << row.name; }
};

class ShiftText : public testing::TestWithParam<ShiftTextRow> {};

TEST_P(ShiftText, IsKnownOnlyWhenItHoldsANumber)
{
    BoxModel<Form2Box> sheet;
    for (auto [box, text] : {std::pair{Form2Box::齿数, "20"}, std::pair{Form2Box::模数, "2"},
                             std::pair{Form2Box::压力角, "20"}, std::pair{Form2Box::螺旋角, "0"}})
        sheet.setText(box, text);
    sheet.setText(Form2Box::Text3, GetParam().text);
    const ExternalChecks checks = externalChecks(sheet);
    EXPECT_EQ(checks.gear.shift, GetParam().shift);
    EXPECT_EQ(checks.undercut == Verdict::Unknown, !GetParam().shift);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ShiftText,
    testing::Values(ShiftTextRow{"Empty", "", std::nullopt}, ShiftTextRow{"Letter", "Z", std::nullopt},
                    ShiftTextRow{"HexPrefixWithoutHexDigit", "&HZ", std::nullopt},
                    ShiftTextRow{"OctalPrefixWithoutOctalDigit", "&O9", std::nullopt},
                    ShiftTextRow{"LonePoint", ".", std::nullopt}, ShiftTextRow{"Zero", "0", 0.0},
                    ShiftTextRow{"HexZero", "&H0", 0.0}, ShiftTextRow{"TrailingLetters", "0.3mm", 0.3},
                    ShiftTextRow{"BeyondTheDoubleRange", "1e400", std::nullopt}),
    [](const testing::TestParamInfo<ShiftTextRow>& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace gear::checks
