// A cylindrical involute gear's basic sizes, spur or helical, from its number of teeth, normal
// module, normal pressure angle and helix angle (radians): the transverse pressure angle, the
// reference and base diameters and the base helix angle, as the gear textbook writes them.
#pragma once

#include <numbers>

namespace gear::geometry {

// The sheets give their angles in degrees.
constexpr double radians(double degrees) { return degrees * (std::numbers::pi / 180); }

struct CylinderGear {
    double teeth = 0, normalModule = 0, normalPressureAngle = 0, helixAngle = 0;
    double transversePressureAngle = 0;  // αt = atan(tan αn / cos β)
    double referenceDiameter = 0;        // d = z·mn / cos β
    double baseDiameter = 0;             // db = d·cos αt
    double baseHelixAngle = 0;           // βb = atan(tan β·cos αt)

    // The transverse arc thickness (or space width) for a normal one: st = s / cos β.
    double transverse(double normalArc) const;
    // Half the angle that it covers on the reference circle, st/d (inside, of the space).
    double halfAngleAtReference(double normalArc) const;
    // Half the angle that a tooth of normal arc thickness s covers at the base circle,
    // st/d + inv αt; inside, the same of the space for a normal space width.
    double halfAngleAtBase(double normalArc) const;
    // The angle the transverse section turns through per unit of axial advance: 2 tan β / d.
    double twistPerLength() const;
};

CylinderGear cylinderGear(double teeth, double normalModule, double normalPressureAngle, double helixAngle);

}  // namespace gear::geometry
