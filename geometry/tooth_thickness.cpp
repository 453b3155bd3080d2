/*
 * Carries the reference thickness to another diameter through the flank's half angle at the base
 * circle.
 */
#include "geometry/tooth_thickness.h"

#include <cmath>

#include "geometry/flank.h"

namespace gear::geometry {

double normalThicknessAt(const CylinderGear& gear, double normalThickness, double diameter)
{
    const TransverseFlank flank = toothFlank(gear.baseDiameter, gear.halfAngleAtBase(normalThickness), 0, 1);
    // Diameter times half angle is the whole arc, 2r·ψ.
    const double transverse = diameter * flank.halfAngle(diameter / 2);
    const double helixAtDiameter = std::atan(std::tan(gear.helixAngle) * diameter / gear.referenceDiameter);
    return transverse * std::cos(helixAtDiameter);
}

}  // namespace gear::geometry
