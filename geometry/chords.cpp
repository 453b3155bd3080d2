#include "geometry/chords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gear::geometry {

Chord chordalTooth(const CylinderGear& g, double s, double ha)
{
    // φ + k·sin φ = ψ, k = tan²β: the left side rises strictly (k·cos φ > −1 for k < 1 or |φ| < π/2
    // here), so Newton's steps from φ = ψ / (1 + k) settle; bisection keeps them in [ψ/(1+k), ψ].
    const double psi = g.transverse(s) / g.referenceDiameter, k = std::tan(g.helixAngle) * std::tan(g.helixAngle);
    double lo = std::min(psi, psi / (1 + k)), hi = std::max(psi, psi / (1 + k)), phi = psi / (1 + k);
    for (int i = 0; i < 100 && std::isfinite(phi); ++i) {
        const double f = phi + k * std::sin(phi) - psi;
        if (f == 0) break;
        (f < 0 ? lo : hi) = phi;
        double next = phi - f / (1 + k * std::cos(phi));
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (next == phi || hi - lo <= 2 * std::numeric_limits<double>::epsilon() * std::fabs(hi)) {
            phi = next;
            break;
        }
        phi = next;
    }
    const double d = g.referenceDiameter;
    return {d * std::sin(phi) / std::cos(g.helixAngle), ha + d / 2 * (1 - std::cos(phi))};
}

Chord constantChord(const CylinderGear& g, double s, double ha)
{
    const double c = std::cos(g.normalPressureAngle);
    return {s * c * c, ha - s / 2 * std::sin(g.normalPressureAngle) * c};
}

double constantChordContactDiameter(const CylinderGear& g, double s)
{
    const double cb = std::cos(g.baseHelixAngle);
    const double along = g.referenceDiameter * std::sin(g.transversePressureAngle) +
                         g.transverse(s) * std::cos(g.transversePressureAngle) * cb * cb;
    return std::sqrt(g.baseDiameter * g.baseDiameter + along * along);
}

}  // namespace gear::geometry
