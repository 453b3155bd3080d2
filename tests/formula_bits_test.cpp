// Every labelled formula's exact double, against the Python model's. The rows are written by
// tests/oracle/formula_bits.py, which picks gears on which each plausible regrouping of a formula
// changes the last bit; display rounding hides such a change, this test does not.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "external/formulas.h"
#include "internal/formulas.h"
#include "kernel/involute.h"
#include "kernel/number_text.h"

namespace gear {
namespace {

using Inputs = std::array<double, 8>;

// One expected result. The inputs are positional, so their order has to match the indices used by
// the lambda stored under the same label. Eight slots are what I7 needs; formulas with fewer
// inputs ignore the rest.
struct FormulaRow {
    std::string_view label;
    Inputs in;
    std::optional<double> expected;  // nullopt: the step fails
};

// Has to stand before the row table, so that rows can name a failing step.
constexpr std::nullopt_t fails = std::nullopt;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormulaRow; without it a failing row would be printed as raw bytes.
void PrintTo(const FormulaRow& row, std::ostream* out) { *out << row.label; }

// The included text lands inside the braces, so it may hold only initialisers for FormulaRow,
// separated by commas.
const FormulaRow rows[] = {
#include "tests/formulas/formula_bits.inc"
};

// Always takes four steps and never tests for convergence. The count is part of the expected
// result, since another step could still move the last bit. E11, I4 and I7 share it.
Num fourSteps(Num c, Num start)
{
    Num phi = start;
    for (int i = 0; i < 4; ++i) phi = inverseInvoluteStep(c, phi);
    return phi;
}

// I7 as its run forms it, with the four steps of I4 (the rows' gears all settle).
Num betweenPinsDeviation(const Inputs& v)
{
    const Num pressureInvolute = v[0], e = v[1], dp = v[2], z = v[3], m = v[4], alpha = v[5], pin = v[6],
              nominal = v[7];
    const Num invM = internal::pinCentreInvolute(pressureInvolute, e, dp, z, m, alpha);
    const Num diameter = internal::pinCentreDiameter(alpha, z, m, fourSteps(invM, alpha));
    // The nominal is subtracted before rounding to three decimals; rounding M first could give
    // another last digit.
    return roundedTo(internal::dimensionBetweenPins(isEven(z), diameter, z, pin) - nominal, 3);
}

using Formula = std::function<Num(const Inputs&)>;

// The formulas by label, with their inputs in the order the generator lists them.
const std::map<std::string_view, Formula>& formulas()
{
    using namespace external;
    // Built once, on the first call. Names that exist for both gear kinds are written with their
    // namespace, because the using directive would otherwise pick the external one. Where a
    // formula depends on parity, the tooth number is read twice from one slot, once for isEven and
    // once as a value.
    static const std::map<std::string_view, Formula> table{
        {"E1", [](const Inputs& v) { return transverseTangent(v[0], v[1]); }},
        {"E2", [](const Inputs& v) { return transverseInvolute(v[0]); }},
        {"E3", [](const Inputs& v) { return normalInvolute(v[0]); }},
        {"E4", [](const Inputs& v) { return virtualTeeth(v[0], v[1], v[2]); }},
        {"E5", [](const Inputs& v) { return spanAngleCosine(v[0], v[1], v[2]); }},
        {"E6", [](const Inputs& v) { return spanBeforeRounding(v[0], v[1]); }},
        {"E6.k", [](const Inputs& v) { return Num(span(v[0], v[1])); }},
        {"E7", [](const Inputs& v) { return arcThickness(v[0], v[1], v[2]); }},
        {"E8", [](const Inputs& v) { return baseTangentLength(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"E9", [](const Inputs& v) { return external::defaultPinDiameter(v[0]); }},
        {"E10", [](const Inputs& v) { return external::pinCentreInvolute(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"E11", [](const Inputs& v) { return fourSteps(v[0], v[1]); }},
        {"E12", [](const Inputs& v) { return external::pinCentreDiameter(v[0], v[1], v[2], v[3], v[4]); }},
        {"E13", [](const Inputs& v) { return dimensionOverPins(isEven(v[0]), v[1], v[0], v[2]); }},
        {"T1", [](const Inputs& v) { return shiftFromThickness(v[0], v[1], v[2]); }},
        {"B1", [](const Inputs& v) { return shiftFromBaseTangent(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"sOfX", [](const Inputs& v) { return thicknessOfShift(v[0], v[1], v[2]); }},
        {"P1.d", [](const Inputs& v) { return referenceDiameter(v[0], v[1], v[2]); }},
        {"P1.cat", [](const Inputs& v) { return transverseCosine(v[0], v[1]); }},
        {"P1.c", [](const Inputs& v) { return pinCentreCosine(isEven(v[0]), v[0], v[1], v[2], v[3]); }},
        {"P1.angle", [](const Inputs& v) { return pinCentreAngleFromCosine(v[0]); }},
        {"P1.inv", [](const Inputs& v) { return involuteOfDegrees(v[0]); }},
        {"P2.q", [](const Inputs& v) { return pinTerm(v[0], v[1], v[2], v[3]); }},
        {"P2.h", [](const Inputs& v) { return halfPitchAngle(v[0]); }},
        {"P2.x", [](const Inputs& v) { return shiftFromPinCentreInvolute(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"I1", [](const Inputs& v) { return internal::spaceWidthFromShift(v[0], v[1], v[2]); }},
        {"I2", [](const Inputs& v) { return internal::defaultPinDiameter(v[0]); }},
        {"I3.inv", [](const Inputs& v) { return internal::pressureAngleInvolute(v[0]); }},
        {"I3.invM", [](const Inputs& v) { return internal::pinCentreInvolute(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"I4", [](const Inputs& v) { return fourSteps(v[0], v[1]); }},
        {"I5.D", [](const Inputs& v) { return internal::pinCentreDiameter(v[0], v[1], v[2], v[3]); }},
        {"I5.M", [](const Inputs& v) { return internal::dimensionBetweenPins(isEven(v[0]), v[1], v[0], v[2]); }},
        {"I6", [](const Inputs& v) { return internal::shiftFromSpaceWidth(v[0], v[1], v[2]); }},
        {"I7", betweenPinsDeviation},
        {"Q1",
         [](const Inputs& v) { return internal::pinCentreAngleFromDimension(isEven(v[0]), v[0], v[1], v[2], v[3]); }},
        {"Q2",
         [](const Inputs& v) { return internal::spaceWidthFromPinCentreAngle(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    };
    return table;
}

class FormulaBits : public ::testing::TestWithParam<FormulaRow> {};

// A row without an expected value must report failed() and returns early, as there is nothing to
// compare. Otherwise the value must match exactly, with no tolerance.
TEST_P(FormulaBits, GiveTheModelsDoubleBitForBit)
{
    const FormulaRow& row = GetParam();
    const auto formula = formulas().find(row.label);
    // Has to abort the test, since the iterator is dereferenced below.
    ASSERT_NE(formula, formulas().end()) << "no formula " << row.label;
    if (!row.expected) {
        EXPECT_TRUE(formula->second(row.in).failed());
        return;
    }
    double got = 0;
    // Turns a throw from value() into a failure of this row alone; got is declared outside so that
    // it outlives the macro's statement.
    ASSERT_NO_THROW(got = formula->second(row.in).value());
    // %a shows the last bit that a regrouping changes.
    EXPECT_EQ(got, *row.expected) << std::hexfloat << "got " << got << ", the model gives " << *row.expected;
}

// GoogleTest names allow no dots, so these become underscores, and the index keeps rows with the
// same label apart: E6.k at index 7 gives E6_k_row7, or E6_k_fails_row7 if it should fail.
std::string rowName(const ::testing::TestParamInfo<FormulaRow>& info)
{
    std::string name;
    for (char c : info.param.label) name += c == '.' ? '_' : c;
    return name + (info.param.expected ? "_row" : "_fails_row") + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Model, FormulaBits, ::testing::ValuesIn(rows), rowName);

// Catches a formula that was added without rows. The reverse, a row whose label has no formula, is
// caught by the lookup in the parameterised test.
TEST(FormulaBitsTable, CoversEveryLabelledFormula)
{
    std::map<std::string_view, bool> seen;
    for (const FormulaRow& row : rows) seen[row.label] = true;
    // Indexing an absent label inserts false, which is what makes the expectation fail.
    for (const auto& [label, formula] : formulas()) EXPECT_TRUE(seen[label]) << "no row for " << label;
}

}  // namespace
}  // namespace gear
