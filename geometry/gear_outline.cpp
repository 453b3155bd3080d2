#include "geometry/gear_outline.h"

#include <numbers>

#include "geometry/basic_rack.h"
#include "geometry/cylinder_gear.h"
#include "geometry/measurement_placement.h"

namespace gear::geometry {
namespace {

// A gear without profile shift in module units: tooth and space are half a pitch each on the
// reference circle, the flanks involutes from the base (or inner) circle to the outer circle, radial
// below the base circle.
std::vector<Point> outline(int teeth, bool internal, double alphaDegrees, int pointsPerFlank, double inner,
                           double outer)
{
    const CylinderGear gear = cylinderGear(teeth, 1, radians(alphaDegrees), 0);
    const double halfPitch = std::numbers::pi / 2;  // the tooth (inside, the space) in module units
    const TransverseSection section =
        transverseSection(teeth, internal, gear.referenceDiameter / 2, gear.transversePressureAngle,
                          gear.halfAngleAtReference(halfPitch), inner, outer, inner, outer);
    return sectionOutline(section, 0, pointsPerFlank);
}

}  // namespace

std::vector<Point> externalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank)
{
    const double r = teeth / 2.0;
    return outline(teeth, false, pressureAngleDegrees, pointsPerFlank, r - standardBasicRack.dedendum,
                   r + standardBasicRack.addendum);
}

// A ring gear's space has the shape of an external tooth: its figures are the spaces, from the
// ring's tip circle inside to its root circle outside.
std::vector<Point> internalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank)
{
    const double r = teeth / 2.0;
    return outline(teeth, true, pressureAngleDegrees, pointsPerFlank, r - standardBasicRack.addendum,
                   r + standardBasicRack.dedendum);
}

}  // namespace gear::geometry
