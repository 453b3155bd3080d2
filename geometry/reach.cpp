#include "geometry/reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {

double measuringLineToTooth(double teeth)
{
    const double half = teeth / 2;
    return std::floor(half) == half ? std::numbers::pi / teeth : std::numbers::pi / (2 * teeth);
}

double toothReach(const TransverseFlank& flank, double ra, double gamma)
{
    const double rb = flank.baseRadius;
    if (!(ra > rb)) return ra;
    const double top = std::min(ra, flank.meetingRadius());
    const double psiTop = std::max(0.0, flank.halfAngle(top));
    if (psiTop >= gamma) return top;  // the top covers the line
    // The projection r·cos(γ − ψ(r)) grows downward from the top while tan(γ − ψ)·tan αr > 1.
    // Where the tooth still covers the line (ψ ≥ γ) the projection is r itself, which grows upward.
    // Where the flank turns a right angle or more from the line (two teeth: γ = π/2, and a pointed
    // top), its projection is ≤ 0 and grows downward; tan would wrap round there.
    auto leans = [&](double r) {
        const double psi = flank.halfAngle(r);
        if (psi >= gamma) return -1.0;
        if (gamma - psi >= std::numbers::pi / 2) return 1.0;
        return std::tan(gamma - psi) * std::tan(pressureAngleAt(rb, r)) - 1;
    };
    auto projection = [&](double r) { return r * std::cos(std::max(0.0, gamma - flank.halfAngle(r))); };
    if (!(leans(top) > 0)) return projection(top);
    double lo = rb, hi = top;  // leans(rb) = −1
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (leans(mid) > 0 ? hi : lo) = mid;
    }
    return std::max(projection(top), projection(lo + (hi - lo) / 2));
}

}  // namespace gear::geometry
