// The pair as a to-scale drawing, in millimetres on the transverse section: both gears' outlines
// with involute flanks turned into mesh at the centre distance (a tooth of gear 1 in a space of
// gear 2 on the line of centres), their circles, the line of action from T1 to T2 with the pitch
// point C and where contact begins and ends. Gear 1's axis at the origin, gear 2's on the x axis
// (to the right outside, to the left inside, where the ring's axis lies beyond the pinion's from
// the mesh). Plain geometry; QPainter only in ui/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/drawn_circle.h"
#include "geometry/point.h"
#include "pair/pair.h"

namespace gear::pair {

using geometry::Point;

struct PairCircle {
    using Role = geometry::CircleRole;
    Role role;
    int gear;          // 1 or 2
    std::string name;  // "da1", "dw2", ...
    double diameter;
};

struct PairDrawing {
    bool drawable = false;
    std::string reason;  // when not drawable: why, in words (UTF-8)
    bool internal = false;
    Point centre1{0, 0}, centre2{0, 0};
    std::vector<Point> outline1, outline2;  // closed; outline2 of a ring is its inner edge
    double outerRadius2 = 0;                // the ring's outer edge
    std::vector<PairCircle> circles;
    Point tangentPoint1{0, 0}, tangentPoint2{0, 0}, pitchPoint{0, 0};
    std::optional<Point> contactStart, contactEnd;  // on the line of action: the start nearer T1
    Point focus{0, 0};                              // the mesh zone, for a close-up
    double focusRadius = 0;
    double left = 0, right = 0, top = 0, bottom = 0;  // a box that holds the whole drawing
};

PairDrawing pairDrawing(const PairResult& result);

}  // namespace gear::pair
