// The measurement checks against the gear built in three dimensions: involute helicoid flanks
// sampled from geometry/, balls as spheres and pins as cylinders placed where a numerical
// minimisation finds them touching, the span's anvils as two parallel planes, the caliper's jaws
// as planes, the generating rack rolled along the gear, the tips' reach from every tooth's sampled
// outline; then what the checks make of boxes that hold such measurements, boundaries included.
#include "checks/measurement_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "checks/check_fields.h"
#include "external/external_sheet_table.h"
#include "geometry/flank.h"
#include "geometry/helicoid.h"
#include "geometry/undercut_form.h"
#include "kernel/run.h"
#include "tests/numeric_search.h"
#include "tests/rolled_rack.h"

namespace gear::checks {
namespace {

using geometry::InvoluteHelicoid;
using geometry::Point;
using geometry::Point3;
using geometry::TransverseFlank;

constexpr double pi = std::numbers::pi;
double involute(double a) { return std::tan(a) - a; }
double radians(double degrees) { return degrees * pi / 180; }

using construction::argMin;
using construction::root;

double norm(Point3 p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }
double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 minus(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double radiusOf(Point3 p) { return std::hypot(p.x, p.y); }

std::string exact(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

struct ExternalGear {
    const char* name;
    double z, m, alpha, beta, x, pinFactor;  // pin diameter = pinFactor · m
};

// The gear as a construction sees it: transverse sizes, the thickness of E7, the helicoid's twist.
struct Gear {
    double z, m, alphaN, beta, x, at, d, db, bb, s, twist;
    explicit Gear(const ExternalGear& g)
        : z(g.z),
          m(g.m),
          alphaN(radians(g.alpha)),
          beta(radians(g.beta)),
          x(g.x),
          at(std::atan(std::tan(alphaN) / std::cos(beta))),
          d(g.z * g.m / std::cos(beta)),
          db(d * std::cos(at)),
          bb(std::atan(std::tan(beta) * std::cos(at))),
          s(g.m * (pi / 2 + 2 * g.x * std::tan(alphaN))),
          twist(2 * std::tan(beta) / d)
    {
    }
    double halfAngleAtBase() const { return s / std::cos(beta) / d + involute(at); }
    // A flank of the tooth whose middle lies at `centre` in the section z = 0.
    InvoluteHelicoid flank(double centre, int side) const { return {{db / 2, halfAngleAtBase(), centre, side}, twist}; }
    double tipDiameter() const { return d + 2 * m * (1 + x); }
};

// The nearest point of a helicoid to a point c: nested golden sections over the roll and the
// axial position (the touching point lies within `axial` of c's transverse plane).
struct Nearest {
    double roll, axial, distance;
};
Nearest nearest(const InvoluteHelicoid& h, Point3 c, double axial)
{
    auto best = [&](double t) { return argMin([&](double u) { return norm(minus(h.at(u, t), c)); }, 0, 2.5, 56); };
    const double t = argMin([&](double a) { return norm(minus(h.at(best(a), a), c)); }, c.z - axial, c.z + axial, 56);
    const double u = best(t);
    return {u, t, norm(minus(h.at(u, t), c))};
}

// A ball (a pin when β = 0) of diameter dp with its centre on the ray at angle `ray` in the plane
// z = 0, in the space between the teeth at ray ± π/z: the centre radius at which it touches, and
// the diameter where it touches.
struct Placed {
    double centreRadius, contactDiameter;
};
Placed placeBall(const Gear& g, double dp, double ray = 0)
{
    const InvoluteHelicoid flank = g.flank(ray + pi / g.z, -1);
    auto gap = [&](double rc) {
        return nearest(flank, {rc * std::cos(ray), rc * std::sin(ray), 0}, dp).distance - dp / 2;
    };
    const double rc = root(gap, g.db / 2, 4 * g.d, 60);
    const Nearest touch = nearest(flank, {rc * std::cos(ray), rc * std::sin(ray), 0}, dp);
    return {rc, 2 * radiusOf(flank.at(touch.roll, touch.axial))};
}

BoxModel<Form2Box> sheetOf(const ExternalGear& g, const Gear& gear, std::vector<std::pair<Form2Box, double>> more)
{
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, value] : {std::pair{齿数, g.z}, std::pair{模数, g.m}, std::pair{压力角, g.alpha},
                              std::pair{螺旋角, g.beta}, std::pair{Text3, g.x}, std::pair{Text4, gear.s}}) {
        sheet.setText(box, exact(value));
    }
    for (auto [box, value] : more) sheet.setText(box, exact(value));
    return sheet;
}

// The dimension over two balls in one transverse plane, the first in the space at angle 0 and the
// second in the space that faces it most nearly, and the unit vector of the line through them.
struct OverBalls {
    double overBalls;
    Point along;
};
OverBalls overBalls(const Gear& g, double rc, double dp)
{
    const double second = pi - (std::floor(g.z / 2) == g.z / 2 ? 0 : pi / g.z);
    const Point a{rc, 0}, b{rc * std::cos(second), rc * std::sin(second)};
    const double l = std::hypot(a.x - b.x, a.y - b.y);
    return {l + dp, {(a.x - b.x) / l, (a.y - b.y) / l}};
}

// The teeth's reach along a direction: every tooth's outline sampled (both flanks from the base
// circle up, the tip arc), the greatest projection, refined on the best flank.
double sampledReach(const Gear& g, double ra, Point along)
{
    double reach = 0;
    const TransverseFlank probe{g.db / 2, g.halfAngleAtBase(), 0, 1};
    double top = ra;
    if (probe.halfAngle(ra) < 0) top = root([&](double r) { return probe.halfAngle(r); }, g.db / 2, ra, 90);
    for (int j = 0; j < static_cast<int>(g.z); ++j) {
        const double centre = (2 * j + 1) * pi / g.z;
        for (int side : {-1, 1}) {
            const TransverseFlank f{g.db / 2, g.halfAngleAtBase(), centre, side};
            auto projection = [&](double r) {
                const Point p = f.atRadius(r);
                return p.x * along.x + p.y * along.y;
            };
            const int n = 400;
            int bestK = 0;
            for (int k = 0; k <= n; ++k) {
                const double r = g.db / 2 + (top - g.db / 2) * k / n;
                if (projection(r) > projection(g.db / 2 + (top - g.db / 2) * bestK / n)) bestK = k;
            }
            const double lo = g.db / 2 + (top - g.db / 2) * std::max(0, bestK - 1) / n;
            const double hi = g.db / 2 + (top - g.db / 2) * std::min(n, bestK + 1) / n;
            reach = std::max(reach, projection(argMin([&](double r) { return -projection(r); }, lo, hi)));
        }
        const double half = std::max(0.0, probe.halfAngle(top));
        for (int k = 0; k <= 200; ++k) {
            const double a = centre - half + 2 * half * k / 200;
            reach = std::max(reach, top * (std::cos(a) * along.x + std::sin(a) * along.y));
        }
    }
    return reach;
}

class ExternalConstruction : public testing::TestWithParam<ExternalGear> {};

TEST_P(ExternalConstruction, BallOrPinTouchesTheHelicoidWhereTheChecksSay)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const double dp = row.pinFactor * row.m;
    const Placed ball = placeBall(g, dp);
    const double overPins = overBalls(g, ball.centreRadius, dp).overBalls;

    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text8, overPins}}));
    ASSERT_TRUE(checks.pinCentreDiameter && checks.pinContactDiameter && checks.pinDimensionFromThickness);
    EXPECT_NEAR(*checks.pinCentreDiameter, 2 * ball.centreRadius, 1e-9 * g.d);
    EXPECT_NEAR(*checks.pinContactDiameter, ball.contactDiameter, 1e-6 * g.d);
    // M from the thickness is the dimension over the balls as placed, and the box holding it agrees.
    EXPECT_NEAR(*checks.pinDimensionFromThickness, overPins, 1e-9 * g.d);
    EXPECT_EQ(verdictName(checks.pinDimension), "ok");

    // The ball that touches on d + 2x·mn, found on the construction.
    const double wanted = g.d + 2 * g.x * g.m;
    const double ideal =
        root([&](double pin) { return placeBall(g, pin).contactDiameter - wanted; }, 0.8 * g.m, 3 * g.m, 36);
    ASSERT_TRUE(checks.idealPinDiameter);
    EXPECT_NEAR(*checks.idealPinDiameter, ideal, 1e-6 * g.d);
}

TEST_P(ExternalConstruction, TheTeethReachAlongTheMeasuringLineAsSampled)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const double dp = row.pinFactor * row.m;
    const Placed ball = placeBall(g, dp);
    const OverBalls over = overBalls(g, ball.centreRadius, dp);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text8, over.overBalls}}));
    ASSERT_TRUE(checks.toothReach && checks.pinProtrusion);
    // A helical gear's tips turn across the measuring line somewhere along the face: da/2.
    const double reach = g.beta != 0 ? g.tipDiameter() / 2 : sampledReach(g, g.tipDiameter() / 2, over.along);
    EXPECT_NEAR(*checks.toothReach, reach, 1e-9 * g.d);
    EXPECT_NEAR(*checks.pinProtrusion, over.overBalls / 2 - reach, 1e-9 * g.d);
}

// The span over k teeth as two planes touching the outer flanks' sampled helicoids, pushed out
// along their common normal in the section z = 0.
double constructedSpan(const Gear& g, int k)
{
    const InvoluteHelicoid last = g.flank(2 * pi * (k - 1) / g.z, 1), first = g.flank(0, -1);
    const double middle = pi * (k - 1) / g.z;
    const double nz = last.normal(std::tan(g.at), 0).z;
    const double nxy = std::sqrt(1 - nz * nz);
    const Point3 n{-std::sin(middle) * nxy, std::cos(middle) * nxy, nz};
    const Point3 minusN{-n.x, -n.y, -n.z};
    auto support = [&](const InvoluteHelicoid& h, Point3 dir) {
        return h.at(argMin([&](double u) { return -dot(h.at(u, 0), dir); }, 0, 2.5), 0);
    };
    return dot(support(last, n), n) + dot(support(first, minusN), minusN);
}

