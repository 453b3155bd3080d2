// The tolerances from a grade, row by row: at every bound of every size interval (a size at the
// bound lies in the lower interval, the next double above it in the next), at every grade from
// below 0 to above 12, at every rounding step, and out of range, where nothing is given and the
// reason says why. The expected values are the standard's rules worked with exact decimal
// rounding (tests/accuracy/tolerance_rows.py writes the rows), and a few of them are the printed
// tables' own.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "accuracy/tolerances.h"

namespace gear::accuracy {
namespace {

// A row that holds this expects no value. The test then also wants a reason other than Given.
constexpr std::optional<double> no = std::nullopt;

struct ToleranceRow {
    const char* name;
    int grade;
    double mn, d, b;
    // Read by the enumerator's value as index, so the values in a row have to stand in that order.
    // A row that lists fewer values leaves the rest empty, which means "expect nothing given" and
    // not "unchecked".
    std::array<std::optional<double>, toleranceFormulas.size()> micrometres;  // in the formula table's order
};

// The included text lands inside this initializer, so it has to be a run of brace-enclosed rows in
// the field order of ToleranceRow, separated by commas.
const ToleranceRow toleranceRows[] = {
#include "accuracy/tolerance_rows.inc"
};

class ToleranceRows : public testing::TestWithParam<ToleranceRow> {};

TEST_P(ToleranceRows, AsTheStandardRoundsThem)
{
    const ToleranceRow& row = GetParam();
    // One call computes the whole set for the gear, and the loop picks the values out by
    // tolerance.
    const Tolerances all = tolerancesOf(row.grade, {row.mn, row.d, row.b});
    for (const ToleranceFormula& formula : toleranceFormulas) {
        const ToleranceValue& value = all[formula.tolerance];
        const std::optional<double>& expected = row.micrometres[static_cast<std::size_t>(formula.tolerance)];
        // Compared exactly, with no margin: the result is already rounded and must be the very
        // double the row holds. Two empty optionals count as equal, so a tolerance out of range
        // passes here only if the row expects none.
        EXPECT_EQ(value.micrometres, expected) << formula.symbol;
        // Value and reason must agree: Given exactly where a number is expected. Which reason
        // stands for an empty value is not checked here but in Reasons.
        EXPECT_EQ(value.why == NotGiven::Given, expected.has_value()) << formula.symbol;
    }
}

// GoogleTest builds the test names from the row names, so those must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Accuracy, ToleranceRows, testing::ValuesIn(toleranceRows),
                         [](const testing::TestParamInfo<ToleranceRow>& p) { return std::string(p.param.name); });

// The printed tables of GB/T 10095.1 and .2 at grade 7 for 50 < d ≤ 125, 2 < mn ≤ 3.5 (radial:
// 2.5 < mn ≤ 4), 10 < b ≤ 20; and grade 5 for 20 < d ≤ 50.
TEST(PrintedTables, AgreeWithTheFormulas)
{
    const Tolerances seven = tolerancesOf(7, {3, 100, 15});
    // The optional is compared directly with the number, so an empty one fails the check instead
    // of being dereferenced.
    EXPECT_EQ(seven[Tolerance::SinglePitch].micrometres, 12);
    EXPECT_EQ(seven[Tolerance::TotalCumulativePitch].micrometres, 38);
    EXPECT_EQ(seven[Tolerance::TotalProfile].micrometres, 16);
    EXPECT_EQ(seven[Tolerance::ProfileForm].micrometres, 12);
    EXPECT_EQ(seven[Tolerance::ProfileSlope].micrometres, 10);
    EXPECT_EQ(seven[Tolerance::TotalHelix].micrometres, 15);
    EXPECT_EQ(seven[Tolerance::Runout].micrometres, 30);
    EXPECT_EQ(seven[Tolerance::RadialCompositeTotal].micrometres, 51);
    EXPECT_EQ(seven[Tolerance::RadialCompositeToothToTooth].micrometres, 20);
    const Tolerances five = tolerancesOf(5, {3, 40, 15});
    // 5.5 can only come from the half steps used from 5 to 10 µm, and the 4.5 below from the
    // tenths used under 5 µm, so this gear covers both finer steps.
    EXPECT_EQ(five[Tolerance::SinglePitch].micrometres, 5.5);
    EXPECT_EQ(five[Tolerance::TotalCumulativePitch].micrometres, 15);
    EXPECT_EQ(five[Tolerance::TotalProfile].micrometres, 7);
    EXPECT_EQ(five[Tolerance::ProfileSlope].micrometres, 4.5);
    EXPECT_EQ(five[Tolerance::TotalHelix].micrometres, 7);
}

struct RoundingRow {
    const char* name;
    double micrometres, rounded;
};

// The step is whole above 10, a half from 5 to 10 and a tenth below 5. Ties go to the even count
// of steps, not to the even number: 9.25 is 18.5 halves, which gives 18 halves or 9, and 4.25 is
// 42.5 tenths, which gives 42 tenths or 4.2.
const RoundingRow roundingRows[] = {
    {"whole_above_10", 10.2, 10},
    {"whole_tie_to_even_down", 10.5, 10},
    {"whole_tie_to_even_up", 11.5, 12},
    {"whole_just_above_10", std::nextafter(10.0, 11.0), 10},
    {"ten_itself_in_halves", 10.0, 10},
    {"halves_up", 9.8, 10},
    {"halves_tie_to_even_whole", 9.25, 9},
    {"halves_tie_to_even_whole_up", 9.75, 10},
    {"halves_down", 7.2, 7},
    {"halves_to_half", 7.3, 7.5},
    {"five_itself_in_halves", 5.0, 5},
    {"five_just_below_in_tenths", std::nextafter(5.0, 0.0), 5},
    {"tenths", 4.97, 5},
    {"tenths_exact_tie_to_even", 4.25, 4.2},
    {"tenths_exact_tie_to_even_up", 4.75, 4.8},
    // 4.35 and 4.65 are not doubles: the nearest lies below and above the tie.
    {"tenths_double_below_tie", 4.35, 4.3},
    {"tenths_double_above_tie", 4.65, 4.7},
    {"tenths_small", 0.05, 0.1},
    {"tenths_smaller", 0.04, 0},
};

class Rounding : public testing::TestWithParam<RoundingRow> {};

TEST_P(Rounding, ToTheStepOfItsSize) { EXPECT_EQ(roundedTolerance(GetParam().micrometres), GetParam().rounded); }

INSTANTIATE_TEST_SUITE_P(Accuracy, Rounding, testing::ValuesIn(roundingRows),
                         [](const testing::TestParamInfo<RoundingRow>& p) { return std::string(p.param.name); });

TEST(GradeFactor, IsTheSquareRootOfTwoPerGrade)
{
    // The factor is 2^((grade - 5) / 2): 1 at grade 5, doubled every two grades, so 2 at grade 7
    // and 0.5 at grade 3.
    EXPECT_EQ(gradeFactor(5), 1);
    EXPECT_EQ(gradeFactor(7), 2);
    EXPECT_EQ(gradeFactor(3), 0.5);
    EXPECT_EQ(gradeFactor(6), std::sqrt(2.0));
    EXPECT_EQ(gradeFactor(4), std::sqrt(2.0) / 2);
    // 2^(-2.5) is √2 / 8. Scaling by a power of two is exact in binary, so the expected values
    // carry no rounding beyond that of std::sqrt(2.0) and can be compared exactly.
    EXPECT_EQ(gradeFactor(0), std::sqrt(2.0) / 8);
    EXPECT_EQ(gradeFactor(12), 8 * std::sqrt(2.0));
}

struct ReasonRow {
    const char* name;
    Tolerance tolerance;
    int grade;
    GearSize gear;
    NotGiven why;
    const char* text;
};

// A refused row puts just one input out of range, such as mn = 70.5 against the limit of 70 with
// an ordinary diameter, so the expected reason does not depend on the order in which the limits
// are checked.
const ReasonRow reasonRows[] = {
    {"radial_below_grade_4",
     Tolerance::RadialCompositeTotal,
     3,
     {3, 100, {}},
     NotGiven::GradeOutside,
     "Fi″ 只规定了 4 至 12 级"},
    {"grade_13", Tolerance::SinglePitch, 13, {3, 100, {}}, NotGiven::GradeOutside, "fpt 只规定了 0 至 12 级"},
    {"module_below",
     Tolerance::TotalCumulativePitch,
     7,
     {0.49, 100, {}},
     NotGiven::ModuleOutside,
     "Fp：法向模数 mn 不在 0.5 至 70 mm 之内，标准未给出"},
    {"module_above",
     Tolerance::Runout,
     7,
     {70.5, 1000, {}},
     NotGiven::ModuleOutside,
     "Fr：法向模数 mn 不在 0.5 至 70 mm 之内，标准未给出"},
    {"radial_module_above",
     Tolerance::RadialCompositeToothToTooth,
     7,
     {10.5, 500, {}},
     NotGiven::ModuleOutside,
     "fi″：法向模数 mn 不在 0.2 至 10 mm 之内，标准未给出"},
    {"diameter_below",
     Tolerance::TotalProfile,
     7,
     {1, 4.5, {}},
     NotGiven::DiameterOutside,
     "Fα：分度圆直径 d 不在 5 至 10000 mm 之内，标准未给出"},
    {"radial_diameter_above",
     Tolerance::RadialCompositeTotal,
     7,
     {3, 1001, {}},
     NotGiven::DiameterOutside,
     "Fi″：分度圆直径 d 不在 5 至 1000 mm 之内，标准未给出"},
    {"helix_without_face_width", Tolerance::TotalHelix, 7, {3, 100, {}}, NotGiven::FaceWidthMissing, "Fβ 需要齿宽 b"},
    {"face_width_above",
     Tolerance::HelixSlope,
     7,
     {3, 100, 1200},
     NotGiven::FaceWidthOutside,
     "fHβ：齿宽 b 不在 4 至 1000 mm 之内，标准未给出"},
    // The helix rows read no mn: a module beyond the pitch tables leaves them given.
    {"helix_reads_no_module", Tolerance::HelixForm, 7, {80, 1000, 100}, NotGiven::Given, ""},
};

class Reasons : public testing::TestWithParam<ReasonRow> {};

TEST_P(Reasons, SayWhyNothingIsGiven)
{
    const ReasonRow& row = GetParam();
    const ToleranceValue value = toleranceOf(row.tolerance, row.grade, row.gear);
    EXPECT_EQ(value.why, row.why);
    EXPECT_EQ(value.micrometres.has_value(), row.why == NotGiven::Given);
    // The text is made from the value alone, so the value has to carry its tolerance with it, even
    // when it is empty. A given value yields an empty text.
    EXPECT_EQ(notGivenText(value), row.text);
}

INSTANTIATE_TEST_SUITE_P(Accuracy, Reasons, testing::ValuesIn(reasonRows),
                         [](const testing::TestParamInfo<ReasonRow>& p) { return std::string(p.param.name); });

TEST(Intervals, HoldTheirUpperBoundAndTheFirstItsLower)
{
    // The mean is the geometric mean of the interval's bounds: √(5 · 20) = 10 for the first one. 5
    // itself belongs to it because no interval lies below.
    EXPECT_EQ(intervalMean(Sizes::Diameter, 5), std::sqrt(100.0));
    EXPECT_EQ(intervalMean(Sizes::Diameter, 20), std::sqrt(100.0));
    // The next double above 20 already falls in 20 to 50, with √(20 · 50) ≈ 31.6.
    EXPECT_EQ(intervalMean(Sizes::Diameter, std::nextafter(20.0, 30.0)), std::sqrt(1000.0));
    EXPECT_EQ(intervalMean(Sizes::Diameter, 10000), std::sqrt(8000.0 * 10000.0));
    EXPECT_EQ(intervalMean(Sizes::Diameter, std::nextafter(5.0, 0.0)), std::nullopt);
    EXPECT_EQ(intervalMean(Sizes::Diameter, std::nextafter(10000.0, 2e4)), std::nullopt);
    // NaN compares false with any bound, so a search that only rejects sizes too small or too
    // large would let it through.
    EXPECT_EQ(intervalMean(Sizes::Diameter, std::nan("")), std::nullopt);
    EXPECT_EQ(intervalMean(Sizes::RadialModule, 1.0), std::sqrt(0.8 * 1.0));
}

}  // namespace
}  // namespace gear::accuracy
