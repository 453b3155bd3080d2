// Points of the gear's geometry in mm (or module units), the gear's axis at the origin and along z.
#pragma once

namespace gear::geometry {

struct Point {
    double x, y;
};

struct Point3 {
    double x, y, z;
};

}  // namespace gear::geometry
