#include "geometry/measurement_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {
namespace {

constexpr double pi = std::numbers::pi;

Point polar(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

// The arc at radius r from angle a to angle b, without its ends: a point each 0.02 rad at most.
void addArc(std::vector<Point>& out, double r, double a, double b)
{
    const double span = std::fabs(b - a);
    const int steps = std::isfinite(span) ? std::clamp(static_cast<int>(span / 0.02), 2, 320) : 2;
    for (int k = 1; k < steps; ++k) out.push_back(polar(r, a + (b - a) * k / steps));
}

}  // namespace

Point along(double angle, double distance, double across)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {distance * c - across * s, distance * s + across * c};
}

TransverseSection transverseSection(int teeth, bool internal, double referenceRadius, double alphaT,
                                    double halfAngleAtReference, double innerRadius, double outerRadius,
                                    double involuteFrom, double involuteTo)
{
    TransverseSection s;
    s.teeth = teeth;
    s.internal = internal;
    s.baseRadius = referenceRadius * std::cos(alphaT);
    s.halfAngleAtBase = halfAngleAtReference + involute(alphaT);
    s.innerRadius = innerRadius;
    s.outerRadius = outerRadius;
    s.involuteFrom = std::max(involuteFrom, s.baseRadius);
    s.involuteTo = std::max(involuteTo, s.involuteFrom);
    return s;
}

bool valid(const TransverseSection& s)
{
    const bool finite = std::isfinite(s.baseRadius) && std::isfinite(s.halfAngleAtBase) &&
                        std::isfinite(s.innerRadius) && std::isfinite(s.outerRadius) && std::isfinite(s.involuteFrom) &&
                        std::isfinite(s.involuteTo);
    if (!finite || s.teeth < 3 || !(s.baseRadius > 0) || !(s.innerRadius > 0) || !(s.innerRadius < s.outerRadius))
        return false;
    // At its foot a figure is there and leaves a gap to the next: the involute extended below the
    // root (a large gear's base circle lies inside it) may be wider than a pitch.
    const double foot = halfFigureAngle(s, s.innerRadius);
    return foot > 0 && foot < std::numbers::pi / s.teeth;
}

TransverseFlank figureFlank(const TransverseSection& s, double centre, int side)
{
    return toothFlank(2 * s.baseRadius, s.halfAngleAtBase, centre, side);
}

double halfFigureAngle(const TransverseSection& s, double r)
{
    if (!s.fillet.empty() && r < s.involuteFrom) {
        // Along the fillet, linear between its points.
        const auto above = std::lower_bound(s.fillet.begin(), s.fillet.end(), r,
                                            [](const FlankPoint& p, double radius) { return p.radius < radius; });
        if (above == s.fillet.begin()) return above->halfAngle;
        if (above == s.fillet.end()) return s.fillet.back().halfAngle;
        const FlankPoint& below = *(above - 1);
        const double t = (r - below.radius) / (above->radius - below.radius);
        return below.halfAngle + t * (above->halfAngle - below.halfAngle);
    }
    // Radial beyond the involute band: the flank's angle at the band's nearer end.
    return figureFlank(s, 0, 1).halfAngle(std::clamp(r, s.involuteFrom, s.involuteTo));
}

double halfSpaceAngle(const TransverseSection& s, double r)
{
    return s.internal ? halfFigureAngle(s, r) : pi / s.teeth - halfFigureAngle(s, r);
}

double figureTop(const TransverseSection& s)
{
    if (halfFigureAngle(s, s.outerRadius) > 0) return s.outerRadius;
    return std::clamp(figureFlank(s, 0, 1).meetingRadius(), s.innerRadius, s.outerRadius);
}

std::vector<Point> sectionOutline(const TransverseSection& s, double firstFigure, int pointsPerFlank)
{
    // The flank's radii: evenly along the involute band, plus its ends and the figure's ends.
    const double top = figureTop(s);
    std::vector<double> radii{s.innerRadius};
    const double from = std::clamp(s.involuteFrom, s.innerRadius, top),
                 to = std::clamp(s.involuteTo, s.innerRadius, top);
    for (int k = 0; k <= pointsPerFlank; ++k) radii.push_back(from + (to - from) * k / pointsPerFlank);
    // Along the fillet, as many again from the inner circle up to the band: at its own points,
    // evenly along it, where it turns from the root circle (even radii would skip its curve there).
    if (!s.fillet.empty()) {
        const std::size_t last = s.fillet.size() - 1;
        for (int k = 1; k < pointsPerFlank; ++k) {
            const double r =
                s.fillet[last * static_cast<std::size_t>(k) / static_cast<std::size_t>(pointsPerFlank)].radius;
            if (r > s.innerRadius && r < from) radii.push_back(r);
        }
    }
    radii.push_back(top);
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());

    std::vector<Point> points;
    const double pitch = 2 * pi / s.teeth;
    points.reserve(static_cast<std::size_t>(s.teeth) * (2 * radii.size() + 40));
    for (int j = 0; j < s.teeth; ++j) {
        const double centre = firstFigure + j * pitch;
        for (double r : radii) points.push_back(polar(r, centre - halfFigureAngle(s, r)));
        addArc(points, top, centre - halfFigureAngle(s, top), centre + halfFigureAngle(s, top));
        for (auto r = radii.rbegin(); r != radii.rend(); ++r)
            points.push_back(polar(*r, centre + halfFigureAngle(s, *r)));
        const double foot = halfFigureAngle(s, s.innerRadius);
        addArc(points, s.innerRadius, centre + foot, centre + pitch - foot);
    }
    return points;
}

