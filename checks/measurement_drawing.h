// The measurement as a to-scale drawing, in millimetres on the gear's transverse section with its
// axis at the origin: the outline of the teeth with involute flanks (geometry/), its circles with
// their names, the two pins or balls where the dimension over (or between) them puts them with
// their contact points, and for an external gear the span's anvils over k teeth, with W between them
// outside the body. What cannot be drawn is said in words. Plain geometry; QPainter only in ui/.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/measurement_checks.h"
#include "geometry/drawn_circle.h"
#include "geometry/measurement_placement.h"

namespace gear::drawing {

using geometry::Point;
using geometry::Round;
using geometry::Segment;

// A circle of the gear, by its role and its name in the legend.
struct GearCircle {
    using Role = geometry::CircleRole;
    Role role;
    const char* name;  // "da", "d", "db", "df", "dFf"
    double diameter;
};

// A dimension: arrows at both ends of `line`, and the lines that carry it out from the measured
// faces.
struct Dimension {
    enum class Kind { OverPins, BetweenPins, OverOffsetBalls, Span } kind;
    double value;  // mm, as the sheet or the checks give it
    Segment line;
    std::vector<Segment> extensions;
};

struct MeasurementDrawing {
    bool drawable = false;           // the gear data, its tooth thickness and circles are known and make a gear
    std::string reason;              // when not drawable: why, in words (UTF-8, as `say` said it)
    std::vector<std::string> notes;  // what is drawn otherwise than a plain section, or left out, and why
    bool internal = false;
    std::vector<Point> outline;  // closed: the teeth (inside, the ring's inner edge)
    double outerRadius = 0;      // inside: the ring's outer edge
    std::vector<GearCircle> circles;
    std::vector<Round> pins;            // the pins, or the balls' sections through their centres
    std::vector<Round> otherPlanePins;  // a ball half a pitch along the axis, drawn dashed
    std::vector<Point> pinContacts;     // where the pins or balls touch the flanks
    std::vector<Segment> anvils;        // the span's two measuring faces
    std::vector<Point> spanContacts;    // where they touch the flanks
    std::vector<Dimension> dimensions;  // M over or between the pins, and W
    Point focus{0, 0};                  // the first pin's space, for a close-up
    double focusRadius = 0;
    double extent = 0;  // a radius that holds the whole drawing
};

// Says one of the drawing's texts: `pattern` is marked for translation under "checks", with {1},
// {2} where `values` (numbers, or a text already said) go. The core says it as written, in
// Chinese; a window says it in its reader's language.
using Say = std::function<std::string(std::string_view pattern, const std::vector<std::string>& values)>;
// The pattern with {1} … {9} replaced by the values.
std::string filled(std::string_view pattern, const std::vector<std::string>& values);

MeasurementDrawing externalDrawing(const checks::ExternalChecks& checks, const Say& say = filled);
MeasurementDrawing internalDrawing(const checks::InternalChecks& checks, const Say& say = filled);

}  // namespace gear::drawing
