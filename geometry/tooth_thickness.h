// A tooth's thickness away from the reference circle, from its normal arc thickness s there: the
// flank's half angle ψ(dy) = st/d + inv αt − inv αy at a diameter dy ≥ db (geometry/flank.h), the
// transverse arc thickness dy·ψ(dy), and the normal one dy·ψ(dy)·cos βy on the helix of that
// cylinder, tan βy = tan β·dy/d.
#pragma once

#include "geometry/cylinder_gear.h"

namespace gear::geometry {

// NaN below the base circle; ≤ 0 above the point of a pointed tooth.
double normalThicknessAt(const CylinderGear& gear, double normalThickness, double diameter);

}  // namespace gear::geometry
