// The four-step inverse involute as steps of a run, with the check that the four steps have settled.
#pragma once

#include "kernel/involute.h"
#include "kernel/run.h"

namespace gear {

// φ1 to φ4 from φ0, one step each. Four steps do not always reach the pin-centre angle (for a small
// c they creep towards it), so while no step of this run has failed, φ5 is formed as a check only:
// |φ5 − φ4| ≤ 10⁻⁶ degrees keeps φ4 bit for bit. Otherwise φ4 becomes the root of inv(φ) = c by
// bisection, and for c ≤ 0, where no pin fits the space, φ4 stands and the run fails.
template <class Box>
void inverseInvolute(Run<Box>& run, const Val& c, Num start, Val (&phi)[4])
{
    run.let(phi[0], [&] { return inverseInvoluteStep(c, start); });
    run.let(phi[1], [&] { return inverseInvoluteStep(c, phi[0]); });
    run.let(phi[2], [&] { return inverseInvoluteStep(c, phi[1]); });
    run.let(phi[3], [&] { return inverseInvoluteStep(c, phi[2]); });
    if (run.failed()) return;
    const Num phi5 = inverseInvoluteStep(c, phi[3]);
    if (!phi5.failed() && abs(phi5 - phi[3]) <= 1e-6) return;  // a failed φ5: not settled
    if (Num(c) <= 0) {
        run.markFailed();
        return;
    }
    run.let(phi[3], [&] { return involuteRootByBisection(c); });
}

}  // namespace gear
