// The runs' formulas on bare doubles, in each run's order, with no box texts and no step machinery:
// the floor of what a run can cost. Display rounding and the span's whole number stay, as arithmetic;
// values a run reads back from a box are used as computed.
#pragma once

#include <cmath>
#include <initializer_list>

#include "external/formulas.h"
#include "internal/formulas.h"

namespace gear::bare {

using D = double;

// Evaluates each measurement formula as straight arithmetic and returns one double into which the
// results are summed, so a caller that consumes that number depends on all of them. On the
// external gear, a typed thickness, span length or pin dimension is first turned into profile
// shifts for the nominal and both limits, and chains measures those. The internal gear works from
// space widths instead, which deviations measures. Both share pinCentreAngle to get from an
// involute value back to an angle. The structs hold inputs only, so calls may come in any order.
inline D rounded3(D value) { return std::nearbyint(value * 1e3) / 1e3; }
// nearbyint follows the current rounding mode, which by default sends exact halves to the even
// neighbour; 5.36754 becomes 5.3675.
inline D rounded4(D value) { return std::nearbyint(value * 1e4) / 1e4; }
// 21 gives floor 10 against 10.5, so it is odd. A fractional count such as 20.5 also fails the
// test and takes the odd path.
inline bool isEven(D z) { return std::floor(z / 2) == z / 2; }

// Four steps from α, the settle check, and the bisection where they have not settled.
inline D pinCentreAngle(D c, D alpha)
{
    D phi = alpha;
    for (int i = 0; i < 4; ++i) phi = inverseInvoluteStep<D>(c, phi);
    // The fifth step is only a test: the value before it is returned. A NaN fails the comparison
    // too, so it goes on to the bisection.
    if (std::fabs(inverseInvoluteStep<D>(c, phi) - phi) <= 1e-6) return phi;
    // The bisection starts from c alone, so an iterate that has run off cannot spoil it.
    return involuteRootByBisection<D>(c);
}

// External gear sheet.
struct ExternalGear {
    // Initialised by position, so the order of the fields matters: {21, 3, 20, 15} is z, m and
    // then the two angles in degrees.
    D z, m, alpha, beta;

    D tau() const { return external::transverseTangent<D>(alpha, beta); }
    D span(D x, D invt) const
    {
        const D zVirtual = external::virtualTeeth<D>(z, invt, external::normalInvolute<D>(alpha));
        const D spanCosine = external::spanAngleCosine<D>(zVirtual, alpha, x);
        // The two factors of 180 cancel on paper, leaving zVirtual·angle/π + 0.5, rounded to
        // nearest. With zVirtual 22.5 and an arc cosine of 0.5 that is 3.58 + 0.5 = 4.08, so 4.
        return std::nearbyint(((((zVirtual / 180) * ACos<D>(spanCosine)) * 180) / programPi) + 0.5);
    }
    D baseTangent(D x, D k, D invt) const { return external::baseTangentLength<D>(m, alpha, k, z, invt, x); }
    // Goes from shift to involute, then to angle, centre diameter and dimension. tau and invt must
    // come from this gear's own angles; the parameter tau hides the method of that name.
    D overPins(D x, D dp, D tau, D invt) const
    {
        const D invM = external::pinCentreInvolute<D>(invt, dp, m, z, alpha, x);
        const D d = external::pinCentreDiameter<D>(m, beta, z, tau, pinCentreAngle(invM, alpha));
        return external::dimensionOverPins<D>(isEven(z), d, z, dp);
    }

    // The nominal chain and the two limit chains of the runs from s, W and M.
    D chains(D x, D xUp, D xLo) const
    {
        const D dp = external::defaultPinDiameter<D>(m);
        D t = tau();
        D invt = external::transverseInvolute<D>(t);
        // The count is taken at the nominal shift and kept for both limits, so the deviations
        // compare lengths over the same teeth.
        const D k = span(x, invt);
        // Rounded before the limits are subtracted from it. With 32.5874 nominal and 32.5398 at
        // the limit, the deviation is 32.5398 − 32.587 = −0.047; from the unrounded nominal it
        // would be −0.048.
        const D w = rounded3(baseTangent(x, k, invt));
        const D overPinsNominal = rounded3(overPins(x, dp, t, invt));
        D sum = k + w + overPinsNominal;
        for (D xLimit : {xUp, xLo}) {
            t = tau();
            invt = external::transverseInvolute<D>(t);
            sum += rounded3(baseTangent(xLimit, k, invt) - w);
            sum += rounded3(overPins(xLimit, dp, t, invt) - overPinsNominal);
        }
        return sum;
    }

