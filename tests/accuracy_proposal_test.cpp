// The proposed deviations held to the construction: fed back into the pair, the two gears' flanks
// at the most material (the proposal's deviation that sets the least backlash) and the centre
// distance that closes the mesh turn against each other by exactly jbn,min, and at the least
// material and the opening distance by the most backlash the proposal states.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "accuracy/backlash.h"
#include "mesh_construction.h"

namespace gear::accuracy {
namespace {

using construction::Mesh;
using construction::pi;

struct ProposalCase {
    const char* name;
    pair::PairTexts texts;
    std::optional<int> grade1, grade2;
    std::optional<double> minimumBacklash;
};

pair::PairTexts pairTexts(pair::PairKind kind, std::string mn, std::string beta, std::string b, std::string a,
                          std::string up, std::string low, pair::GearTexts g1, pair::GearTexts g2)
{
    pair::PairTexts t;
    t.kind = kind;
    t.normalModule = mn;
    t.pressureAngle = "20";
    t.helixAngle = beta;
    t.faceWidth = b;
    t.centreDistance = a;
    t.centreDistanceUpper = up;
    t.centreDistanceLower = low;
    t.gear1 = g1;
    t.gear2 = g2;
    return t;
}

const ProposalCase proposalCases[] = {
    {"spur",
     pairTexts(pair::PairKind::External, "3", "", "", "", "0.02", "-0.01", {"17", "0.3", "", "", "", "", ""},
               {"40", "0.1", "", "", "", "", ""}),
     7,
     8,
     {}},
    // The typed deviations are replaced by the proposal.
    {"helical",
     pairTexts(pair::PairKind::External, "2", "15", "20", "61", "0.03", "-0.03",
               {"19", "0.2", "-0.5", "-0.6", "", "", ""}, {"38", "", "0.1", "0", "", "", ""}),
     6,
     7,
     {}},
    {"internal",
     pairTexts(pair::PairKind::Internal, "2", "", "", "", "0.02", "-0.02", {"20", "0.2", "", "", "", "", ""},
               {"60", "0.3", "", "", "", "", ""}),
     7,
     7,
     {}},
    {"given_least_backlash",
     pairTexts(pair::PairKind::External, "3", "", "", "", "", "", {"17", "0.3", "", "", "", "", ""},
               {"40", "0.1", "", "", "", "", ""}),
     5, 9, 0.25},
};

class Proposal : public testing::TestWithParam<ProposalCase> {
protected:
    void SetUp() override
    {
        const ProposalCase& c = GetParam();
        const ProposalAnswer answer = proposeDeviations(c.texts, c.grade1, c.grade2, c.minimumBacklash);
        ASSERT_TRUE(std::holds_alternative<BacklashProposal>(answer)) << std::get<ProposalRefusal>(answer).message;
        proposal = std::get<BacklashProposal>(answer);
        const pair::PairAnswer fed = pair::computePair(withProposal(c.texts, proposal));
        ASSERT_TRUE(std::holds_alternative<pair::PairResult>(fed));
        r = std::get<pair::PairResult>(fed);
        internal = c.texts.kind == pair::PairKind::Internal;
        mn = std::stod(c.texts.normalModule);
        beta = c.texts.helixAngle.empty() ? 0 : std::stod(c.texts.helixAngle) * pi / 180;
    }
    // The flanks with gear 1's and gear 2's normal thickness (the ring's space) changed by the deviations.
    Mesh mesh(double deviation1, double deviation2) const
    {
        const double tanN = std::tan(20 * pi / 180);
        const double s1 = mn * (pi / 2 + 2 * *r.shift1 * tanN), s2 = mn * (pi / 2 + 2 * *r.shift2 * tanN);
        Mesh m;
        m.internal = internal;
        m.teeth1 = std::stod(GetParam().texts.gear1.z);
        m.teeth2 = std::stod(GetParam().texts.gear2.z);
        m.module = mn;
        m.gear1 =
            construction::wheel(m.teeth1, *r.referenceDiameter1, *r.baseDiameter1, (s1 + deviation1) / std::cos(beta),
                                false, std::max(*r.rootFormDiameter1, *r.baseDiameter1) / 2, *r.tipDiameter1 / 2);
        m.gear2 = internal
                      ? construction::wheel(m.teeth2, *r.referenceDiameter2, *r.baseDiameter2,
                                            (s2 + deviation2) / std::cos(beta), true,
                                            std::max(*r.tipDiameter2, *r.baseDiameter2) / 2, *r.rootFormDiameter2 / 2)
                      : construction::wheel(m.teeth2, *r.referenceDiameter2, *r.baseDiameter2,
                                            (s2 + deviation2) / std::cos(beta), false,
                                            std::max(*r.rootFormDiameter2, *r.baseDiameter2) / 2, *r.tipDiameter2 / 2);
        return m;
    }
    // The backlash normal to the flanks: the turn of gear 2 on its base circle, across the helix.
    double normalBacklash(Mesh& m, double centreDistance) const
    {
        return m.backlash(centreDistance) / m.workingRadius2(centreDistance) * *r.baseDiameter2 / 2 *
               std::cos(*r.baseHelixAngle * pi / 180);
    }
    double allowance(bool upper) const
    {
        const std::string& text = upper ? GetParam().texts.centreDistanceUpper : GetParam().texts.centreDistanceLower;
        return text.empty() ? 0 : std::stod(text);
    }