// The thickness box shown to 3 decimals may be half a unit from the thickness M and W came from:
// the checks allow what the balls and the anvils, placed on the sampled helicoids of the gear half
// a unit thicker and thinner, move by.
TEST_P(ExternalConstruction, TheShownThicknessAllowsWhatItsRoundingMovesBallsAndAnvilsBy)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const double dp = row.pinFactor * row.m, halfUnit = 0.0005;
    Gear thicker = g, thinner = g;
    thicker.s += halfUnit;
    thinner.s -= halfUnit;
    auto over = [&](const Gear& gear) { return overBalls(gear, placeBall(gear, dp).centreRadius, dp).overBalls; };
    const double m = over(g), w = constructedSpan(g, 3);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text8, m}, {Text11, 3}, {Text12, w}}),
                                                 {}, {MeasuredIn::Results, MeasuredIn::Results, 3});
    ASSERT_TRUE(checks.pinDimensionTolerance && checks.spanLengthTolerance);
    const double own = boxToleranceMm + boxToleranceRelative * m;
    EXPECT_NEAR(*checks.pinDimensionTolerance - own, std::fabs(over(thicker) - over(thinner)) / 2, 1e-9 * g.d);
    EXPECT_NEAR(*checks.spanLengthTolerance - (boxToleranceMm + boxToleranceRelative * w),
                std::fabs(constructedSpan(thicker, 3) - constructedSpan(thinner, 3)) / 2, 1e-9 * g.d);
    // A thickness as typed allows the box tolerance alone.
    const ExternalChecks typed = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text8, m}}));
    ASSERT_TRUE(typed.pinDimensionTolerance);
    EXPECT_NEAR(*typed.pinDimensionTolerance, own, 1e-9 * g.d);
}

TEST_P(ExternalConstruction, SpanAnvilsAreParallelPlanesTouchingTheHelicoids)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const int k = 3;
    // The outer flanks of k teeth: the first tooth's clockwise flank, the last one's counterclockwise.
    const InvoluteHelicoid last = g.flank(2 * pi * (k - 1) / g.z, 1), first = g.flank(0, -1);
    // The anvils' normal: across the span's middle tooth, at the helicoid's own inclination.
    const double middle = pi * (k - 1) / g.z;
    const Point3 sample = last.normal(std::tan(g.at), 0);
    const double nz = sample.z;
    EXPECT_NEAR(std::fabs(nz), std::sin(std::fabs(g.bb)), 1e-12);  // the helicoid's normal at βb
    const double nxy = std::sqrt(1 - nz * nz);
    const Point3 n{-std::sin(middle) * nxy, std::cos(middle) * nxy, nz};
    const Point3 minusN{-n.x, -n.y, -n.z};
    auto support = [&](const InvoluteHelicoid& h, Point3 dir, double t) {
        return h.at(argMin([&](double u) { return -dot(h.at(u, t), dir); }, 0, 2.5), t);
    };
    const double w = dot(support(last, n, 0), n) + dot(support(first, minusN, 0), minusN);
    // Each plane touches along a line: the same support in every section.
    EXPECT_NEAR(dot(support(first, minusN, 0.3 * g.m), minusN), dot(support(first, minusN, 0), minusN), 1e-9 * g.d);
    EXPECT_NEAR(dot(support(last, n, -0.4 * g.m), n), dot(support(last, n, 0), n), 1e-9 * g.d);
    // The span is symmetric about its middle tooth: in the section z = 0 both contacts stand at one diameter.
    EXPECT_NEAR(radiusOf(support(last, n, 0)), radiusOf(support(first, minusN, 0)), 1e-7 * g.d);
    const double contact = 2 * radiusOf(support(last, n, 0));

    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text11, k}, {Text12, w}}));
    ASSERT_TRUE(checks.spanContactDiameter && checks.minFaceWidth && checks.spanLengthFromThickness);
    // W from the thickness is the distance between the planes as placed.
    EXPECT_NEAR(*checks.spanLengthFromThickness, w, 1e-9 * g.d);
    EXPECT_EQ(verdictName(checks.spanLength), "ok");
    EXPECT_NEAR(*checks.spanContactDiameter, contact, 1e-7 * g.d);
    // The common normal between the planes runs W·|n.z| along the axis.
    EXPECT_NEAR(*checks.minFaceWidth, w * std::fabs(n.z), 1e-9 * g.d);
}

TEST_P(ExternalConstruction, ConstantChordJawsArePlanesTangentToTheHelicoid)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    // The tooth's middle on the +y axis at z = 0; the helix through it on the reference cylinder.
    const double r = g.d / 2;
    const Point3 tangent{-r * g.twist / std::hypot(r * g.twist, 1.0), 0, 1 / std::hypot(r * g.twist, 1.0)};
    const Point3 radial{0, 1, 0};
    // In the normal section: radial, and across the tooth towards its counterclockwise... clockwise
    // flank (side −1 of a middle at π/2 lies towards +x).
    const Point3 across{tangent.z, 0, -tangent.x};
    const InvoluteHelicoid flank = g.flank(pi / 2, -1);
    const Point3 jaw{across.x * std::cos(g.alphaN) + radial.x * std::sin(g.alphaN), std::sin(g.alphaN),
                     across.z * std::cos(g.alphaN)};
    // The flank's trace in the normal section: for each roll, the axial position in that plane.
    auto inSection = [&](double u) {
        const double t = root([&](double a) { return dot(flank.at(u, a), tangent); }, -g.d, g.d);
        return flank.at(u, t);
    };
    const double u = argMin([&](double v) { return -dot(inSection(v), jaw); }, 0, 2);
    const Point3 touch = inSection(u);
    // The jaw plane touches the whole helicoid there, not just the section.
    const double support = dot(touch, jaw);
    for (double t : {-0.5 * g.m, 0.0, 0.7 * g.m}) {
        EXPECT_LE(dot(flank.at(argMin([&](double v) { return -dot(flank.at(v, t), jaw); }, 0, 2.5), t), jaw),
                  support + 1e-9 * g.d);
    }
    // The jaws' separation at their height below the tip, in the normal section (a, b along across, radial).
    const double ha = (g.tipDiameter() - g.d) / 2;
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.constantChord && checks.constantChordHeight && checks.constantChordContactDiameter);
    const double b = g.tipDiameter() / 2 - *checks.constantChordHeight;
    const double a = (support - b * std::sin(g.alphaN)) / std::cos(g.alphaN);
    EXPECT_NEAR(*checks.constantChord, 2 * a, 1e-8 * g.d);
    EXPECT_NEAR(*checks.constantChordHeight, ha - g.s / 2 * std::sin(g.alphaN) * std::cos(g.alphaN), 1e-12 * g.d);
    EXPECT_NEAR(*checks.constantChordContactDiameter, 2 * radiusOf(touch), 1e-7 * g.d);
}

TEST_P(ExternalConstruction, TheRackStopsCuttingTheInvoluteOnTheRootFormCircle)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const double hFfP = 1.25 - 0.38 * (1 - std::sin(g.alphaN));
    // The transverse rack: its space centred on the tooth's middle (+y), its flank through the
    // pitch line y = r at st/2 inclined at αt, its straight flank's end (h*FfP − x)·mn below it.
    const double r = g.d / 2, st = g.s / std::cos(g.beta);
    const double yEnd = r - (hFfP - g.x) * g.m;
    const double xEnd = st / 2 + (r - yEnd) * std::tan(g.at);
    const TransverseFlank flank{g.db / 2, g.halfAngleAtBase(), pi / 2, -1};
    // Rolling: the gear turns by φ, the rack moves by −r·φ; the end point seen from the gear.
    auto end = [&](double phi) {
        const double px = xEnd - r * phi, py = yEnd;
        return Point{px * std::cos(phi) + py * std::sin(phi), -px * std::sin(phi) + py * std::cos(phi)};
    };
    // How far the end point stands from the flank, as an angle at its radius (≥ 0: in the space).
    auto clearance = [&](double phi) {
        const Point p = end(phi);
        const double rho = std::hypot(p.x, p.y);
        if (rho < g.db / 2) return 1.0;
        return std::atan2(p.x, p.y) - flank.halfAngle(rho);
    };
    // Sampled over the roll, then refined about the closest sample.
    const int n = 20000;
    double phi = 0;
    for (int i = 0; i <= n; ++i) {
        const double a = -0.5 + 1.5 * i / n;
        if (clearance(a) < clearance(phi)) phi = a;
    }
    phi = argMin(clearance, phi - 1.5 / n, phi + 1.5 / n);
    const Point p = end(phi);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.rootFormDiameter);
    if (checks.undercut == Verdict::Ok) {
        EXPECT_NEAR(clearance(phi), 0, 1e-9);
        EXPECT_NEAR(*checks.rootFormDiameter, 2 * std::hypot(p.x, p.y), 1e-6 * g.d);
    } else {
        EXPECT_LT(clearance(phi), -1e-9);  // the end point has cut into the involute
        // Then the rounding's trochoid decides, above the base circle (UndercutConstruction).
        EXPECT_TRUE(checks.rootFormFromUndercut);
        EXPECT_GT(*checks.rootFormDiameter, g.db);
    }
}

TEST_P(ExternalConstruction, ChordsAreMeasuredOnTheSampledFlanksAtNoHelix)
{
    ExternalGear row = GetParam();
    row.beta = 0;  // the virtual spur gear's chord is a convention for β ≠ 0
    const Gear g(row);
    const TransverseFlank left{g.db / 2, g.halfAngleAtBase(), pi / 2, 1},
        right{g.db / 2, g.halfAngleAtBase(), pi / 2, -1};
    auto onReference = [&](const TransverseFlank& f) {
        const double u = root([&](double v) { return std::hypot(f.atRoll(v).x, f.atRoll(v).y) - g.d / 2; }, 0, 2, 90);
        return f.atRoll(u);
    };
    const Point a = onReference(left), b = onReference(right);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.chordalThickness && checks.chordalHeight);
    EXPECT_NEAR(*checks.chordalThickness, std::hypot(a.x - b.x, a.y - b.y), 1e-9 * g.d);
    EXPECT_NEAR(*checks.chordalHeight, g.tipDiameter() / 2 - (a.y + b.y) / 2, 1e-9 * g.d);
}

