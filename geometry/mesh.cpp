/*
 * Relates profile shifts, working pressure angle and centre distance of a gear pair, and finds
 * from them the pointed tips, tip interference and backlash. Shifts lead to a working involute;
 * the angle behind it gives the centre distance, and two functions run the same steps backwards.
 * Backlash compares the working state with the tight mesh, first along the pitch circle, then
 * normal to the flanks. Nothing is stored between calls; angles are in radians.
 */
#include "geometry/mesh.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/involute.h"

namespace gear::geometry {

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}

double shiftInvoluteExcess(double normalPressureAngle, double shiftSum, double teethSum)
{
    return 2 * std::tan(normalPressureAngle) * shiftSum / teethSum;
}

double workingInvoluteFromShifts(double transversePressureAngle, double normalPressureAngle, double shiftSum,
                                 double teethSum)
{
    return involute(transversePressureAngle) + shiftInvoluteExcess(normalPressureAngle, shiftSum, teethSum);
}

double shiftSumFromWorkingAngle(double transversePressureAngle, double normalPressureAngle, double workingAngle,
                                double teethSum)
{
    return (involute(workingAngle) - involute(transversePressureAngle)) * teethSum /
           (2 * std::tan(normalPressureAngle));
}

double centreDistanceAt(double referenceCentreDistance, double transversePressureAngle, double workingAngle)
{
    return referenceCentreDistance * std::cos(transversePressureAngle) / std::cos(workingAngle);
}

double workingAngleAt(double referenceCentreDistance, double transversePressureAngle, double centreDistance)
{
    const double cosine = referenceCentreDistance * std::cos(transversePressureAngle) / centreDistance;
    // Written so that NaN fails too. With a = 100 and αt = 20°, distances of 93.97 or less give
    // NaN: the pitch circles would not lie outside the base circles.
    if (!(cosine > 0 && cosine < 1)) return notANumber;
    return std::acos(cosine);
}

double pointedRadius(double baseRadius, double halfAngleAtBase)
{
    // The half angle ψb − inv α reaches zero where inv α = ψb; a negative ψb gives NaN.
    return baseRadius / std::cos(inverseInvolute(halfAngleAtBase));
}

double internalPointedRadius(double baseRadius, double spaceHalfAngleAtBase, double teeth)
{
    // A ring's tooth fills the half pitch π/z beside its space, so it is pointed where ψb − inv α
    // = π/z. If that needs no positive involute, the flanks do not meet outside the base circle,
    // and 0 sets no limit.
    const double meeting = spaceHalfAngleAtBase - std::numbers::pi / teeth;
    if (!(meeting > 0)) return 0;
    return baseRadius / std::cos(inverseInvolute(meeting));
}

LineOfAction lineOfAction(double centreDistance, double workingAngle, const FlankBand& gear1, const FlankBand& gear2,
                          bool internal)
{
    return lineOfActionFrom(centreDistance * std::sin(workingAngle), gear1.baseRadius * std::tan(workingAngle), gear1,
                            gear2, internal);
}

double internalTipInterference(double teeth1, double teeth2, double baseRadius1, double baseRadius2, double topRadius1,
                               double topRadius2, double centreDistance, double workingAngle)
{
    const double ra1 = topRadius1, ra2 = topRadius2, a = centreDistance;
    // Law of cosines at the crossing of the tip circles; both angles are measured from the same
    // direction, from axis 2 towards axis 1.
    const double cos1 = (ra2 * ra2 - ra1 * ra1 - a * a) / (2 * ra1 * a);
    const double cos2 = (ra2 * ra2 + a * a - ra1 * ra1) / (2 * ra2 * a);
    if (!(std::fabs(cos1) <= 1 && std::fabs(cos2) <= 1) || !(ra1 >= baseRadius1 && ra2 >= baseRadius2))
        return notANumber;
    const double delta1 = std::acos(cos1), delta2 = std::acos(cos2);
    const double tipAngle1 = std::acos(baseRadius1 / ra1), tipAngle2 = std::acos(baseRadius2 / ra2);
    // Zero when both tips reach the crossing together, each gear having turned inv αa − inv αw + δ
    // from contact at the pitch point.
    return teeth1 * (involute(tipAngle1) + delta1) - teeth2 * (involute(tipAngle2) + delta2) +
           (teeth2 - teeth1) * involute(workingAngle);
}

double tightMeshInvolute(double transversePressureAngle, double transverseModule, double referenceDiameter1,
                         double referenceDiameter2, double thickness1, double thickness2, bool internal)
{
    if (internal) {
        // Here thickness2 acts as the ring's space width: equal values leave inv αt.
        return involute(transversePressureAngle) +
               (thickness2 - thickness1) / (referenceDiameter2 - referenceDiameter1);
    }
    return involute(transversePressureAngle) +
           (thickness1 + thickness2 - std::numbers::pi * transverseModule) / (referenceDiameter1 + referenceDiameter2);
}

double circumferentialBacklash(double transversePressureAngle, double referenceDiameter1, double referenceDiameter2,
                               double workingAngle, double workingExcess, double tightExcess, bool internal)
{
    // Turns reference diameters into working pitch diameters.
    const double scale = std::cos(transversePressureAngle) / std::cos(workingAngle);
    if (internal) return (referenceDiameter2 - referenceDiameter1) * scale * (tightExcess - workingExcess);
    return (referenceDiameter1 + referenceDiameter2) * scale * (workingExcess - tightExcess);
}

double normalBacklash(double circumferential, double workingAngle, double baseHelixAngle)
{
    return circumferential * std::cos(workingAngle) * std::cos(baseHelixAngle);
}

}  // namespace gear::geometry
