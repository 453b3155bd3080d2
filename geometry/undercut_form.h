// Where an undercut gear's involute starts. When the generating rack undercuts the gear, the
// trochoid that its tip rounding cuts runs into the involute above the base circle: below that
// crossing the flank is the undercut, above it the involute stands as the rack's straight flank
// generated it. In the transverse section the rack's profile is its normal profile stretched by
// 1 / cos β along the rolling direction, so the rounding of radius ρ = ρ*fP·mn is an ellipse with
// semi-axes ρ / cos β along it and ρ in height, tangent to the tip line and to the flank at αt.
// Each point of the rounding cuts the gear where its normal runs through the pitch point: with the
// normal at angle ω (from −π/2 at the tip line to −αt at the flank) the rack stands so that the
// normal through the point meets the rolling line at the pitch point, and the gear has turned by
// the rack's travel over r. The envelope found so crosses the involute of the tooth's flank at the
// form circle.
#pragma once

#include <vector>

#include "geometry/cylinder_gear.h"
#include "geometry/measurement_placement.h"
#include "geometry/point.h"

namespace gear::geometry {

// Whether the rack's two tip roundings fit on its tooth: their centres, ρ*fP·mn inside the flanks
// and the tip line, do not cross the tooth's middle:
// π/4 − (h*fP − ρ*fP)·tan αn − ρ*fP / cos αn ≥ 0.
bool rackTipRoundingsFit(double dedendumCoefficient, double tipRadiusCoefficient, double normalPressureAngle);

// The point that the rack's tip rounding cuts, in the transverse section, for the rounding's
// normal at `normalAngle` (−π/2 … −αt): the gear's space at the angle π/2, the rounding the one that
// cuts the flank on its +x side. The rack stands x·mn off the reference circle.
Point rackRoundingCut(const CylinderGear& gear, double shift, double dedendumCoefficient, double tipRadiusCoefficient,
                      double normalAngle);

// The diameter where the trochoid of the rack's tip rounding crosses the flank's involute, for the
// rack with the profile shift x (the tooth it cuts has the thickness mn·(π/2 + 2x·tan αn)): the
// highest crossing above the base circle; NaN where the roundings do not fit, the shift leaves no
// tooth or no space on the reference circle, or they cut no involute above the base circle (a gear
// that is not undercut).
double undercutFormDiameter(const CylinderGear& gear, double shift, double dedendumCoefficient,
                            double tipRadiusCoefficient);

// The undercut root of the tooth that `undercutFormDiameter` finds the form circle of: the
// trochoid that the rack's tip rounding cuts, from the root circle up to the form circle
// `formDiameter`, where it meets the involute, as radii and half angles of the tooth (`points`
// even steps of the rounding's normal, the last on the form circle). Empty where the gear is not
// undercut or the trochoid does not reach the form circle.
std::vector<FlankPoint> undercutFillet(const CylinderGear& gear, double shift, double dedendumCoefficient,
                                       double tipRadiusCoefficient, double formDiameter, int points = 32);

}  // namespace gear::geometry
