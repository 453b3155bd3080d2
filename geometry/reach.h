// How far the teeth of an external spur gear reach from the axis along a line in the transverse
// plane: the greatest projection of any tooth's outline on it. The nearest tooth decides, its
// middle at the angle γ from the line; its tip corner gives ra·cos(max(0, γ − ψa)), a pointed
// tooth's top rm·cos γ, and where the flank just below the top leans farther out
// (tan(γ − ψ)·tan αr > 1 there) the greatest projection lies on the flank, at r·cos(γ − ψ(r))
// where tan(γ − ψ)·tan αr = 1.
#pragma once

#include "geometry/flank.h"

namespace gear::geometry {

// The angle between the measuring line through two pin centres and the middle of the tooth
// nearest it: π/z for an even z (the line runs through two spaces), π/(2z) for an odd z.
double measuringLineToTooth(double teeth);

// The reach along a line at γ from the middle of a tooth whose flank is `flank` (its side and
// centre angle are not used) and whose tip radius is ra.
double toothReach(const TransverseFlank& flank, double tipRadius, double gamma);

}  // namespace gear::geometry