// The chord a caliper measures in the normal plane through the tooth's middle: the two helicoids
// cut by that plane, their points on the reference cylinder, the chord between them and its height
// below the tip; and for s plus each deviation, so the deviations keep their signs. The constant
// chord's deviations likewise, from the jaws' planes touching the thinner tooth's helicoids.
TEST_P(ExternalConstruction, ChordsAreMeasuredInTheNormalPlaneThroughTheToothsMiddle)
{
    const ExternalGear& row = GetParam();
    const double r = Gear(row).d / 2;
    auto measured = [&](double thickness) {
        Gear g(row);
        g.s = thickness;
        const double w = std::hypot(r * g.twist, 1.0);
        const Point3 tangent{-r * g.twist / w, 0, 1 / w}, across{1 / w, 0, r * g.twist / w};
        struct Measured {
            double chord, height, constantChord;
        } out{};
        double acrossSum = 0, heightSum = 0;
        for (int side : {-1, 1}) {
            const InvoluteHelicoid flank = g.flank(pi / 2, side);
            auto inSection = [&](double u) {
                const double a = root(
                    [&](double z) {
                        return dot(minus(flank.at(u, z), {0, r, 0}), tangent);
                    },
                    -g.d, g.d);
                return flank.at(u, a);
            };
            const double u = root(
                [&](double v) {
                    return norm(minus(inSection(v), {0, 0, inSection(v).z})) - r;
                },
                0, 2, 90);
            const Point3 p = inSection(u);
            acrossSum += std::fabs(dot(p, across));
            heightSum += p.y;
        }
        out.chord = acrossSum;
        out.height = g.tipDiameter() / 2 - heightSum / 2;
        // The jaw plane at αn to the section's radial line touches the flank's trace in the section
        // where it reaches farthest along the jaw's normal: the constant chord is twice that point's
        // distance across the middle.
        const InvoluteHelicoid flank = g.flank(pi / 2, -1);
        const Point3 jaw{across.x * std::cos(g.alphaN), std::sin(g.alphaN), across.z * std::cos(g.alphaN)};
        auto inSection = [&](double u) {
            const double a = root([&](double z) { return dot(minus(flank.at(u, z), {0, r, 0}), tangent); }, -g.d, g.d);
            return flank.at(u, a);
        };
        const Point3 touch = inSection(argMin([&](double v) { return -dot(inSection(v), jaw); }, 0, 2));
        out.constantChord = 2 * std::fabs(dot(touch, across));
        return out;
    };
    const Gear g(row);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text5, -0.05}, {Text6, -0.12}}));
    ASSERT_TRUE(checks.chordalThickness && checks.chordalHeight && checks.chordalThicknessUpperDeviation &&
                checks.chordalThicknessLowerDeviation && checks.constantChordUpperDeviation &&
                checks.constantChordLowerDeviation);
    const auto nominal = measured(g.s), upper = measured(g.s - 0.05), lower = measured(g.s - 0.12);
    EXPECT_NEAR(*checks.chordalThickness, nominal.chord, 1e-9 * g.d);
    EXPECT_NEAR(*checks.chordalHeight, nominal.height, 1e-9 * g.d);
    EXPECT_NEAR(*checks.chordalThicknessUpperDeviation, upper.chord - nominal.chord, 1e-9 * g.d);
    EXPECT_NEAR(*checks.chordalThicknessLowerDeviation, lower.chord - nominal.chord, 1e-9 * g.d);
    EXPECT_LT(*checks.chordalThicknessLowerDeviation, *checks.chordalThicknessUpperDeviation);
    EXPECT_LT(*checks.chordalThicknessUpperDeviation, 0);
    EXPECT_NEAR(*checks.constantChordUpperDeviation, upper.constantChord - nominal.constantChord, 1e-7 * g.d);
    EXPECT_NEAR(*checks.constantChordLowerDeviation, lower.constantChord - nominal.constantChord, 1e-7 * g.d);
    EXPECT_LT(*checks.constantChordUpperDeviation, 0);
}

// The normal tooth thickness on the tip: the tip cylinder unrolled, the two flanks' helicoids cut it
// in two parallel lines, and their distance apart is the thickness, measured across the lines.
TEST_P(ExternalConstruction, TipThicknessIsMeasuredOnTheUnrolledTipCylinder)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    const double ra = g.tipDiameter() / 2;
    const InvoluteHelicoid left = g.flank(0, 1), right = g.flank(0, -1);
    // The roll at which a helicoid reaches the tip radius, and the point there at axial position z.
    const double u = std::sqrt(ra * ra / (g.db * g.db / 4) - 1);
    auto onTip = [&](const InvoluteHelicoid& h, double z) {
        const Point3 p = h.at(u, z);
        return Point{ra * std::atan2(p.y, p.x), p.z};  // unrolled: arc length, axial position
    };
    const Point a0 = onTip(left, 0), a1 = onTip(left, g.m), b0 = onTip(right, 0);
    // The distance of b0 from the line through a0 and a1.
    const double lx = a1.x - a0.x, ly = a1.y - a0.y;
    const double across = std::fabs((b0.x - a0.x) * ly - (b0.y - a0.y) * lx) / std::hypot(lx, ly);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.tipThickness);
    EXPECT_NEAR(*checks.tipThickness, across, 1e-9 * g.d);
}

TEST_P(ExternalConstruction, PinRangeEndsWhereTheConstructionStopsBeingMeasurable)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.pinRangeMin && checks.pinRangeMax && checks.bandFrom && checks.bandTo);
    auto measurable = [&](double dp) {
        const Placed ball = placeBall(g, dp);
        const OverBalls over = overBalls(g, ball.centreRadius, dp);
        const double reach = g.beta != 0 ? g.tipDiameter() / 2 : sampledReach(g, g.tipDiameter() / 2, over.along);
        return ball.contactDiameter > *checks.bandFrom && ball.contactDiameter < *checks.bandTo &&
               over.overBalls / 2 > reach;
    };
    EXPECT_FALSE(measurable(*checks.pinRangeMin * (1 - 1e-4)));
    EXPECT_TRUE(measurable(*checks.pinRangeMin * (1 + 1e-4)));
    EXPECT_TRUE(measurable(*checks.pinRangeMax * (1 - 1e-4)));
    EXPECT_FALSE(measurable(*checks.pinRangeMax * (1 + 1e-4)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, ExternalConstruction,
    testing::Values(ExternalGear{"SpurEven", 20, 2, 20, 0, 0, 1.728},
                    ExternalGear{"SpurOddShifted", 21, 3, 20, 0, 0.3, 1.68},
                    ExternalGear{"SpurOddNine", 9, 2, 20, 0, 0, 1.625},
                    ExternalGear{"HelicalEven", 30, 3, 20, 15, 0.4379, 1.728},
                    ExternalGear{"HelicalOddNegativeShift", 27, 2.5, 17.5, 22, -0.2, 1.8},
                    ExternalGear{"SteepHelix", 24, 2, 20, 40, 0.1, 1.7},
                    ExternalGear{"SmallPinion", 9, 4, 25, 0, 0.5, 1.6},
                    ExternalGear{"UndercutPinion", 10, 2, 20, 0, 0, 1.728}),
    [](const testing::TestParamInfo<ExternalGear>& row) { return std::string(row.param.name); });
// clang-format on

// An undercut gear: the rack rolled over the blank at sampled positions (tests/rolled_rack.h); the
// tooth is what it never covers, and its outline leaves the involute at the highest point of the
// involute that some position of the rack covers.
struct UndercutRow {
    const char* name;
    double z, m, alpha, beta, x;
    TypedInputs typed;
    double dedendum, tipRadius;
};

class UndercutConstruction : public testing::TestWithParam<UndercutRow> {};

// The diameter up to which the rack, rolled over the blank, cuts the involute of the gear's flank
// (0 when it cuts none, NaN when its two tip roundings do not fit on its tooth).
double rolledRackCutsUpTo(const Gear& g, double dedendum, double tipRadius)
{
    const double mn = g.m;
    const construction::RolledRack rack{g.z, mn, g.alphaN, g.beta, g.x, dedendum, tipRadius};
    if (!(rack.cornerAcross() >= 0)) return std::numeric_limits<double>::quiet_NaN();
    auto covered = [&](Point p) { return rack.deepest(p); };
    // The flank on the +x side of the space at π/2, for the thickness the rack cuts.
    const TransverseFlank flank{g.db / 2, g.halfAngleAtBase(), pi / 2 - pi / g.z, 1};
    auto cutAt = [&](double radius) { return covered(flank.atRadius(radius)) > 1e-12 * mn; };
    const double rb = g.db / 2, ra = g.tipDiameter() / 2;
    double lo = rb, hi = rb;
    // Radii closer together near the base circle, where a slightly undercut gear is cut.
    auto scanned = [&](int k) { return rb + (ra - rb) * (k / 1000.0) * (k / 1000.0); };
    for (int k = 1; k <= 1000; ++k) {
        if (cutAt(scanned(k))) lo = scanned(k), hi = scanned(k + 1);
    }
    if (lo == rb) return 0;  // it cuts no involute
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (cutAt(mid) ? lo : hi) = mid;
    }
    return lo + hi;
}

TEST_P(UndercutConstruction, TheInvoluteStartsWhereTheRolledRackStopsCuttingIt)
{
    const UndercutRow& row = GetParam();
    const Gear g({row.name, row.z, row.m, row.alpha, row.beta, row.x, 0});
    const double cut = rolledRackCutsUpTo(g, row.dedendum, row.tipRadius);
    ASSERT_GT(cut, g.db) << "the rack cuts no involute";
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, value] : {std::pair{齿数, g.z}, std::pair{模数, g.m}, std::pair{压力角, row.alpha},
                              std::pair{螺旋角, row.beta}, std::pair{Text3, g.x}, std::pair{Text4, g.s}})
        sheet.setText(box, exact(value));
    const ExternalChecks checks = externalChecks(sheet, row.typed);
    EXPECT_EQ(verdictName(checks.undercut), "undercut");
    ASSERT_TRUE(checks.rootFormDiameter && checks.bandFrom);
    EXPECT_TRUE(checks.rootFormFromUndercut);
    EXPECT_NEAR(*checks.rootFormDiameter, cut, 1e-9 * g.d);
    EXPECT_EQ(*checks.bandFrom, *checks.rootFormDiameter);
    EXPECT_GT(*checks.rootFormDiameter, g.db);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, UndercutConstruction,
    testing::Values(UndercutRow{"EightTeeth", 8, 1, 20, 0, 0, {}, 1.25, 0.38},
                    UndercutRow{"TwelveTeeth", 12, 1, 20, 0, 0, {}, 1.25, 0.38},
                    UndercutRow{"TenTeethModuleTwo", 10, 2, 20, 0, 0, {}, 1.25, 0.38},
                    UndercutRow{"NegativeShift", 17, 2, 20, 0, -0.4, {}, 1.25, 0.38},
                    UndercutRow{"Helical", 8, 1, 20, 20, 0, {}, 1.25, 0.38},
                    UndercutRow{"SteepHelixOdd", 9, 2.5, 17.5, 35, -0.1, {}, 1.25, 0.38},
                    UndercutRow{"TypedTool", 9, 2, 20, 0, 0, {"", "", "1.4", "0.25"}, 1.4, 0.25},
                    UndercutRow{"SharpCorneredTool", 8, 1, 20, 0, 0, {"", "", "1.25", "0"}, 1.25, 0}),
    [](const testing::TestParamInfo<UndercutRow>& row) { return std::string(row.param.name); });
