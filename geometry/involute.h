// The involute function and its inverse, in plain double with the true π: inv α = tan α − α is
// the polar angle that an involute has turned through at the radius where its pressure angle is α.
#pragma once

#include <cmath>

namespace gear::geometry {

// To 13 significant digits or better, small angles included.
double involute(double angle);

// The angle in [0, π/2) whose involute is `value`, to the precision of the involute itself; NaN
// when `value` is negative, not a number or above 10⁶: there the angle lies within 10⁻⁶ of π/2 and
// its cosine, which every diameter from it needs, keeps fewer than ten good digits.
inline constexpr double largestInvolute = 1e6;

double inverseInvolute(double value);

// The involute's polar angle for its roll u = tan α, the unrolled length over the base radius:
// u − atan u, without the angle itself.
inline double involuteOfRoll(double roll) { return roll - std::atan(roll); }

// The roll tan α of an involute of base radius rb at radius r ≥ rb: √(r² − rb²) / rb.
inline double rollAt(double baseRadius, double radius)
{
    return std::sqrt(radius * radius - baseRadius * baseRadius) / baseRadius;
}

// The pressure angle of an involute of base radius rb at radius r (r ≥ rb), NaN below the base circle.
double pressureAngleAt(double baseRadius, double radius);

}  // namespace gear::geometry
