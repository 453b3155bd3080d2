// The pair's tops held to constructions from the gears' sampled outlines (geometry/): an internal
// pair's tips beyond the line of action, found by turning both outlines through a whole
// engagement, and a pointed tooth's top, found where its sampled flanks meet, in the tight-mesh
// clearance.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/measurement_placement.h"
#include "pair/pair.h"

namespace gear::pair {
namespace {

using geometry::Point;
constexpr double pi = std::numbers::pi;

PairResult computed(const PairTexts& t)
{
    const PairAnswer answer = computePair(t);
    if (const auto* refusal = std::get_if<PairRefusal>(&answer)) ADD_FAILURE() << refusal->message;
    return std::holds_alternative<PairResult>(answer) ? std::get<PairResult>(answer) : PairResult{};
}

PairTexts internalPair(std::string z1, std::string x1, std::string z2, std::string x2)
{
    PairTexts t;
    t.kind = PairKind::Internal;
    t.normalModule = "2";
    t.pressureAngle = "20";
    t.gear1.z = z1;
    t.gear1.x = x1;
    t.gear2.z = z2;
    t.gear2.x = x2;
    return t;
}

double normalModuleOf(const PairResult& r)
{
    const double alphaT = *r.transversePressureAngle * pi / 180, betaB = *r.baseHelixAngle * pi / 180;
    return *r.transverseModule * std::cos(std::atan(std::tan(betaB) / std::cos(alphaT)));
}

// A gear of the pair as geometry samples it, in the transverse section: its teeth (the ring: its
// spaces) with the normal thickness (space width) changed by `deviation`, from the root to the
// tip circle, involute above the root form circle.
geometry::TransverseSection section(const PairResult& r, int gear, double deviation = 0)
{
    const bool ring = r.kind == PairKind::Internal && gear == 2;
    const double mt = *r.transverseModule, mn = normalModuleOf(r);
    const double alphaT = *r.transversePressureAngle * pi / 180;
    const double d = gear == 1 ? *r.referenceDiameter1 : *r.referenceDiameter2;
    const double x = gear == 1 ? *r.shift1 : *r.shift2;
    const double tip = (gear == 1 ? *r.tipDiameter1 : *r.tipDiameter2) / 2;
    const double root = (gear == 1 ? *r.rootDiameter1 : *r.rootDiameter2) / 2;
    const double form = (gear == 1 ? *r.rootFormDiameter1 : *r.rootFormDiameter2) / 2;
    const double normal = mn * (pi / 2 + 2 * x * std::tan(std::atan(std::tan(alphaT) * mn / mt))) + deviation;
    const double arc = normal * mt / mn;
    const int teeth = static_cast<int>(std::lround(d / mt));
    if (ring) return geometry::transverseSection(teeth, true, d / 2, alphaT, arc / d, tip, root, tip, form);
    return geometry::transverseSection(teeth, false, d / 2, alphaT, arc / d, root, tip, form, tip);
}

// An outline by its polar angle: the radius of its edge at any angle, linear in angle between the
// samples (so that the tip and root arcs stay circles). The outline turns one way round its centre.
struct Polar {
    std::vector<double> angle, radius;
};

Polar polar(const std::vector<Point>& outline)
{
    Polar p;
    for (const Point& q : outline) {
        double a = std::atan2(q.y, q.x);
        if (!p.angle.empty()) a = p.angle.back() + std::remainder(a - p.angle.back(), 2 * pi);
        p.angle.push_back(a);
        p.radius.push_back(std::hypot(q.x, q.y));
    }
    return p;
}

double edgeRadius(const Polar& p, double angle)
{
    const double from = p.angle.front();
    angle = from + std::fmod(std::fmod(angle - from, 2 * pi) + 2 * pi, 2 * pi);
    const std::size_t n = p.angle.size();
    const std::size_t j =
        static_cast<std::size_t>(std::upper_bound(p.angle.begin(), p.angle.end(), angle) - p.angle.begin());
    const double a0 = j == 0 ? p.angle[n - 1] - 2 * pi : p.angle[j - 1];
    const double r0 = j == 0 ? p.radius[n - 1] : p.radius[j - 1];
    const double a1 = j == n ? p.angle[0] + 2 * pi : p.angle[j];
    const double r1 = j == n ? p.radius[0] : p.radius[j];
    return a1 == a0 ? r1 : r0 + (r1 - r0) * (angle - a0) / (a1 - a0);
}

// How deep the tips of an internal pair run into each other: the pinion at the origin, the ring's
// axis at (−a, 0), gear 1 turned through one pitch in steps and the ring with it by z1/z2 (the
// pattern repeats after a pitch, and every tooth is looked at in each step: the whole engagement,
// outside the line of action too). A vertex of one outline inside the other's material counts by
// how far, along its radius, it lies inside. Only the tops are looked at: the outer half of each
// flank's working part (from where the mate's top reaches it to the top), so that a ring's tip
// working below the pinion's involute (interference_1) is not taken for the tips.
double tipOverlap(const PairResult& r)
{
    const geometry::TransverseSection pinion = section(r, 1), ring = section(r, 2);
    EXPECT_TRUE(geometry::valid(pinion) && geometry::valid(ring));
    const std::vector<Point> outline1 = geometry::sectionOutline(pinion, 0, 150);
    const std::vector<Point> outline2 = geometry::sectionOutline(ring, 0, 150);
    const Polar edge1 = polar(outline1), edge2 = polar(outline2);
    const double a = *r.centreDistance, z1 = pinion.teeth, z2 = ring.teeth;
    const double top1 = geometry::figureTop(pinion), top2 = ring.innerRadius;
    const double reached1 = r.activeStartDiameter1 ? *r.activeStartDiameter1 / 2 : pinion.baseRadius;
    const double reached2 = *r.activeStartDiameter2 / 2;
    const double outer1 = (reached1 + top1) / 2, inner2 = (reached2 + top2) / 2;
    double deepest = -HUGE_VAL;
    const int steps = 400;
    for (int k = 0; k < steps; ++k) {
        const double turn1 = 2 * pi / z1 * (k / double(steps) - 0.5), turn2 = turn1 * z1 / z2;
        const double c1 = std::cos(turn1), s1 = std::sin(turn1), c2 = std::cos(turn2), s2 = std::sin(turn2);
        for (const Point& p : outline1) {
            if (std::hypot(p.x, p.y) < outer1) continue;
            const Point world{p.x * c1 - p.y * s1, p.x * s1 + p.y * c1};
            const double u = world.x + a, v = world.y, fromRing = std::hypot(u, v);
            if (fromRing > inner2) continue;
            deepest = std::max(deepest, fromRing - edgeRadius(edge2, std::atan2(v, u) - turn2));
        }
        for (const Point& q : outline2) {
            if (std::hypot(q.x, q.y) > inner2) continue;
            const Point world{q.x * c2 - q.y * s2 - a, q.x * s2 + q.y * c2};
            const double fromPinion = std::hypot(world.x, world.y);
            if (fromPinion < outer1) continue;
            deepest = std::max(deepest, edgeRadius(edge1, std::atan2(world.y, world.x) - turn1) - fromPinion);
        }
    }
    return deepest;
}

struct TipCase {
    const char* name;
    PairTexts texts;
};

// Few teeth apart the tips meet; shifts part them or bring them together; a pointed pinion's tips
// lie where its flanks meet, below the tip circle (with the tip circles themselves Gs would be
// −0.24 and −0.14 for the two pointed pairs, and the tips would be taken to collide).
const TipCase tipCases[] = {
    {"z56_60", internalPair("56", "0", "60", "0")},
    {"z20_60", internalPair("20", "0", "60", "0")},
    {"z52_60_just_meet", internalPair("52", "0", "60", "0")},
    {"z50_60", internalPair("50", "0", "60", "0")},
    {"z59_60_no_crossing", internalPair("59", "0", "60", "0")},
    {"z30_38", internalPair("30", "0", "38", "0")},
    {"z30_38_closer", internalPair("30", "0.2", "38", "0.1")},
    {"z30_38_apart", internalPair("30", "0.3", "38", "0.5")},
    {"z15_18_pointed", internalPair("15", "1.76", "18", "1.86")},
    {"z12_15_pointed", internalPair("12", "1.62", "15", "1.74")},
    {"z15_22", internalPair("15", "0.5", "22", "1.0")},
};

class TipsByConstruction : public testing::TestWithParam<TipCase> {};

TEST_P(TipsByConstruction, CollideWhereTheOutlinesOverlap)
{
    const PairResult r = computed(GetParam().texts);
    // Flanks in contact on the line of action overlap by the sampling alone, about 1e-5 mm.
    const double overlap = tipOverlap(r);
    ASSERT_TRUE(std::isfinite(overlap)) << "no vertex near the tips";
    const bool collide = overlap > 1e-3 * normalModuleOf(r);
    EXPECT_EQ(r.tipInterference, collide ? PairVerdict::Interference : PairVerdict::Ok) << "overlap " << overlap;
    if (r.tipInterferenceGs) {
        EXPECT_EQ(*r.tipInterferenceGs < 0, collide) << *r.tipInterferenceGs;
    }
}

INSTANTIATE_TEST_SUITE_P(InternalPairs, TipsByConstruction, testing::ValuesIn(tipCases),
                         [](const testing::TestParamInfo<TipCase>& param) { return std::string(param.param.name); });

// The handbooks' worked values, and the pair whose tip circles do not cross.
TEST(TipInterference, WorkedValues)
{
    const PairResult close = computed(internalPair("56", "0", "60", "0"));
    EXPECT_NEAR(*close.tipInterferenceGs, -0.844, 5e-4);
    const PairResult apart = computed(internalPair("20", "0", "60", "0"));
    EXPECT_NEAR(*apart.tipInterferenceGs, 0.888, 5e-4);
    const PairResult enclosing = computed(internalPair("59", "0", "60", "0"));
    EXPECT_FALSE(enclosing.tipInterferenceGs);
    EXPECT_EQ(enclosing.tipInterference, PairVerdict::Interference);
}

// Where a tooth's two sampled flanks meet: the flank on the side +1 of the figure centred at 0,
// sampled by its roll, crosses the line at `angle` from the centre (the tooth's own middle, or
// for the ring the middle of the tooth beside the space), on a segment between two samples.
double meetingOfSampledFlanks(const geometry::TransverseSection& s, double angle)
{
    const geometry::TransverseFlank flank = geometry::figureFlank(s, 0, 1);
    const auto side = [&](Point p) { return std::sin(angle) * p.x - std::cos(angle) * p.y; };
    Point before = flank.atRoll(0);
    for (int i = 1; i <= 200000; ++i) {
        const Point after = flank.atRoll(i * 1e-5);
        if ((side(before) > 0) != (side(after) > 0)) {
            const double t = side(before) / (side(before) - side(after));
            return std::hypot(before.x + t * (after.x - before.x), before.y + t * (after.y - before.y));
        }
        before = after;
    }
    return NAN;
}

// Where a flank's samples cross the circle of radius r: the polar angle there, between two samples.
double flankAngleAt(const geometry::TransverseSection& s, double radius)
{
    const geometry::TransverseFlank flank = geometry::figureFlank(s, 0, 1);
    Point before = flank.atRoll(0);
    for (int i = 1; i <= 200000; ++i) {
        const Point after = flank.atRoll(i * 1e-5);
        const double r0 = std::hypot(before.x, before.y), r1 = std::hypot(after.x, after.y);
        if (r0 <= radius && radius < r1) {
            const double t = (radius - r0) / (r1 - r0);
            return std::atan2(before.y + t * (after.y - before.y), before.x + t * (after.x - before.x));
        }
        before = after;
    }
    return NAN;
}

// The tooth's thickness on its tip circle, from its sampled flanks: the arc the tooth covers there
// (the ring's: the pitch less its space), for a thin and a pointed tooth of each kind (spur, so
// that the arc is the normal thickness).
TEST(TipThickness, IsTheArcBetweenTheSampledFlanksOnTheTipCircle)
{
    PairTexts thinPinion;
    thinPinion.normalModule = "2";
    thinPinion.pressureAngle = "20";
    thinPinion.gear1 = {"12", "0.7", "", "", "", "", ""};
    thinPinion.gear2 = {"40", "0", "", "", "", "", ""};
    PairTexts thinRing = internalPair("20", "0.3", "60", "1.6");
    thinRing.gear2.tipDiameter = "118";
    PairTexts pointedRing = thinRing;
    pointedRing.gear2.tipDiameter = "116";
    const struct {
        const char* name;
        PairTexts texts;
        int gear;
        PairVerdict verdict;
    } cases[] = {
        {"thin pinion", thinPinion, 1, PairVerdict::Thin},
        {"thin ring", thinRing, 2, PairVerdict::Thin},
        {"pointed ring", pointedRing, 2, PairVerdict::Pointed},
    };
    for (const auto& c : cases) {
        const PairResult r = computed(c.texts);
        const geometry::TransverseSection s = section(r, c.gear);
        const double tip = (c.gear == 1 ? *r.tipDiameter1 : *r.tipDiameter2) / 2;
        const double half = flankAngleAt(s, tip);
        const double arc = s.internal ? 2 * tip * (pi / s.teeth - half) : 2 * tip * half;
        EXPECT_NEAR(c.gear == 1 ? *r.tipThickness1 : *r.tipThickness2, arc, 1e-6) << c.name;
        EXPECT_EQ(c.gear == 1 ? r.tip1 : r.tip2, c.verdict) << c.name;
    }
}

// A pointed tooth at a tight mesh: the pinion of the helical pair below is pointed at its tip
// circle; its top where its flanks meet, at the least material of that tight mesh, clears the
// wheel's root by 0.182 mm, where the tip circle would stand 0.098 mm inside it (0.126 mm is the
// top of the tooth's nominal thickness, thicker than it is at that mesh). And a ring whose
// teeth come to a point outside its tip circle: its top clears the pinion's root, its tip circle
// would not.
TEST(TightMeshTops, APointedToothsTopIsWhereItsFlanksMeet)
{
    PairTexts helical;
    helical.normalModule = "2";
    helical.pressureAngle = "20";
    helical.helixAngle = "25";
    helical.centreDistanceUpper = "0.02";
    helical.centreDistanceLower = "-0.02";
    helical.gear1 = {"10", "0.9", "-0.03", "-0.08", "30.2", "", ""};
    helical.gear2 = {"40", "0", "-0.03", "-0.08", "", "", ""};
    const PairResult r = computed(helical);
    // The least material meshes tight at the smaller centre distance, where the tops come nearest.
    const double pinionTop = meetingOfSampledFlanks(section(r, 1, -0.08), 0);
    ASSERT_LT(pinionTop, *r.tipDiameter1 / 2);
    const auto clearance = [&](double top) { return *r.tightMeshCentreDistanceMin - top - *r.rootDiameter2 / 2; };
    EXPECT_NEAR(clearance(pinionTop), 0.182, 5e-4);
    EXPECT_NEAR(clearance(meetingOfSampledFlanks(section(r, 1), 0)), 0.126, 5e-4);
    EXPECT_NEAR(clearance(*r.tipDiameter1 / 2), -0.098, 5e-4);
    EXPECT_EQ(r.tightMeshClearance, PairVerdict::Ok);

    PairTexts ringPair = internalPair("26", "0.02", "34", "2.42");
    ringPair.gear2.tipDiameter = "63.74";
    const PairResult inside = computed(ringPair);
    const geometry::TransverseSection ring = section(inside, 2);
    const double ringTop = meetingOfSampledFlanks(ring, pi / ring.teeth);
    ASSERT_GT(ringTop, *inside.tipDiameter2 / 2);
    // Without deviations both tight meshes are the centre distance itself.
    EXPECT_GT(ringTop - *inside.tightMeshCentreDistanceMax - *inside.rootDiameter1 / 2, 0);
    EXPECT_LT(*inside.tipDiameter2 / 2 - *inside.tightMeshCentreDistanceMax - *inside.rootDiameter1 / 2, 0);
    EXPECT_EQ(inside.tightMeshClearance, PairVerdict::Ok);
}

}  // namespace
}  // namespace gear::pair