// clang-format on

// At the form circle the trochoid of the rack's tip rounding meets the flank: the involute's point
// there lies on the trochoid, sampled densely along the rounding. Gears so undercut that the
// trochoid winds round past the far side of the gear among them: its polar angle seen from the
// gear jumps by 2π there, which is no crossing.
TEST(UndercutFormCircle, LiesOnTheTrochoidOfTheRacksTipRounding)
{
    struct Row {
        double z, m, alpha, beta, x, dedendum, tipRadius;
    };
    for (const Row row :
         {Row{8, 1, 20, 0, 0, 1.25, 0.38}, Row{9, 2.5, 17.5, 35, -0.1, 1.25, 0.38},
          Row{6, 1.346, 10.184, 0, -0.865064, 1.47862, 0.0617216},
          Row{4, 1.28879, 15.0839, 9.56009, -0.890634, 1.53595, 0.35454}, Row{25, 1.5, 1, 0, -0.2, 1.25, 0.38}}) {
        SCOPED_TRACE(testing::Message() << "z " << row.z << " αn " << row.alpha << " x " << row.x);
        const Gear g({"", row.z, row.m, row.alpha, row.beta, row.x, 0});
        const geometry::CylinderGear gear = geometry::cylinderGear(row.z, row.m, radians(row.alpha), radians(row.beta));
        const double form = geometry::undercutFormDiameter(gear, row.x, row.dedendum, row.tipRadius);
        ASSERT_TRUE(std::isfinite(form));
        const Point onFlank = TransverseFlank{g.db / 2, g.halfAngleAtBase(), pi / 2 - pi / g.z, 1}.atRadius(form / 2);
        auto distance = [&](double omega) {
            const Point p = geometry::rackRoundingCut(gear, row.x, row.dedendum, row.tipRadius, omega);
            return std::hypot(p.x - onFlank.x, p.y - onFlank.y);
        };
        const int n = 20000;
        const double from = -pi / 2, to = -gear.transversePressureAngle, step = (to - from) / n;
        double nearest = std::numeric_limits<double>::infinity();
        for (int i = 0; i <= n; ++i) {
            const double omega = from + step * i;
            if (distance(omega) < 1e-3 * g.d)
                nearest = std::min(nearest, distance(argMin(distance, omega - step, omega + step, 100)));
        }
        EXPECT_LT(nearest, 1e-9 * g.d);
    }
}

// The least shift the rack does not undercut, h*FfP − z·sin²αt / (2 cos β): a little below it the
// rolled rack cuts into the involute, a little above it does not; helical gears (the terms of β).
struct LimitRow {
    const char* name;
    double z, m, alpha, beta;
};

class UndercutLimit : public testing::TestWithParam<LimitRow> {};

TEST_P(UndercutLimit, IsWhereTheRolledRackStartsCuttingTheInvolute)
{
    const LimitRow& row = GetParam();
    auto checksAt = [&](double x) {
        BoxModel<Form2Box> sheet;
        using enum Form2Box;
        for (auto [box, value] : {std::pair{齿数, row.z}, std::pair{模数, row.m}, std::pair{压力角, row.alpha},
                                  std::pair{螺旋角, row.beta}, std::pair{Text3, x}})
            sheet.setText(box, exact(value));
        return externalChecks(sheet);
    };
    const Length limit = checksAt(0).undercutLimitX;
    ASSERT_TRUE(limit);
    for (double dx : {-0.05, 0.05}) {
        const Gear g({row.name, row.z, row.m, row.alpha, row.beta, *limit + dx, 0});
        const double cut =
            rolledRackCutsUpTo(g, geometry::standardBasicRack.dedendum, geometry::standardBasicRack.tipRadius);
        EXPECT_EQ(cut > g.db, dx < 0) << "x " << *limit + dx << ": cut up to " << cut;
        EXPECT_EQ(verdictName(checksAt(*limit + dx).undercut), dx < 0 ? "undercut" : "ok");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, UndercutLimit,
    testing::Values(LimitRow{"Spur", 12, 2, 20, 0},
                    LimitRow{"Helical", 14, 2, 20, 30},
                    LimitRow{"SteepHelix", 10, 1.5, 20, 40},
                    LimitRow{"HelicalSmallAngle", 16, 3, 15, 22}),
    [](const testing::TestParamInfo<LimitRow>& row) { return std::string(row.param.name); });
// clang-format on

// A pinion of eight teeth to the published digits: z 8, mn 1, αn 20°, x 0 starts its involute on
// 7.6136 against db 7.5175; and where the rack's two tip roundings do not fit on its tooth (ρ*fP 0.38
// with h*fP 1.25 at αn 25°), an undercut gear's band starts at db and says why.
TEST(UndercutForm, EightTeethAndRoundingsThatDoNotFit)
{
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, text] : {std::pair{齿数, "8"}, std::pair{模数, "1"}, std::pair{压力角, "20"},
                             std::pair{螺旋角, "0"}, std::pair{Text3, "0"}, std::pair{Text4, "1.5708"}})
        sheet.setText(box, text);
    const ExternalChecks eight = externalChecks(sheet);
    ASSERT_TRUE(eight.rootFormDiameter && eight.baseDiameter);
    EXPECT_NEAR(*eight.rootFormDiameter, 7.6136, 0.00005);
    EXPECT_NEAR(*eight.baseDiameter, 7.5175, 0.00005);
    sheet.setText(压力角, "25");
    const ExternalChecks steep = externalChecks(sheet, {"", "", "1.25", "0.38"});
    EXPECT_EQ(verdictName(steep.undercut), "undercut");
    EXPECT_FALSE(steep.toolTipRoundingsFit);
    EXPECT_FALSE(steep.rootFormFromUndercut);
    ASSERT_TRUE(steep.rootFormDiameter && steep.bandFrom);
    EXPECT_EQ(*steep.rootFormDiameter, *steep.baseDiameter);
    EXPECT_EQ(*steep.bandFrom, *steep.baseDiameter);
}

// Few teeth: the nearest tooth stands far from the measuring line (π/2 for two teeth), and its
// flank or its far tip corner may reach farther than its near one; every tooth's outline sampled.
class FewTeethReach : public testing::TestWithParam<ExternalGear> {};

TEST_P(FewTeethReach, IsTheSampledOutlinesGreatestProjection)
{
    const ExternalGear& row = GetParam();
    const Gear g(row);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {}));
    ASSERT_TRUE(checks.toothReach);
    const OverBalls over = overBalls(g, g.d / 2, 0);
    EXPECT_NEAR(*checks.toothReach, sampledReach(g, g.tipDiameter() / 2, over.along), 1e-9 * g.d);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, FewTeethReach,
    testing::Values(ExternalGear{"Two", 2, 2, 20, 0, 0.9, 0},
                    ExternalGear{"TwoThinTeeth", 2, 2, 20, 0, 0.3, 0},
                    ExternalGear{"Three", 3, 2, 20, 0, 0.8, 0},
                    ExternalGear{"ThreeUnshifted", 3, 2, 25, 0, 0, 0},
                    ExternalGear{"Four", 4, 2, 20, 0, 0.6, 0},
                    ExternalGear{"FourPointed", 4, 2, 20, 0, 1.2, 0},
                    ExternalGear{"Five", 5, 2, 20, 0, 0.5, 0},
                    ExternalGear{"FiveNegativeShift", 5, 2, 20, 0, -0.2, 0}),
    [](const testing::TestParamInfo<ExternalGear>& row) { return std::string(row.param.name); });
// clang-format on

// A pin or ball rests on the involutes when, lowered along the space's middle, it comes to touch
// both flanks' helicoids above their ends on the base cylinder; it falls past the base circle when it
// still clears them with its centre on the base circle, or when it first touches an involute at its
// end there. Pins either side of the least one that rests, for a spur and a helical gear.
struct RestRow {
    const char* name;
    ExternalGear gear;
    double pinFactor;  // of the least ball whose centre lies on the base circle
};

class PinsThatCannotRest : public testing::TestWithParam<RestRow> {};

TEST_P(PinsThatCannotRest, AreBelowBaseAsTheLoweredBallShows)
{
    const RestRow& row = GetParam();
    const Gear g(row.gear);
    const double least = g.db * std::cos(g.bb) * -(g.halfAngleAtBase() - pi / g.z);
    ASSERT_GT(least, 0);
    const double dp = row.pinFactor * least;
    const InvoluteHelicoid flank = g.flank(pi / g.z, -1);
    auto gap = [&](double rc) { return nearest(flank, {rc, 0, 0}, dp).distance - dp / 2; };
    bool rests = false;
    if (gap(g.db / 2) < 0) {
        const double rc = root(gap, g.db / 2, 4 * g.d, 60);
        rests = nearest(flank, {rc, 0, 0}, dp).roll > 1e-4;  // not on the involute's end
    }
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row.gear, g, {{Text7, dp}, {Text8, 3 * g.d}}));
    EXPECT_EQ(checks.pinContact == Verdict::BelowBase, !rests) << verdictName(checks.pinContact);
    if (!rests) {
        EXPECT_FALSE(checks.pinCentreDiameter || checks.pinContactDiameter || checks.pinProtrusion ||
                     checks.pinDimensionFromThickness);
        EXPECT_EQ(verdictName(checks.pinProtrudes), "unknown");
        EXPECT_EQ(verdictName(checks.pinDimension), "unknown");
    } else {
        EXPECT_EQ(verdictName(checks.pinDimension), "differs");  // the box holds 3d
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pins, PinsThatCannotRest,
    testing::Values(RestRow{"SpurFallsThrough", {"", 20, 2, 20, 0, 0, 0}, 0.8},
                    RestRow{"SpurJustFallsThrough", {"", 20, 2, 20, 0, 0, 0}, 0.99},
                    RestRow{"SpurRests", {"", 20, 2, 20, 0, 0, 0}, 1.05},
                    RestRow{"SpurRestsWell", {"", 20, 2, 20, 0, 0, 0}, 1.3},
                    RestRow{"HelicalFallsThrough", {"", 30, 2, 20, 15, 0, 0}, 0.8},
                    RestRow{"HelicalRests", {"", 30, 2, 20, 15, 0, 0}, 1.05},
                    RestRow{"OddSpurFallsThrough", {"", 21, 3, 20, 0, 0.3, 0}, 0.95},
                    RestRow{"OddSpurRests", {"", 21, 3, 20, 0, 0.3, 0}, 1.1}),
    [](const testing::TestParamInfo<RestRow>& row) { return std::string(row.param.name); });
