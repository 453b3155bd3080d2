/*
 * Places points of an involute flank in polar form: the half angle left at a radius or roll,
 * signed by the side, is added to the centre angle.
 */
#include "geometry/flank.h"

#include <cmath>

#include "geometry/involute.h"

namespace gear::geometry {

double TransverseFlank::halfAngle(double radius) const
{
    return halfAngleAtBase - involute(pressureAngleAt(baseRadius, radius));
}

Point TransverseFlank::atRoll(double roll) const
{
    const double r = baseRadius * std::sqrt(1 + roll * roll);
    const double angle = centreAngle + side * (halfAngleAtBase - involuteOfRoll(roll));
    return {r * std::cos(angle), r * std::sin(angle)};
}

Point TransverseFlank::atRadius(double radius) const
{
    const double angle = centreAngle + side * halfAngle(radius);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Setting ψ to 0 leaves inv α = ψb, so the inverse gives the pressure angle at the tip; a negative
// ψb gives NaN.
double TransverseFlank::meetingRadius() const { return baseRadius / std::cos(inverseInvolute(halfAngleAtBase)); }

TransverseFlank toothFlank(double baseDiameter, double halfAngleAtBase, double centreAngle, int side)
{
    return {baseDiameter / 2, halfAngleAtBase, centreAngle, side};
}

}  // namespace gear::geometry
