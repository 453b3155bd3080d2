// A tooth's thickness away from the reference circle, from its normal arc thickness s there: the
// flank's half angle ψ(dy) = st/d + inv αt − inv αy at a diameter dy ≥ db (geometry/flank.h), the
// transverse arc thickness dy·ψ(dy), and the normal one dy·ψ(dy)·cos βy on the helix of that
// cylinder, tan βy = tan β·dy/d.
#pragma once

#include "geometry/cylinder_gear.h"

namespace gear::geometry {

// NaN below the base circle; ≤ 0 above the point of a pointed tooth.
double normalThicknessAt(const CylinderGear& gear, double normalThickness, double diameter);

// The same for an internal gear's tooth, from the normal space width e on the reference circle: the
// tooth fills the pitch less the space, dy·(π/z − ψ(dy)) with the space's half angle ψ. It narrows
// inward: ≤ 0 inside the circle where its flanks meet.
double internalNormalThicknessAt(const CylinderGear& gear, double normalSpaceWidth, double diameter);

// A tooth's tip as the checks and the pair judge it, from its normal thickness on the tip circle:
// pointed when its flanks meet at or inside the tip circle (the thickness there ≤ 0), thin when
// less than a quarter of the normal module is left.
enum class TipWidth { Ok, Thin, Pointed };
TipWidth tipWidth(double normalThicknessAtTip, double normalModule);

}  // namespace gear::geometry
