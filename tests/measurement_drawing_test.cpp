// The check window's drawing measured as a drawing: the outline's tooth thickness read off where it
// crosses the reference circle, the pins touching the outline and the balls not cutting it, no edge
// of the outline crossing an anvil, the contacts on the outline, W and M outside the gear body; and
// where nothing can be drawn, the reason.
#include "checks/measurement_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/cylinder_gear.h"
#include "geometry/root_form.h"
#include "geometry/undercut_form.h"
#include "kernel/run.h"
#include "tests/rolled_rack.h"

namespace gear::drawing {
namespace {

constexpr double pi = std::numbers::pi;

struct Typed {
    const char* box;
    const char* text;
};

// A headless external sheet after 计算 in the known-x mode, then its drawing.
MeasurementDrawing external(const std::vector<Typed>& typed, checks::TypedInputs inputs = {})
{
    BoxModel<Form2Box> sheet;
    for (const Typed& t : typed) sheet.setText(*boxNamed<Form2Box>(t.box), t.text);
    (void)external::knownProfileShift(sheet);
    return externalDrawing(checks::externalChecks(sheet, inputs));
}

MeasurementDrawing internal(const std::vector<Typed>& typed)
{
    BoxModel<Form5Box> sheet;
    for (const Typed& t : typed) sheet.setText(*boxNamed<Form5Box>(t.box), t.text);
    (void)internal::knownProfileShift(sheet);
    return internalDrawing(checks::internalChecks(sheet));
}

double length(Point p) { return std::hypot(p.x, p.y); }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// The distance from p to the segment ab.
double toSegment(Point p, Point a, Point b)
{
    const Point ab = minus(b, a);
    const double t = std::clamp(dot(minus(p, a), ab) / dot(ab, ab), 0.0, 1.0);
    return length(minus(p, {a.x + t * ab.x, a.y + t * ab.y}));
}

// The distance from p to the closed outline.
double toOutline(Point p, const std::vector<Point>& outline)
{
    double best = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i)
        best = std::min(best, toSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    return best;
}

// The angles at which the outline crosses the circle of radius r, in the outline's order.
std::vector<double> crossings(const std::vector<Point>& outline, double r)
{
    std::vector<double> angles;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const double fa = length(a) - r, fb = length(b) - r;
        if ((fa < 0) == (fb < 0)) continue;
        const double t = fa / (fa - fb);
        angles.push_back(std::atan2(a.y + t * (b.y - a.y), a.x + t * (b.x - a.x)));
    }
    return angles;
}

// The reference circle's arc inside each tooth (outside) or space (inside), read off the outline.
std::vector<double> arcsOnCircle(const MeasurementDrawing& d, double r)
{
    const std::vector<double> angles = crossings(d.outline, r);
    std::vector<double> arcs;
    // The outline climbs a flank, then comes down the other: crossing pairs bound one figure.
    for (std::size_t i = 0; i + 1 < angles.size(); i += 2) {
        double span = std::remainder(angles[i + 1] - angles[i], 2 * pi);
        arcs.push_back(std::fabs(span) * r);
    }
    return arcs;
}

// Whether any outline edge within the anvil's extent crosses the anvil's line.
bool outlineCrosses(const std::vector<Point>& outline, Segment anvil)
{
    const Point dir = minus(anvil.b, anvil.a);
    const double len2 = dot(dir, dir);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const double sa = cross(dir, minus(a, anvil.a)) / std::sqrt(len2);
        const double sb = cross(dir, minus(b, anvil.a)) / std::sqrt(len2);
        if (std::fabs(sa) < 1e-9 || std::fabs(sb) < 1e-9 || (sa < 0) == (sb < 0)) continue;
        const double t = sa / (sa - sb);
        const Point x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        const double along = dot(minus(x, anvil.a), dir) / len2;
        if (along >= 0 && along <= 1) return true;
    }
    return false;
}

const Dimension* dimension(const MeasurementDrawing& d, Dimension::Kind kind)
{
    for (const Dimension& dim : d.dimensions) {
        if (dim.kind == kind) return &dim;
    }
    return nullptr;
}

struct Gear {
    const char* name;
    std::vector<Typed> boxes;
    double normalThickness;  // s = m·(π/2 + 2x·tan αn)
    double helixDegrees;
};

void PrintTo(const Gear& gear, std::ostream* out) { *out << gear.name; }

class ExternalDrawing : public ::testing::TestWithParam<Gear> {};

