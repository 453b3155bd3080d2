// One involute flank in the transverse section: of an external tooth, or of an internal gear's
// space, which has the same shape. The flank belongs to the tooth (space) whose middle lies on the
// ray at `centreAngle`, on the side `side` (+1 counterclockwise of the middle, −1 clockwise). At
// radius r ≥ rb it stands at centreAngle + side·ψ(r), where the half angle ψ(r) = ψb − inv αr
// narrows outward from ψb at the base circle (ψb = st/d + inv αt for a tooth of transverse
// thickness st on the reference circle d).
#pragma once

#include "geometry/point.h"

namespace gear::geometry {

struct TransverseFlank {
    double baseRadius = 0, halfAngleAtBase = 0, centreAngle = 0;
    int side = 1;

    // ψ(r); NaN below the base circle.
    double halfAngle(double radius) const;
    // The flank point at roll u = tan αr, at radius rb·√(1 + u²).
    Point atRoll(double roll) const;
    Point atRadius(double radius) const;
    // Where the two flanks of the tooth meet (ψ = 0): the top of a pointed tooth.
    double meetingRadius() const;
};

// The flank at the base of a tooth of transverse thickness st on the reference circle d (or of a
// space of width et inside): ψb = st/d + inv αt.
TransverseFlank toothFlank(double baseDiameter, double halfAngleAtBase, double centreAngle, int side);

}  // namespace gear::geometry
