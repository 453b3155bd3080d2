// Tooth thickness as a caliper measures it, in the normal section.
//
// Chordal thickness and height on the reference circle: on the virtual spur gear of
// zn = z / (cos²βb·cos β) teeth and reference diameter dn = zn·mn, s̄ = dn·sin(s/dn) and
// h̄ = ha + (dn/2)·(1 − cos(s/dn)), ha the addendum (da − d)/2; for β = 0 the chord between the two
// flank points on the reference circle and its height below the tip.
//
// Constant chord: the jaws of a caliper shaped like the basic rack (flanks at ±αn) stand
// s·cos²αn apart at ha − (s/2)·sin αn·cos αn below the tip, whatever the number of teeth. A jaw
// plane touches the helicoid along a straight line in the plane of action, inclined at βb; in the
// transverse section through the tooth's middle it touches at the tangent length
// (d/2)·sin αt + (st/2)·cos αt from the base circle, and the line runs down the flank by
// (st/2)·cos αt·sin²βb until it crosses the normal section through the tooth's middle, where
//   d_c = √(db² + (d·sin αt + st·cos αt·cos²βb)²).
#pragma once

#include "geometry/cylinder_gear.h"

namespace gear::geometry {

struct Chord {
    double thickness = 0, height = 0;
};

double virtualTeeth(const CylinderGear& gear);

Chord chordalTooth(const CylinderGear& gear, double normalThickness, double addendum);
Chord constantChord(const CylinderGear& gear, double normalThickness, double addendum);
double constantChordContactDiameter(const CylinderGear& gear, double normalThickness);

}  // namespace gear::geometry
