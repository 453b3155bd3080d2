// The measurement checks against the geometry itself: a transverse section with true involute
// flanks, a pin circle placed where it touches them, found numerically, and the span's base tangent
// laid across the flanks; then what the checks make of boxes that hold such measurements.
#include "checks/measurement_checks.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/run.h"

namespace gear::checks {
namespace {

constexpr double pi = std::numbers::pi;
double involute(double a) { return std::tan(a) - a; }
double radians(double degrees) { return degrees * pi / 180; }

// The minimum of a function on [lo, hi] by golden-section search.
double argMin(const std::function<double(double)>& f, double lo, double hi)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = lo, b = hi;
    for (int i = 0; i < 110; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (f(c) < f(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return (a + b) / 2;
}

// The root of an increasing or decreasing function on [lo, hi] by bisection.
double root(const std::function<double(double)>& f, double lo, double hi)
{
    const bool rising = f(hi) > f(lo);
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) > 0) == rising) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return (lo + hi) / 2;
}

struct Point {
    double x, y;
};
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A transverse section: a flank bounding an angle of halfAngleAtBase at the base circle on the
// side of +θ, drawn by its roll parameter u = tan φ; the flank point at radius rb·√(1+u²) stands at
// θ = halfAngleAtBase − inv φ, so the tooth (or, inside, the space) narrows outward.
struct Flank {
    double rb, halfAngleAtBase;
    Point at(double u) const
    {
        const double theta = halfAngleAtBase - (u - std::atan(u));
        const double r = rb * std::sqrt(1 + u * u);
        return {r * std::cos(theta), r * std::sin(theta)};
    }
};

// Where a pin circle of radius rp with its centre at radius rc on the ray at angle `ray` comes
// closest to the flank: the roll parameter and the gap (negative where it cuts into the flank).
struct Closest {
    double u, gap;
};
Closest closest(const Flank& flank, double ray, double rc, double rp)
{
    const Point c{rc * std::cos(ray), rc * std::sin(ray)};
    const double u = argMin([&](double t) { return distance(flank.at(t), c); }, 0, 3);
    return {u, distance(flank.at(u), c) - rp};
}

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

// The transverse section of such a gear, with no profile shift error: the thickness of E7.
struct ExternalSection {
    double beta, at, d, db, bb, s;
    explicit ExternalSection(const ExternalGear& g)
        : beta(radians(g.beta)),
          at(std::atan(std::tan(radians(g.alpha)) / std::cos(beta))),
          d(g.z * g.m / std::cos(beta)),
          db(d * std::cos(at)),
          bb(std::atan(std::tan(beta) * std::cos(at))),
          s(g.m * (pi / 2 + 2 * g.x * std::tan(radians(g.alpha))))  // normal arc thickness
    {
    }
    // Half the tooth's angle at the base circle.
    double halfAngleAtBase() const { return s / std::cos(beta) / d + involute(at); }
};

class ExternalConstruction : public testing::TestWithParam<ExternalGear> {};

TEST_P(ExternalConstruction, PinContactAndIdealPinAreWhereTheFlankIsTouched)
{
    const ExternalGear& g = GetParam();
    const ExternalSection section(g);
    const double d = section.d, db = section.db, bb = section.bb, s = section.s;
    const Flank flank{db / 2, section.halfAngleAtBase()};
    const double space = pi / g.z;  // the space centre line, half a pitch from the tooth's
    const double dp = g.pinFactor * g.m;
    const double rp = dp / (2 * std::cos(bb));  // a ball's section in the transverse plane

    // The pin-centre radius at which the pin just touches the flank.
    const double rc = root([&](double r) { return closest(flank, space, r, rp).gap; }, db / 2, d);
    const bool odd = std::floor(g.z / 2) != g.z / 2;
    const double overPins = odd ? 2 * rc * std::cos(pi / (2 * g.z)) + dp : 2 * rc + dp;

    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, value] :
         {std::pair{齿数, g.z}, std::pair{模数, g.m}, std::pair{压力角, g.alpha}, std::pair{螺旋角, g.beta},
          std::pair{Text3, g.x}, std::pair{Text4, s}, std::pair{Text7, dp}, std::pair{Text8, overPins}}) {
        sheet.setText(box, exact(value));
    }
    const ExternalChecks checks = externalChecks(sheet);
    ASSERT_TRUE(checks.pinCentreDiameter && checks.pinContactDiameter);
    EXPECT_NEAR(*checks.pinCentreDiameter, 2 * rc, 1e-9 * d);
    const Closest touch = closest(flank, space, rc, rp);
    const double contactRadius = std::hypot(flank.at(touch.u).x, flank.at(touch.u).y);
    EXPECT_NEAR(*checks.pinContactDiameter, 2 * contactRadius, 1e-7 * d);

    // The pin whose contact lies on the circle d + 2xm.
    const double wanted = (d + 2 * g.x * g.m) / 2;
    const double ideal = root(
        [&](double pin) {
            const double r = pin / (2 * std::cos(bb));
            const double centre = root([&](double c) { return closest(flank, space, c, r).gap; }, db / 2, 2 * d);
            const Point p = flank.at(closest(flank, space, centre, r).u);
            return std::hypot(p.x, p.y) - wanted;
        },
        0.5 * g.m, 3 * g.m);
    ASSERT_TRUE(checks.idealPinDiameter);
    EXPECT_NEAR(*checks.idealPinDiameter, ideal, 1e-7 * d);
}