// clang-format on

// Over a spread of spur gears and pins from 0.6·m to 4·m, lowered along the space's middle onto the
// sampled involutes: no pin that falls past the base circle is said to touch anywhere, and every
// pin that rests has its contact where the construction finds it.
TEST(PinsThatCannotRest, NoneIsJudgedOverASpreadOfSpurGears)
{
    int fallen = 0, rested = 0;
    for (int i = 0; i < 600; ++i) {
        // A fixed spread: z 8 – 67, x −0.5 – 1, three pressure angles, pins 0.6·m – 4·m.
        const double z = 8 + (i * 7) % 60, x = -0.5 + ((i * 13) % 31) / 20.0;
        const double alpha = (i % 3 == 0) ? 14.5 : (i % 3 == 1) ? 20 : 25;
        const double pinFactor = 0.6 + ((i * 17) % 35) / 10.0;
        const ExternalGear row{"Spread", z, 2, alpha, 0, x, pinFactor};
        const Gear g(row);
        if (!(g.s > 0 && g.s < pi * g.m)) continue;
        const double dp = pinFactor * g.m;
        const TransverseFlank flank{g.db / 2, g.halfAngleAtBase(), pi / g.z, -1};
        struct Near {
            double roll, distance;
        };
        auto nearestTo = [&](double rc) {
            auto at = [&](double u) { return std::hypot(flank.atRoll(u).x - rc, flank.atRoll(u).y); };
            const double u = argMin(at, 0, 3, 90);
            return Near{u, at(u)};
        };
        auto gap = [&](double rc) { return nearestTo(rc).distance - dp / 2; };
        // Lowered from beyond the tips until it first touches (where the flanks meet above the base
        // circle they stop it there), or down to the base circle.
        bool rests = false;
        double contact = 0;
        double above = g.tipDiameter() / 2 + dp, below = above;
        while (below > g.db / 2 && gap(below) > 0) {
            above = below;
            below = std::max(g.db / 2, below - 0.05 * g.m);
        }
        if (gap(below) <= 0) {
            const double rc = root(gap, below, above, 80);
            const Near touch = nearestTo(rc);
            if (std::fabs(touch.roll) < 1e-5) continue;  // on the edge: either way
            rests = touch.roll > 0;
            const Point p = flank.atRoll(touch.roll);
            contact = 2 * std::hypot(p.x, p.y);
        }
        using enum Form2Box;
        const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text8, 3 * g.d}}));
        EXPECT_EQ(checks.pinContact == Verdict::BelowBase, !rests)
            << "z " << z << ", x " << x << ", αn " << alpha << ", dp " << dp;
        if (rests) {
            ++rested;
            ASSERT_TRUE(checks.pinContactDiameter);
            EXPECT_NEAR(*checks.pinContactDiameter, contact, 1e-6 * g.d);
        } else {
            ++fallen;
            EXPECT_NE(verdictName(checks.pinProtrudes), "ok");
        }
    }
    EXPECT_GT(fallen, 30);  // the spread reaches pins that fall through
    EXPECT_GT(rested, 300);
}

// Odd z, helical: the second ball set opposite the first, half a pitch along the axis, sits in a
// space there and touches at the same radius, so the dimension over both is D + dp.
TEST(OffsetBalls, SecondBallOppositeAndOffsetAlongTheAxisTouchesAlike)
{
    const ExternalGear row{"OddHelical", 25, 2, 20, 18, 0.2, 1.75};
    const Gear g(row);
    const double dp = row.pinFactor * row.m;
    const Placed first = placeBall(g, dp);
    using enum Form2Box;
    const ExternalChecks checks = externalChecks(sheetOf(row, g, {{Text7, dp}, {Text5, -0.05}, {Text6, -0.1}}));
    ASSERT_TRUE(checks.offsetBallAxialDistance && checks.offsetBallDimension);
    // At that axial position, the space diametrically opposite: its flanks' helicoid, sampled there.
    const double a = *checks.offsetBallAxialDistance;
    // The teeth that flank it there stood at π and π − 2π/z in the section z = 0.
    const InvoluteHelicoid flank = g.flank(pi, -1);
    const InvoluteHelicoid other = g.flank(pi - 2 * pi / g.z, 1);
    auto gap = [&](const InvoluteHelicoid& h, double rc) { return nearest(h, {-rc, 0, a}, dp).distance - dp / 2; };
    // Neither tooth's middle lies on the ray: the space is centred there, both flanks touch at once.
    const double rc = root([&](double c) { return std::min(gap(flank, c), gap(other, c)); }, g.db / 2, g.d);
    EXPECT_NEAR(gap(flank, rc), gap(other, rc), 1e-7 * g.d);
    EXPECT_NEAR(rc, first.centreRadius, 1e-7 * g.d);
    EXPECT_NEAR(*checks.offsetBallDimension, first.centreRadius + rc + dp, 1e-6 * g.d);
    // The deviations: the same construction for s plus each deviation.
    auto overFor = [&](double thickness) {
        Gear h = g;
        h.s = thickness;
        return 2 * placeBall(h, dp).centreRadius + dp;
    };
    ASSERT_TRUE(checks.offsetBallUpperDeviation && checks.offsetBallLowerDeviation);
    EXPECT_NEAR(*checks.offsetBallUpperDeviation, overFor(g.s - 0.05) - overFor(g.s), 1e-6 * g.d);
    EXPECT_NEAR(*checks.offsetBallLowerDeviation, overFor(g.s - 0.1) - overFor(g.s), 1e-6 * g.d);
}

struct InternalGear {
    const char* name;
    double z, m, alpha, x, pinFactor;
};

// Inside, the space of width e is shaped like an external tooth: it narrows outward, and the pin
// sits in it. On the space centre line (angle 0) the pin touches where it no longer fits further
// out: its centre radius found on the sampled flank, and the dimension between two pins.
struct InternalSpace {
    double d, db;
    TransverseFlank flank;
    double uEnd, rEnd;
    InternalSpace(const InternalGear& g, double e)
        : d(g.z * g.m),
          db(d * std::cos(radians(g.alpha))),
          flank{db / 2, e / d + involute(radians(g.alpha)), 0, 1},
          uEnd(root([&](double u) { return u - std::atan(u) - flank.halfAngleAtBase; }, 0, 3)),
          rEnd(db / 2 * std::sqrt(1 + uEnd * uEnd))
    {
    }
    double distanceTo(Point c) const
    {
        auto at = [&](double t) { return std::hypot(flank.atRoll(t).x - c.x, flank.atRoll(t).y - c.y); };
        return at(argMin(at, 0, uEnd));
    }
    double centreFor(double pin) const
    {
        return root([&](double r) { return pin / 2 - distanceTo({r, 0}); }, db / 2, rEnd);
    }
    double betweenPins(double teeth, double pin) const
    {
        const double rc = centreFor(pin);
        return std::floor(teeth / 2) != teeth / 2 ? 2 * rc * std::cos(pi / (2 * teeth)) - pin : 2 * rc - pin;
    }
};

class InternalConstruction : public testing::TestWithParam<InternalGear> {};

TEST_P(InternalConstruction, PinContactAndIdealPinAreWhereTheFlankIsTouched)
{
    const InternalGear& g = GetParam();
    const double alpha = radians(g.alpha);
    const double d = g.z * g.m, db = d * std::cos(alpha);
    const double e = g.m * (pi / 2 + 2 * g.x * std::tan(alpha));
    const InternalSpace space(g, e);
    const TransverseFlank& flank = space.flank;
    const double dp = g.pinFactor * g.m;
    const double uEnd = space.uEnd;
    auto distanceTo = [&](Point c) { return space.distanceTo(c); };
    auto centreFor = [&](double pin) { return space.centreFor(pin); };
    const double rc = centreFor(dp);
    const double betweenPins = space.betweenPins(g.z, dp);

    BoxModel<Form5Box> sheet;
    using enum Form5Box;
    for (auto [box, value] :
         {std::pair{Text1, g.z}, std::pair{Text2, g.m}, std::pair{Text3, g.alpha}, std::pair{Text8, g.x},
          std::pair{Text9, e}, std::pair{Text12, dp}, std::pair{Text13, betweenPins}}) {
        sheet.setText(box, exact(value));
    }
    const InternalChecks checks = internalChecks(sheet);
    ASSERT_TRUE(checks.pinCentreDiameter && checks.pinContactDiameter && checks.pinDimensionFromThickness);
    EXPECT_NEAR(*checks.pinCentreDiameter, 2 * rc, 1e-9 * d);
    EXPECT_NEAR(*checks.pinDimensionFromThickness, betweenPins, 1e-9 * d);
    EXPECT_EQ(verdictName(checks.pinDimension), "ok");
    // A pin too large to rest: with its centre on the base circle it still does not fit the space.
    const double tooLarge = 2 * distanceTo({db / 2, 0}) * 1.01;
    sheet.setText(Text12, exact(tooLarge));
    EXPECT_EQ(verdictName(internalChecks(sheet).pinContact), "below_base");
    sheet.setText(Text12, exact(2 * distanceTo({db / 2, 0}) * 0.99));
    EXPECT_NE(verdictName(internalChecks(sheet).pinContact), "below_base");
    sheet.setText(Text12, exact(dp));
    auto contactFor = [&](double centre) {
        const Point c{centre, 0};
        const Point p = flank.atRoll(
            argMin([&](double t) { return std::hypot(flank.atRoll(t).x - c.x, flank.atRoll(t).y - c.y); }, 0, uEnd));
        return 2 * std::hypot(p.x, p.y);
    };
    EXPECT_NEAR(*checks.pinContactDiameter, contactFor(rc), 1e-7 * d);

    const double wanted = d + 2 * g.x * g.m;
    const double ideal = root([&](double pin) { return contactFor(centreFor(pin)) - wanted; }, 0.5 * g.m, 3 * g.m);
    ASSERT_TRUE(checks.idealPinDiameter);
    EXPECT_NEAR(*checks.idealPinDiameter, ideal, 1e-7 * d);

    // The pin range: at its ends the construction leaves the band [max(da, db), df] or stops
    // standing out (inner faces inside the tip circle).
    ASSERT_TRUE(checks.pinRangeMin && checks.pinRangeMax && checks.tipDiameter && checks.rootFormDiameter);
    auto measurable = [&](double pin) {
        const double centre = centreFor(pin);
        const double contact = contactFor(centre);
        return contact > std::max(*checks.tipDiameter, db) &&
               contact<*checks.rootFormDiameter&& * checks.tipDiameter> 2 * centre - pin;
    };
    EXPECT_FALSE(measurable(*checks.pinRangeMin * (1 - 1e-4)));
    EXPECT_TRUE(measurable(*checks.pinRangeMin * (1 + 1e-4)));
    EXPECT_TRUE(measurable(*checks.pinRangeMax * (1 - 1e-4)));
    if (*checks.pinRangeMax < 0.999 * db * (flank.halfAngleAtBase)) {
        EXPECT_FALSE(measurable(*checks.pinRangeMax * (1 + 1e-4)));
    }
}

