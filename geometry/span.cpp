/*
 * Gets the span from the tooth thickness, then the contact diameter and least face width from a
 * span.
 */
#include "geometry/span.h"

#include <cmath>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {

double spanLength(const CylinderGear& g, double s, double k)
{
    // For k = 3 this adds two pitches and one tooth's base thickness.
    return g.baseDiameter * std::cos(g.baseHelixAngle) *
           ((k - 1) * std::numbers::pi / g.teeth + g.transverse(s) / g.referenceDiameter +
            involute(g.transversePressureAngle));
}

double spanLengthRate(const CylinderGear& g)
{
    return g.baseDiameter * std::cos(g.baseHelixAngle) / (g.teeth * g.normalModule);
}

double spanContactDiameter(const CylinderGear& g, double w)
{
    const double wt = w / std::cos(g.baseHelixAngle);
    return std::sqrt(g.baseDiameter * g.baseDiameter + wt * wt);
}

// Left and right helices give the same width, a spur gear 0.
double spanMinFaceWidth(const CylinderGear& g, double w) { return w * std::sin(std::fabs(g.baseHelixAngle)); }

}  // namespace gear::geometry