TEST_P(ExternalConstruction, SpanAnvilsTouchWhereTheBaseTangentMeetsTheFlanks)
{
    const ExternalGear& g = GetParam();
    const ExternalSection section(g);
    const double d = section.d, db = section.db, bb = section.bb, s = section.s;
    const double rb = db / 2, halfAngle = section.halfAngleAtBase();
    const int k = 3;
    // The base tangent y = rb, touching the base circle at angle π/2, across the k teeth centred at
    // π/2 ± (k−1)·π/z. The anvils touch the outer flanks of the outermost teeth; the one of the
    // tooth at π/2 + c stands at polar angle π/2 + c + (halfAngle − inv φ) at radius rb·√(1+u²),
    // u = tan φ.
    const double c = (k - 1) * pi / g.z;
    auto flankPoint = [&](double u) {
        const double theta = pi / 2 + c + (halfAngle - (u - std::atan(u)));
        const double r = rb * std::sqrt(1 + u * u);
        return Point{r * std::cos(theta), r * std::sin(theta)};
    };
    const double u = root([&](double t) { return flankPoint(t).y - rb; }, 0, 2);
    const Point contact = flankPoint(u);
    // The anvil plane, normal to the base tangent, touches the flank there: the flank runs along it.
    const Point ahead = flankPoint(u + 1e-7);
    EXPECT_NEAR(std::fabs(ahead.x - contact.x) / distance(ahead, contact), 0.0, 1e-5);
    const double contactRadius = std::hypot(contact.x, contact.y);
    const double w = 2 * std::fabs(contact.x) * std::cos(bb);  // the two contacts mirror about the y axis

    BoxModel<Form2Box> sheet;
    using enum Form2Box;
    for (auto [box, value] :
         {std::pair{齿数, g.z}, std::pair{模数, g.m}, std::pair{压力角, g.alpha}, std::pair{螺旋角, g.beta},
          std::pair{Text3, g.x}, std::pair{Text4, s}, std::pair{Text12, w}}) {
        sheet.setText(box, exact(value));
    }
    const ExternalChecks checks = externalChecks(sheet);
    ASSERT_TRUE(checks.spanContactDiameter);
    EXPECT_NEAR(*checks.spanContactDiameter, 2 * contactRadius, 1e-9 * d);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, ExternalConstruction,
    testing::Values(ExternalGear{"SpurEven", 20, 2, 20, 0, 0, 1.728},
                    ExternalGear{"SpurOddShifted", 21, 3, 20, 0, 0.3, 1.68},
                    ExternalGear{"HelicalEven", 30, 3, 20, 15, 0.4379, 1.728},
                    ExternalGear{"HelicalOddNegativeShift", 27, 2.5, 17.5, 22, -0.2, 1.8},
                    ExternalGear{"SmallPinion", 9, 4, 25, 0, 0.5, 1.6}),
    [](const testing::TestParamInfo<ExternalGear>& row) { return std::string(row.param.name); });
// clang-format on

struct InternalGear {
    const char* name;
    double z, m, alpha, x, pinFactor;
};

class InternalConstruction : public testing::TestWithParam<InternalGear> {};