// The space width box shown to 3 decimals: the checks allow what the pins, placed on the sampled
// flanks of the space half a unit wider and narrower, move by (dM/de is 13 for z 38, m 10).
TEST_P(InternalConstruction, TheShownSpaceWidthAllowsWhatItsRoundingMovesThePinsBy)
{
    const InternalGear& g = GetParam();
    const double e = g.m * (pi / 2 + 2 * g.x * std::tan(radians(g.alpha)));
    const double dp = g.pinFactor * g.m, halfUnit = 0.0005;
    const double m = InternalSpace(g, e).betweenPins(g.z, dp);
    BoxModel<Form5Box> sheet;
    using enum Form5Box;
    for (auto [box, value] : {std::pair{Text1, g.z}, std::pair{Text2, g.m}, std::pair{Text3, g.alpha},
                              std::pair{Text8, g.x}, std::pair{Text9, e}, std::pair{Text12, dp}, std::pair{Text13, m}})
        sheet.setText(box, exact(value));
    const InternalChecks checks = internalChecks(sheet, {}, {MeasuredIn::Results, MeasuredIn::Results, 3});
    ASSERT_TRUE(checks.pinDimensionTolerance);
    const double moved = std::fabs(InternalSpace(g, e + halfUnit).betweenPins(g.z, dp) -
                                   InternalSpace(g, e - halfUnit).betweenPins(g.z, dp)) /
                         2;
    EXPECT_NEAR(*checks.pinDimensionTolerance - (boxToleranceMm + boxToleranceRelative * m), moved, 1e-9 * g.z * g.m);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, InternalConstruction,
    testing::Values(InternalGear{"Even", 60, 2, 20, 0.5, 1.728},
                    InternalGear{"Odd", 61, 2, 20, 0, 1.728},
                    InternalGear{"NegativeShift", 48, 3, 25, -0.3, 1.6},
                    InternalGear{"LargeOfTheIssue", 38, 10, 20, 0, 1.728}),
    [](const testing::TestParamInfo<InternalGear>& row) { return std::string(row.param.name); });
// clang-format on

// Verdicts from box texts as a run leaves them (z, m, α, β, x, s, dp, M, k, W), one fact a row.
struct VerdictRow {
    const char* name;
    std::vector<std::pair<Form2Box, std::string>> boxes;
    Verdict ExternalChecks::*verdict;
    Verdict expected;
    TypedInputs typed = {};
    friend void PrintTo(const VerdictRow& row, std::ostream* out) { *out << row.name; }
};

class ExternalVerdicts : public testing::TestWithParam<VerdictRow> {};

TEST_P(ExternalVerdicts, SayWhatTheMeasurementMeets)
{
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : GetParam().boxes) sheet.setText(box, text);
    const ExternalChecks checks = externalChecks(sheet, GetParam().typed);
    EXPECT_EQ(verdictName(checks.*GetParam().verdict), verdictName(GetParam().expected));
}

using enum Form2Box;
#define GEAR20 \
    {齿数, "20"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, { Text4, "3.1416" }

// Boundaries: the tip and root form diameters typed exactly on the contact the checks compute.
BoxModel<Form2Box> gear20(std::vector<std::pair<Form2Box, std::string>> more)
{
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : std::vector<std::pair<Form2Box, std::string>>{GEAR20}) sheet.setText(box, text);
    for (const auto& [box, text] : more) sheet.setText(box, text);
    return sheet;
}
const std::string pinContact20 =
    exact(*externalChecks(gear20({{Text7, "3.456"}, {Text8, "44.78"}})).pinContactDiameter);
const std::string spanContact20 =
    exact(*externalChecks(gear20({{Text11, "3"}, {Text12, "15.321"}})).spanContactDiameter);
