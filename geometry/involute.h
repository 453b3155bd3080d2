// The involute function and its inverse, in plain double with the true π: inv α = tan α − α is
// the polar angle that an involute has turned through at the radius where its pressure angle is α.
#pragma once

namespace gear::geometry {

double involute(double angle);

// The angle in [0, π/2) whose involute is `value`; NaN when `value` is negative or not a number.
// Accurate to a few units in the last place over the whole range.
double inverseInvolute(double value);

// The pressure angle of an involute of base radius rb at radius r (r ≥ rb), NaN below the base circle.
double pressureAngleAt(double baseRadius, double radius);

}  // namespace gear::geometry
