#include "geometry/undercut_form.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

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

namespace {

// The rack's tip rounding against one gear, with what every point of it shares worked out once.
struct RoundingCutter {
    double r = 0;         // the rolling (reference) radius
    double a = 0, b = 0;  // the ellipse's semi-axes along the rolling line and in height
    double centreAcross = 0, centreHeight = 0;

    RoundingCutter(const CylinderGear& g, double x, double dedendum, double tipRadius)
    {
        const double mn = g.normalModule, cosB = std::cos(g.helixAngle);
        const double rho = tipRadius * mn;
        r = g.referenceDiameter / 2;
        a = rho / cosB;
        b = rho;
        // Across from the rack tooth's middle, and the height from the gear's axis when the rack's
        // reference line stands x·mn beyond the reference circle.
        centreAcross = roundingCentreAcross(dedendum, tipRadius, g.normalPressureAngle) * mn / cosB;
        centreHeight = r + x * mn - (dedendum - tipRadius) * mn;
    }

    // The cut point before the gear turns back: where the rack, standing so that the rounding's
    // normal along ω meets the rolling line at the pitch point, touches; and the turn φ that
    // carries it to the gear (the rack has travelled r·φ).
    struct Touch {
        double across, height, turn;
    };
    Touch operator()(double omega) const
    {
        const double sinOmega = std::sin(omega), cosOmega = std::cos(omega);
        const double t = std::atan2(b * sinOmega, a * cosOmega);  // the ellipse's point with that normal
        const double across = centreAcross + a * std::cos(t), height = centreHeight + b * std::sin(t);
        const double toPitch = (r - height) / sinOmega;
        const double fixedAcross = -toPitch * cosOmega;
        return {fixedAcross, height, (fixedAcross - across) / r};
    }
};

}  // namespace

Point rackRoundingCut(const CylinderGear& g, double x, double dedendum, double tipRadius, double omega)
{
    const auto [across, height, phi] = RoundingCutter(g, x, dedendum, tipRadius)(omega);
    const double c = std::cos(phi), s = std::sin(phi);
    return {across * c - height * s, across * s + height * c};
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
    const RoundingCutter cutter(g, x, dedendum, tipRadius);
    // How far the cut point lies counterclockwise of the flank at its radius: < 0 inside the tooth.
    // The polar angle is the untouched point's plus the turn, so it runs on without the jump of 2π
    // that an angle taken after the turn makes where the trochoid winds past the negative x axis.
    struct Cut {
        double clearance, radius;
    };
    auto cut = [&](double omega) -> Cut {
        const auto [across, height, turn] = cutter(omega);
        const double radius = std::hypot(across, height);
        if (!(radius >= rb)) return {none, radius};
        return {std::atan2(height, across) + turn - (flankAtBase - involuteOfRoll(rollAt(rb, radius))), radius};
    };
    struct Sample {
        double omega;
        Cut cut;
    };
    // Narrows [near, far] around a change of `value`'s sign to two neighbouring doubles: regula falsi
    // with the Illinois halving while the secant gains, then halving; `nearSide` tells which end a
    // point belongs to. Returns the two ends.
    auto narrow = [&](Sample near, Sample far, auto value, auto nearSide) {
        double valueNear = value(near.cut), valueFar = value(far.cut);
        int lastMoved = 0;  // −1: the near end, 1: the far end
        for (int k = 0; k < 60; ++k) {
            const double width = far.omega - near.omega;
            if (!(std::fabs(width) > 8 * std::numeric_limits<double>::epsilon() * std::fabs(near.omega))) break;
            double mid = near.omega + width * (valueNear / (valueNear - valueFar));
            if (!(mid > std::fmin(near.omega, far.omega) && mid < std::fmax(near.omega, far.omega)))
                mid = near.omega + width / 2;
            const Cut m = cut(mid);
            if (nearSide(m)) {
                near = {mid, m};
                valueNear = value(m);
                if (lastMoved == -1) valueFar /= 2;
                lastMoved = -1;
            } else {
                far = {mid, m};
                valueFar = value(m);
                if (lastMoved == 1) valueNear /= 2;
                lastMoved = 1;
            }
        }
        for (int k = 0; k < 200; ++k) {
            const double mid = near.omega + (far.omega - near.omega) / 2;
            if (mid == near.omega || mid == far.omega) break;
            const Cut m = cut(mid);
            (nearSide(m) ? near : far) = {mid, m};
        }
        return std::pair{near, far};
    };
    // The end of the stretch that lies outside the base circle, between a point inside it and one
    // outside: the last point outside (where the clearance is known).
    auto edge = [&](double inside, Sample outside) {
        const Sample in{inside, cut(inside)};
        return narrow(
                   in, outside, [&](const Cut& c) { return c.radius - rb; },
                   [](const Cut& c) { return !std::isfinite(c.clearance); })
            .second;
    };
    double best = none;
    // A change of side between two known points; the highest crossing wins.
    auto crossing = [&](Sample a, Sample b) {
        if ((a.cut.clearance < 0) == (b.cut.clearance < 0)) return;
        const bool aInside = a.cut.clearance < 0;
        const auto [near, far] = narrow(
            a, b, [](const Cut& c) { return c.clearance; },
            [&](const Cut& c) { return std::isfinite(c.clearance) && (c.clearance < 0) == aInside; });
        const double radius = cut(near.omega + (far.omega - near.omega) / 2).radius;
        if (std::isnan(best) || 2 * radius > best) best = 2 * radius;
    };
    // Sampled along the rounding; where the cut point passes the base circle between two samples,
    // the crossing is sought up to the point where it does. The clearance runs smoothly along the
    // rounding and crosses the flank once, so a few samples bracket the crossing.
    constexpr int samples = 16;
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

std::vector<FlankPoint> undercutFillet(const CylinderGear& g, double x, double dedendum, double tipRadius,
                                       double formDiameter, int points)
{
    if (!rackTipRoundingsFit(dedendum, tipRadius, g.normalPressureAngle) || !(tipRadius > 0) || !std::isfinite(x) ||
        !(formDiameter > g.baseDiameter) || points < 2)
        return {};
    const RoundingCutter cutter(g, x, dedendum, tipRadius);
    // The tooth whose flank the rounding cuts has its middle π/z clockwise of the space at π/2; the
    // polar angle as the untouched point's plus the turn, as above.
    const double toothMiddle = pi / 2 - pi / g.teeth, formRadius = formDiameter / 2;
    auto at = [&](double omega) {
        const auto [across, height, turn] = cutter(omega);
        return FlankPoint{std::hypot(across, height), std::atan2(height, across) + turn - toothMiddle};
    };
    // From the tip line (the root circle) the cut point rises as the normal turns towards the
    // flank; where it reaches the form circle it meets the involute.
    double low = -pi / 2, high = -g.transversePressureAngle;
    if (!(at(high).radius > formRadius) || !(at(low).radius < formRadius)) return {};
    for (int k = 0; k < 200; ++k) {
        const double mid = low + (high - low) / 2;
        if (mid == low || mid == high) break;
        (at(mid).radius < formRadius ? low : high) = mid;
    }
    std::vector<FlankPoint> fillet;
    fillet.reserve(static_cast<std::size_t>(points) + 1);
    for (int i = 0; i <= points; ++i) {
        const FlankPoint p = at(-pi / 2 + (low + pi / 2) * i / points);
        // The radius rises along the rounding up to the crossing; a point that does not is no fillet.
        if (!fillet.empty() && !(p.radius > fillet.back().radius)) return {};
        fillet.push_back(p);
    }
    return fillet;
}

}  // namespace gear::geometry
