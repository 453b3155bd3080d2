// Angle and involute functions shared by both gear sheets. Angles in degrees are converted with the
// program's π in the grouping that each formula states: (π·φ)/180 and π·(φ/180) differ in the last bit.
#pragma once

#include "kernel/number.h"

namespace gear {

// rad(φ) with the product formed first.
inline Num radProductFirst(Num degrees) { return (Num(programPi) * degrees) / 180; }
// rad(φ) with the quotient formed first.
inline Num radQuotientFirst(Num degrees) { return Num(programPi) * (degrees / 180); }

// Arc cosine in radians, in exactly this order. Fails unless -1 < x < 1: the square root of a
// negative number beyond ±1, a division by zero at ±1. Its π/2 is the platform's atan(1) doubled,
// the full-precision one, not half of the program's π.
Num ACos(Num x);

// inv(φ) of an angle in degrees: the tangent takes the product-first conversion, the subtracted
// angle the quotient-first one.
Num involuteOfDegrees(Num degrees);

// One step of the inverse involute: φ' = (ACos(sin((π·φ)/180) / (c + π·(φ/180)))·180)/π,
// from tan φ − φ = c rewritten as cos φ = sin φ/(c + φ).
Num inverseInvoluteStep(Num pinCentreInvolute, Num degrees);

// The pressure angle in degrees whose involute is c, for c > 0, by bisection on [0, 90].
Num involuteRootByBisection(Num pinCentreInvolute);

}  // namespace gear
