/*
 * Fills in a gear's transverse sizes once from its normal ones; the methods then work from these
 * stored results, so they need a gear built by cylinderGear, not a default one whose reference
 * diameter is 0.
 */
#include "geometry/cylinder_gear.h"

#include <cmath>

#include "geometry/involute.h"

namespace gear::geometry {

CylinderGear cylinderGear(double teeth, double normalModule, double normalPressureAngle, double helixAngle)
{
    CylinderGear g;
    g.teeth = teeth;
    g.normalModule = normalModule;
    g.normalPressureAngle = normalPressureAngle;
    g.helixAngle = helixAngle;
    g.transversePressureAngle = std::atan(std::tan(normalPressureAngle) / std::cos(helixAngle));
    g.referenceDiameter = teeth * normalModule / std::cos(helixAngle);
    g.baseDiameter = g.referenceDiameter * std::cos(g.transversePressureAngle);
    g.baseHelixAngle = std::atan(std::tan(helixAngle) * std::cos(g.transversePressureAngle));
    return g;
}

double CylinderGear::transverse(double normalArc) const { return normalArc / std::cos(helixAngle); }

// Arc over diameter is half of arc over radius: 20 teeth, module 1, no helix and an arc of π/2
// give 0.0785 rad, 4.5° of the 18° pitch.
double CylinderGear::halfAngleAtReference(double normalArc) const { return transverse(normalArc) / referenceDiameter; }

double CylinderGear::halfAngleAtBase(double normalArc) const
{
    return halfAngleAtReference(normalArc) + involute(transversePressureAngle);
}

double CylinderGear::twistPerLength() const { return 2 * std::tan(helixAngle) / referenceDiameter; }

}  // namespace gear::geometry
