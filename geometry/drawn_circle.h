// The circles that a drawing of gears shows, by what they are: each is drawn in its own line style
// and colour, whichever drawing it stands in.
#pragma once

namespace gear::geometry {

// Reference: the reference circle d; Working: the working pitch circle dw of a pair.
enum class CircleRole { Tip, Reference, Working, Base, Root, Form };

}  // namespace gear::geometry
