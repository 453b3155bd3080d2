#include "geometry/ball.h"

#include <cmath>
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

Length centreFromInvolute(double baseDiameter, double inv)
{
    if (!(inv >= 0) || !std::isfinite(inv)) return std::nullopt;
    return positive(baseDiameter / std::cos(inverseInvolute(inv)));
}

}  // namespace

bool evenTeeth(double teeth)
{
    const double half = teeth / 2;
    return std::floor(half) == half;
}

double measuringChordFactor(double teeth) { return evenTeeth(teeth) ? 1.0 : std::cos(pi / (2 * teeth)); }

Length externalBallCentre(const CylinderGear& g, double s, double dp)
{
    const double u = dp / g.baseDiameter;
    const double inv = involute(g.transversePressureAngle) + g.transverse(s) / g.referenceDiameter +
                       u / std::cos(g.baseHelixAngle) - pi / g.teeth;
    return centreFromInvolute(g.baseDiameter, inv);
}

Length externalBallContact(const CylinderGear& g, double centre, double dp)
{
    if (!(centre >= g.baseDiameter)) return std::nullopt;
    const double alphaM = std::acos(g.baseDiameter / centre);
    return diameterAtTangent(g.baseDiameter, std::tan(alphaM) - dp / g.baseDiameter * std::cos(g.baseHelixAngle));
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
        // Up to tan αM = 10⁶, as far as the inverse involute goes.
        double lo = alphaY, hi = std::atan(1e6);
        if (!(f(lo) > 0) || !(f(hi) < 0)) return std::nullopt;
        for (int i = 0; i < 200 && hi - lo > 1e-17; ++i) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi) break;
            (f(mid) > 0 ? lo : hi) = mid;
        }
        alphaM = lo + (hi - lo) / 2;
    }
    if (!(alphaM > 0 && alphaM < pi / 2)) return std::nullopt;
    return positive(db * (std::tan(alphaM) - tanY) / cb);
}

Length internalPinCentre(const CylinderGear& g, double e, double dp)
{
    const double inv = involute(g.transversePressureAngle) + e / g.referenceDiameter - dp / g.baseDiameter;
    return centreFromInvolute(g.baseDiameter, inv);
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

double offsetBallAxialDistance(const CylinderGear& g)
{
    return pi * g.normalModule / (2 * std::sin(std::fabs(g.helixAngle)));
}

}  // namespace gear::geometry
