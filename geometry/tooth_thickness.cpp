/*
 * Carries a reference-circle width to another diameter through the involute's half angle, then
 * projects it by the helix angle there; tipWidth grades a tip's thickness.
 */
#include "geometry/tooth_thickness.h"

#include <cmath>
#include <numbers>

#include "geometry/flank.h"

namespace gear::geometry {

double normalThicknessAt(const CylinderGear& gear, double normalThickness, double diameter)
{
    const TransverseFlank flank = toothFlank(gear.baseDiameter, gear.halfAngleAtBase(normalThickness), 0, 1);
    const double transverse = diameter * flank.halfAngle(diameter / 2);
    const double helixAtDiameter = std::atan(std::tan(gear.helixAngle) * diameter / gear.referenceDiameter);
    return transverse * std::cos(helixAtDiameter);
}

double internalNormalThicknessAt(const CylinderGear& gear, double normalSpaceWidth, double diameter)
{
    // This half angle is the space's, so the tooth keeps the rest of the half pitch π/z.
    const TransverseFlank space = toothFlank(gear.baseDiameter, gear.halfAngleAtBase(normalSpaceWidth), 0, 1);
    const double transverse = diameter * (std::numbers::pi / gear.teeth - space.halfAngle(diameter / 2));
    const double helixAtDiameter = std::atan(std::tan(gear.helixAngle) * diameter / gear.referenceDiameter);
    return transverse * std::cos(helixAtDiameter);
}

TipWidth tipWidth(double normalThicknessAtTip, double normalModule)
{
    // Must come first, since ≤ 0 would also count as Thin; at module 2, 0.5 is already Ok.
    if (normalThicknessAtTip <= 0) return TipWidth::Pointed;
    return normalThicknessAtTip < 0.25 * normalModule ? TipWidth::Thin : TipWidth::Ok;
}

}  // namespace gear::geometry
