#include "geometry/involute.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace gear::geometry {

namespace {

// Below 0.05 rad, tan α − α loses up to a third of its digits to cancellation; the series of
// tan α less its first term keeps them (each term below a thousandth of the one before).
constexpr double seriesBelow = 0.05;

double involuteSeries(double angle)
{
    const double a2 = angle * angle;
    const double series =
        1.0 / 3 +
        a2 * (2.0 / 15 +
              a2 * (17.0 / 315 + a2 * (62.0 / 2835 + a2 * (1382.0 / 155925 +
                                                           a2 * (21844.0 / 6081075 + a2 * (929569.0 / 638512875))))));
    return angle * a2 * series;
}

}  // namespace

double involute(double angle)
{
    if (std::fabs(angle) < seriesBelow) return involuteSeries(angle);
    return std::tan(angle) - angle;
}

double inverseInvolute(double value)
{
    if (!(value >= 0 && value <= largestInvolute)) return std::numeric_limits<double>::quiet_NaN();
    if (value == 0) return 0;
    // Newton on tan α − α − v, kept inside a shrinking bracket: tan α − α grows monotonically, so
    // every step that would leave the bracket is replaced by bisection.
    double lo = 0, hi = std::numbers::pi / 2;
    // Near 0, inv α ≈ α³/3; far up, tan α − α ≈ 1/(π/2 − α) − π/2.
    double a = value < 1 ? std::cbrt(3 * value) : std::numbers::pi / 2 - 1 / (value + std::numbers::pi / 2);
    if (!(a > lo && a < hi)) a = (lo + hi) / 2;
    for (int i = 0; i < 100; ++i) {
        // One tangent for both the involute and its slope tan² α.
        const double t = std::tan(a);
        const double f = (std::fabs(a) < seriesBelow ? involuteSeries(a) : t - a) - value;
        if (f > 0) {
            hi = a;
        } else if (f < 0) {
            lo = a;
        } else {
            return a;
        }
        double next = a - f / (t * t);
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (std::fabs(next - a) <= 2 * std::numeric_limits<double>::epsilon() * a ||
            hi - lo <= 2 * std::numeric_limits<double>::epsilon() * hi)
            return next;
        a = next;
    }
    return a;
}

double pressureAngleAt(double baseRadius, double radius)
{
    if (!(radius >= baseRadius) || !(baseRadius > 0)) return std::numeric_limits<double>::quiet_NaN();
    return std::acos(baseRadius / radius);
}

}  // namespace gear::geometry
