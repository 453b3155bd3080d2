// The gear's shape in geometry/: the inverse involute over its whole range and at its edges, and
// the involute helicoid as the checks' constructions rely on it (its normal from the sampled
// surface, tangent to the base cylinder at βb).
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "geometry/cylinder_gear.h"
#include "geometry/flank.h"
#include "geometry/helicoid.h"
#include "geometry/involute.h"

namespace gear::geometry {
namespace {

constexpr double pi = std::numbers::pi;

struct AngleRow {
    const char* name;
    double angle;
};

class InverseInvolute : public testing::TestWithParam<AngleRow> {};

TEST_P(InverseInvolute, ReturnsTheAngle)
{
    const double a = GetParam().angle;
    // Just above 0.05 rad tan α − α keeps about 13 digits, the angle a third of its error.
    EXPECT_NEAR(inverseInvolute(involute(a)), a, 1e-13 * a);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, InverseInvolute,
    testing::Values(AngleRow{"Tiny", 1e-6}, AngleRow{"Small", 0.01}, AngleRow{"BelowTheSeriesEnd", 0.0499999}, AngleRow{"AboveTheSeriesEnd", 0.0500001}, AngleRow{"PressureAngle", 20 * pi / 180},
                    AngleRow{"Steep", 1.2}, AngleRow{"NearlyRight", 1.5707}),
    [](const testing::TestParamInfo<AngleRow>& row) { return std::string(row.param.name); });
// clang-format on

TEST(InverseInvolute, Edges)
{
    EXPECT_EQ(inverseInvolute(0), 0);
    EXPECT_TRUE(std::isnan(inverseInvolute(-1e-300)));
    EXPECT_TRUE(std::isnan(inverseInvolute(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(inverseInvolute(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(inverseInvolute(std::nextafter(largestInvolute, 2 * largestInvolute))));
    EXPECT_NEAR(involute(inverseInvolute(largestInvolute)), largestInvolute, 1e-9 * largestInvolute);
    EXPECT_NEAR(inverseInvolute(std::numeric_limits<double>::denorm_min()), 0, 1e-100);
}

TEST(TransverseFlank, PointedToothsFlanksMeetWhereTheHalfAngleIsZero)
{
    const TransverseFlank flank = toothFlank(40, 0.09, 0, 1);
    EXPECT_NEAR(flank.halfAngle(flank.meetingRadius()), 0, 1e-15);
    const Point p = flank.atRadius(flank.meetingRadius());
    EXPECT_NEAR(p.y, 0, 1e-13);
}

// The helicoid's normal against its sampled surface: perpendicular to both directions along it,
// at βb to the transverse plane, and its transverse part tangent to the base circle.
TEST(InvoluteHelicoid, NormalIsTangentToTheBaseCylinderAtTheBaseHelixAngle)
{
    const CylinderGear g = cylinderGear(23, 2.5, 20 * pi / 180, 27 * pi / 180);
    for (int side : {-1, 1}) {
        const InvoluteHelicoid h{toothFlank(g.baseDiameter, g.halfAngleAtBase(4.1), 0.3, side), g.twistPerLength()};
        for (double u : {0.2, 0.45, 0.8}) {
            for (double t : {-7.0, 0.0, 11.0}) {
                const Point3 n = h.normal(u, t);
                const double e = 1e-6;
                const Point3 a = h.at(u + e, t), b = h.at(u - e, t), c = h.at(u, t + e), d = h.at(u, t - e);
                const Point3 du{a.x - b.x, a.y - b.y, a.z - b.z}, dt{c.x - d.x, c.y - d.y, c.z - d.z};
                EXPECT_NEAR(n.x * du.x + n.y * du.y + n.z * du.z, 0, 1e-9);
                EXPECT_NEAR(n.x * dt.x + n.y * dt.y + n.z * dt.z, 0, 1e-9);
                EXPECT_NEAR(std::fabs(n.z), std::sin(g.baseHelixAngle), 1e-12);
                const Point3 p = h.at(u, t);
                const double transverse = std::hypot(n.x, n.y);
                EXPECT_NEAR(std::fabs(p.x * n.y - p.y * n.x) / transverse, g.baseDiameter / 2, 1e-9);
                // The normal points away from the tooth's middle.
                const double turn = -std::sin(std::atan2(p.y, p.x)) * n.x + std::cos(std::atan2(p.y, p.x)) * n.y;
                EXPECT_GT(turn * side, 0);
            }
        }
    }
}

}  // namespace
}  // namespace gear::geometry