std::vector<FlankPoint> rackFillet(int teeth, double referenceRadius, double normalModule, double helixAngle,
                                   double alphaT, double shift, double dedendum, double tipRadius, double upTo)
{
    const double r = referenceRadius, mn = normalModule;
    const double mt = mn / std::cos(helixAngle), rho = tipRadius * mn;
    if (!(teeth >= 3 && r > 0 && mn > 0 && rho > 0 && dedendum > tipRadius && std::isfinite(mt) &&
          std::isfinite(shift)))
        return {};
    // The rounding's centre in the rack: depth below the pitch line, and across from the middle of
    // the rack tooth, one rounding radius inside its straight flank.
    const double depth = (dedendum - tipRadius - shift) * mn;
    const double below = (dedendum - tipRadius) * mn;  // below the rack's reference line
    const double across = pi * mt / 4 - below * std::tan(alphaT) - rho / std::cos(alphaT);
    // The centre's path in the gear as the gear turns by φ and the rack moves r·φ: a trochoid.
    auto centre = [&](double phi) {
        const double u = r - depth, v = across + r * phi;
        return Point{u * std::cos(phi) + v * std::sin(phi), -u * std::sin(phi) + v * std::cos(phi)};
    };
    std::vector<FlankPoint> points;
    const double start = -across / r;  // the centre deepest, on the middle of the space
    const double step = 0.002 * mn / r;
    const double toothMiddle = pi / teeth;  // the space at angle 0, the tooth half a pitch on
    for (int i = 0; i < 4000; ++i) {
        const double phi = start + i * step;
        const Point c = centre(phi), ahead = centre(phi + 1e-7), behind = centre(phi - 1e-7);
        const double tx = ahead.x - behind.x, ty = ahead.y - behind.y, n = std::hypot(tx, ty);
        // The envelope touches each rounding on the side of the gear's axis.
        const Point p{c.x - rho * ty / n, c.y + rho * tx / n};
        const double radius = std::hypot(p.x, p.y);
        if (!points.empty() && radius <= points.back().radius) return {};  // the rack undercuts
        points.push_back({radius, toothMiddle - std::atan2(p.y, p.x)});
        if (radius >= upTo) return points;
    }
    return {};
}

PinPlacement pinPlacement(const TransverseSection& s, double centreRadius, double pinRadius, double firstGap,
                          double secondGap, double contactRadius, bool over)
{
    PinPlacement p{{polar(centreRadius, firstGap), pinRadius}, {polar(centreRadius, secondGap), pinRadius}, {}, {}};
    if (contactRadius > 0) {
        // The contact and the centre on one base tangent: their pressure angles differ by the
        // angle between them seen from the axis.
        const double offset = std::fabs(std::acos(std::min(1.0, s.baseRadius / centreRadius)) -
                                        std::acos(std::min(1.0, s.baseRadius / contactRadius)));
        for (double gap : {firstGap, secondGap}) {
            p.contacts.push_back(polar(contactRadius, gap - offset));
            p.contacts.push_back(polar(contactRadius, gap + offset));
        }
    }
    // The measuring line runs through both centres; over the pins it meets their outer sides.
    const Point a = p.first.centre, b = p.second.centre;
    const double length = std::hypot(a.x - b.x, a.y - b.y);
    const double reach = (over ? pinRadius : -pinRadius) / length;
    p.faces = {{a.x + (a.x - b.x) * reach, a.y + (a.y - b.y) * reach},
               {b.x - (a.x - b.x) * reach, b.y - (a.y - b.y) * reach}};
    return p;
}

SpanPlacement spanPlacement(double baseRadius, double transverseSpan, double middle, double inward, double outward)
{
    // The flanks' normals at the contacts are tangents of the base circle: the base tangent through
    // the point of the base circle on the middle line is normal to both flanks where it crosses them.
    const double half = transverseSpan / 2;
    SpanPlacement span;
    for (int i = 0; i < 2; ++i) {
        const double across = i == 0 ? -half : half;
        span.contacts[i] = along(middle, baseRadius, across);
        span.anvils[i] = {along(middle, inward, across), along(middle, outward, across)};
    }
    return span;
}

}  // namespace gear::geometry
