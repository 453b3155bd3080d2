#include "geometry/helicoid.h"

#include <cmath>

#include "geometry/involute.h"

namespace gear::geometry {

Point3 InvoluteHelicoid::at(double roll, double axial) const
{
    const double r = section.baseRadius * std::sqrt(1 + roll * roll);
    const double angle =
        section.centreAngle + section.side * (section.halfAngleAtBase - involuteOfRoll(roll)) + twistPerLength * axial;
    return {r * std::cos(angle), r * std::sin(angle), axial};
}

Point3 InvoluteHelicoid::normal(double roll, double axial) const
{
    const double rb = section.baseRadius;
    const double w = std::sqrt(1 + roll * roll);
    const double r = rb * w;
    const double angle =
        section.centreAngle + section.side * (section.halfAngleAtBase - involuteOfRoll(roll)) + twistPerLength * axial;
    const double c = std::cos(angle), s = std::sin(angle);
    // ∂/∂u: radius grows by rb·u/w, the angle by −side·u²/(1+u²); ∂/∂z: the angle by twist, z by 1.
    const double dr = rb * roll / w, da = -section.side * roll * roll / (1 + roll * roll);
    const Point3 pu{dr * c - r * s * da, dr * s + r * c * da, 0};
    const Point3 pz{-r * s * twistPerLength, r * c * twistPerLength, 1};
    Point3 n{pu.y * pz.z - pu.z * pz.y, pu.z * pz.x - pu.x * pz.z, pu.x * pz.y - pu.y * pz.x};
    // Facing away from the tooth's middle: the transverse part turns to the side of the flank.
    const double outward = -s * n.x + c * n.y;  // component along the increasing polar angle
    const double sign = outward * section.side >= 0 ? 1 : -1;
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return {sign * n.x / length, sign * n.y / length, sign * n.z / length};
}

}  // namespace gear::geometry
