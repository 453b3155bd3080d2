// The span to measure over: the number of teeth k (1 ≤ k < z, a whole number) whose anvils touch
// inside the flank's involute band and nearest to the circle d + 2x·mn, where the tooth is as the
// thickness gives it. The sheet proposes its own k from a rule of thumb, which for strongly helical
// gears may put the contact beyond the tip; this one holds to the band.
#pragma once

#include <optional>

#include "geometry/cylinder_gear.h"

namespace gear::checks {

// Nothing when no k touches strictly inside (bandFrom, bandTo).
std::optional<long> recommendedSpan(const geometry::CylinderGear& gear, double normalThickness, double target,
                                    double bandFrom, double bandTo);

}  // namespace gear::checks
