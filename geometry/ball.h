// Pins (spur) and balls (helical) in the spaces of an external gear, and pins between the teeth of
// an internal spur gear: where their centres stand and where they touch the involute.
//
// A ball of diameter dp touches the involute helicoid where the helicoid's normal, which lies in a
// plane tangent to the base cylinder at βb to the transverse plane, runs through the ball's centre.
// Seen in the transverse plane of the centre, the ball's centre stands dp / (2 cos βb) along the base
// tangent from the flank, and the contact lies (dp/2)·cos βb along it: with u = dp/db,
//   inv αM = inv αt + st/d + u / cos βb − π/z,   tan αc = tan αM − u·cos βb,   D = db / cos αM,
// and inside (spur), inv αM = inv αt + et/d − u, tan αc = tan αM + u. A pin is the ball for β = 0.
#pragma once

#include "geometry/cylinder_gear.h"
#include "geometry/length.h"

namespace gear::geometry {

// Where a pin or ball of diameter dp rests in a space of a gear whose tooth thickness is given: on
// both involutes, or falling past the base circle towards the root (its centre would lie inside the
// base circle, or it would touch below it); unknown where the values make no angle (its αM beyond
// the inverse involute's reach).
struct BallSeat {
    enum class Rest { OnInvolutes, BelowBase, Unknown } rest = Rest::Unknown;
    Length centre, contact;  // the pin-centre diameter D and where it touches, when it rests
    bool rests() const { return rest == Rest::OnInvolutes; }
};

// Outside: inv αM = inv αt + st/d + u/cos βb − π/z, D = db / cos αM, tan αc = tan αM − u·cos βb;
// below the base circle when inv αM < 0 or tan αc < 0 (on it, tan αc = 0, it touches db).
BallSeat externalBallSeat(const CylinderGear& gear, double normalThickness, double pinDiameter);
// Inside (spur), e the space width: inv αM = inv αt + e/d − u, tan αc = tan αM + u; below the base
// circle when inv αM ≤ 0.
BallSeat internalPinSeat(const CylinderGear& gear, double spaceWidth, double pinDiameter);

// How fast the pin-centre diameter D of a pin or ball of one diameter grows with the thickness on
// the reference circle (outside the normal tooth thickness s, inside the space width e): inv αM
// grows by 1/(z·mn) per unit of it (st/d = s/(z·mn)), and D = db / cos αM by db·tan αM / cos αM
// per radian, while inv αM grows by tan²αM: dD/ds = db / (z·mn·sin αM). Infinite for a centre on
// the base circle.
double ballCentreRate(const CylinderGear& gear, double centreDiameter);
// The pin or ball that touches on the diameter `contactDiameter`: u > 0 with
// inv αM = inv αt + st/d + u/cos βb − π/z and tan αM = tan αy + u·cos βb. Nothing when there is none.
Length idealExternalBall(const CylinderGear& gear, double normalThickness, double contactDiameter);

// The least pin or ball with its centre on or above the base circle: 0 when the space's flanks
// meet above the base circle, else the one whose centre lies on it.
double leastExternalBall(const CylinderGear& gear, double normalThickness);
// The pin or ball whose dimension over two of them, D·chord + dp, is `overBalls` (chord: the
// measuring chord factor below, 1 for balls set opposite): the least ball when even that one
// reaches it, nothing when no ball up to tan αM = 10⁶ does.
Length externalBallForDimension(const CylinderGear& gear, double normalThickness, double overBalls, double chord);

// Internal spur gear, e the space width on the reference circle.
Length internalPinContact(const CylinderGear& gear, double centreDiameter, double pinDiameter);
Length idealInternalPin(const CylinderGear& gear, double spaceWidth, double contactDiameter);
// The greatest pin that touches the involute inside: its centre on the base circle.
Length largestInternalPin(const CylinderGear& gear, double spaceWidth);

// The pin whose inner faces, D − dp, span `innerSpan` (the tip circle, for whether pins stand
// out): larger pins span less. 0 when even the least pin spans less, nothing when the largest
// (its centre on the base circle) still spans more.
Length internalPinForInnerSpan(const CylinderGear& gear, double spaceWidth, double innerSpan);

// The two pins stand in the spaces that face each other most nearly: for an odd z their centres
// are π − π/z apart, and the line through them is a chord of D shorter by cos(π/(2z)).
double measuringChordFactor(double teeth);
bool evenTeeth(double teeth);

// Odd z, helical: two balls set diametrically opposite are half a pitch apart along the axis,
// π·mn / (2 sin|β|); the dimension over them is D + dp.
double offsetBallAxialDistance(const CylinderGear& gear);

}  // namespace gear::geometry
