// External gear formulas, spur and helical, in the normal section with the transverse values derived
// through the helix angle. Each keeps the grouping in which the sheet has always evaluated it: the
// degree conversions in particular are not interchangeable (see kernel/involute.h).
#pragma once

#include <cstdint>

#include "kernel/involute.h"
#include "kernel/number.h"

namespace gear::external {

// E1: tangent of the transverse pressure angle, tan α / cos β.
inline Num transverseTangent(Num alpha, Num beta) { return tan(radProductFirst(alpha)) / cos(radProductFirst(beta)); }

// E2: transverse involute from its tangent, τ − arctan τ.
inline Num transverseInvolute(Num tau) { return tau - atan(tau); }

// E3: normal involute.
inline Num normalInvolute(Num alpha) { return involuteOfDegrees(alpha); }

// E4: virtual number of teeth for the span.
inline Num virtualTeeth(Num z, Num invt, Num invn) { return (z * invt) / invn; }

// E5: cosine of the span pressure angle.
inline Num spanAngleCosine(Num zVirtual, Num alpha, Num x)
{
    return (zVirtual * cos(radProductFirst(alpha))) / (zVirtual + Num(2) * x);
}

// E6: span, the span pressure angle in degrees times z′/180, plus one half, rounded half to even.
inline std::int16_t span(Num zVirtual, Num spanCosine)
{
    return roundTo16Bit(((((zVirtual / 180) * ACos(spanCosine)) * 180) / Num(programPi)) + 0.5);
}

// E7: arc tooth thickness on the reference circle; its tangent takes the quotient-first conversion.
inline Num arcThickness(Num m, Num alpha, Num x)
{
    return m * (Num(programPi) / 2 + (Num(2) * x) * tan(radQuotientFirst(alpha)));
}

// E8: base tangent length over k teeth, k − 0.5 formed first.
inline Num baseTangentLength(Num m, Num alpha, Num k, Num z, Num invt, Num x)
{
    return (m * cos(radProductFirst(alpha))) * ((k - 0.5) * Num(programPi) + z * invt) +
           ((Num(2) * m) * x) * sin(radProductFirst(alpha));
}

// E9: default pin diameter.
inline Num defaultPinDiameter(Num m) { return Num(1.728) * m; }

// E10: pin-centre involute.
inline Num pinCentreInvolute(Num invt, Num dp, Num m, Num z, Num alpha, Num x)
{
    return ((invt + dp / ((m * z) * cos(radProductFirst(alpha)))) + ((Num(2) * x) * tan(radProductFirst(alpha))) / z) -
           Num(programPi) / (Num(2) * z);
}

// E12: pin-centre circle diameter; (m/cos β)·z is the reference diameter, times cos(arctan τ) the
// base diameter.
inline Num pinCentreDiameter(Num m, Num beta, Num z, Num tau, Num pinCentreAngle)
{
    return (((m / cos(radProductFirst(beta))) * z) * cos(atan(tau))) / cos(radProductFirst(pinCentreAngle));
}

// E13: dimension over two pins; for an odd z the pins do not face each other, and the pin-centre
// diameter is foreshortened by cos(90°/z).
inline Num dimensionOverPins(bool evenTeeth, Num pinCentreDiameter, Num z, Num dp)
{
    if (evenTeeth) return pinCentreDiameter + dp;
    return pinCentreDiameter * cos(((Num(90) / z) * Num(programPi)) / 180) + dp;
}

// T1: profile shift from an arc tooth thickness t (E7 solved for x, product-first conversion).
inline Num shiftFromThickness(Num t, Num m, Num alpha)
{
    return (t - (Num(programPi) * 0.5) * m) / ((Num(2) * m) * tan(radProductFirst(alpha)));
}

// B1: profile shift from a base tangent length w over the typed span kA (E8 solved for x), with the
// transverse involute formed inside the same step.
inline Num shiftFromBaseTangent(Num w, Num kA, Num m, Num alpha, Num beta, Num z)
{
    const Num invt = transverseInvolute(transverseTangent(alpha, beta));
    return (w - (m * cos(radProductFirst(alpha))) * ((kA - 0.5) * Num(programPi) + z * invt)) /
           ((Num(2) * m) * sin(radProductFirst(alpha)));
}

// The arc tooth thickness as the runs from W and from M form it: E7's value in another grouping,
// with m multiplied into each term and the product-first conversion.
inline Num thicknessOfShift(Num m, Num alpha, Num x)
{
    return m * (Num(programPi) * 0.5) + tan(radProductFirst(alpha)) * (m * (x * 2));
}

// P1, with the reference diameter d and the cosine of the transverse pressure angle cαt.
inline Num referenceDiameter(Num z, Num m, Num beta) { return (z * m) / cos(radProductFirst(beta)); }
inline Num transverseCosine(Num alpha, Num beta) { return cos(atan(transverseTangent(alpha, beta))); }

// P1: cosine of the pin-centre angle for a measured dimension; N is the dimension over pins less dp.
inline Num pinCentreCosine(bool evenTeeth, Num z, Num transverseCos, Num d, Num dimensionLessPin)
{
    if (evenTeeth) return (transverseCos * d) / dimensionLessPin;
    return (cos((Num(programPi) * (Num(90) / z)) / 180) * (transverseCos * d)) / dimensionLessPin;
}

// P1: the pin-centre angle in degrees.
inline Num pinCentreAngleFromCosine(Num c) { return (ACos(c) * 180) / Num(programPi); }

// P2: profile shift from the pin-centre involute (E10 solved for x), in three steps: q, h and x.
inline Num pinTerm(Num dp, Num alpha, Num z, Num m) { return dp / (cos(radProductFirst(alpha)) * (z * m)); }
inline Num halfPitchAngle(Num z) { return (Num(programPi) / 2) / z; }
inline Num shiftFromPinCentreInvolute(Num invM, Num invt, Num q, Num h, Num z, Num alpha)
{
    return (((((invM - invt) - q) + h) * z) / 2) / tan(radProductFirst(alpha));
}

}  // namespace gear::external
