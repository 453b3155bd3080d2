/*
 * Evaluates the involute, its inverse step and a bisection root on checked numbers, in a fixed
 * order of operations.
 */
#include "kernel/involute.h"

namespace gear {

Num ACos(Num x)
{
    const Num t = ((-x) * x) + 1;
    const Num r = sqrt(t);
    // For x = 0.5 this is about -0.577, whose arctangent -π/6 plus π/2 gives π/3.
    const Num q = (-x) / r;
    const Num h = atan(Num(1)) + atan(Num(1));
    return atan(q) + h;
}

Num involuteOfDegrees(Num degrees) { return tan(radProductFirst(degrees)) - radQuotientFirst(degrees); }

Num inverseInvoluteStep(Num pinCentreInvolute, Num degrees)
{
    return (ACos(sin(radProductFirst(degrees)) / (pinCentreInvolute + radQuotientFirst(degrees))) * 180) /
           Num(programPi);
}

Num involuteRootByBisection(Num pinCentreInvolute)
{
    Num lo = 0;
    Num hi = 90;
    for (;;) {
        const Num mid = (lo + hi) * 0.5;
        // Once the bounds are neighbouring doubles, mid rounds onto one of them, which ends the
        // loop.
        if (mid <= lo || mid >= hi) return hi;
        if (involuteOfDegrees(mid) - pinCentreInvolute < 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
}

}  // namespace gear
