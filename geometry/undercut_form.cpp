#include "geometry/undercut_form.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {
namespace {

constexpr double pi = std::numbers::pi;

// The rounding's centre across from the rack tooth's middle, in the normal section, in modules.
double roundingCentreAcross(double dedendum, double tipRadius, double alphaN)
{
    return pi / 4 - (dedendum - tipRadius) * std::tan(alphaN) - tipRadius / std::cos(alphaN);
}

}  // namespace

bool rackTipRoundingsFit(double dedendum, double tipRadius, double alphaN)
{
    return roundingCentreAcross(dedendum, tipRadius, alphaN) >= 0;
}

Point rackRoundingCut(const CylinderGear& g, double x, double dedendum, double tipRadius, double omega)
{
    const double mn = g.normalModule, cosB = std::cos(g.helixAngle), r = g.referenceDiameter / 2;
    const double rho = tipRadius * mn;
    // The ellipse's semi-axes and its centre: across from the rack tooth's middle, and its height
    // from the gear's axis when the rack's reference line stands x·mn beyond the reference circle.
    const double a = rho / cosB, b = rho;
    const double centreAcross = roundingCentreAcross(dedendum, tipRadius, g.normalPressureAngle) * mn / cosB;
    const double centreHeight = r + x * mn - (dedendum - tipRadius) * mn;
    // The ellipse's point whose normal points along ω.
    const double t = std::atan2(b * std::sin(omega), a * std::cos(omega));
    const double across = centreAcross + a * std::cos(t), height = centreHeight + b * std::sin(t);
    // The rack stands so that the normal meets the rolling line (height r) at the pitch point
    // (across 0); the rack has travelled r·φ, the gear turned by φ.
    const double toPitch = (r - height) / std::sin(omega);
    const double fixedAcross = -toPitch * std::cos(omega);
    const double phi = (fixedAcross - across) / r;
    const double c = std::cos(phi), s = std::sin(phi);
    return {fixedAcross * c - height * s, fixedAcross * s + height * c};
}

double undercutFormDiameter(const CylinderGear& g, double x, double dedendum, double tipRadius)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const double alphaN = g.normalPressureAngle, alphaT = g.transversePressureAngle;
    if (!rackTipRoundingsFit(dedendum, tipRadius, alphaN) || !(tipRadius >= 0) || !std::isfinite(x)) return none;
    const double rb = g.baseDiameter / 2;
    // The flank on the space's +x side: of the tooth whose middle lies π/z clockwise of the space.
    const double thickness = g.normalModule * (pi / 2 + 2 * x * std::tan(alphaN));
    if (!(thickness > 0 && thickness < pi * g.normalModule)) return none;  // no tooth, or no space
    const double flankAtBase = pi / 2 - pi / g.teeth + g.halfAngleAtBase(thickness);
    // How far the cut point lies counterclockwise of the flank at its radius: < 0 inside the tooth.
    struct Cut {
        double clearance, radius;
    };
    auto cut = [&](double omega) -> Cut {
        const Point p = rackRoundingCut(g, x, dedendum, tipRadius, omega);
        const double radius = std::hypot(p.x, p.y);
        if (!(radius >= rb)) return {std::numeric_limits<double>::quiet_NaN(), radius};
        return {std::atan2(p.y, p.x) - (flankAtBase - involute(std::acos(rb / radius))), radius};
    };
    // The end of the stretch that lies outside the base circle, between a point inside it and one
    // outside: by bisection, the last point outside (where the clearance is known).
    struct Sample {
        double omega;
        Cut cut;
    };
    auto edge = [&](double inside, Sample outside) {
        for (int k = 0; k < 200; ++k) {
            const double mid = inside + (outside.omega - inside) / 2;
            if (mid == inside || mid == outside.omega) break;
            const Cut m = cut(mid);
            if (std::isfinite(m.clearance)) {
                outside = {mid, m};
            } else {
                inside = mid;
            }
        }
        return outside;
    };
    double best = none;
    // A change of side between two known points, refined by bisection; the highest crossing wins.
    auto crossing = [&](Sample a, Sample b) {
        if ((a.cut.clearance < 0) == (b.cut.clearance < 0)) return;
        const bool aInside = a.cut.clearance < 0;
        for (int k = 0; k < 200; ++k) {
            const double mid = a.omega + (b.omega - a.omega) / 2;
            if (mid == a.omega || mid == b.omega) break;
            const Cut m = cut(mid);
            if (std::isfinite(m.clearance) && (m.clearance < 0) == aInside) {
                a = {mid, m};
            } else {
                b = {mid, m};
            }
        }
        const double radius = cut(a.omega + (b.omega - a.omega) / 2).radius;
        if (std::isnan(best) || 2 * radius > best) best = 2 * radius;
    };
    // Sampled along the rounding; where the cut point passes the base circle between two samples,
    // the crossing is sought up to the point where it does.
    constexpr int samples = 400;
    const double from = -pi / 2, to = -alphaT;
    Sample previous{from, cut(from)};
    for (int i = 1; i <= samples; ++i) {
        const double omega = from + (to - from) * i / samples;
        const Sample here{omega, cut(omega)};
        const bool knownBefore = std::isfinite(previous.cut.clearance), knownHere = std::isfinite(here.cut.clearance);
        if (knownBefore && knownHere) {
            crossing(previous, here);
        } else if (knownHere) {
            crossing(edge(previous.omega, here), here);
        } else if (knownBefore) {
            crossing(previous, edge(omega, previous));
        }
        previous = here;
    }
    return best;
}

}  // namespace gear::geometry
