// The pair's closed forms held to a construction: both gears' involute flanks in the transverse
// section (a helical pair by its transverse section), placed at a centre distance and turned until
// they touch. Backlash is how far gear 2 turns between touching on one side and on the other; the
// tight mesh is the centre distance at which no turn is left; the contact is followed as gear 1
// turns, gear 2 kept touching it, and its ends are where the contact point leaves either flank's
// involute band; the rolling speeds are the contact point's speeds over each flank.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "mesh_construction.h"
#include "pair/pair.h"

namespace gear::pair {
namespace {

using construction::huge;
using construction::least;
using construction::Mesh;
using construction::pi;
using construction::Point;
using construction::root;
using construction::wheel;
using construction::Wheel;

// Where the rack that cuts an external gear leaves its involute standing, found by sweeping the
// rack's tip rounding through the gear's space: the rack rolls its pitch line on the reference
// circle, and a point (X, Y) of it, X along the rolling line and Y from the gear's axis, stands at
// Rot(φ)·(X + r·φ, Y) in the gear. On the circle of radius R that point lies where
// X + r·φ = √(R² − Y²); the most clockwise such point over the rounding is how far the rack cuts
// the flank on the space's clockwise side. Below the form circle it cuts into the involute, above
// it the rounding passes in the space. In the transverse section the rack is its normal profile
// stretched by 1/cos β along the rolling line. Returns the diameter where the two change places.
double rackFormDiameter(double teeth, double mn, double alphaN, double beta, double shift, double dedendum,
                        double tipRadius)
{
    const double alphaT = std::atan(std::tan(alphaN) / std::cos(beta));
    const double r = teeth * mn / std::cos(beta) / 2, rb = r * std::cos(alphaT);
    const auto inv = [](double a) { return std::tan(a) - a; };
    // The involute flank on the space's clockwise side; the space's middle at π/2.
    const double thickness = mn * (pi / 2 + 2 * shift * std::tan(alphaN));
    const double halfAtBase = thickness / std::cos(beta) / (2 * r) + inv(alphaT);
    const auto involuteAt = [&](double radius) {
        return pi / 2 - pi / teeth + halfAtBase - inv(std::acos(rb / radius));
    };
    // The rack tooth in the normal section: its reference line x·mn beyond the reference circle, its
    // flank π·mn/4 off the middle there, leaning by αn; the rounding's centre ρ above the tip line
    // and ρ inside the flank.
    const double reference = r + shift * mn, rho = tipRadius * mn;
    const double centreHeight = reference - dedendum * mn + rho;
    const double centreAcross = pi * mn / 4 - (reference - centreHeight) * std::tan(alphaN) - rho / std::cos(alphaN);
    const auto cutAngle = [&](double radius, double omega) {
        const double across = (centreAcross + rho * std::cos(omega)) / std::cos(beta);
        const double height = centreHeight + rho * std::sin(omega);
        if (height >= radius) return huge;
        const double u = std::sqrt(radius * radius - height * height);
        return (u - across) / r + std::atan2(height, u);
    };
    const auto cutsInto = [&](double radius) {
        const auto angle = [&](double omega) { return cutAngle(radius, omega); };
        return least(angle, -pi / 2, -alphaN, 400).second - involuteAt(radius);
    };
    // From the base circle up to the reference circle: the highest change from cutting into the
    // involute to passing it.
    double found = std::numeric_limits<double>::quiet_NaN();
    const int steps = 400;
    double below = rb * (1 + 1e-12), valueBelow = cutsInto(below);
    for (int i = 1; i <= steps; ++i) {
        const double above = rb + (r - rb) * i / steps, valueAbove = cutsInto(above);
        if (valueBelow < 0 && valueAbove >= 0) {
            const auto passes = [&](double radius) { return cutsInto(radius) >= 0 ? 1.0 : -1.0; };
            found = 2 * root(passes, above, below);
        }
        below = above;
        valueBelow = valueAbove;
    }
    return found;
}

struct Case {
    const char* name;
    PairTexts texts;
    // Gear 1 is undercut: its involute starts where the rack's rounding sweeps past it.
    bool undercut1 = false;
};

PairTexts texts(PairKind kind, std::string mn, std::string beta, std::string b, std::string a, std::string up,
                std::string low, GearTexts g1, GearTexts g2)
{
    PairTexts t;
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

const Case cases[] = {
    {"spur", texts(PairKind::External, "3", "", "", "", "0.02", "-0.01", {"17", "0.3", "-0.05", "-0.12", "", "", ""},
                   {"40", "0.1", "-0.06", "-0.15", "", "", ""})},
    // Gear 1's involute ends above where gear 2's tip reaches: the contact is what remains.
    {"spur_form_above_reach",
     texts(PairKind::External, "3", "", "", "", "0.02", "-0.01", {"17", "0.3", "-0.05", "-0.12", "", "", "49.5"},
           {"40", "0.1", "-0.06", "-0.15", "", "", ""})},
    {"helical", texts(PairKind::External, "2", "15", "20", "61", "0.03", "-0.03",
                      {"19", "0.2", "-0.05", "-0.1", "", "", ""}, {"38", "", "-0.06", "-0.12", "", "", ""})},
    {"internal", texts(PairKind::Internal, "2", "", "", "", "0.02", "-0.02", {"20", "0.2", "-0.04", "-0.1", "", "", ""},
                       {"60", "0.3", "0.12", "0.05", "", "", ""})},
    // Undercut: the mate's top reaches past the pinion's tangent point, below where its involute starts.
    {"spur_undercut",
     texts(PairKind::External, "1", "", "", "", "0.02", "-0.01", {"8", "0", "-0.02", "-0.05", "", "", ""},
           {"40", "0", "-0.03", "-0.07", "", "", ""}),
     true},
};

class ByConstruction : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const PairAnswer answer = computePair(GetParam().texts);
        ASSERT_TRUE(std::holds_alternative<PairResult>(answer)) << std::get<PairRefusal>(answer).message;
        r = std::get<PairResult>(answer);
        internal = r.kind == PairKind::Internal;
        const PairTexts& t = GetParam().texts;
        mn = std::stod(t.normalModule);
        beta = t.helixAngle.empty() ? 0 : std::stod(t.helixAngle) * pi / 180;
        const double tanN = std::tan(20 * pi / 180);
        // The thicknesses on the reference circles, nominal, in the normal section.
        s1 = mn * (pi / 2 + 2 * *r.shift1 * tanN);
        s2 = mn * (pi / 2 + 2 * *r.shift2 * tanN);
        dev1 = {std::stod(t.gear1.thicknessLower), std::stod(t.gear1.thicknessUpper)};
        dev2 = {std::stod(t.gear2.thicknessLower), std::stod(t.gear2.thicknessUpper)};
        allowance = {std::stod(t.centreDistanceLower), std::stod(t.centreDistanceUpper)};
        lowest1 = std::max(*r.rootFormDiameter1, *r.baseDiameter1) / 2;
        if (GetParam().undercut1) {
            const double form = rackFormDiameter(std::stod(t.gear1.z), mn, 20 * pi / 180, beta, *r.shift1, 1.25, 0.38);
            EXPECT_NEAR(*r.rootFormDiameter1, form, 1e-9 * *r.referenceDiameter1);
            EXPECT_GT(form, *r.baseDiameter1);
            lowest1 = form / 2;
        }
    }
    // The mesh with gear 1's and gear 2's normal thickness (the ring's space) changed by the deviations.
    Mesh mesh(double deviation1, double deviation2) const
    {
        Mesh m;
        m.internal = internal;
        m.teeth1 = std::stod(GetParam().texts.gear1.z);
        m.teeth2 = std::stod(GetParam().texts.gear2.z);
        m.module = mn;
        m.gear1 = wheel(m.teeth1, *r.referenceDiameter1, *r.baseDiameter1, (s1 + deviation1) / std::cos(beta), false,
                        lowest1, *r.tipDiameter1 / 2);
        if (internal) {
            m.gear2 = wheel(m.teeth2, *r.referenceDiameter2, *r.baseDiameter2, (s2 + deviation2) / std::cos(beta), true,
                            std::max(*r.tipDiameter2, *r.baseDiameter2) / 2, *r.rootFormDiameter2 / 2);
        } else {
            m.gear2 = wheel(m.teeth2, *r.referenceDiameter2, *r.baseDiameter2, (s2 + deviation2) / std::cos(beta),
                            false, std::max(*r.rootFormDiameter2, *r.baseDiameter2) / 2, *r.tipDiameter2 / 2);
        }
        return m;
    }
    // Least material: the thinnest teeth, the ring's widest spaces.
    Mesh leastMaterial() const { return mesh(dev1.first, internal ? dev2.second : dev2.first); }
    Mesh mostMaterial() const { return mesh(dev1.second, internal ? dev2.first : dev2.second); }

