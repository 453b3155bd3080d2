// Angle and involute functions shared by both gear sheets. Angles in degrees are converted with the
// program's π in the grouping that each formula states: (π·φ)/180 and π·(φ/180) differ in the last bit.
//
// Each formula is a template over its number type, Num by default: the runs use checked numbers,
// the benchmarks the same formulas on bare doubles. Parameters are not deduced, so run values
// convert to Num at the call.
#pragma once

#include <type_traits>

#include "kernel/number.h"

namespace gear {

template <class N>
using Arg = std::type_identity_t<N>;

// rad(φ) with the product formed first.
template <class N = Num>
N radProductFirst(Arg<N> degrees)
{
    return (N(programPi) * degrees) / 180;
}

// rad(φ) with the quotient formed first.
template <class N = Num>
N radQuotientFirst(Arg<N> degrees)
{
    return N(programPi) * (degrees / 180);
}

// Arc cosine in radians, in exactly this order. Fails unless -1 < x < 1: the square root of a
// negative number beyond ±1, a division by zero at ±1. Its π/2 is the platform's atan(1) doubled,
// the full-precision one, not half of the program's π.
template <class N = Num>
N ACos(Arg<N> x)
{
    const N t = ((-x) * x) + 1;
    const N r = sqrt(t);
    const N q = (-x) / r;
    const N h = atan(N(1)) + atan(N(1));
    return atan(q) + h;
}

// inv(φ) of an angle in degrees: the tangent takes the product-first conversion, the subtracted
// angle the quotient-first one.
template <class N = Num>
N involuteOfDegrees(Arg<N> degrees)
{
    return tan(radProductFirst<N>(degrees)) - radQuotientFirst<N>(degrees);
}

// One step of the inverse involute: φ' = (ACos(sin((π·φ)/180) / (c + π·(φ/180)))·180)/π,
// from tan φ − φ = c rewritten as cos φ = sin φ/(c + φ).
template <class N = Num>
N inverseInvoluteStep(Arg<N> pinCentreInvolute, Arg<N> degrees)
{
    return (ACos<N>(sin(radProductFirst<N>(degrees)) / (pinCentreInvolute + radQuotientFirst<N>(degrees))) * 180) /
           N(programPi);
}

// The pressure angle in degrees whose involute is c, for c > 0, by bisection on [0, 90]: mid is the
// half sum of the bounds, the lower bound moves up where inv(mid) − c < 0, the upper bound down
// otherwise, until no double lies between them; the result is the upper bound.
template <class N = Num>
N involuteRootByBisection(Arg<N> pinCentreInvolute)
{
    N lo = 0;
    N hi = 90;
    for (;;) {
        const N mid = (lo + hi) * 0.5;
        if (mid <= lo || mid >= hi) return hi;
        if (involuteOfDegrees<N>(mid) - pinCentreInvolute < 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
}

}  // namespace gear
