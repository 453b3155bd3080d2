// Where the generating rack stops cutting an involute: its straight flank ends h*FfP·mn below its
// reference line, h*FfP = h*fP − ρ*fP·(1 − sin αn), and the point of the line of action that deep
// (h*FfP − x)·mn below the pitch line lies on the root form circle
//   d_Ff = √(db² + (d·sin αt − 2·(h*FfP − x)·mn / sin αt)²).
// When the bracket is ≤ 0 the flank's end has passed the base circle: the rack undercuts the gear.
#pragma once

#include "geometry/cylinder_gear.h"

namespace gear::geometry {

double rackFormHeight(double dedendumCoefficient, double tipRadiusCoefficient, double normalPressureAngle);

// d·sin αt − 2·(h*FfP − x)·mn / sin αt: the root form circle's distance along the line of action
// from the base circle, doubled; ≤ 0 for an undercut gear.
double rootFormBracket(const CylinderGear& gear, double shift, double formHeight);

// d_Ff, or db when the bracket is ≤ 0.
double rootFormDiameter(const CylinderGear& gear, double shift, double formHeight);

// The least profile shift that the rack does not undercut: h*FfP − z·sin²αt / (2 cos β).
double undercutLimitShift(const CylinderGear& gear, double formHeight);

// Whether the rack undercuts the gear: its shift below that least one (on the limit it does not).
bool undercutByRack(double shift, double limitShift);

}  // namespace gear::geometry
