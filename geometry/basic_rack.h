// The standard basic rack profile of cylindrical involute gears, in module units: the addendum
// h*aP, the dedendum h*fP and the tip radius ρ*fP of the generating rack (its tip rounding cuts the
// gear's root fillet). The checks take it where nothing else is typed; the outlines are drawn with it.
#pragma once

namespace gear::geometry {

struct BasicRack {
    double addendum = 0, dedendum = 0, tipRadius = 0;  // h*aP, h*fP, ρ*fP
};

inline constexpr BasicRack standardBasicRack{1.0, 1.25, 0.38};

}  // namespace gear::geometry
