// The measurement as a to-scale drawing, in millimetres on the gear's transverse section with its
// axis at the origin: the gear's outline with true involute flanks, its circles, the two pins or
// balls where the dimension over (or between) them puts them with their contact points, and for an
// external gear the span's anvils over k teeth. Plain geometry; QPainter only in the windows.
#pragma once

#include <vector>

#include "checks/measurement_checks.h"
#include "geometry/gear_outline.h"

namespace gear::drawing {

using geometry::Point;

struct Segment {
    Point a, b;
};
struct Circle {
    Point centre;
    double radius;
};

struct MeasurementDrawing {
    bool drawable = false;  // the gear data and the tooth thickness are known
    bool internal = false;
    std::vector<Point> outline;  // closed: the teeth (inside, the ring's inner edge)
    double outerRadius = 0;      // inside: the ring's outer edge
    double referenceRadius = 0, baseRadius = 0, tipRadius = 0, rootRadius = 0;
    std::vector<Circle> pins;         // the two pins or balls, in the transverse section
    std::vector<Point> contacts;      // where they touch the flanks
    std::vector<Segment> anvils;      // the span's two measuring faces
    std::vector<Segment> dimensions;  // M over or between the pins, and W
    Point focus{0, 0};                // the first pin's space, for a close-up
    double focusRadius = 0;
    double extent = 0;  // a radius that holds the whole drawing
};

MeasurementDrawing externalDrawing(const checks::ExternalChecks& checks);
MeasurementDrawing internalDrawing(const checks::InternalChecks& checks);

}  // namespace gear::drawing
