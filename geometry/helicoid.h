// The involute helicoid of a helical gear's flank: its transverse section at axial position 0 is a
// transverse flank (flank.h); at axial position z the section has turned about the axis by
// twist·z, twist = 2 tan β / d (counterclockwise for β > 0, seen from +z). Its straight generators
// lie in planes tangent to the base cylinder, inclined at βb to the axis; a plane or a ball that
// touches it does so along such a plane's normal.
#pragma once

#include "geometry/flank.h"
#include "geometry/point.h"

namespace gear::geometry {

struct InvoluteHelicoid {
    TransverseFlank section;
    double twistPerLength = 0;

    // The point at roll u of the section at axial position z.
    Point3 at(double roll, double axial) const;
    // The unit normal there, from the two partial derivatives; it points to the side the flank faces.
    Point3 normal(double roll, double axial) const;
};

}  // namespace gear::geometry