    PairResult r;
    bool internal = false;
    double mn = 0, beta = 0, s1 = 0, s2 = 0;
    double lowest1 = 0;  // where gear 1's involute starts, a radius
    std::pair<double, double> dev1, dev2, allowance;
};

TEST_P(ByConstruction, BacklashIsTheTurnBetweenTouchingOnBothSides)
{
    // Most backlash: least material with the allowance that opens the mesh.
    const double opening = *r.centreDistance + (internal ? allowance.first : allowance.second);
    const double closing = *r.centreDistance + (internal ? allowance.second : allowance.first);
    Mesh most = leastMaterial();
    Mesh least = mostMaterial();
    const double jMax = most.backlash(opening), jMin = least.backlash(closing);
    EXPECT_NEAR(*r.circumferentialBacklashMax, jMax, 1e-7);
    EXPECT_NEAR(*r.circumferentialBacklashMin, jMin, 1e-7);
    // Normal to the flanks: along the transverse line of action (the turn on the base circle), then
    // across the helix.
    const double baseTurnMax = jMax / most.workingRadius2(opening) * *r.baseDiameter2 / 2;
    EXPECT_NEAR(*r.normalBacklashMax, baseTurnMax * std::cos(*r.baseHelixAngle * pi / 180), 1e-7);
}

TEST_P(ByConstruction, TightMeshIsWhereNoTurnIsLeft)
{
    Mesh most = mostMaterial(), leastM = leastMaterial();
    const double tightMost = most.tightMesh(*r.centreDistance);
    const double tightLeast = leastM.tightMesh(*r.centreDistance);
    EXPECT_NEAR(*r.tightMeshCentreDistanceMax, std::max(tightMost, tightLeast), 1e-8);
    EXPECT_NEAR(*r.tightMeshCentreDistanceMin, std::min(tightMost, tightLeast), 1e-8);
    // More material meshes tight farther apart outside and nearer inside: the larger is the most
    // material's outside, the least material's inside, as the help says.
    if (dev1.first != dev1.second || dev2.first != dev2.second) {
        EXPECT_GT(internal ? tightLeast : tightMost, internal ? tightMost : tightLeast);
    }
}

// Gear 1 turned by θ, gear 2 turned to touch tooth 0's flank on side +1; the contact point and
// gear 2's turn. The flanks are followed beyond their bands, so that the point can be seen leaving them.
struct Contact {
    Point point;
    double turn2;
};

std::optional<Contact> contactAt(Mesh& m, double centreDistance, double turn1, double guess, bool undercut1)
{
    Wheel extended1 = m.gear1, extended2 = m.gear2;
    // A fifth of a module beyond the bands, within the tip clearance, so that no extended tooth
    // reaches the mate's root. An undercut flank is followed only a quarter of the way from its
    // involute's start to the base circle: farther down the rack has cut it away, and the mate's
    // top, reaching past the tangent point, passes through where the involute would be.
    const double beyond = m.module / 5;
    extended1.low = undercut1 ? extended1.low - (extended1.low - extended1.baseRadius) / 4 : extended1.baseRadius;
    extended1.high += beyond;
    extended2.low = m.internal ? std::max(extended2.baseRadius, extended2.low - beyond) : extended2.baseRadius;
    extended2.high += beyond;
    const double uFrom = extended1.rollAt(extended1.low), uTo = extended1.rollAt(extended1.high);
    const auto gap = [&](double turn2, double* u) {
        m.place(centreDistance, turn1, turn2);
        extended1.turn = m.gear1.turn;
        extended2.centre = m.gear2.centre;
        extended2.turn = m.gear2.turn;
        const auto f = [&](double v) { return extended2.clearance(extended1.flank(0, 1, v)); };
        const auto [at, value] = least(f, uFrom, uTo, 200);
        if (u) *u = at;
        return value;
    };
    const auto f = [&](double t) { return gap(t, nullptr); };
    // Near the guess, turning gear 2 one way closes on the flank and the other opens it. Where the
    // teeth are few and the mate's top reaches deep, turning it farther the opening way closes on
    // the flank again elsewhere: the reach is narrowed until it holds the one change.
    std::optional<double> turn2;
    for (double reach = m.gear2.pitchAngle() / 20; !turn2 && reach > m.gear2.pitchAngle() / 5000; reach /= 4) {
        double free = guess - reach, blocked = guess + reach;
        if (f(free) <= 0) std::swap(free, blocked);
        if (f(free) > 0 && !(f(blocked) > 0)) turn2 = root(f, free, blocked);
    }
    if (!turn2) return std::nullopt;
    double u = 0;
    gap(*turn2, &u);
    m.place(centreDistance, turn1, *turn2);
    return Contact{extended1.flank(0, 1, u), *turn2};
}

TEST_P(ByConstruction, ContactEndsWhereTheFlanksInvoluteBandsEnd)
{
    Mesh m = mesh(0, 0);
    const double a = *r.centreDistance;
    const Point o2{internal ? -a : a, 0};
    const auto radius1 = [](Point p) { return std::hypot(p.x, p.y); };
    const auto radius2 = [&](Point p) { return std::hypot(p.x - o2.x, p.y - o2.y); };
    // Gear 2's turn touching tooth 0 with gear 1 still, then a guess for gear 1 turned by θ from the
    // teeth's ratio (outside the gears turn opposite ways); the contact itself is found by touching.
    const std::optional<Contact> still = contactAt(m, a, 0, 0, GetParam().undercut1);
    ASSERT_TRUE(still);
    const double ratio = (internal ? 1 : -1) * m.teeth1 / m.teeth2;
    const auto contact = [&](double turn1) {
        return contactAt(m, a, turn1, still->turn2 + ratio * turn1, GetParam().undercut1);
    };
    // Within the band of both flanks (positive inside).
    const auto inside = [&](double turn1) {
        const std::optional<Contact> c = contact(turn1);
        if (!c) return -1.0;
        const double r1 = radius1(c->point), r2 = radius2(c->point);
        return std::min({r1 - m.gear1.low, m.gear1.high - r1, r2 - m.gear2.low, m.gear2.high - r2});
    };
    // Sweep gear 1 over three pitches around the tooth facing gear 2 and bracket the band.
    const double pitch1 = m.gear1.pitchAngle(), step = pitch1 / 40;
    double first = huge, last = -huge;
    for (int i = -60; i <= 60; ++i) {
        if (inside(i * step) > 0) {
            first = std::min(first, i * step);
            last = std::max(last, i * step);
        }
    }
    ASSERT_LT(first, last);
    const double start = root(inside, first, first - step), end = root(inside, last, last + step);
    const Contact c1 = *contact(start), c2 = *contact(end);
    EXPECT_NEAR(std::hypot(c2.point.x - c1.point.x, c2.point.y - c1.point.y), *r.lengthOfAction, 1e-6);

    // Where the mate's top works on each flank: the contact's end on that flank's root, unless the
    // flank's involute ends first.
    const double root1Diameter = 2 * std::min(radius1(c1.point), radius1(c2.point));
    const double root2Diameter = 2 * (internal ? std::max(radius2(c1.point), radius2(c2.point))
                                               : std::min(radius2(c1.point), radius2(c2.point)));
    if (r.interference1 == PairVerdict::Ok) {
        ASSERT_TRUE(r.activeStartDiameter1);
        EXPECT_NEAR(*r.activeStartDiameter1, root1Diameter, 1e-5);
    } else {
        // The mate's top works below the involute's start (or past the tangent point, where no
        // start is given), so the contact ends there with the mate's flank still short of its top.
        if (r.activeStartDiameter1) {
            EXPECT_LT(*r.activeStartDiameter1, root1Diameter);
        }
        EXPECT_NEAR(2 * lowest1, root1Diameter, 1e-5);
        const Point atRoot1 = radius1(c1.point) < radius1(c2.point) ? c1.point : c2.point;
        EXPECT_LT(radius2(atRoot1), m.gear2.high - 1e-3 * mn);
    }
    if (GetParam().undercut1) {
        EXPECT_EQ(r.interference1, PairVerdict::Interference);
    }
    EXPECT_EQ(r.interference2, PairVerdict::Ok);
    EXPECT_NEAR(*r.activeStartDiameter2, root2Diameter, 1e-5);

    // Rolling speeds: how far the contact point moves over each flank, in the flank's own frame.
    const auto inFrame = [](Point p, Point centre, double turn) {
        const double x = p.x - centre.x, y = p.y - centre.y;
        return Point{x * std::cos(turn) + y * std::sin(turn), -x * std::sin(turn) + y * std::cos(turn)};
    };
    const auto speeds = [&](double turn1) {
        const double h = 2e-3;
        Point on1[2], on2[2];
        for (int k = 0; k < 2; ++k) {
            const double t = turn1 + (k ? h : -h);
            const Contact c = *contact(t);
            on1[k] = inFrame(c.point, {0, 0}, m.gear1.turn);
            on2[k] = inFrame(c.point, o2, m.gear2.turn);
        }
        return std::pair{std::hypot(on1[1].x - on1[0].x, on1[1].y - on1[0].y),
                         std::hypot(on2[1].x - on2[0].x, on2[1].y - on2[0].y)};
    };
    // The contact on gear 1's root is the end nearer gear 1's axis.
    const bool startIsRoot1 = radius1(c1.point) < radius1(c2.point);
    const double root1 = startIsRoot1 ? start : end, root2 = startIsRoot1 ? end : start;
    // At the ends themselves: the flanks are followed a little beyond them.
    const auto [v1AtRoot1, v2AtRoot1] = speeds(root1);
    const auto [v1AtRoot2, v2AtRoot2] = speeds(root2);
    EXPECT_NEAR(*r.specificSlidingRoot1, (v1AtRoot1 - v2AtRoot1) / v1AtRoot1, 1e-4);
    EXPECT_NEAR(*r.specificSlidingRoot2, (v2AtRoot2 - v1AtRoot2) / v2AtRoot2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ByConstruction, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gear::pair
