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
    if (!(cosine > 0 && cosine < 1)) return notANumber;
    return std::acos(cosine);
}

double pointedRadius(double baseRadius, double halfAngleAtBase)
{
    return baseRadius / std::cos(inverseInvolute(halfAngleAtBase));
}

double internalPointedRadius(double baseRadius, double spaceHalfAngleAtBase, double teeth)
{
    const double meeting = spaceHalfAngleAtBase - std::numbers::pi / teeth;
    if (!(meeting > 0)) return 0;
    return baseRadius / std::cos(inverseInvolute(meeting));
}

namespace {
// The roll distance of a radius on a base circle: √(r² − rb²), 0 at or inside the base circle.
double roll(double baseRadius, double radius)
{
    return radius > baseRadius ? std::sqrt(radius * radius - baseRadius * baseRadius) : 0;
}
}  // namespace

LineOfAction lineOfAction(double centreDistance, double workingAngle, const FlankBand& gear1, const FlankBand& gear2,
                          bool internal)
{
    return lineOfActionFrom(centreDistance * std::sin(workingAngle), gear1.baseRadius * std::tan(workingAngle), gear1,
                            gear2, internal);
}

LineOfAction lineOfActionFrom(double tangentPointsDistance, double pitchPoint, const FlankBand& gear1,
                              const FlankBand& gear2, bool internal)
{
    LineOfAction line;
    line.tangentPointsDistance = tangentPointsDistance;
    line.pitchPoint = pitchPoint;
    const double t1t2 = line.tangentPointsDistance;
    const double low1 = roll(gear1.baseRadius, gear1.low), high1 = roll(gear1.baseRadius, gear1.high);
    const double low2 = roll(gear2.baseRadius, gear2.low), high2 = roll(gear2.baseRadius, gear2.high);
    line.gear1TopOnMate = high1;
    if (internal) {
        // The ring's top is its inner end: it reaches the pinion's flank nearest T1.
        line.mateTopOnGear1 = low2 - t1t2;
        line.start = std::fmax(low1, line.mateTopOnGear1);
        line.end = std::fmin(high1, high2 - t1t2);
    } else {
        line.mateTopOnGear1 = t1t2 - high2;
        line.start = std::fmax(low1, line.mateTopOnGear1);
        line.end = std::fmin(high1, t1t2 - low2);
    }
    return line;
}

double rollOnGear1(const LineOfAction&, double s) { return s; }

double rollOnGear2(const LineOfAction& line, double s, bool internal)
{
    return internal ? s + line.tangentPointsDistance : line.tangentPointsDistance - s;
}

double specificSliding(double rollSelf, double rollMate, double baseRadiusSelf, double baseRadiusMate)
{
    if (!(rollSelf > 0)) return notANumber;
    return 1 - (rollMate * baseRadiusSelf) / (rollSelf * baseRadiusMate);
}

double tightMeshInvolute(double transversePressureAngle, double transverseModule, double referenceDiameter1,
                         double referenceDiameter2, double thickness1, double thickness2, bool internal)
{
    if (internal) {
        return involute(transversePressureAngle) +
               (thickness2 - thickness1) / (referenceDiameter2 - referenceDiameter1);
    }
    return involute(transversePressureAngle) +
           (thickness1 + thickness2 - std::numbers::pi * transverseModule) / (referenceDiameter1 + referenceDiameter2);
}

double circumferentialBacklash(double transversePressureAngle, double referenceDiameter1, double referenceDiameter2,
                               double workingAngle, double workingExcess, double tightExcess, bool internal)
{
    const double scale = std::cos(transversePressureAngle) / std::cos(workingAngle);
    if (internal) return (referenceDiameter2 - referenceDiameter1) * scale * (tightExcess - workingExcess);
    return (referenceDiameter1 + referenceDiameter2) * scale * (workingExcess - tightExcess);
}

double normalBacklash(double circumferential, double workingAngle, double baseHelixAngle)
{
    return circumferential * std::cos(workingAngle) * std::cos(baseHelixAngle);
}

}  // namespace gear::geometry