    D knownProfileShift(D x) const
    {
        const D t = tau();
        const D invt = external::transverseInvolute<D>(t);
        // The rounded thickness goes only into the sum; the measurements below work from x itself.
        const D s = rounded4(external::arcThickness<D>(m, alpha, x));
        const D dp = external::defaultPinDiameter<D>(m);
        const D k = span(x, invt);
        return s + k + rounded3(baseTangent(x, k, invt)) + rounded3(overPins(x, dp, t, invt));
    }

    D knownArcThickness(D s, D up, D lo) const
    {
        const D x = external::shiftFromThickness<D>(s, m, alpha);
        // The deviations are signed and added to s: 5.3675 with −0.05 and −0.1 gives limits of
        // 5.3175 and 5.2675.
        const D xUp = external::shiftFromThickness<D>(s + up, m, alpha);
        const D xLo = external::shiftFromThickness<D>(s + lo, m, alpha);
        return rounded4(x) + external::defaultPinDiameter<D>(m) + chains(x, xUp, xLo);
    }

    D knownBaseTangentLength(D kA, D w, D up, D lo) const
    {
        // The typed count kA serves only to turn the lengths back into shifts; chains chooses its
        // own count from x.
        const D x = external::shiftFromBaseTangent<D>(w, kA, m, alpha, beta, z);
        const D xUp = external::shiftFromBaseTangent<D>(w + up, kA, m, alpha, beta, z);
        const D xLo = external::shiftFromBaseTangent<D>(w + lo, kA, m, alpha, beta, z);
        const D s = external::thicknessOfShift<D>(m, alpha, x);
        D sum = rounded4(x) + rounded3(s);
        sum += rounded3(external::thicknessOfShift<D>(m, alpha, xUp) - s);
        sum += rounded3(external::thicknessOfShift<D>(m, alpha, xLo) - s);
        return sum + external::defaultPinDiameter<D>(m) + chains(x, xUp, xLo);
    }

    D knownDimensionOverPins(D dp, D overPinsTyped, D up, D lo) const
    {
        const D d = external::referenceDiameter<D>(z, m, beta);
        const D transverseCos = external::transverseCosine<D>(alpha, beta);
        const D invt = external::transverseInvolute<D>(tau());
        D x[3];
        // Taking the pin off leaves the distance the centre cosine is found from: 73.669 − 5.184 =
        // 68.485. Index 0 is nominal, 1 upper and 2 lower, here and in x.
        const D limits[3] = {overPinsTyped - dp, (overPinsTyped + up) - dp, (overPinsTyped + lo) - dp};
        for (int i = 0; i < 3; ++i) {
            const D c = external::pinCentreCosine<D>(isEven(z), z, transverseCos, d, limits[i]);
            // This direction needs no iteration, since the involute of a known angle is direct.
            // The iterative inverse comes later, inside chains.
            const D invM = involuteOfDegrees<D>(external::pinCentreAngleFromCosine<D>(c));
            const D q = external::pinTerm<D>(dp, alpha, z, m);
            const D h = external::halfPitchAngle<D>(z);
            x[i] = external::shiftFromPinCentreInvolute<D>(invM, invt, q, h, z, alpha);
        }
        const D s = external::thicknessOfShift<D>(m, alpha, x[0]);
        D sum = rounded4(x[0]) + rounded3(s);
        sum += rounded3(external::thicknessOfShift<D>(m, alpha, x[1]) - s);
        sum += rounded3(external::thicknessOfShift<D>(m, alpha, x[2]) - s);
        return sum + m * 1.728 + chains(x[0], x[1], x[2]);
    }

