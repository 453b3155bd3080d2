// Two involute gears in mesh, in the transverse section: an external pair, or an external pinion
// (gear 1) in an internal gear (gear 2). Plain double with the true π; lengths in mm, angles in
// radians. `internal` turns the signs: z2 ± z1 and d2 ± d1 are sums outside, differences inside.
//
// The line of action touches both base circles at T1 and T2 and is measured from T1: a point at
// distance s from T1 has the roll distances ρ1 = s and ρ2 = T1T2 − s outside, ρ2 = s + T1T2 inside
// (T2 lies beyond T1, on the far side from the contact), T1T2 = a·sin αw.
#pragma once

#include <cmath>
#include <limits>

namespace gear::geometry {

// 2 tan αn·Σx / (z2 ± z1), Σx = x1 + x2 outside and x2 − x1 inside: inv αw − inv αt.
double shiftInvoluteExcess(double normalPressureAngle, double shiftSum, double teethSum);
// inv αw = inv αt + 2 tan αn·Σx / (z2 ± z1).
double workingInvoluteFromShifts(double transversePressureAngle, double normalPressureAngle, double shiftSum,
                                 double teethSum);
// Σx for a working pressure angle: (inv αw − inv αt)·(z2 ± z1) / (2 tan αn).
double shiftSumFromWorkingAngle(double transversePressureAngle, double normalPressureAngle, double workingAngle,
                                double teethSum);
// a = a0·cos αt / cos αw.
double centreDistanceAt(double referenceCentreDistance, double transversePressureAngle, double workingAngle);
// αw at centre distance a: acos(a0·cos αt / a); NaN when a does not exceed the base circles' reach.
double workingAngleAt(double referenceCentreDistance, double transversePressureAngle, double centreDistance);

// The radius where an external tooth's flanks meet, for its half angle at the base circle
// ψb = st/d + inv αt: rb / cos αr with inv αr = ψb; NaN when ψb < 0 (no tooth at all).
double pointedRadius(double baseRadius, double halfAngleAtBase);
// The same for an internal gear's tooth, whose space has the half angle ψb at the base circle: the
// tooth narrows inward and its flanks meet where inv αr = ψb − π/z; 0 when they do not meet
// outside the base circle.
double internalPointedRadius(double baseRadius, double spaceHalfAngleAtBase, double teeth);

// One gear's involute band as radii: the flank is an involute from `low` to `high` (outside:
// max(root form, base) to the tip or where a pointed tooth's flanks meet; inside: max(tip, base,
// where the tooth's flanks meet) to the root form circle).
struct FlankBand {
    double baseRadius = 0, low = 0, high = 0;
};

// Where on the line of action contact can be, and where it is: distances from T1.
struct LineOfAction {
    double tangentPointsDistance = 0;  // T1T2
    double pitchPoint = 0;             // rb1·tan αw
    // Where gear 2's top crosses the line (it reaches gear 1's flank there) and where gear 1's top
    // does: the textbook's contact ends, which may lie beyond T1 (negative) or beyond the bands.
    double mateTopOnGear1 = 0, gear1TopOnMate = 0;
    // The contact that both flanks' involute bands allow: start ≤ end when there is any.
    double start = 0, end = 0;
    double length() const { return end > start ? end - start : 0; }
};

LineOfAction lineOfAction(double centreDistance, double workingAngle, const FlankBand& gear1, const FlankBand& gear2,
                          bool internal);
// The roll distance of a radius on a base circle: √(r² − rb²), 0 at or inside the base circle.
inline double rollDistance(double baseRadius, double radius)
{
    return radius > baseRadius ? std::sqrt(radius * radius - baseRadius * baseRadius) : 0;
}

// The same for a known T1T2 and pitch point, as a search over the bands needs it again and again
// (here, to be inlined there).
inline LineOfAction lineOfActionFrom(double tangentPointsDistance, double pitchPoint, const FlankBand& gear1,
                                     const FlankBand& gear2, bool internal)
{
    LineOfAction line;
    line.tangentPointsDistance = tangentPointsDistance;
    line.pitchPoint = pitchPoint;
    const double t1t2 = line.tangentPointsDistance;
    const double low1 = rollDistance(gear1.baseRadius, gear1.low), high1 = rollDistance(gear1.baseRadius, gear1.high);
    const double low2 = rollDistance(gear2.baseRadius, gear2.low), high2 = rollDistance(gear2.baseRadius, gear2.high);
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

// The roll distances of both flanks at a point s of the line of action (from T1).
inline double rollOnGear1(const LineOfAction&, double s) { return s; }
inline double rollOnGear2(const LineOfAction& line, double s, bool internal)
{
    return internal ? s + line.tangentPointsDistance : line.tangentPointsDistance - s;
}

// (v_self − v_mate)/v_self for the flanks' speeds along themselves, v = ω·ρ with ω1·rb1 = ω2·rb2:
// 1 − (ρ_mate·rb_self)/(ρ_self·rb_mate). NaN where ρ_self ≤ 0.
inline double specificSliding(double rollSelf, double rollMate, double baseRadiusSelf, double baseRadiusMate)
{
    if (!(rollSelf > 0)) return std::numeric_limits<double>::quiet_NaN();
    return 1 - (rollMate * baseRadiusSelf) / (rollSelf * baseRadiusMate);
}

// An internal pair's tips as the teeth enter and leave the mesh, beyond the line of action: the
// pinion's top and the ring's pass through the point K where the circles of the tops (the tip
// circles, or where a pointed tooth's flanks meet) cross, and the pinion's must be out before the
// ring's comes, Gs ≥ 0:
//   Gs = z1·(inv αa1 + δ1) − z2·(inv αa2 + δ2) + (z2 − z1)·inv αw,
//   cos δ1 = (ra2² − ra1² − a²)/(2·ra1·a), cos δ2 = (ra2² + a² − ra1²)/(2·ra2·a),
// δ1, δ2 the angles at each axis between the line of centres and K, αa the pressure angle at each
// top. NaN where the circles do not cross or a top lies inside its base circle.
double internalTipInterference(double teeth1, double teeth2, double baseRadius1, double baseRadius2, double topRadius1,
                               double topRadius2, double centreDistance, double workingAngle);

// The working involute at which the flanks touch on both sides, from the transverse thicknesses on
// the reference circles (inside: the pinion's tooth st1 and the ring's space et2):
//   outside inv αw″ = inv αt + (st1 + st2 − π·mt)/(d1 + d2), inside inv αt + (et2 − st1)/(d2 − d1).
double tightMeshInvolute(double transversePressureAngle, double transverseModule, double referenceDiameter1,
                         double referenceDiameter2, double thickness1, double thickness2, bool internal);

// Backlash on the working pitch circle: (d2 ± d1)·(cos αt / cos αw′)·±(inv αw′ − inv αw″), from
// each involute's excess over inv αt (inv αw′ − inv αt at the actual centre distance, inv αw″ − inv αt
// for the actual thicknesses), which keeps a pair without deviations free of rounding's backlash.
double circumferentialBacklash(double transversePressureAngle, double referenceDiameter1, double referenceDiameter2,
                               double workingAngle, double workingExcess, double tightExcess, bool internal);
// Normal to the flanks: jn = jwt·cos αw′·cos βb.
double normalBacklash(double circumferential, double workingAngle, double baseHelixAngle);

}  // namespace gear::geometry
