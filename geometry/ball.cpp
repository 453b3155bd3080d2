#include "geometry/ball.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {
namespace {

constexpr double pi = std::numbers::pi;

Length positive(double v) { return std::isfinite(v) && v > 0 ? Length(v) : std::nullopt; }

// The diameter where the involute's pressure angle has the given tangent; nothing for tan ≤ 0.
Length diameterAtTangent(double baseDiameter, double tangent)
{
    if (!(tangent > 0)) return std::nullopt;
    return positive(baseDiameter / std::cos(std::atan(tangent)));
}

// The root of a function that changes sign once between lo and hi, `rising` when it goes from
// negative to positive: Newton's steps, each kept inside the bracket that the values so far leave (a
// bisection where a step would leave it), reach the last bits in a few steps where bisection alone
// takes sixty. Returns the last bracket, or the root twice once Newton's steps have settled.
struct Bracket {
    double below, above;
};
template <class F, class Slope>
Bracket rootBetween(double lo, double hi, bool rising, F f, Slope slope)
{
    double x = lo + (hi - lo) / 2;
    for (int i = 0; i < 100; ++i) {
        const double fx = f(x);
        if (fx == 0) return {x, x};
        ((fx < 0) == rising ? lo : hi) = x;
        double next = x - fx / slope(x);
        // Settled: the root is `next` to the last bits, on whichever side of it.
        if (std::fabs(next - x) <= 2 * std::numeric_limits<double>::epsilon() * x) return {next, next};
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (next <= lo || next >= hi) break;
        x = next;
    }
    return {lo, hi};
}

}  // namespace

bool evenTeeth(double teeth)
{
    const double half = teeth / 2;
    return std::floor(half) == half;
}

double measuringChordFactor(double teeth) { return evenTeeth(teeth) ? 1.0 : std::cos(pi / (2 * teeth)); }

double ballCentreRate(const CylinderGear& g, double centre)
{
    const double cosM = g.baseDiameter / centre;
    return g.baseDiameter / (g.teeth * g.normalModule * std::sqrt((1 - cosM) * (1 + cosM)));
}

BallSeat externalBallSeat(const CylinderGear& g, double s, double dp)
{
    const double db = g.baseDiameter, cb = std::cos(g.baseHelixAngle);
    const double inv =
        involute(g.transversePressureAngle) + g.transverse(s) / g.referenceDiameter + dp / (db * cb) - pi / g.teeth;
    BallSeat seat;
    if (inv < 0) {
        seat.rest = BallSeat::Rest::BelowBase;
        return seat;
    }
    const double alphaM = inverseInvolute(inv);
    if (!std::isfinite(alphaM)) return seat;
    const double tanContact = std::tan(alphaM) - dp * cb / db;
    if (tanContact < 0) {
        seat.rest = BallSeat::Rest::BelowBase;
        return seat;
    }
    seat.centre = positive(db / std::cos(alphaM));
    seat.contact = positive(db / std::cos(std::atan(tanContact)));
    if (seat.centre && seat.contact) seat.rest = BallSeat::Rest::OnInvolutes;
    return seat;
}

BallSeat internalPinSeat(const CylinderGear& g, double e, double dp)
{
    const double db = g.baseDiameter;
    const double inv = involute(g.transversePressureAngle) + e / g.referenceDiameter - dp / db;
    BallSeat seat;
    if (inv <= 0) {
        seat.rest = BallSeat::Rest::BelowBase;
        return seat;
    }
    const double alphaM = inverseInvolute(inv);
    if (!std::isfinite(alphaM)) return seat;
    seat.centre = positive(db / std::cos(alphaM));
    seat.contact = positive(db / std::cos(std::atan(std::tan(alphaM) + dp / db)));
    if (seat.centre && seat.contact) seat.rest = BallSeat::Rest::OnInvolutes;
    return seat;
}

Length idealExternalBall(const CylinderGear& g, double s, double contactDiameter)
{
    const double db = g.baseDiameter;
    if (!(contactDiameter >= db)) return std::nullopt;
    const double alphaY = std::acos(db / contactDiameter);
    const double tanY = std::tan(alphaY);
    const double c = g.transverse(s) / g.referenceDiameter + involute(g.transversePressureAngle) - pi / g.teeth;
    const double cb = std::cos(g.baseHelixAngle);
    double alphaM = 0;
    if (g.baseHelixAngle == 0) {
        // tan αM − αM = c + tan αM − tan αy: closed form.
        alphaM = tanY - c;
    } else {
        // F(αM) = inv αM − c − (tan αM − tan αy)/cos²βb falls strictly: one root above αy when
        // the space is open on the contact circle, F(αy) > 0.
        auto f = [&](double a) { return involute(a) - c - (std::tan(a) - tanY) / (cb * cb); };
        auto slope = [&](double a) {
            const double t = std::tan(a);
            return t * t - (1 + t * t) / (cb * cb);
        };
        // Up to tan αM = 10⁶, as far as the inverse involute goes.
        const double lo = alphaY, hi = std::atan(1e6);
        if (!(f(lo) > 0) || !(f(hi) < 0)) return std::nullopt;
        const Bracket root = rootBetween(lo, hi, false, f, slope);
        alphaM = root.below + (root.above - root.below) / 2;
    }
    if (!(alphaM > 0 && alphaM < pi / 2)) return std::nullopt;
    return positive(db * (std::tan(alphaM) - tanY) / cb);
}