// x on the undercut limit of ten teeth, as the checks compute it.
const std::string limit10 = [] {
    BoxModel<Form2Box> sheet;
    for (auto [box, text] : {std::pair{齿数, "10"}, std::pair{模数, "2"}, std::pair{压力角, "20"},
                             std::pair{螺旋角, "0"}, std::pair{Text3, "0"}})
        sheet.setText(box, text);
    return exact(*externalChecks(sheet).undercutLimitX);
}();
#define GEAR10 \
    {齿数, "10"}, {模数, "2"}, {压力角, "20"}, { 螺旋角, "0" }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ExternalVerdicts,
    testing::Values(
        VerdictRow{"DefaultPinTouchesTheFlank", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Ok},
        VerdictRow{"LargePinTouchesAboveTheTip", {GEAR20, {Text7, "8"}, {Text8, "57.545"}}, &ExternalChecks::pinContact, Verdict::TipSide},
        VerdictRow{"SmallPinTouchesBelowATypedFormDiameter", {GEAR20, {Text7, "2.6"}, {Text8, "41.423"}}, &ExternalChecks::pinContact, Verdict::RootSide, {"", "", "", "", "38.5"}},
        VerdictRow{"PinThatRestsJustAboveTheBaseCircleIsRootSide", {GEAR20, {Text7, "2.4"}, {Text8, "40.128"}}, &ExternalChecks::pinContact, Verdict::RootSide},
        VerdictRow{"PinTooSmallToRestIsBelowBase", {GEAR20, {Text7, "2.0"}, {Text8, "44.342"}}, &ExternalChecks::pinContact, Verdict::BelowBase},
        VerdictRow{"PinOfTheFailedRunIsBelowBase", {GEAR20, {Text7, "1.5"}, {Text8, "43.089"}}, &ExternalChecks::pinContact, Verdict::BelowBase},
        VerdictRow{"PinThatFallsThroughDoesNotStandOut", {GEAR20, {Text7, "1.5"}, {Text8, "43.089"}}, &ExternalChecks::pinProtrudes, Verdict::Unknown},
        VerdictRow{"MOfAPinThatFallsThroughIsNotJudged", {GEAR20, {Text7, "1.5"}, {Text8, "43.089"}}, &ExternalChecks::pinDimension, Verdict::Unknown},
        VerdictRow{"HelicalBallTooSmallIsBelowBase", {{齿数, "30"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "15"}, {Text3, "0"}, {Text4, "3.1416"}, {Text7, "2.0"}, {Text8, "9.49284325511789E+17"}}, &ExternalChecks::pinContact, Verdict::BelowBase},
        VerdictRow{"HelicalBallThatFallsThroughIsNotSaidToStandOut", {{齿数, "30"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "15"}, {Text3, "0"}, {Text4, "3.1416"}, {Text7, "2.0"}, {Text8, "9.49284325511789E+17"}}, &ExternalChecks::pinProtrudes, Verdict::Unknown},
        VerdictRow{"PinContactExactlyOnTheTipIsTipSide", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::TipSide, {pinContact20}},
        VerdictRow{"PinContactExactlyOnTheFormCircleIsRootSide", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::RootSide, {"", "", "", "", pinContact20}},
        VerdictRow{"SmallPinDoesNotStandOut", {GEAR20, {Text7, "2.8"}, {Text8, "42.334"}}, &ExternalChecks::pinProtrudes, Verdict::NotBeyondTip},
        VerdictRow{"DefaultPinStandsOut", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinProtrudes, Verdict::Ok},
        VerdictRow{"OddSpurPinsDoNotReachBeyondTheTips", {{齿数, "9"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, {Text4, "3.14159"}, {Text7, "3.25"}, {Text8, "21.7284"}}, &ExternalChecks::pinProtrudes, Verdict::NotBeyondTip},
        VerdictRow{"PinOfNoDiameterIsInvalid", {GEAR20, {Text7, "0"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Invalid},
        VerdictRow{"MBelowThePinDiffers", {GEAR20, {Text7, "3.456"}, {Text8, "3"}}, &ExternalChecks::pinDimension, Verdict::Differs},
        VerdictRow{"MBelowThePinLeavesTheContactToTheThickness", {GEAR20, {Text7, "3.456"}, {Text8, "3"}}, &ExternalChecks::pinContact, Verdict::Ok},
        VerdictRow{"PinDimensionAsTheSheetGivesIt", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinDimension, Verdict::Ok},
        VerdictRow{"PinDimensionWithinItsTolerance", {GEAR20, {Text7, "3.456"}, {Text8, "44.781"}}, &ExternalChecks::pinDimension, Verdict::Ok},
        VerdictRow{"PinDimensionJustBeyondItsTolerance", {GEAR20, {Text7, "3.456"}, {Text8, "44.7812"}}, &ExternalChecks::pinDimension, Verdict::Differs},
        VerdictRow{"MLeftFromAnotherPinDiffers", {GEAR20, {Text7, "3.0"}, {Text8, "44.78"}}, &ExternalChecks::pinDimension, Verdict::Differs},
        VerdictRow{"EmptyMBoxIsUnknown", {GEAR20, {Text7, "3.456"}}, &ExternalChecks::pinDimension, Verdict::Unknown},
        VerdictRow{"EmptyMBoxLeavesTheContactToTheThickness", {GEAR20, {Text7, "3.456"}}, &ExternalChecks::pinContact, Verdict::Ok},
        VerdictRow{"PinWithoutAThicknessIsUnknown", {{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Unknown},
        VerdictRow{"ProgramsSpanTouchesTheFlanks", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Ok},
        VerdictRow{"SpanOverTooManyTeeth", {GEAR20, {Text11, "8"}, {Text12, "44.842"}}, &ExternalChecks::spanContact, Verdict::TipSide},
        VerdictRow{"TypedFormDiameterDecides", {GEAR20, {Text11, "1"}, {Text12, "3.512"}}, &ExternalChecks::spanContact, Verdict::RootSide, {"", "", "", "", "38"}},
        VerdictRow{"TypedTipDiameterDecides", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::TipSide, {"40.5"}},
        VerdictRow{"SpanContactExactlyOnTheTipIsTipSide", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::TipSide, {spanContact20}},
        VerdictRow{"SpanContactExactlyOnTheFormCircleIsRootSide", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::RootSide, {"", "", "", "", spanContact20}},
        VerdictRow{"SpanOfNoTeethIsInvalid", {GEAR20, {Text11, "0"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Invalid},
        VerdictRow{"SpanOverAllTeethIsInvalid", {GEAR20, {Text11, "20"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Invalid},
        VerdictRow{"SpanOverPartOfATeethIsInvalid", {GEAR20, {Text11, "2.5"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Invalid},
        VerdictRow{"NegativeSpanLengthDiffers", {GEAR20, {Text11, "3"}, {Text12, "-15.321"}}, &ExternalChecks::spanLength, Verdict::Differs},
        VerdictRow{"SpanWithoutTeethSpannedIsUnknown", {GEAR20, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Unknown},
        VerdictRow{"SpanFromTheThicknessNeedsNoWBox", {GEAR20, {Text11, "3"}}, &ExternalChecks::spanContact, Verdict::Ok},
        VerdictRow{"EmptyWBoxIsUnknown", {GEAR20, {Text11, "3"}}, &ExternalChecks::spanLength, Verdict::Unknown},
        VerdictRow{"SpanAsTheSheetGivesIt", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanLength, Verdict::Ok},
        VerdictRow{"WLeftFromAnotherSpanDiffers", {GEAR20, {Text11, "4"}, {Text12, "15.321"}}, &ExternalChecks::spanLength, Verdict::Differs},
        VerdictRow{"WLeftFromAnotherSpanLeavesTheContactToTheThickness", {GEAR20, {Text11, "8"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::TipSide},
        VerdictRow{"TwentyTeethAreNotUndercut", {GEAR20}, &ExternalChecks::undercut, Verdict::Ok},
        VerdictRow{"TenTeethUnshiftedAreUndercut", {GEAR10, {Text3, "0"}}, &ExternalChecks::undercut, Verdict::Undercut},
        VerdictRow{"ShiftExactlyOnTheLimitIsNotUndercut", {GEAR10, {Text3, limit10}}, &ExternalChecks::undercut, Verdict::Ok},
        VerdictRow{"LargeShiftOnFewTeethIsPointed", {GEAR10, {Text3, "1.2"}, {Text4, "4.889"}}, &ExternalChecks::tip, Verdict::Pointed},
        VerdictRow{"ShiftedPinionIsThinAtTheTip", {{齿数, "12"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0.75"}, {Text4, "4.233"}}, &ExternalChecks::tip, Verdict::Thin},
        VerdictRow{"EmptyPinBoxIsUnknown", {GEAR20, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Unknown},
        VerdictRow{"LettersAreUnknown", {GEAR20, {Text7, "abc"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Unknown}),
    [](const testing::TestParamInfo<VerdictRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef GEAR20
#undef GEAR10

// Published values, to their last printed digit.
struct PublishedRow {
    const char* name;
    std::vector<std::pair<Form2Box, const char*>> boxes;
    Length ExternalChecks::*value;
    double expected, unit;  // the last printed digit
    TypedInputs typed = {};
    friend void PrintTo(const PublishedRow& row, std::ostream* out) { *out << row.name; }
};

class Published : public testing::TestWithParam<PublishedRow> {};

TEST_P(Published, AgreeToTheLastDigit)
{
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : GetParam().boxes) sheet.setText(box, text);
    const ExternalChecks checks = externalChecks(sheet, GetParam().typed);
    const Length& v = checks.*GetParam().value;
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, GetParam().expected, GetParam().unit / 2);
}

// z 20, m 1 with a 1.7 pin and a span over two teeth; z 20, m 2 over three; z 12, m 2, x 0.3.
#define Z20M1 \
    {齿数, "20"}, {模数, "1"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, { Text4, "1.5707963267948966" }
#define Z12 \
    {齿数, "12"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0.3"}, { Text4, "3.5782" }
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, Published,
    testing::Values(
        PublishedRow{"PinContact", {Z20M1, {Text7, "1.7"}, {Text8, "22.29409294937739"}}, &ExternalChecks::pinContactDiameter, 19.9594, 1e-4},
        PublishedRow{"SpanContact", {Z20M1, {Text11, "2"}, {Text12, "4.7083079419"}}, &ExternalChecks::spanContactDiameter, 19.3746, 1e-4},
        PublishedRow{"TipThickness", {Z20M1}, &ExternalChecks::tipThickness, 0.6949, 1e-4},
        PublishedRow{"SpanContactModuleTwo", {{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, {Text4, "3.141592653589793"}, {Text11, "3"}, {Text12, "15.320878752"}}, &ExternalChecks::spanContactDiameter, 40.59, 1e-2},
        PublishedRow{"SpanLengthModuleTwo", {{齿数, "20"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}, {Text4, "3.141592653589793"}, {Text11, "3"}}, &ExternalChecks::spanLengthFromThickness, 15.3209, 1e-4},
        PublishedRow{"UndercutLimitTipRadiusQuarter", {{齿数, "20"}, {模数, "1"}, {压力角, "20"}, {螺旋角, "0"}}, &ExternalChecks::undercutLimitX, -0.0843, 1e-4, {"", "", "1.25", "0.25"}},
        PublishedRow{"UndercutLimitThirtyTeeth", {{齿数, "30"}, {模数, "1"}, {压力角, "20"}, {螺旋角, "0"}}, &ExternalChecks::undercutLimitX, -0.6363, 1e-4, {"", "", "1.25", "0.20"}},
        PublishedRow{"UndercutLimitTwelveTeeth", {Z12}, &ExternalChecks::undercutLimitX, 0.298, 1e-3},
        PublishedRow{"TipThicknessTwelveTeeth", {Z12}, &ExternalChecks::tipThickness, 0.871, 1e-3}),
    [](const testing::TestParamInfo<PublishedRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef Z20M1
#undef Z12

// Inside: a tip circle inside the base circle, and the tip and form circles as the band's ends.
TEST(InternalVerdicts, TipBelowTheBaseCircleAndTheBandsEnds)
{
    BoxModel<Form5Box> sheet;
    using enum Form5Box;
    for (auto [box, text] :
         {std::pair{Text1, "20"}, std::pair{Text2, "2"}, std::pair{Text3, "20"}, std::pair{Text8, "0"},
          std::pair{Text9, "3.1416"}, std::pair{Text12, "3.456"}, std::pair{Text13, "34.9"}}) {
        sheet.setText(box, text);
    }
    EXPECT_EQ(verdictName(internalChecks(sheet).tip), "below_base");  // da 36 < db 37.59
    EXPECT_EQ(verdictName(internalChecks(sheet, {"38"}).tip), "ok");
    const InternalChecks plain = internalChecks(sheet, {"38"});
    ASSERT_TRUE(plain.pinContactDiameter);
    const std::string contact = exact(*plain.pinContactDiameter);
    EXPECT_EQ(verdictName(internalChecks(sheet, {contact}).pinContact), "tip_side");
    EXPECT_EQ(verdictName(internalChecks(sheet, {"38", "", "", "", contact}).pinContact), "root_side");
    sheet.setText(Text13, "0");
    EXPECT_EQ(verdictName(internalChecks(sheet, {"38"}).pinDimension), "differs");
    sheet.setText(Text12, "0");
    EXPECT_EQ(verdictName(internalChecks(sheet, {"38"}).pinContact), "invalid");
}

// The sheet's own runs, as a user meets them: the checks vouch for the pin and span from the
// thickness, whatever a failed run, an earlier pin or span, or a typed number left in M and W.
TEST(ChecksAfterRuns, JudgeThePinAndSpanChosenNotTheBoxesLeftBehind)
{
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, text] : {std::pair{齿数, "20"}, std::pair{模数, "2"}, std::pair{压力角, "20"},
                             std::pair{螺旋角, "0"}, std::pair{变项A, "0"}})
        sheet.setText(box, text);
    ASSERT_FALSE(external::knownProfileShift(sheet));
    ExternalChecks c = externalChecks(sheet);
    EXPECT_EQ(verdictName(c.pinDimension), "ok");
    EXPECT_EQ(verdictName(c.spanLength), "ok");

    // Pin 1.5 and √: the run fails, M stays 43.089; the pin falls past the base circle.
    sheet.setText(Text7, "1.5");
    EXPECT_TRUE(external::pinRecheck(sheet));
    EXPECT_EQ(sheet.text(Text8), "43.089");
    c = externalChecks(sheet);
    EXPECT_EQ(verdictName(c.pinContact), "below_base");
    EXPECT_EQ(verdictName(c.pinProtrudes), "unknown");
    EXPECT_EQ(verdictName(c.pinDimension), "unknown");
    EXPECT_FALSE(c.pinContactDiameter || c.pinDimensionFromThickness);

    // Another pin typed but not calculated: M is the earlier pin's.
    sheet.setText(Text7, "3.0");
    c = externalChecks(sheet);
    EXPECT_EQ(verdictName(c.pinContact), "ok");
    EXPECT_EQ(verdictName(c.pinDimension), "differs");
    ASSERT_FALSE(external::pinRecheck(sheet));
    EXPECT_EQ(verdictName(externalChecks(sheet).pinDimension), "ok");

    // Another span typed but not calculated: W is the span over three teeth.
    sheet.setText(Text11, "4");
    EXPECT_EQ(verdictName(externalChecks(sheet).spanLength), "differs");
    ASSERT_FALSE(external::spanRecheck(sheet));
    EXPECT_EQ(verdictName(externalChecks(sheet).spanLength), "ok");

    // x −1 with k 3 kept: the run fails at its span step; W and M are judged from the new thickness.
    sheet.setText(Text11, "3");
    ASSERT_FALSE(external::spanRecheck(sheet));
    sheet.setText(变项A, "-1");
    EXPECT_TRUE(external::knownProfileShift(sheet));
    EXPECT_EQ(sheet.text(Text11), "3");
    c = externalChecks(sheet);
    ASSERT_TRUE(c.spanLengthFromThickness && c.gear.baseTangent);
    EXPECT_EQ(verdictName(c.spanLength), "ok");          // 13.953, as k 3 gives for the thinner tooth
    EXPECT_EQ(verdictName(c.spanContact), "tip_side");   // over three teeth it touches past the tip
    EXPECT_EQ(verdictName(c.pinContact), "below_base");  // 3.456 falls into the wide space
    EXPECT_EQ(verdictName(c.pinDimension), "unknown");
}

// A typed tip, root or root form diameter of 0 or below is not a diameter: as if not typed.
struct TypedRow {
    const char* name;
    TypedInputs typed;
    bool tipAssumed, rootAssumed, formAssumed;
    friend void PrintTo(const TypedRow& row, std::ostream* out) { *out << row.name; }
};

class TypedNotPositive : public testing::TestWithParam<TypedRow> {};

TEST_P(TypedNotPositive, CountsAsNotTyped)
{
    const TypedRow& row = GetParam();
    BoxModel<Form2Box> sheet;
    for (auto [box, text] :
         {std::pair{Form2Box::齿数, "20"}, std::pair{Form2Box::模数, "2"}, std::pair{Form2Box::压力角, "20"},
          std::pair{Form2Box::螺旋角, "0"}, std::pair{Form2Box::Text3, "0.2"}, std::pair{Form2Box::Text4, "3.433"}})
        sheet.setText(box, text);
    BoxModel<Form5Box> ring;
    for (auto [box, text] :
         {std::pair{Form5Box::Text1, "60"}, std::pair{Form5Box::Text2, "2"}, std::pair{Form5Box::Text3, "20"},
          std::pair{Form5Box::Text8, "0.2"}, std::pair{Form5Box::Text9, "3.433"}})
        ring.setText(box, text);
    const ExternalChecks outside = externalChecks(sheet, row.typed), plainOutside = externalChecks(sheet);
    const InternalChecks inside = internalChecks(ring, row.typed), plainInside = internalChecks(ring);
    EXPECT_EQ(outside.tipAssumed, row.tipAssumed);
    EXPECT_EQ(outside.rootAssumed, row.rootAssumed);
    EXPECT_EQ(outside.rootFormAssumed, row.formAssumed);
    EXPECT_EQ(inside.tipAssumed, row.tipAssumed);
    EXPECT_EQ(inside.rootAssumed, row.rootAssumed);
    EXPECT_EQ(inside.rootFormAssumed, row.formAssumed);
    if (row.tipAssumed) {
        EXPECT_EQ(outside.tipDiameter, plainOutside.tipDiameter);
        EXPECT_EQ(inside.tipDiameter, plainInside.tipDiameter);
    }
    if (row.rootAssumed) {
        EXPECT_EQ(outside.rootDiameter, plainOutside.rootDiameter);
        EXPECT_EQ(inside.rootDiameter, plainInside.rootDiameter);
    }
    if (row.formAssumed) {
        EXPECT_EQ(outside.rootFormDiameter, plainOutside.rootFormDiameter);
        EXPECT_EQ(inside.rootFormDiameter, inside.rootDiameter);  // inside, df
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedNotPositive,
    testing::Values(TypedRow{"TipZero", {"0"}, true, true, true},
                    TypedRow{"TipNegative", {"-44"}, true, true, true},
                    TypedRow{"TipNegativeZero", {"-0"}, true, true, true},
                    TypedRow{"RootZero", {"", "0"}, true, true, true},
                    TypedRow{"RootNegative", {"", "-35"}, true, true, true},
                    TypedRow{"FormZero", {"", "", "", "", "0"}, true, true, true},
                    TypedRow{"FormNegative", {"", "", "", "", "-38"}, true, true, true},
                    TypedRow{"TipPositiveIsTyped", {"44.5"}, false, true, true},
                    TypedRow{"RootPositiveIsTyped", {"", "35.5"}, true, false, true},
                    TypedRow{"FormPositiveIsTyped", {"", "", "", "", "38.2"}, true, true, false}),
    [](const testing::TestParamInfo<TypedRow>& row) { return std::string(row.param.name); });
// clang-format on

// The involute band starts at the base circle at the least: outside for a root form diameter typed
// below it, inside for a tip circle within it (z < 33 at x 0), in the list as in the checks.
TEST(InvoluteBand, StartsAtTheBaseCircleAtTheLeast)
{
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, text] :
         {std::pair{齿数, "20"}, std::pair{模数, "2"}, std::pair{压力角, "20"}, std::pair{螺旋角, "0"},
          std::pair{Text3, "0"}, std::pair{Text4, "3.1416"}, std::pair{Text7, "2.4"}})
        sheet.setText(box, text);
    const ExternalChecks outside = externalChecks(sheet, {"", "", "", "", "30"});
    ASSERT_TRUE(outside.bandFrom && outside.baseDiameter && outside.rootFormDiameter);
    EXPECT_EQ(*outside.rootFormDiameter, 30);
    EXPECT_EQ(*outside.bandFrom, *outside.baseDiameter);
    // The pin that rests just above the base circle touches within the band, not below a typed 30.
    EXPECT_EQ(verdictName(outside.pinContact), "ok");

    BoxModel<Form5Box> ring;
    for (auto [box, text] :
         {std::pair{Form5Box::Text1, "24"}, std::pair{Form5Box::Text2, "2"}, std::pair{Form5Box::Text3, "20"},
          std::pair{Form5Box::Text8, "0"}, std::pair{Form5Box::Text9, "3.1416"}})
        ring.setText(box, text);
    const InternalChecks inside = internalChecks(ring);
    ASSERT_TRUE(inside.bandFrom && inside.baseDiameter && inside.tipDiameter);
    EXPECT_LT(*inside.tipDiameter, *inside.baseDiameter);  // 44 against 45.1
    EXPECT_EQ(*inside.bandFrom, *inside.baseDiameter);
    EXPECT_EQ(verdictName(inside.tip), "below_base");
}

// What cannot be had is unknown: an impossible pin or span leaves every value of it unknown, and
// no length comes out negative over a spread of gears, sensible and not.
TEST(UnknownValues, InvalidPinsAndSpansLeaveNoValues)
{
    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, text] :
         {std::pair{齿数, "20"}, std::pair{模数, "2"}, std::pair{压力角, "20"}, std::pair{螺旋角, "0"},
          std::pair{Text3, "0"}, std::pair{Text4, "3.1416"}, std::pair{Text7, "0"}, std::pair{Text8, "44.78"},
          std::pair{Text11, "0"}, std::pair{Text12, "15.321"}}) {
        sheet.setText(box, text);
    }
    const ExternalChecks c = externalChecks(sheet);
    EXPECT_FALSE(c.pinCentreDiameter || c.pinContactDiameter || c.pinProtrusion || c.pinDimensionFromThickness);
    EXPECT_FALSE(c.spanContactDiameter || c.minFaceWidth || c.spanLengthFromThickness);
    EXPECT_TRUE(c.idealPinDiameter && c.pinRangeMin && c.pinRangeMax);  // they need no M
}

struct LengthSink {
    std::vector<std::string> negative;
    static bool isLength(std::string_view name)
    {
        for (std::string_view part : {"_diameter", "thickness", "chord", "_height", "pin_range", "face_width",
                                      "offset_ball_dimension", "axial_distance"}) {
            if (name.find(part) != std::string_view::npos && name.find("deviation") == std::string_view::npos)
                return true;
        }
        return false;
    }
    void number(std::string_view name, const Length& v, std::string_view)
    {
        if (isLength(name) && v && !(*v >= 0)) negative.emplace_back(name);
    }
    void verdict(std::string_view, Verdict, std::string_view) {}
    void flag(std::string_view, bool, std::string_view) {}
};

TEST(UnknownValues, NoLengthIsNegative)
{
    LengthSink sink;
    for (const char* z : {"3", "9", "20", "101"}) {
        for (const char* beta : {"0", "25", "-40"}) {
            for (const char* x : {"-1.5", "0", "0.8", "3"}) {
                for (const char* s : {"0.2", "3.1416", "6"}) {
                    for (const char* pin : {"0.5", "3.456", "40"}) {
                        BoxModel<Form2Box> sheet;
                        using enum Form2Box;
                        for (auto [box, text] :
                             {std::pair{齿数, z}, std::pair{模数, "2"}, std::pair{压力角, "20"},
                              std::pair{螺旋角, beta}, std::pair{Text3, x}, std::pair{Text4, s},
                              std::pair{Text5, "-0.05"}, std::pair{Text6, "-0.1"}, std::pair{Text7, pin},
                              std::pair{Text8, "44.78"}, std::pair{Text11, "3"}, std::pair{Text12, "15.3"}}) {
                            sheet.setText(box, text);
                        }
                        forEachField(externalChecks(sheet, {"", "", "1.25", "0.38"}), sink);
                        BoxModel<Form5Box> ring;
                        for (auto [box, text] : {std::pair{Form5Box::Text1, z}, std::pair{Form5Box::Text2, "2"},
                                                 std::pair{Form5Box::Text3, "20"}, std::pair{Form5Box::Text8, x},
                                                 std::pair{Form5Box::Text9, s}, std::pair{Form5Box::Text12, pin},
                                                 std::pair{Form5Box::Text13, "30"}}) {
                            ring.setText(box, text);
                        }
                        forEachField(internalChecks(ring), sink);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(sink.negative.empty()) << sink.negative.size() << " negative, the first " << sink.negative.front();
}

}  // namespace
}  // namespace gear::checks
