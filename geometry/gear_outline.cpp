#include "geometry/gear_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <numbers>

namespace gear::geometry {
namespace {

// Angle from the centre line of an external tooth to its flank at radius r (in module units, the
// reference radius z/2): half the reference thickness as an angle, plus inv α, less the involute of
// the pressure angle at r. An internal gear's space has the same shape as the mating tooth.
double flankAngle(double r, double baseRadius, double halfPitchAngle, double alphaDegrees)
{
    const double alphaR = std::acos(std::min(baseRadius / r, 0.999999999999));
    const double invR = std::tan(alphaR) - alphaR;
    const double alpha = alphaDegrees * std::numbers::pi / 180;
    return halfPitchAngle + (std::tan(alpha) - alpha) - invR;
}

Point polar(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

// Per pitch: the involute flank from the inner to the outer circle, across, and back down the other
// flank; the polygon's straight edges stand in for the arcs between. Below the base circle the
// flank is radial.
std::vector<Point> outline(int teeth, double alphaDegrees, int pointsPerFlank, double inner, double outer)
{
    const double referenceRadius = teeth / 2.0;
    const double baseRadius = referenceRadius * std::cos(std::numbers::pi * alphaDegrees / 180);
    const double pitch = 2 * std::numbers::pi / teeth;
    const double halfPitchAngle = std::numbers::pi / (2 * teeth);
    const double flankStart = std::max(inner, baseRadius);

    std::vector<std::pair<double, double>> flank;  // radius, angle from the centre line
    if (inner < baseRadius) flank.emplace_back(inner, flankAngle(baseRadius, baseRadius, halfPitchAngle, alphaDegrees));
    for (int k = 0; k <= pointsPerFlank; ++k) {
        const double r = flankStart + (outer - flankStart) * k / pointsPerFlank;
        flank.emplace_back(r, flankAngle(r, baseRadius, halfPitchAngle, alphaDegrees));
    }

    std::vector<Point> points;
    points.reserve(2 * flank.size() * static_cast<std::size_t>(teeth));
    for (int i = 0; i < teeth; ++i) {
        const double centre = i * pitch;
        for (const auto& [r, a] : flank) points.push_back(polar(r, centre - a));
        for (auto it = flank.rbegin(); it != flank.rend(); ++it)
            points.push_back(polar(it->first, centre + it->second));
    }
    return points;
}

}  // namespace

std::vector<Point> externalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank)
{
    const double r = teeth / 2.0;
    return outline(teeth, pressureAngleDegrees, pointsPerFlank, r - 1.25, r + 1);
}

std::vector<Point> internalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank)
{
    const double r = teeth / 2.0;
    return outline(teeth, pressureAngleDegrees, pointsPerFlank, r - 1, r + 1.25);
}

}  // namespace gear::geometry