// The teeth as drawn are as thick on the reference circle as the sheet says: s / cos β across.
TEST_P(ExternalDrawing, TeethAsThickAsTheSheetSays)
{
    const Gear& g = GetParam();
    const MeasurementDrawing d = external(g.boxes);
    ASSERT_TRUE(d.drawable) << d.reason;
    double reference = 0;
    for (const GearCircle& c : d.circles) {
        if (c.role == GearCircle::Role::Reference) reference = c.diameter / 2;
    }
    const std::vector<double> arcs = arcsOnCircle(d, reference);
    ASSERT_FALSE(arcs.empty());
    const double transverse = g.normalThickness / std::cos(g.helixDegrees * pi / 180);
    for (double arc : arcs) EXPECT_NEAR(arc, transverse, 1e-3 * transverse);
}

// A pin touches the drawn flanks on both sides, its contacts on the outline and on the pin; a
// ball's section through its centre clears the flanks (it touches them off that plane).
TEST_P(ExternalDrawing, PinsTouchTheOutlineWhereMarked)
{
    const Gear& g = GetParam();
    const MeasurementDrawing d = external(g.boxes);
    ASSERT_TRUE(d.drawable) << d.reason;
    ASSERT_FALSE(d.pins.empty());
    ASSERT_FALSE(d.pinContacts.empty());
    // In the plane of its centre a ball stands dp / (2 cos βb) from the flank along the base
    // tangent, the flank's normal there (its contacts lie off that plane).
    const double beta = g.helixDegrees * pi / 180;
    const double betaB = std::atan(std::tan(beta) * std::cos(std::atan(std::tan(20 * pi / 180) / std::cos(beta))));
    for (const Round& pin : d.pins) {
        const double gap = toOutline(pin.centre, d.outline) - pin.radius;
        EXPECT_NEAR(gap, pin.radius * (1 / std::cos(betaB) - 1), 2e-3)
            << "pin at " << pin.centre.x << ", " << pin.centre.y;
    }
    for (const Point& c : d.pinContacts) {
        if (g.helixDegrees == 0) {
            EXPECT_NEAR(toOutline(c, d.outline), 0, 2e-3);
        }
        const double fromCentre = std::min(length(minus(c, d.pins.front().centre)),
                                           d.pins.size() > 1 ? length(minus(c, d.pins.back().centre)) : INFINITY);
        EXPECT_LE(fromCentre, d.pins.front().radius + 1e-9);
    }
}

// The anvils touch the end teeth's flanks at the marked contacts, pass through no tooth, are W / cos βb
// apart, and W runs between them outside the gear.
TEST_P(ExternalDrawing, AnvilsTangentAndWOutsideTheBody)
{
    const Gear& g = GetParam();
    const MeasurementDrawing d = external(g.boxes);
    ASSERT_EQ(d.anvils.size(), 2u);
    ASSERT_EQ(d.spanContacts.size(), 2u);
    double tip = 0;
    for (const GearCircle& c : d.circles) {
        if (c.role == GearCircle::Role::Tip) tip = c.diameter / 2;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(outlineCrosses(d.outline, d.anvils[i])) << "anvil " << i << " cuts a tooth";
        EXPECT_NEAR(toOutline(d.spanContacts[i], d.outline), 0, 2e-3);
        EXPECT_NEAR(toSegment(d.spanContacts[i], d.anvils[i].a, d.anvils[i].b), 0, 1e-9);
        EXPECT_GT(std::max(length(d.anvils[i].a), length(d.anvils[i].b)), tip) << "the anvil ends inside the tips";
    }
    const Dimension* w = dimension(d, Dimension::Kind::Span);
    ASSERT_NE(w, nullptr);
    EXPECT_GT(toSegment({0, 0}, w->line.a, w->line.b), tip);
    EXPECT_NEAR(toSegment(w->line.a, d.anvils[0].a, d.anvils[0].b) + toSegment(w->line.b, d.anvils[1].a, d.anvils[1].b),
                0, 1e-9);
    // The anvils' faces are parallel, as far apart across as W / cos βb along the base tangent.
    const Point u = minus(d.anvils[0].b, d.anvils[0].a);
    const double apart = std::fabs(cross(u, minus(d.anvils[1].a, d.anvils[0].a))) / length(u);
    EXPECT_NEAR(length(minus(w->line.a, w->line.b)), apart, 1e-9);
    EXPECT_NEAR(std::fabs(cross(u, minus(d.anvils[1].b, d.anvils[1].a))), 0, 1e-9);
    // Planes tangent to the drawn flanks stand as far apart as the sheet's W says, across the base helix.
    const double beta = g.helixDegrees * pi / 180;
    const double betaB = std::atan(std::tan(beta) * std::cos(std::atan(std::tan(20 * pi / 180) / std::cos(beta))));
    EXPECT_NEAR(apart * std::cos(betaB), w->value, 2e-3);
}

