// The generating rack rolled over a gear's blank at sampled positions, as the constructions build
// it: in the transverse section its normal profile stretched by 1 / cos β along the rolling
// direction, rolling on the reference circle with its reference line x·mn beyond it. The tooth is
// what it never covers. A point is covered when, taken back into the rack's normal section, it lies
// within ρ of the rack tooth shrunk by ρ (its rounded corners are that shrunk tooth's corners grown
// by ρ), or inside the shrunk tooth. Nothing here comes from geometry/.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "geometry/point.h"
#include "tests/numeric_search.h"

namespace gear::construction {

struct RolledRack {
    double z, mn, alphaN, beta, x;  // the gear: teeth, normal module, αn and β in radians, shift
    double dedendum, tipRadius;     // the rack's h*fP and ρ*fP

    double referenceRadius() const { return z * mn / std::cos(beta) / 2; }
    // The shrunk tooth's corners, the roundings' centres, lie ±ξc across from its middle; negative
    // where the two roundings do not fit on the tooth.
    double cornerAcross() const
    {
        const double rho = tipRadius * mn, h = dedendum * mn;
        return std::numbers::pi * mn / 4 - (h - rho) * std::tan(alphaN) - rho / std::cos(alphaN);
    }

    // How deep the rack at roll φ reaches into the gear's point p (> 0: covered): the gear turned by
    // φ, the rack moved r·φ along its rolling line y = r.
    double depth(geometry::Point p, double phi) const
    {
        const double r = referenceRadius(), rho = tipRadius * mn, h = dedendum * mn, pitchN = std::numbers::pi * mn;
        const double xiC = cornerAcross(), tipLine = r + x * mn - h;
        const double c = std::cos(phi), s = std::sin(phi);
        const geometry::Point fixed{p.x * c + p.y * s, -p.x * s + p.y * c};
        double across = (fixed.x - r * phi) * std::cos(beta);
        across -= pitchN * std::nearbyint(across / pitchN);  // the nearest rack tooth
        const geometry::Point q{across, fixed.y - tipLine};
        // From the shrunk tooth in the normal section: across ξ from its middle, η above the tip line;
        // inside, less than zero, how far from the nearest side (its corners stay sharp there).
        const double halfWidth = xiC + (q.y - rho) * std::tan(alphaN);
        double distance = 0;
        if (q.y >= rho && std::fabs(q.x) <= halfWidth) {
            distance = -std::min(q.y - rho, (halfWidth - std::fabs(q.x)) * std::cos(alphaN));
        } else {
            auto toSegment = [](geometry::Point a, geometry::Point from, geometry::Point to) {
                const double lx = to.x - from.x, ly = to.y - from.y;
                const double t =
                    std::clamp(((a.x - from.x) * lx + (a.y - from.y) * ly) / (lx * lx + ly * ly), 0.0, 1.0);
                return std::hypot(a.x - from.x - t * lx, a.y - from.y - t * ly);
            };
            const double far = 20 * r;                                       // the sides run far up, beyond the gear
            const geometry::Point side{std::sin(alphaN), std::cos(alphaN)};  // up the right side
            const geometry::Point left{-xiC, rho}, right{xiC, rho};
            distance = std::min({toSegment(q, left, right),
                                 toSegment(q, right, {right.x + far * side.x, right.y + far * side.y}),
                                 toSegment(q, left, {left.x - far * side.x, left.y + far * side.y})});
        }
        return rho - distance;
    }

    // The deepest reach over the roll: each local maximum of the samples refined (the rounding's
    // and the straight flank's are near alike close to the form circle).
    double deepest(geometry::Point p) const
    {
        const int n = 4000;
        const double span = 1.5, step = 2 * span / n;
        std::vector<double> sampled(n + 1);
        for (int i = 0; i <= n; ++i) sampled[static_cast<std::size_t>(i)] = depth(p, -span + step * i);
        double most = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) {
            if (sampled[i] < sampled[i - 1] || sampled[i] < sampled[i + 1]) continue;
            const double phi0 = -span + step * static_cast<double>(i);
            const double phi = argMin([&](double a) { return -depth(p, a); }, phi0 - step, phi0 + step, 100);
            most = std::max(most, depth(p, phi));
        }
        return most;
    }
};

}  // namespace gear::construction