TEST_P(InternalConstruction, PinContactAndIdealPinAreWhereTheFlankIsTouched)
{
    const InternalGear& g = GetParam();
    const double alpha = radians(g.alpha);
    const double d = g.z * g.m, db = d * std::cos(alpha);
    const double e = g.m * (pi / 2 + 2 * g.x * std::tan(alpha));
    // Inside, the space is shaped like an external tooth: it narrows outward, and the pin sits in it.
    const Flank flank{db / 2, e / d + involute(alpha)};
    const double dp = g.pinFactor * g.m;
    const double rp = dp / 2;
    // On the space centre line (angle 0) the pin touches where it no longer fits further out.
    // The involute crosses the centre line where inv φ reaches the half angle: the space ends there.
    const double uEnd = root([&](double u) { return u - std::atan(u) - flank.halfAngleAtBase; }, 0, 3);
    const double rEnd = db / 2 * std::sqrt(1 + uEnd * uEnd);
    auto gapInside = [&](double r, double pin) {
        const Point c{r, 0};
        const double u = argMin([&](double t) { return distance(flank.at(t), c); }, 0, uEnd);
        return distance(flank.at(u), c) - pin;
    };
    const double rc = root([&](double r) { return -gapInside(r, rp); }, db / 2, rEnd);
    const bool odd = std::floor(g.z / 2) != g.z / 2;
    const double betweenPins = odd ? 2 * rc * std::cos(pi / (2 * g.z)) - dp : 2 * rc - dp;

    BoxModel<Form5Box> sheet;
    using enum Form5Box;
    for (auto [box, value] :
         {std::pair{Text1, g.z}, std::pair{Text2, g.m}, std::pair{Text3, g.alpha}, std::pair{Text8, g.x},
          std::pair{Text9, e}, std::pair{Text12, dp}, std::pair{Text13, betweenPins}}) {
        sheet.setText(box, exact(value));
    }
    const InternalChecks checks = internalChecks(sheet);
    ASSERT_TRUE(checks.pinCentreDiameter && checks.pinContactDiameter);
    EXPECT_NEAR(*checks.pinCentreDiameter, 2 * rc, 1e-9 * d);
    const Point centrePoint{rc, 0};
    const Point p = flank.at(argMin([&](double t) { return distance(flank.at(t), centrePoint); }, 0, uEnd));
    EXPECT_NEAR(*checks.pinContactDiameter, 2 * std::hypot(p.x, p.y), 1e-7 * d);

    const double wanted = (d + 2 * g.x * g.m) / 2;
    const double ideal = root(
        [&](double pin) {
            const double centre = root([&](double c) { return -gapInside(c, pin / 2); }, db / 2, rEnd);
            const Point at{centre, 0};
            const Point q = flank.at(argMin([&](double t) { return distance(flank.at(t), at); }, 0, uEnd));
            return std::hypot(q.x, q.y) - wanted;
        },
        0.5 * g.m, 3 * g.m);
    ASSERT_TRUE(checks.idealPinDiameter);
    EXPECT_NEAR(*checks.idealPinDiameter, ideal, 1e-7 * d);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gears, InternalConstruction,
    testing::Values(InternalGear{"Even", 60, 2, 20, 0.5, 1.728},
                    InternalGear{"Odd", 61, 2, 20, 0, 1.728},
                    InternalGear{"NegativeShift", 48, 3, 25, -0.3, 1.6}),
    [](const testing::TestParamInfo<InternalGear>& row) { return std::string(row.param.name); });
// clang-format on

// Verdicts from box texts as a run leaves them (z, m, α, β, x, s, dp, M, k, W), one fact a row.
struct VerdictRow {
    const char* name;
    std::vector<std::pair<Form2Box, const char*>> boxes;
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
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ExternalVerdicts,
    testing::Values(
        VerdictRow{"DefaultPinTouchesTheFlank", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Ok},
        VerdictRow{"LargePinTouchesAboveTheTip", {GEAR20, {Text7, "8"}, {Text8, "57.545"}}, &ExternalChecks::pinContact, Verdict::TipSide},
        VerdictRow{"SmallPinTouchesBelowATypedRootDiameter", {GEAR20, {Text7, "0.8"}, {Text8, "41.319"}}, &ExternalChecks::pinContact, Verdict::RootSide, {"", "40.5"}},
        VerdictRow{"SmallPinDoesNotStandOut", {GEAR20, {Text7, "1"}, {Text8, "41.826"}}, &ExternalChecks::pinProtrudes, Verdict::NotBeyondTip},
        VerdictRow{"DefaultPinStandsOut", {GEAR20, {Text7, "3.456"}, {Text8, "44.78"}}, &ExternalChecks::pinProtrudes, Verdict::Ok},
        VerdictRow{"ProgramsSpanTouchesTheFlanks", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::Ok},
        VerdictRow{"SpanOverTooManyTeeth", {GEAR20, {Text11, "8"}, {Text12, "44.842"}}, &ExternalChecks::spanContact, Verdict::TipSide},
        VerdictRow{"TypedRootDiameterDecides", {GEAR20, {Text11, "1"}, {Text12, "3.512"}}, &ExternalChecks::spanContact, Verdict::RootSide, {"", "38"}},
        VerdictRow{"TypedTipDiameterDecides", {GEAR20, {Text11, "3"}, {Text12, "15.321"}}, &ExternalChecks::spanContact, Verdict::TipSide, {"40.5", ""}},
        VerdictRow{"TwentyTeethAreNotUndercut", {GEAR20}, &ExternalChecks::undercut, Verdict::Ok},
        VerdictRow{"TenTeethUnshiftedAreUndercut", {{齿数, "10"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0"}}, &ExternalChecks::undercut, Verdict::Undercut},
        VerdictRow{"LargeShiftOnFewTeethIsPointed", {{齿数, "10"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "1.2"}, {Text4, "4.889"}}, &ExternalChecks::tip, Verdict::Pointed},
        VerdictRow{"ShiftedPinionIsThinAtTheTip", {{齿数, "12"}, {模数, "2"}, {压力角, "20"}, {螺旋角, "0"}, {Text3, "0.75"}, {Text4, "4.233"}}, &ExternalChecks::tip, Verdict::Thin},
        VerdictRow{"EmptyPinBoxIsUnknown", {GEAR20, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Unknown},
        VerdictRow{"LettersAreUnknown", {GEAR20, {Text7, "abc"}, {Text8, "44.78"}}, &ExternalChecks::pinContact, Verdict::Unknown}),
    [](const testing::TestParamInfo<VerdictRow>& row) { return std::string(row.param.name); });
// clang-format on
#undef GEAR20

}  // namespace
}  // namespace gear::checks
