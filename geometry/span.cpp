#include "geometry/span.h"

#include <cmath>

namespace gear::geometry {

double spanContactDiameter(const CylinderGear& g, double w)
{
    const double wt = w / std::cos(g.baseHelixAngle);
    return std::sqrt(g.baseDiameter * g.baseDiameter + wt * wt);
}

double spanMinFaceWidth(const CylinderGear& g, double w) { return w * std::sin(std::fabs(g.baseHelixAngle)); }

}  // namespace gear::geometry