double leastExternalBall(const CylinderGear& g, double s)
{
    const double c = g.transverse(s) / g.referenceDiameter + involute(g.transversePressureAngle) - pi / g.teeth;
    return c >= 0 ? 0.0 : g.baseDiameter * std::cos(g.baseHelixAngle) * -c;
}

Length externalBallForDimension(const CylinderGear& g, double s, double overBalls, double chord)
{
    // Along αM the ball is u = cos βb·(inv αM − C) and the dimension db·chord / cos αM + db·u: both
    // rise, from the least ball (u = 0, inv αM = C) on.
    const double db = g.baseDiameter, cb = std::cos(g.baseHelixAngle);
    const double c = g.transverse(s) / g.referenceDiameter + involute(g.transversePressureAngle) - pi / g.teeth;
    auto dimension = [&](double a) { return db * chord / std::cos(a) + db * cb * (involute(a) - c); };
    auto slope = [&](double a) {
        const double t = std::tan(a);
        return db * chord * t / std::cos(a) + db * cb * t * t;
    };
    const double lo = c > 0 ? inverseInvolute(c) : 0, hi = std::atan(1e6);
    if (!std::isfinite(lo) || !(lo < hi)) return std::nullopt;
    if (dimension(lo) >= overBalls) return leastExternalBall(g, s);
    if (!(dimension(hi) >= overBalls)) return std::nullopt;
    const Bracket root = rootBetween(
        lo, hi, true, [&](double a) { return dimension(a) - overBalls; }, slope);
    return positive(db * cb * (involute(root.above) - c));
}

Length internalPinContact(const CylinderGear& g, double centre, double dp)
{
    if (!(centre >= g.baseDiameter)) return std::nullopt;
    const double alphaM = std::acos(g.baseDiameter / centre);
    return diameterAtTangent(g.baseDiameter, std::tan(alphaM) + dp / g.baseDiameter);
}

Length idealInternalPin(const CylinderGear& g, double e, double contactDiameter)
{
    const double db = g.baseDiameter;
    if (!(contactDiameter >= db)) return std::nullopt;
    const double alphaY = std::acos(db / contactDiameter);
    // tan αM − αM = inv αt + e/d − (tan αy − tan αM): αM = tan αy − inv αt − e/d.
    const double alphaM = std::tan(alphaY) - involute(g.transversePressureAngle) - e / g.referenceDiameter;
    if (!(alphaM > 0)) return std::nullopt;
    return positive(db * (std::tan(alphaY) - std::tan(alphaM)));
}

Length largestInternalPin(const CylinderGear& g, double e)
{
    return positive(g.baseDiameter * (involute(g.transversePressureAngle) + e / g.referenceDiameter));
}

Length internalPinForInnerSpan(const CylinderGear& g, double e, double innerSpan)
{
    // Along αM the pin is dp = db·(K − inv αM), K = inv αt + e/d, and the span db / cos αM − dp
    // rises with αM, from the largest pin (αM = 0) to the least (inv αM = K).
    const double db = g.baseDiameter;
    const double k = involute(g.transversePressureAngle) + e / g.referenceDiameter;
    auto span = [&](double a) { return db / std::cos(a) - db * (k - involute(a)); };
    auto slope = [&](double a) {
        const double t = std::tan(a);
        return db * t / std::cos(a) + db * t * t;
    };
    const double lo = 0, hi = inverseInvolute(k);
    if (!(hi > 0)) return std::nullopt;
    if (!(span(lo) < innerSpan)) return std::nullopt;
    if (span(hi) < innerSpan) return 0.0;
    const Bracket root = rootBetween(
        lo, hi, true, [&](double a) { return span(a) - innerSpan; }, slope);
    return positive(db * (k - involute(root.below)));
}

double offsetBallAxialDistance(const CylinderGear& g)
{
    return pi * g.normalModule / (2 * std::sin(std::fabs(g.helixAngle)));
}

}  // namespace gear::geometry