    D pinRecheck(D s, D up, D lo, D dp) const
    {
        // Takes a thickness, not a shift, and works out the transverse values again on each of its
        // three calls.
        auto overPinsFor = [&](D t) {
            const D tt = tau();
            return overPins(external::shiftFromThickness<D>(t, m, alpha), dp, tt, external::transverseInvolute<D>(tt));
        };
        const D nominal = rounded3(overPinsFor(s));
        return nominal + rounded3(overPinsFor(s + up) - nominal) + rounded3(overPinsFor(s + lo) - nominal);
    }

    D spanRecheck(D s, D up, D lo, D k) const
    {
        const D x = external::shiftFromThickness<D>(s, m, alpha);
        const D xUp = external::shiftFromThickness<D>(s + up, m, alpha);
        const D xLo = external::shiftFromThickness<D>(s + lo, m, alpha);
        const D w = rounded3(baseTangent(x, k, external::transverseInvolute<D>(tau())));
        return w + rounded3(baseTangent(xUp, k, external::transverseInvolute<D>(tau())) - w) +
               rounded3(baseTangent(xLo, k, external::transverseInvolute<D>(tau())) - w);
    }
};

// Internal gear sheet.
struct InternalGear {
    D z, m, alpha;

    D betweenPins(D e, D dp, D pressureInvolute) const
    {
        const D invM = internal::pinCentreInvolute<D>(pressureInvolute, e, dp, z, m, alpha);
        const D d = internal::pinCentreDiameter<D>(alpha, z, m, pinCentreAngle(invM, alpha));
        return internal::dimensionBetweenPins<D>(isEven(z), d, z, dp);
    }

    // eUp and eLo are whole widths, not deviations; callers add first, as in 3.8695 + 0.05 =
    // 3.9195.
    D deviations(D e, D eUp, D eLo, D dp, D pressureInvolute) const
    {
        const D nominal = rounded3(betweenPins(e, dp, pressureInvolute));
        return nominal + rounded3(betweenPins(eUp, dp, pressureInvolute) - nominal) +
               rounded3(betweenPins(eLo, dp, pressureInvolute) - nominal);
    }

    D knownProfileShift(D x) const
    {
        const D e = internal::spaceWidthFromShift<D>(m, alpha, x);
        const D dp = internal::defaultPinDiameter<D>(m);
        return rounded4(e) + dp + rounded3(betweenPins(e, dp, internal::pressureAngleInvolute<D>(alpha)));
    }

    D knownSpaceWidth(D e, D up, D lo) const
    {
        const D x = internal::shiftFromSpaceWidth<D>(e, m, alpha);
        const D dp = internal::defaultPinDiameter<D>(m);
        return rounded4(x) + deviations(e, e + up, e + lo, dp, internal::pressureAngleInvolute<D>(alpha));
    }

    D pinMeasurement(D e, D up, D lo, D dp) const
    {
        return deviations(e, e + up, e + lo, dp, internal::pressureAngleInvolute<D>(alpha));
    }

    D knownDimensionBetweenPins(D dp, D betweenPinsTyped, D up, D lo) const
    {
        const D pressureInvolute = internal::pressureAngleInvolute<D>(alpha);
        D e[3];
        // The pin is added here, where the external gear subtracts it: 119.022 + 3.456 = 122.478.
        const D sums[3] = {betweenPinsTyped + dp, (betweenPinsTyped + up) + dp, (betweenPinsTyped + lo) + dp};
        for (int i = 0; i < 3; ++i) {
            const D angle = internal::pinCentreAngleFromDimension<D>(isEven(z), z, m, alpha, sums[i]);
            e[i] = internal::spaceWidthFromPinCentreAngle<D>(angle, pressureInvolute, dp, alpha, z, m);
        }
        D sum = rounded3(e[0]) + rounded3(e[1] - e[0]) + rounded3(e[2] - e[0]);
        sum += rounded4(internal::shiftFromSpaceWidth<D>(e[0], m, alpha));
        // The widths were solved with the typed pin, but the dimension is measured again with the
        // default one.
        return sum + deviations(e[0], e[1], e[2], internal::defaultPinDiameter<D>(m), pressureInvolute);
    }
};

}  // namespace gear::bare
