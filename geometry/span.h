// The span measurement: two parallel anvil planes over k teeth, their common normal tangent to the
// base cylinder at βb to the transverse plane. Each plane touches its flank's helicoid along a
// straight line in that tangent plane; in the transverse section where both lines lie at one
// diameter, the two contacts are W / cos βb apart along the base tangent, at
//   d_W = √(db² + (W / cos βb)²),
// and the common normal runs W·sin|βb| along the axis, the least face width the span needs.
#pragma once

#include "geometry/cylinder_gear.h"

namespace gear::geometry {

// The span over k teeth of a gear of normal tooth thickness s, from the flanks' involutes:
// W = db·cos βb·((k − 1)·π/z + st/d + inv αt), the base-cylinder arc between the two outer flanks,
// taken along the helicoid's normal.
double spanLength(const CylinderGear& gear, double normalThickness, double teethSpanned);

// How fast W grows with s: db·cos βb / (z·mn), which is cos αn.
double spanLengthRate(const CylinderGear& gear);

double spanContactDiameter(const CylinderGear& gear, double baseTangentLength);
double spanMinFaceWidth(const CylinderGear& gear, double baseTangentLength);

}  // namespace gear::geometry