    BacklashProposal proposal;
    pair::PairResult r;
    bool internal = false;
    double mn = 0, beta = 0;
};

TEST_P(Proposal, LeastBacklashIsTheMinimumOnTheFlanks)
{
    EXPECT_NEAR(*proposal.normalBacklashMin, proposal.minimumBacklash, 1e-12);
    // The most material: gear 1's upper deviation, gear 2's upper (the ring's lower); the closing
    // allowance: the lower outside, the upper inside.
    Mesh most = mesh(*proposal.gear1.upper, internal ? *proposal.gear2.lower : *proposal.gear2.upper);
    const double closing = *r.centreDistance + allowance(internal);
    EXPECT_NEAR(normalBacklash(most, closing), proposal.minimumBacklash, 1e-7);
    // Shared equally: each gear's share in the normal thickness is the same.
    EXPECT_DOUBLE_EQ(-*proposal.gear1.upper, internal ? *proposal.gear2.lower : -*proposal.gear2.upper);
}

TEST_P(Proposal, MostBacklashIsTheLeastMaterialOnTheFlanks)
{
    ASSERT_TRUE(proposal.normalBacklashMax);
    Mesh leastMaterial = mesh(*proposal.gear1.lower, internal ? *proposal.gear2.upper : *proposal.gear2.lower);
    const double opening = *r.centreDistance + allowance(!internal);
    EXPECT_NEAR(normalBacklash(leastMaterial, opening), *proposal.normalBacklashMax, 1e-7);
    EXPECT_GT(*proposal.normalBacklashMax, proposal.minimumBacklash);
}

INSTANTIATE_TEST_SUITE_P(Accuracy, Proposal, testing::ValuesIn(proposalCases),
                         [](const testing::TestParamInfo<ProposalCase>& p) { return std::string(p.param.name); });

// The pair's least backlash against the equal share: a straight line, which the proposal's two
// points rest on.
TEST(ProposalLinearity, LeastBacklashIsLinearInTheShare)
{
    for (const ProposalCase& c : proposalCases) {
        const bool internal = c.texts.kind == pair::PairKind::Internal;
        const auto leastAt = [&](double share) {
            pair::PairTexts t = c.texts;
            const std::string thin = std::to_string(-share), wide = std::to_string(share);
            t.gear1.thicknessUpper = t.gear1.thicknessLower = thin;
            t.gear2.thicknessUpper = t.gear2.thicknessLower = internal ? wide : thin;
            return *std::get<pair::PairResult>(pair::computePair(t)).normalBacklashMin;
        };
        const double j0 = leastAt(0), j1 = leastAt(0.05), j2 = leastAt(0.1), j4 = leastAt(0.2), jm = leastAt(-0.1);
        EXPECT_NEAR(j2 - j1, j1 - j0, 1e-13) << c.name;
        EXPECT_NEAR(j4 - j0, 2 * (j2 - j0), 1e-13) << c.name;
        EXPECT_NEAR(j0 - jm, j2 - j0, 1e-13) << c.name;
        // Each share of thinning opens 2·cos αn of normal backlash.
        EXPECT_NEAR((j2 - j0) / 0.1, 2 * std::cos(20 * pi / 180), 1e-12) << c.name;
    }
}

TEST(MinimumBacklash, FromTheCentreDistanceAndTheModule)
{
    EXPECT_DOUBLE_EQ(minimumNormalBacklash(100, 3), (2.0 / 3) * 0.2);
    EXPECT_DOUBLE_EQ(minimumNormalBacklash(-100, 3), (2.0 / 3) * 0.2);  // the internal pair's sign
    EXPECT_DOUBLE_EQ(minimumNormalBacklash(0, 0), 0.04);
}

TEST(ThicknessTolerance, FromTheRunoutAndTheItGrade)
{
    // Grade 7, mn 3, d 51: Fr = 30 µm (50 < d ≤ 125), br = IT9 = 74 µm (50 < d ≤ 80).
    const double alpha = 20 * pi / 180;
    const ThicknessTolerance seven = thicknessTolerance(7, {3, 51, {}}, alpha);
    EXPECT_EQ(seven.runout, 30);
    EXPECT_EQ(seven.runoutAllowance, 74);
    EXPECT_DOUBLE_EQ(*seven.tolerance, 2 * std::tan(alpha) * std::sqrt(30.0 * 30 + 74.0 * 74) / 1000);
    // Grade 4: 1.26·IT7; at d = 50 exactly the IT row 30 < d ≤ 50 (25 µm) and Fr's 20 < d ≤ 50.
    const ThicknessTolerance four = thicknessTolerance(4, {3, 50, {}}, alpha);
    EXPECT_EQ(four.runoutAllowance, 1.26 * 25);
    EXPECT_EQ(four.runout, tolerancesOf(4, {3, 50, {}})[Tolerance::Runout].micrometres);
    EXPECT_EQ(thicknessTolerance(9, {3, 3150, {}}, alpha).runoutAllowance, 860);

    EXPECT_EQ(thicknessTolerance(std::nullopt, {3, 51, {}}, alpha).why, NoTolerance::GradeNotGiven);
    EXPECT_EQ(thicknessTolerance(3, {3, 51, {}}, alpha).why, NoTolerance::GradeOutside);
    EXPECT_EQ(thicknessTolerance(10, {3, 51, {}}, alpha).why, NoTolerance::GradeOutside);
    EXPECT_EQ(thicknessTolerance(7, {3, 3150.5, {}}, alpha).why, NoTolerance::DiameterBeyond);
    EXPECT_EQ(thicknessTolerance(7, {80, 1000, {}}, alpha).why, NoTolerance::RunoutNotGiven);
    EXPECT_FALSE(thicknessTolerance(7, {80, 1000, {}}, alpha).tolerance);
}

TEST(ProposalOutsideTheGrades, GivesOnlyTheDeviationThatSetsTheLeastBacklash)
{
    pair::PairTexts t = proposalCases[0].texts;
    const BacklashProposal p = std::get<BacklashProposal>(proposeDeviations(t, 10, std::nullopt, std::nullopt));
    EXPECT_TRUE(p.gear1.upper);
    EXPECT_FALSE(p.gear1.lower);
    EXPECT_EQ(p.gear1.thickness.why, NoTolerance::GradeOutside);
    EXPECT_TRUE(p.gear1.tolerances);  // grade 10 still has its tolerances
    EXPECT_EQ(p.gear2.thickness.why, NoTolerance::GradeNotGiven);
    EXPECT_FALSE(p.gear2.tolerances);
    EXPECT_NEAR(*p.normalBacklashMin, p.minimumBacklash, 1e-12);
    EXPECT_FALSE(p.normalBacklashMax);
    // The pair's own refusal comes back whole.
    t.gear1.z = "abc";
    const ProposalAnswer refused = proposeDeviations(t, 7, 7, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<ProposalRefusal>(refused));
    EXPECT_TRUE(std::get<ProposalRefusal>(refused).pair);
}

}  // namespace
}  // namespace gear::accuracy
