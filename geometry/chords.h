// Tooth thickness as a caliper measures it, in the normal section.
//
// Chordal thickness and height on the reference cylinder, in the normal plane through the tooth's
// middle: the chord between the two flanks' points there and its height below the tip. The flank's
// helix on the reference cylinder stands at the angle ψ = st/d from the middle in the transverse
// plane and turns by 2 tan β / d per unit of axial advance; the normal plane through the middle
// meets it where φ + tan²β·sin φ = ψ, at s̄ = d·sin φ / cos β and h̄ = ha + (d/2)·(1 − cos φ),
// ha the addendum (da − d)/2. For β = 0, φ = s/d: the chord on the reference circle. (The virtual
// spur gear of zn = z / (cos²βb·cos β) teeth, dn·sin(s/dn), misses it by 0.0016 mm in height at
// β 30°, z 20, mn 2.)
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

Chord chordalTooth(const CylinderGear& gear, double normalThickness, double addendum);
Chord constantChord(const CylinderGear& gear, double normalThickness, double addendum);
double constantChordContactDiameter(const CylinderGear& gear, double normalThickness);

}  // namespace gear::geometry
