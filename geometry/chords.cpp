#include "geometry/chords.h"

#include <cmath>

namespace gear::geometry {

double virtualTeeth(const CylinderGear& g)
{
    const double cb = std::cos(g.baseHelixAngle);
    return g.teeth / (cb * cb * std::cos(g.helixAngle));
}

Chord chordalTooth(const CylinderGear& g, double s, double ha)
{
    const double dn = virtualTeeth(g) * g.normalModule;
    return {dn * std::sin(s / dn), ha + dn / 2 * (1 - std::cos(s / dn))};
}

Chord constantChord(const CylinderGear& g, double s, double ha)
{
    const double c = std::cos(g.normalPressureAngle);
    return {s * c * c, ha - s / 2 * std::sin(g.normalPressureAngle) * c};
}

double constantChordContactDiameter(const CylinderGear& g, double s)
{
    const double cb = std::cos(g.baseHelixAngle);
    const double along = g.referenceDiameter * std::sin(g.transversePressureAngle) +
                         g.transverse(s) * std::cos(g.transversePressureAngle) * cb * cb;
    return std::sqrt(g.baseDiameter * g.baseDiameter + along * along);
}

}  // namespace gear::geometry
