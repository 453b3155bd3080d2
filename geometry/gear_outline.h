// Outlines of involute gears for the launcher's pictures and the program's icon: the transverse
// section of geometry/measurement_placement.h with the standard basic rack's proportions, so that they have the
// same true involute flanks as the measurement drawing. The picture tool uses them at build time.
#pragma once

#include <vector>

#include "geometry/point.h"

namespace gear::geometry {

// The closed outline of an external spur gear (no profile shift), centred on the origin, in
// module units: tip diameter z + 2, root diameter z − 2.5.
std::vector<Point> externalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank = 12);

// The closed inner outline of an internal ring gear: its teeth point to the centre, tip diameter
// z − 2, root diameter z + 2.5.
std::vector<Point> internalGearOutline(int teeth, double pressureAngleDegrees, int pointsPerFlank = 12);

}  // namespace gear::geometry
