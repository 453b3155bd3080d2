// A gear's transverse section as it is measured: the outline of its teeth with involute flanks, and
// where the pins or balls and the span's anvils sit on it and touch it. Millimetres and radians,
// plain double, the true π, the gear's axis at the origin.
#pragma once

#include <vector>

#include "geometry/flank.h"
#include "geometry/point.h"

namespace gear::geometry {

// A point of a flank as its radius and the half angle of the figure there.
struct FlankPoint {
    double radius, halfAngle;
};

// The section's figures are the teeth outside and the spaces inside (a ring gear's space has the
// shape of an external tooth). Each figure runs from its inner to its outer circle; its flanks are
// involutes within the band [involuteFrom, involuteTo]; below the band they follow `fillet` where
// it is given (rising radii from the inner circle to the band), else a radial line, as beyond it.
struct TransverseSection {
    int teeth = 0;
    bool internal = false;
    double baseRadius = 0;
    double halfAngleAtBase = 0;  // half the figure's angle on the base circle: s_t/d + inv αt
    double innerRadius = 0, outerRadius = 0;
    double involuteFrom = 0, involuteTo = 0;
    std::vector<FlankPoint> fillet;
};

// The root fillet of an external tooth that a rack cuts: the envelope of the rack's tip rounding
// (radius ρfP·mn, its centre (hfP − ρfP)·mn below the rack's reference line, which stands x·mn off
// the reference circle) as the rack rolls on the reference circle, from the root circle up to the
// radius `upTo`, for the tooth centred half a pitch from the rack tooth. In the transverse section of
// a helical gear the rounding is taken as a circle of the same radius (it is an ellipse, ρ/cos β
// along the rack's motion): a drawing, not a measure. Empty where the rack undercuts the tooth (its
// fillet would not rise monotonically) or the values make no rack.
std::vector<FlankPoint> rackFillet(int teeth, double referenceRadius, double normalModule, double helixAngle,
                                   double alphaT, double shift, double dedendum, double tipRadius, double upTo);

// The section with half the figure's angle `halfAngleAtReference` on the reference radius at the
// transverse pressure angle `alphaT`; false in `valid` when it is no gear (no base circle, a
// figure wider than a pitch, radii in the wrong order).
TransverseSection transverseSection(int teeth, bool internal, double referenceRadius, double alphaT,
                                    double halfAngleAtReference, double innerRadius, double outerRadius,
                                    double involuteFrom, double involuteTo);
bool valid(const TransverseSection& section);

// Half the angle the figure covers at radius r.
double halfFigureAngle(const TransverseSection& section, double r);
// Half the angle of the gap a pin sits in at radius r: the space outside, the figure inside.
double halfSpaceAngle(const TransverseSection& section, double r);
// The figure's flank on the side `side` of its middle at `centre` (geometry/flank.h).
TransverseFlank figureFlank(const TransverseSection& section, double centre, int side);
// Where the figure's flanks meet (a pointed tooth), or its outer radius.
double figureTop(const TransverseSection& section);

// The closed outline, the first figure centred on `firstFigure`: up a flank, across the top, down
// the other flank, along the inner circle to the next figure.
std::vector<Point> sectionOutline(const TransverseSection& section, double firstFigure, int pointsPerFlank = 20);

struct Segment {
    Point a, b;
};

// A pin, or a ball's great circle in the transverse plane through its centre.
struct Round {
    Point centre;
    double radius;
};

// Two pins on the circle of radius `centreRadius`, the first in the gap at angle `firstGap`, the
// second at `secondGap`; `faces`: the points of the pins on their measuring line, outer faces
// (over) or inner (between). The contacts at `contactRadius` (none when it is 0) lie on the base
// tangents through each centre, the flanks' common normals with the pin or ball: in the transverse
// plane of a ball's centre they are the contacts seen along the axis (a pin touches in that plane).
struct PinPlacement {
    Round first, second;
    std::vector<Point> contacts;
    Segment faces;
};
PinPlacement pinPlacement(const TransverseSection& section, double centreRadius, double pinRadius, double firstGap,
                          double secondGap, double contactRadius, bool over);

// The span's two anvils: planes that meet the transverse section in two lines `transverseSpan`
// apart (W / cos βb), perpendicular to the base tangent at the angle `middle`; they touch the
// flanks where that tangent crosses them. The anvils are drawn from just below the contact to
// `outward` from the axis along the middle line; `contacts` are where they touch.
struct SpanPlacement {
    Segment anvils[2];
    Point contacts[2];
};
SpanPlacement spanPlacement(double baseRadius, double transverseSpan, double middle, double inward, double outward);

// The point at `distance` from the axis along the direction `angle`, shifted `across` to its left.
Point along(double angle, double distance, double across = 0);

}  // namespace gear::geometry
