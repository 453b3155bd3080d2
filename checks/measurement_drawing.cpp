#include "checks/measurement_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/number_text.h"

namespace gear::drawing {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int pointsPerFlank = 16;

double involute(double a) { return std::tan(a) - a; }
Point polar(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }
Point plus(Point a, Point b, double k = 1) { return {a.x + k * b.x, a.y + k * b.y}; }

// Half the angle that a tooth (outside) or a space (inside) covers at radius r: narrowing outward,
// radial below the base circle.
struct HalfAngle {
    double atBase, baseRadius;
    double operator()(double r) const
    {
        if (r <= baseRadius) return atBase;
        return atBase - involute(std::acos(baseRadius / r));
    }
    // Where the two flanks meet, or `outer` when they do not meet below it.
    double meeting(double inner, double outer) const
    {
        if ((*this)(outer) > 0) return outer;
        for (int i = 0; i < 60; ++i) {
            const double mid = (inner + outer) / 2;
            ((*this)(mid) > 0 ? inner : outer) = mid;
        }
        return inner;
    }
};

// One tooth (outside) or space (inside) centred on `centre`: up one flank, across, down the other.
void addProfile(std::vector<Point>& out, const HalfAngle& half, double centre, double from, double to, int sign)
{
    const double top = half.meeting(from, to);
    for (int k = 0; k <= pointsPerFlank; ++k) {
        const double r = from + (top - from) * k / pointsPerFlank;
        out.push_back(polar(r, centre - sign * half(r)));
    }
    const double acrossTop = half(top);
    for (int k = 1; k < 6; ++k) out.push_back(polar(top, centre - sign * acrossTop * (1 - 2.0 * k / 6)));
    for (int k = pointsPerFlank; k >= 0; --k) {
        const double r = from + (top - from) * k / pointsPerFlank;
        out.push_back(polar(r, centre + sign * half(r)));
    }
}

// The arc at radius r from angle a to angle b, exclusive of its ends.
void addArc(std::vector<Point>& out, double r, double a, double b)
{
    // About one point each 0.02 rad; an arc of a tooth or space is never longer than a pitch.
    const double span = std::fabs(b - a);
    const int steps = std::isfinite(span) ? std::clamp(static_cast<int>(span / 0.02), 2, 320) : 2;
    for (int k = 1; k < steps; ++k) out.push_back(polar(r, a + (b - a) * k / steps));
}

// A tooth or space that a gear can have: a base circle, and at most a whole pitch at its base.
bool sensible(const HalfAngle& half, double z)
{
    return half.baseRadius > 0 && std::isfinite(half.atBase) && half.atBase > 0 && half.atBase < 2 * pi / z;
}

// The two pins, the first in the space at angle 0, the second in the space facing it most nearly,
// with their contact points `contactOffset` either side of their space's centre line, and the
// dimension through both centres: over their outer sides (`over`) or between their inner ones.
void addPins(MeasurementDrawing& drawing, double z, double centreRadius, double drawnRadius, double pinRadius,
             checks::Value contactRadius, double contactOffset, bool over)
{
    const double angles[] = {0, isEven(z) ? pi : pi - pi / z};
    for (double a : angles) drawing.pins.push_back({polar(centreRadius, a), drawnRadius});
    if (contactRadius) {
        for (double a : angles) {
            drawing.contacts.push_back(polar(*contactRadius, a - contactOffset));
            drawing.contacts.push_back(polar(*contactRadius, a + contactOffset));
        }
    }
    const Point p1 = drawing.pins[0].centre, p2 = drawing.pins[1].centre;
    const double length = std::hypot(p1.x - p2.x, p1.y - p2.y);
    const Point along{(p1.x - p2.x) / length, (p1.y - p2.y) / length};
    const double reach = over ? pinRadius : -pinRadius;
    drawing.dimensions.push_back({plus(p1, along, reach), plus(p2, along, -reach)});
    drawing.focus = p1;
}

}  // namespace

