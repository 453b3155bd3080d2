// Two gears' involute flanks in the transverse section, placed at a centre distance and turned
// until they touch: the construction that the pair's closed forms are held to. Backlash is how far
// gear 2 turns between touching on one side and on the other; the tight mesh is the centre
// distance at which no turn is left. The pair's tests and the accuracy's proposal both use it.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <utility>

namespace gear::construction {

inline constexpr double pi = std::numbers::pi;
inline constexpr double huge = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// One gear's teeth (or, for the ring, spaces) as involute flanks, in the transverse section. A
// tooth (space) of index j has its middle at `turn` + j·2π/z; its flank on side σ stands at the
// middle + σ·(ψb − (u − atan u)) at roll u, radius rb·√(1 + u²).
struct Wheel {
    double teeth = 0, baseRadius = 0, halfAngleAtBase = 0;
    bool ring = false;
    double low = 0, high = 0;  // the involute band, radii
    Point centre{0, 0};
    double turn = 0;

    double pitchAngle() const { return 2 * pi / teeth; }
    double rollAt(double radius) const
    {
        return std::sqrt(std::max(0.0, radius * radius / (baseRadius * baseRadius) - 1));
    }
    double halfAngle(double radius) const
    {
        const double u = rollAt(radius);
        return halfAngleAtBase - (u - std::atan(u));
    }
    Point flank(int j, int side, double u) const
    {
        const double r = baseRadius * std::sqrt(1 + u * u);
        const double angle = turn + j * pitchAngle() + side * (halfAngleAtBase - (u - std::atan(u)));
        return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    }
    // How far a point stands clear of this gear's material, as an arc at its radius: positive in a
    // space, negative inside a tooth; infinite outside the band, where the flanks are not involutes.
    double clearance(Point p, double bandLow, double bandHigh) const
    {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        const double r = std::hypot(dx, dy);
        if (r < bandLow || r > bandHigh || r < baseRadius) return huge;
        const double offset = std::remainder(std::atan2(dy, dx) - turn, pitchAngle());
        const double inside = halfAngle(r) - std::fabs(offset);  // > 0 within the tooth (space)
        return r * (ring ? inside : -inside);
    }
    double clearance(Point p) const { return clearance(p, low, high); }
};

// The least of a smooth function of u over [from, to]: sampled, then refined by golden section.
inline std::pair<double, double> least(const std::function<double(double)>& f, double from, double to, int samples = 60)
{
    double bestU = from, best = f(from);
    for (int i = 1; i <= samples; ++i) {
        const double u = from + (to - from) * i / samples;
        if (const double v = f(u); v < best) {
            best = v;
            bestU = u;
        }
    }
    double lo = std::max(from, bestU - (to - from) / samples), hi = std::min(to, bestU + (to - from) / samples);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 50; ++i) {
        const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
        if (f(a) < f(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    const double u = (lo + hi) / 2;
    const double v = f(u);
    return v < best ? std::pair{u, v} : std::pair{bestU, best};
}

// The least clearance between the two gears' involute bands near the mesh.
inline double meshClearance(const Wheel& a, const Wheel& b)
{
    double least1 = huge;
    for (const auto& [moving, against] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (int j = -2; j <= 2; ++j) {
            for (const int side : {-1, 1}) {
                const auto f = [&](double u) { return against->clearance(moving->flank(j, side, u)); };
                least1 = std::min(least1, least(f, moving->rollAt(moving->low), moving->rollAt(moving->high)).second);
            }
        }
    }
    return least1;
}

// Bisection for the root of f between a point where it is positive and one where it is not.
inline double root(const std::function<double(double)>& f, double positive, double negative)
{
    for (int i = 0; i < 55; ++i) {
        const double mid = (positive + negative) / 2;
        (f(mid) > 0 ? positive : negative) = mid;
    }
    return (positive + negative) / 2;
}

// A pair as the construction sees it: gear 1 at the origin with a tooth facing gear 2, gear 2 on
// the +x axis outside, on the −x axis inside (its centre beyond the pinion), with a space facing gear 1.
struct Mesh {
    Wheel gear1, gear2;
    bool internal = false;
    double teeth1 = 0, teeth2 = 0, module = 0;

    void place(double centreDistance, double turn1, double turn2)
    {
        gear1.turn = turn1;
        gear2.centre = {internal ? -centreDistance : centreDistance, 0};
        gear2.turn = (internal ? 0 : pi + gear2.pitchAngle() / 2) + turn2;
    }
    double clearanceAt(double centreDistance, double turn2)
    {
        place(centreDistance, 0, turn2);
        return meshClearance(gear1, gear2);
    }
    // The turn of gear 2 that leaves most room, and that room.
    std::pair<double, double> freest(double centreDistance)
    {
        const double span = gear2.pitchAngle() / 4;
        const auto room = [&](double t) { return -clearanceAt(centreDistance, t); };
        const auto [turn, negative] = least(room, -span, span, 40);
        return {turn, -negative};
    }
    // The turns of gear 2 at which it touches gear 1 on either side, gear 1 still.
    std::pair<double, double> touchingTurns(double centreDistance)
    {
        const double middle = freest(centreDistance).first;
        const auto f = [&](double t) { return clearanceAt(centreDistance, t); };
        double up = middle, down = middle;
        const double step = gear2.pitchAngle() / 200;
        while (f(up) > 0) up += step;
        while (f(down) > 0) down -= step;
        return {root(f, middle, down), root(f, middle, up)};
    }
    double workingRadius2(double centreDistance) const
    {
        return centreDistance * teeth2 / (internal ? teeth2 - teeth1 : teeth2 + teeth1);
    }
    double backlash(double centreDistance)
    {
        const auto [down, up] = touchingTurns(centreDistance);
        return (up - down) * workingRadius2(centreDistance);
    }
    // Where no turn is left: outside the mesh tightens as the centres close, inside as they part.
    double tightMesh(double centreDistance)
    {
        const auto room = [&](double a) { return freest(a).second; };
        const double open = internal ? centreDistance - module : centreDistance + module;
        const double shut = internal ? centreDistance + module : centreDistance - module;
        return root(room, open, shut);
    }
};

// The gear's involute flanks for a transverse arc thickness (or the ring's space width) on the
// reference circle: the flank passes the reference circle st/d off the middle.
inline Wheel wheel(double teeth, double referenceDiameter, double baseDiameter, double transverseArc, bool ring,
                   double low, double high)
{
    Wheel w;
    w.teeth = teeth;
    w.baseRadius = baseDiameter / 2;
    w.ring = ring;
    w.low = low;
    w.high = high;
    const double u = w.rollAt(referenceDiameter / 2);
    w.halfAngleAtBase = transverseArc / referenceDiameter + (u - std::atan(u));
    return w;
}

}  // namespace gear::construction
