/*
 * Turns the rack's tip shape and a gear's shift into the root form diameter and the undercut
 * limit, which is the shift where rootFormBracket reaches zero.
 */
#include "geometry/root_form.h"

#include <cmath>

namespace gear::geometry {

double rackFormHeight(double dedendum, double tipRadius, double alphaN)
{
    return dedendum - tipRadius * (1 - std::sin(alphaN));
}

double rootFormBracket(const CylinderGear& g, double x, double formHeight)
{
    const double sinT = std::sin(g.transversePressureAngle);
    return g.referenceDiameter * sinT - 2 * (formHeight - x) * g.normalModule / sinT;
}

double rootFormDiameter(const CylinderGear& g, double x, double formHeight)
{
    // Squaring would hide a negative bracket's sign and give a diameter above the base circle,
    // hence the test first.
    const double bracket = rootFormBracket(g, x, formHeight);
    if (!(bracket > 0)) return g.baseDiameter;
    return std::sqrt(g.baseDiameter * g.baseDiameter + bracket * bracket);
}

double undercutLimitShift(const CylinderGear& g, double formHeight)
{
    const double sinT = std::sin(g.transversePressureAngle);
    return formHeight - g.teeth * sinT * sinT / (2 * std::cos(g.helixAngle));
}

bool undercutByRack(double shift, double limitShift) { return shift < limitShift; }

}  // namespace gear::geometry