MeasurementDrawing externalDrawing(const checks::ExternalChecks& c)
{
    MeasurementDrawing drawing;
    const checks::GearReading& g = c.gear;
    if (!c.referenceDiameter || !c.baseDiameter || !c.tipDiameter || !c.rootDiameter || !g.thickness ||
        !c.transversePressureAngle || !c.baseHelixAngle || *c.tipDiameter <= *c.rootDiameter || *c.rootDiameter <= 0) {
        return drawing;
    }
    const double z = *g.teeth, m = *g.module;
    const int teeth = static_cast<int>(std::lround(z));
    if (teeth < 3 || teeth > 2000) return drawing;
    const double d = *c.referenceDiameter, db = *c.baseDiameter;
    const double beta = *g.helixAngle * pi / 180, alphaT = *c.transversePressureAngle, betaB = *c.baseHelixAngle;
    const double ra = *c.tipDiameter / 2, rf = *c.rootDiameter / 2;
    const HalfAngle tooth{*g.thickness / std::cos(beta) / d + involute(alphaT), db / 2};
    if (!sensible(tooth, z)) return drawing;
    drawing.drawable = true;
    drawing.referenceRadius = d / 2;
    drawing.baseRadius = db / 2;
    drawing.tipRadius = ra;
    drawing.rootRadius = rf;

    // Teeth centred half a pitch from the spaces, the first space at angle 0.
    const double pitch = 2 * pi / z;
    for (int j = 0; j < teeth; ++j) {
        const double centre = pitch / 2 + j * pitch;
        addProfile(drawing.outline, tooth, centre, rf, ra, 1);
        addArc(drawing.outline, rf, centre + tooth(rf), centre + pitch - tooth(rf));
    }
    drawing.extent = ra;
    drawing.focusRadius = 1.6 * pi * d / z;

    if (c.pinCentreDiameter && g.pinDiameter && *c.pinCentreDiameter > 0) {
        const double centreRadius = *c.pinCentreDiameter / 2;
        const double ballRadius = *g.pinDiameter / 2;
        // A ball's section across the base helix, seen in the transverse plane.
        const double sectionRadius = ballRadius / std::cos(betaB);
        // The contact lies on the neighbouring teeth's flanks, half a pitch less the tooth's half
        // angle from the space's centre line; M runs over the balls.
        const checks::Value rc = c.pinContactDiameter ? checks::Value(*c.pinContactDiameter / 2) : std::nullopt;
        addPins(drawing, z, centreRadius, sectionRadius, ballRadius, rc, rc ? pitch / 2 - tooth(*rc) : 0, true);
        drawing.extent = std::max(drawing.extent, centreRadius + sectionRadius);
    } else {
        drawing.focus = polar(d / 2, 0);
    }

    // The span over k teeth, centred at the bottom: on a tooth for an odd k, on a space for an even k.
    if (g.span && g.baseTangent && *g.span >= 1 && *g.span < z) {
        const long k = std::lround(*g.span);
        const double wanted = -pi / 2;
        const double offset = k % 2 ? pitch / 2 : 0;
        const double middle = offset + std::round((wanted - offset) / pitch) * pitch;
        const double halfSpan = *g.baseTangent / std::cos(betaB) / 2;
        const Point touching = polar(db / 2, middle);
        const Point along{-std::sin(middle), std::cos(middle)};
        const Point outward{std::cos(middle), std::sin(middle)};
        const Point first = plus(touching, along, -halfSpan), second = plus(touching, along, halfSpan);
        for (const Point& p : {first, second}) {
            drawing.anvils.push_back({plus(p, outward, -(ra - db / 2) - 1.5 * m), plus(p, outward, 1.5 * m)});
        }
        drawing.dimensions.push_back(
            {plus(first, outward, -(ra - db / 2) - m), plus(second, outward, -(ra - db / 2) - m)});
        drawing.extent = std::max(drawing.extent, std::hypot(ra + 2 * m, halfSpan));
    }
    drawing.extent += m;
    return drawing;
}

MeasurementDrawing internalDrawing(const checks::InternalChecks& c)
{
    MeasurementDrawing drawing;
    const checks::GearReading& g = c.gear;
    if (!c.referenceDiameter || !c.baseDiameter || !c.tipDiameter || !c.rootDiameter || !g.thickness ||
        *c.rootDiameter <= *c.tipDiameter || *c.tipDiameter <= 0) {
        return drawing;
    }
    const double z = *g.teeth, m = *g.module;
    const int teeth = static_cast<int>(std::lround(z));
    if (teeth < 3 || teeth > 2000) return drawing;
    const double d = *c.referenceDiameter, db = *c.baseDiameter, alpha = *g.pressureAngle * pi / 180;
    const double ra = *c.tipDiameter / 2, rf = *c.rootDiameter / 2;
    // Inside, the space has the shape of an external tooth.
    const HalfAngle space{*g.thickness / d + involute(alpha), db / 2};
    if (!sensible(space, z)) return drawing;
    drawing.drawable = true;
    drawing.internal = true;
    drawing.referenceRadius = d / 2;
    drawing.baseRadius = db / 2;
    drawing.tipRadius = ra;
    drawing.rootRadius = rf;
    drawing.outerRadius = rf + 2.5 * m;

    const double pitch = 2 * pi / z;
    for (int j = 0; j < teeth; ++j) {
        const double centre = j * pitch;
        addProfile(drawing.outline, space, centre, ra, rf, 1);
        addArc(drawing.outline, ra, centre + space(ra), centre + pitch - space(ra));
    }
    drawing.extent = drawing.outerRadius + m;
    drawing.focusRadius = 1.6 * pi * d / z;
    drawing.focus = polar(d / 2, 0);

    if (c.pinCentreDiameter && g.pinDiameter && *c.pinCentreDiameter > 0) {
        const double centreRadius = *c.pinCentreDiameter / 2, pinRadius = *g.pinDiameter / 2;
        // The contact lies on the space's own flanks; M runs between the pins.
        const checks::Value rc = c.pinContactDiameter ? checks::Value(*c.pinContactDiameter / 2) : std::nullopt;
        addPins(drawing, z, centreRadius, pinRadius, pinRadius, rc, rc ? space(*rc) : 0, false);
    }
    return drawing;
}

}  // namespace gear::drawing
