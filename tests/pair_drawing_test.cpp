// The pair drawing measured as drawn: the line of action touches both base circles at T1 and T2
// and crosses the line of centres at the working pitch radius; contact begins and ends on the
// mate's and on its own top circle; and the two outlines, turned into mesh, touch but never cut
// into each other, outside and inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "pair/pair.h"
#include "pair/pair_drawing.h"
#include "tests/rolled_rack.h"

namespace {

using gear::pair::PairDrawing;
using gear::pair::PairKind;
using gear::pair::PairResult;
using gear::pair::PairTexts;
using gear::pair::PairVerdict;
using gear::pair::Point;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

double distanceToLine(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

bool inside(Point p, const std::vector<Point>& polygon)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double distanceToOutline(Point p, const std::vector<Point>& polygon)
{
    double nearest = INFINITY;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        nearest = std::min(nearest, distanceToSegment(p, polygon[j], polygon[i]));
    return nearest;
}

// How deep the body of one gear reaches into the other's, over the vertices near the pitch point:
// outside, gear 2's vertices in gear 1's tooth outline and back; inside, the pinion's vertices
// outside the ring's inner edge (in the ring's body) and the ring's in the pinion.
double deepestCut(const PairDrawing& d)
{
    double deepest = 0;
    auto near = [&](Point p) { return distance(p, d.pitchPoint) < 2 * d.focusRadius; };
    for (const Point& p : d.outline2) {
        if (near(p) && inside(p, d.outline1)) deepest = std::max(deepest, distanceToOutline(p, d.outline1));
    }
    for (const Point& p : d.outline1) {
        if (!near(p)) continue;
        const bool cuts = d.internal ? !inside(p, d.outline2) : inside(p, d.outline2);
        if (cuts) deepest = std::max(deepest, distanceToOutline(p, d.outline2));
    }
    return deepest;
}

struct Case {
    std::string name;
    PairTexts texts;
};

PairTexts pair(PairKind kind, std::string m, std::string beta, std::string z1, std::string x1, std::string z2,
               std::string x2)
{
    PairTexts t;
    t.kind = kind;
    t.normalModule = std::move(m);
    t.pressureAngle = "20";
    t.helixAngle = std::move(beta);
    t.gear1.z = std::move(z1);
    t.gear1.x = std::move(x1);
    t.gear2.z = std::move(z2);
    t.gear2.x = std::move(x2);
    return t;
}

class PairDrawingTest : public testing::TestWithParam<Case> {};

TEST_P(PairDrawingTest, LineOfActionAndMeshAsDrawn)
{
    const auto answer = gear::pair::computePair(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<PairResult>(answer)) << std::get<gear::pair::PairRefusal>(answer).message;
    const PairResult& r = std::get<PairResult>(answer);
    const PairDrawing d = gear::pair::pairDrawing(r);
    ASSERT_TRUE(d.drawable) << d.reason;
    const double tolerance = 1e-9 * *r.centreDistance;

    EXPECT_NEAR(distance(d.centre1, d.centre2), *r.centreDistance, tolerance);
    EXPECT_NEAR(distance(d.tangentPoint1, d.centre1), *r.baseDiameter1 / 2, tolerance);
    EXPECT_NEAR(distance(d.tangentPoint2, d.centre2), *r.baseDiameter2 / 2, tolerance);
    // Tangent to both base circles: each radius to its tangent point stands square on the line.
    const Point along{d.tangentPoint2.x - d.tangentPoint1.x, d.tangentPoint2.y - d.tangentPoint1.y};
    for (const auto& [centre, touch] : {std::pair{d.centre1, d.tangentPoint1}, std::pair{d.centre2, d.tangentPoint2}}) {
        const double dot = (touch.x - centre.x) * along.x + (touch.y - centre.y) * along.y;
        EXPECT_NEAR(dot / std::hypot(along.x, along.y), 0, tolerance);
    }
    // The pitch point: on the line of action, on the line of centres, at the working pitch radius.
    EXPECT_NEAR(distanceToLine(d.pitchPoint, d.tangentPoint1, d.tangentPoint2), 0, tolerance);
    // Outside C lies between T1 and T2; inside T2 lies beyond T1.
    if (!d.internal) {
        EXPECT_NEAR(distanceToSegment(d.pitchPoint, d.tangentPoint1, d.tangentPoint2), 0, tolerance);
    }
    EXPECT_NEAR(d.pitchPoint.y, 0, tolerance);
    EXPECT_NEAR(distance(d.pitchPoint, d.centre1), *r.workingDiameter1 / 2, tolerance);
    EXPECT_NEAR(distance(d.pitchPoint, d.centre2), *r.workingDiameter2 / 2, tolerance);
    // Contact begins where the mate's top reaches gear 1's flank, or higher, at gear 1's root form
    // circle, where the mate's top works below it; it ends likewise at gear 1's top or gear 2's form.
    ASSERT_TRUE(d.contactStart && d.contactEnd);
    auto onCircle = [&](Point p, Point centre, const gear::pair::Value& diameter) {
        return diameter && std::fabs(distance(p, centre) - *diameter / 2) < tolerance;
    };
    EXPECT_TRUE(onCircle(*d.contactStart, d.centre2, r.topDiameter2) ||
                onCircle(*d.contactStart, d.centre1, r.rootFormDiameter1));
    EXPECT_TRUE(onCircle(*d.contactEnd, d.centre1, r.topDiameter1) ||
                onCircle(*d.contactEnd, d.centre2, r.rootFormDiameter2));
    EXPECT_TRUE(onCircle(*d.contactStart, d.centre2, r.topDiameter2) == (r.interference1 == PairVerdict::Ok));
    // The teeth in mesh touch (the nominal thicknesses at the working centre distance leave no
    // backlash) and never cut into each other by more than the outlines' chords fall short of the
    // involutes (about 3e-4 mm for a 2 mm module): a tooth turned by a hundredth of a pitch would
    // cut in a hundred times deeper.
    EXPECT_LT(deepestCut(d), 1e-3 * *r.transverseModule);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairDrawingTest,
    testing::Values(Case{"spur", pair(PairKind::External, "2", "0", "20", "0.3", "40", "0.2")},
                    Case{"spurUnshifted", pair(PairKind::External, "3", "0", "17", "0", "25", "0")},
                    Case{"helical", pair(PairKind::External, "2.5", "15", "21", "0.2", "35", "-0.1")},
                    Case{"internal", pair(PairKind::Internal, "2", "0", "20", "0.5", "60", "0.5")},
                    Case{"internalShifted", pair(PairKind::Internal, "1.5", "0", "24", "0.2", "71", "0.6")}),
    [](const testing::TestParamInfo<Case>& entry) { return entry.param.name; });

// An undercut gear's root as drawn is the path of the rack's tip rounding: each outline point
// between its root and form circles is touched by the rack rolled over the blank, and covered by
// none of its positions (tests/rolled_rack.h).
TEST(PairDrawing, UndercutRootIsThePathOfTheRacksTipRounding)
{
    constexpr double pi = std::numbers::pi;
    for (const PairTexts& texts : {pair(PairKind::External, "2", "0", "8", "0", "9", "0"),
                                   pair(PairKind::External, "1.5", "20", "8", "0", "31", "0.1")}) {
        SCOPED_TRACE(texts.gear1.z + "/" + texts.gear2.z);
        const auto answer = gear::pair::computePair(texts);
        ASSERT_TRUE(std::holds_alternative<PairResult>(answer));
        const PairResult& r = std::get<PairResult>(answer);
        const PairDrawing d = gear::pair::pairDrawing(r);
        ASSERT_TRUE(d.drawable);
        const double mn = std::stod(texts.normalModule), beta = std::stod(texts.helixAngle) * pi / 180;
        // Gear 1's tooth at 0, gear 2's at π + π/z2: their spaces at π/z1 and at π.
        struct Gear {
            const std::vector<Point>* outline;
            Point centre;
            double z, x, root, form, space;
        };
        const double z1 = std::stod(texts.gear1.z), z2 = std::stod(texts.gear2.z);
        const Gear gears[] = {
            {&d.outline1, d.centre1, z1, *r.shift1, *r.rootDiameter1 / 2, *r.rootFormDiameter1 / 2, pi / z1},
            {&d.outline2, d.centre2, z2, *r.shift2, *r.rootDiameter2 / 2, *r.rootFormDiameter2 / 2, pi}};
        int undercut = 0;
        for (const Gear& g : gears) {
            const gear::construction::RolledRack rack{g.z, mn, 20 * pi / 180, beta, g.x, 1.25, 0.38};
            const double pitch = 2 * pi / g.z;
            int onRoot = 0;
            for (const Point& p : *g.outline) {
                const Point q{p.x - g.centre.x, p.y - g.centre.y};
                const double radius = std::hypot(q.x, q.y);
                if (!(radius > g.root + 1e-6 * mn && radius < g.form - 1e-6 * mn)) continue;
                ++onRoot;
                // Turned so that its space stands at π/2, where the rack rolls over it.
                const double angle = std::atan2(q.y, q.x);
                const double turn = pi / 2 - g.space - pitch * std::nearbyint((angle - g.space) / pitch);
                const Point inRack{q.x * std::cos(turn) - q.y * std::sin(turn),
                                   q.x * std::sin(turn) + q.y * std::cos(turn)};
                EXPECT_NEAR(rack.deepest(inRack), 0, 1e-7 * mn) << "r " << radius;
            }
            // An undercut root has its points; another's root is a short radial line below its form circle.
            if (onRoot > 0) {
                ++undercut;
                EXPECT_GE(onRoot, 2 * 8 * static_cast<int>(g.z));
            }
        }
        EXPECT_GE(undercut, 1);
    }
}

TEST(PairDrawing, SaysWhyItCannotBeDrawn)
{
    const PairDrawing d = gear::pair::pairDrawing(PairResult{});
    EXPECT_FALSE(d.drawable);
    EXPECT_FALSE(d.reason.empty());
}

}  // namespace