// M over the pins: its line outside the gear, as long as the distance over the pins' faces.
TEST_P(ExternalDrawing, DimensionOverPinsOutsideTheBody)
{
    const Gear& g = GetParam();
    const MeasurementDrawing d = external(g.boxes);
    double tip = 0;
    for (const GearCircle& c : d.circles) {
        if (c.role == GearCircle::Role::Tip) tip = c.diameter / 2;
    }
    const Dimension* m = d.dimensions.empty() ? nullptr : &d.dimensions.front();
    ASSERT_NE(m, nullptr);
    EXPECT_GT(toSegment({0, 0}, m->line.a, m->line.b), tip);
    EXPECT_NEAR(length(minus(m->line.a, m->line.b)), m->value, 2e-3);
    for (const Segment& e : m->extensions) EXPECT_GT(std::min(length(e.a), length(e.b)), tip - 1e-9);
}

// clang-format off
const Gear gears[] = {
    {"spur_z20_x0", {{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0"}}, 2 * pi / 2, 0},
    {"spur_z9_odd", {{"齿数", "9"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0.3"}},
     2 * (pi / 2 + 2 * 0.3 * std::tan(20 * pi / 180)), 0},
    {"spur_z57_shifted_down", {{"齿数", "57"}, {"模数", "1.5"}, {"压力角", "20"}, {"变项A", "-0.2"}},
     1.5 * (pi / 2 - 2 * 0.2 * std::tan(20 * pi / 180)), 0},
    {"spur_z400_base_inside_the_root", {{"齿数", "400"}, {"模数", "1"}, {"压力角", "20"}, {"变项A", "0"}}, pi / 2, 0},
    {"helical_z31_b15", {{"齿数", "31"}, {"模数", "3"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0.25"}},
     3 * (pi / 2 + 2 * 0.25 * std::tan(20 * pi / 180)), 15},
    {"helical_z21_odd_b30", {{"齿数", "21"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "30"}, {"变项A", "0"}},
     2 * pi / 2, 30},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Gears, ExternalDrawing, ::testing::ValuesIn(gears),
                         [](const auto& row) { return std::string(row.param.name); });

// An odd helical gear: the second ball diametrically opposite, in another plane, and Mr over both.
TEST(ExternalDrawingOddHelical, SecondBallOppositeInAnotherPlane)
{
    const MeasurementDrawing d =
        external({{"齿数", "21"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "15"}, {"变项A", "0"}});
    ASSERT_EQ(d.pins.size(), 1u);
    ASSERT_EQ(d.otherPlanePins.size(), 1u);
    EXPECT_NEAR(d.pins[0].centre.x, -d.otherPlanePins[0].centre.x, 1e-9);
    EXPECT_NEAR(d.otherPlanePins[0].centre.y, 0, 1e-9);
    ASSERT_NE(dimension(d, Dimension::Kind::OverOffsetBalls), nullptr);
    const bool noted = std::any_of(d.notes.begin(), d.notes.end(), [](const std::string& n) {
        return n.find("轴向错开 12.14 mm") != std::string::npos;
    });
    EXPECT_TRUE(noted);
}

// A pin that cannot rest on the involutes is not drawn, and the drawing says why and which pins to take.
TEST(DrawingPins, NoneWhereThePinFallsPastTheBaseCircle)
{
    auto says = [](const MeasurementDrawing& d, const char* words) {
        return std::any_of(d.notes.begin(), d.notes.end(),
                           [&](const std::string& n) { return n.find(words) != std::string::npos; });
    };
    BoxModel<Form2Box> sheet;
    for (const Typed& t : std::vector<Typed>{{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0"}})
        sheet.setText(*boxNamed<Form2Box>(t.box), t.text);
    (void)external::knownProfileShift(sheet);
    sheet.setText(Form2Box::Text7, "1.5");  // M still the 3.456 pin's
    const MeasurementDrawing outside = externalDrawing(checks::externalChecks(sheet));
    ASSERT_TRUE(outside.drawable);
    EXPECT_TRUE(outside.pins.empty() && outside.pinContacts.empty());
    EXPECT_EQ(dimension(outside, Dimension::Kind::OverPins), nullptr);
    EXPECT_TRUE(says(outside, "会落过基圆"));
    EXPECT_TRUE(says(outside, "直径宜在 3.14 – 7.04 mm 之间"));

    BoxModel<Form5Box> ring;
    for (const Typed& t : std::vector<Typed>{{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}})
        ring.setText(*boxNamed<Form5Box>(t.box), t.text);
    (void)internal::knownProfileShift(ring);
    ring.setText(Form5Box::Text12, "8");  // its centre would lie inside the base circle
    const MeasurementDrawing inside = internalDrawing(checks::internalChecks(ring));
    ASSERT_TRUE(inside.drawable);
    EXPECT_TRUE(inside.pins.empty());
    EXPECT_TRUE(says(inside, "中心会落入基圆以内"));
}

// Inside: the spaces as wide as the sheet's e, the pins touching the flanks, M between them.
TEST(InternalDrawing, SpacesPinsAndM)
{
    const MeasurementDrawing d = internal({{"Text1", "60"}, {"Text2", "2"}, {"Text3", "20"}, {"Text4", "0.5"}});
    ASSERT_TRUE(d.drawable) << d.reason;
    const double e = 2 * (pi / 2 + 2 * 0.5 * std::tan(20 * pi / 180));
    for (double arc : arcsOnCircle(d, 60)) EXPECT_NEAR(arc, e, 1e-3 * e);
    ASSERT_EQ(d.pins.size(), 2u);
    for (const Round& pin : d.pins) EXPECT_NEAR(toOutline(pin.centre, d.outline) - pin.radius, 0, 2e-3);
    for (const Point& c : d.pinContacts) EXPECT_NEAR(toOutline(c, d.outline), 0, 2e-3);
    const Dimension* m = dimension(d, Dimension::Kind::BetweenPins);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(length(minus(m->line.a, m->line.b)), m->value, 2e-3);
}

// The fillet the rack's tip rounding cuts, rolled along the reference circle, meets the involute
// where the rack's straight flank ends: on the root form circle.
TEST(RackFillet, MeetsTheInvoluteOnTheFormCircle)
{
    const double alpha = 20 * pi / 180;
    for (const auto& [z, m, x] : {std::tuple{20, 2.0, 0.0}, std::tuple{12, 2.0, 0.3}, std::tuple{40, 1.5, -0.3}}) {
        const geometry::CylinderGear gear = geometry::cylinderGear(z, m, alpha, 0);
        const double rFf = geometry::rootFormDiameter(gear, x, geometry::rackFormHeight(1.25, 0.38, alpha)) / 2;
        const double r = gear.referenceDiameter / 2;
        const std::vector<geometry::FlankPoint> fillet = geometry::rackFillet(z, r, m, 0, alpha, x, 1.25, 0.38, rFf);
        ASSERT_GE(fillet.size(), 3u) << "z " << z;
        EXPECT_NEAR(fillet.front().radius, r - (1.25 - x) * m, 1e-9) << "the fillet starts on the root circle";
        const geometry::FlankPoint a = fillet[fillet.size() - 2], b = fillet.back();
        const double atForm = a.halfAngle + (rFf - a.radius) / (b.radius - a.radius) * (b.halfAngle - a.halfAngle);
        const double s = m * (pi / 2 + 2 * x * std::tan(alpha));
        const geometry::TransverseFlank flank = geometry::toothFlank(gear.baseDiameter, gear.halfAngleAtBase(s), 0, 1);
        EXPECT_NEAR(atForm, flank.halfAngle(rFf), 2e-5) << "z " << z;
    }
}

// An undercut gear's root as drawn is the path of the rack's tip rounding: every point of the
// outline between the root circle and the form circle is touched by the rack rolled over the blank
// (tests/rolled_rack.h), and covered by none of its positions; above the form circle the involute.
TEST(UndercutRoot, IsThePathOfTheRacksTipRounding)
{
    struct Row {
        const char *z, *m, *alpha, *beta, *x;
    };
    for (const Row row : {Row{"8", "1", "20", "0", "0"}, Row{"10", "2", "20", "0", "0"}, Row{"8", "1", "20", "20", "0"},
                          Row{"9", "2.5", "17.5", "35", "-0.1"}, Row{"17", "2", "20", "0", "-0.4"}}) {
        SCOPED_TRACE(testing::Message() << "z " << row.z << " β " << row.beta << " x " << row.x);
        const MeasurementDrawing d =
            external({{"齿数", row.z}, {"模数", row.m}, {"压力角", row.alpha}, {"螺旋角", row.beta}, {"变项A", row.x}});
        ASSERT_TRUE(d.drawable);
        ASSERT_FALSE(d.notes.empty());
        EXPECT_NE(d.notes.front().find("过渡曲线，在 dFf 处切入渐开线"), std::string::npos) << d.notes.front();
        const double z = std::stod(row.z), m = std::stod(row.m), x = std::stod(row.x);
        const construction::RolledRack rack{
            z, m, std::stod(row.alpha) * pi / 180, std::stod(row.beta) * pi / 180, x, 1.25, 0.38};
        double rf = 0, rFf = 0;
        for (const GearCircle& c : d.circles) {
            if (c.role == GearCircle::Role::Root) rf = c.diameter / 2;
            if (c.role == GearCircle::Role::Form) rFf = c.diameter / 2;
        }
        ASSERT_GT(rFf, rf);
        // The drawing's spaces lie at 0, 2π/z, ...; the rack's at π/2 when it has not rolled: each
        // point turned there with its space, where the rack rolls over it.
        const double pitch = 2 * pi / z;
        auto inRack = [&](Point p) {
            const double turn = pi / 2 + pitch * std::nearbyint(-std::atan2(p.y, p.x) / pitch);
            return Point{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
        };
        int onRoot = 0;
        for (const Point& p : d.outline) {
            const double r = length(p);
            if (!(r > rf + 1e-6 * m && r < rFf - 1e-6 * m)) continue;
            ++onRoot;
            EXPECT_NEAR(rack.deepest(inRack(p)), 0, 1e-7 * m) << "r " << r;
        }
        // A few points on each flank of every tooth, not two ends of a radial line.
        EXPECT_GE(onRoot, 2 * 8 * static_cast<int>(z));
        // The trochoid ends on the involute: no step where the two meet.
        const geometry::CylinderGear gear = geometry::cylinderGear(z, m, rack.alphaN, rack.beta);
        const double form = geometry::undercutFormDiameter(gear, x, 1.25, 0.38);
        const std::vector<geometry::FlankPoint> trochoid = geometry::undercutFillet(gear, x, 1.25, 0.38, form);
        ASSERT_FALSE(trochoid.empty());
        const double s = m * (pi / 2 + 2 * x * std::tan(rack.alphaN));
        const geometry::TransverseFlank flank = geometry::toothFlank(gear.baseDiameter, gear.halfAngleAtBase(s), 0, 1);
        EXPECT_NEAR(trochoid.back().radius, form / 2, 1e-12 * form);
        EXPECT_NEAR(trochoid.back().halfAngle, flank.halfAngle(form / 2), 1e-9);
        // Just above the form circle the involute stands clear of the rack, as it was generated: to
        // the sheet's thickness, which is rounded to four decimals.
        for (const Point& p : d.outline) {
            const double r = length(p);
            if (!(r > rFf + 0.05 * m && r < rFf + 0.3 * m)) continue;
            EXPECT_LT(rack.deepest(inRack(p)), 0.5e-4) << "r " << r;
        }
    }
}

struct Undrawable {
    const char* name;
    std::vector<Typed> boxes;
    checks::TypedInputs typed;
    const char* reason;  // a piece of it
};

void PrintTo(const Undrawable& row, std::ostream* out) { *out << row.name; }

class NoDrawing : public ::testing::TestWithParam<Undrawable> {};

TEST_P(NoDrawing, SaysWhy)
{
    const Undrawable& u = GetParam();
    const MeasurementDrawing d = external(u.boxes, u.typed);
    EXPECT_FALSE(d.drawable);
    EXPECT_NE(d.reason.find(u.reason), std::string::npos) << d.reason;
}

// clang-format off
const Undrawable undrawable[] = {
    {"no_gear", {}, {}, "齿数、模数或压力角未知"},
    {"z_not_whole", {{"齿数", "20.5"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0"}}, {}, "整数"},
    {"tip_below_root", {{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "0"}}, {"30", "35"}, "不大于齿根圆"},
    {"no_tooth_left", {{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "-3"}}, {}, "不相容"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, NoDrawing, ::testing::ValuesIn(undrawable),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace gear::drawing
