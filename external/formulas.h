// External gear formulas, spur and helical, in the normal section with the transverse values derived
// through the helix angle. Each keeps the grouping in which the sheet has always evaluated it: the
// degree conversions in particular are not interchangeable (see kernel/involute.h).
#pragma once

#include <cstdint>

#include "kernel/involute.h"
#include "kernel/number.h"

namespace gear::external {

// E1: tangent of the transverse pressure angle, tan α / cos β.
template <class N = Num>
N transverseTangent(Arg<N> alpha, Arg<N> beta)
{
    return tan(radProductFirst<N>(alpha)) / cos(radProductFirst<N>(beta));
}

// E2: transverse involute from its tangent, τ − arctan τ.
template <class N = Num>
N transverseInvolute(Arg<N> tau)
{
    return tau - atan(tau);
}

// E3: normal involute.
template <class N = Num>
N normalInvolute(Arg<N> alpha)
{
    return involuteOfDegrees<N>(alpha);
}

// E4: virtual number of teeth for the span.
template <class N = Num>
N virtualTeeth(Arg<N> z, Arg<N> invt, Arg<N> invn)
{
    return (z * invt) / invn;
}

// E5: cosine of the span pressure angle.
template <class N = Num>
N spanAngleCosine(Arg<N> zVirtual, Arg<N> alpha, Arg<N> x)
{
    return (zVirtual * cos(radProductFirst<N>(alpha))) / (zVirtual + N(2) * x);
}

// E6: span, the span pressure angle in degrees times z′/180, plus one half, rounded half to even.
template <class N = Num>
N spanBeforeRounding(Arg<N> zVirtual, Arg<N> spanCosine)
{
    return ((((zVirtual / 180) * ACos<N>(spanCosine)) * 180) / N(programPi)) + 0.5;
}
template <class N = Num>
N span(Arg<N> zVirtual, Arg<N> spanCosine)
{
    return roundTo16Bit(spanBeforeRounding<N>(zVirtual, spanCosine));
}

// E7: arc tooth thickness on the reference circle; its tangent takes the quotient-first conversion.
template <class N = Num>
N arcThickness(Arg<N> m, Arg<N> alpha, Arg<N> x)
{
    return m * (N(programPi) / 2 + (N(2) * x) * tan(radQuotientFirst<N>(alpha)));
}

// E8: base tangent length over k teeth, k − 0.5 formed first.
template <class N = Num>
N baseTangentLength(Arg<N> m, Arg<N> alpha, Arg<N> k, Arg<N> z, Arg<N> invt, Arg<N> x)
{
    return (m * cos(radProductFirst<N>(alpha))) * ((k - 0.5) * N(programPi) + z * invt) +
           ((N(2) * m) * x) * sin(radProductFirst<N>(alpha));
}

// E9: default pin diameter.
template <class N = Num>
N defaultPinDiameter(Arg<N> m)
{
    return N(1.728) * m;
}

// E10: pin-centre involute.
template <class N = Num>
N pinCentreInvolute(Arg<N> invt, Arg<N> dp, Arg<N> m, Arg<N> z, Arg<N> alpha, Arg<N> x)
{
    return ((invt + dp / ((m * z) * cos(radProductFirst<N>(alpha)))) +
            ((N(2) * x) * tan(radProductFirst<N>(alpha))) / z) -
           N(programPi) / (N(2) * z);
}

// E12: pin-centre circle diameter; (m/cos β)·z is the reference diameter, times cos(arctan τ) the
// base diameter.
template <class N = Num>
N pinCentreDiameter(Arg<N> m, Arg<N> beta, Arg<N> z, Arg<N> tau, Arg<N> pinCentreAngle)
{
    return (((m / cos(radProductFirst<N>(beta))) * z) * cos(atan(tau))) / cos(radProductFirst<N>(pinCentreAngle));
}

// E13: dimension over two pins; for an odd z the pins do not face each other, and the pin-centre
// diameter is foreshortened by cos(90°/z).
template <class N = Num>
N dimensionOverPins(bool evenTeeth, Arg<N> pinCentreDiameter, Arg<N> z, Arg<N> dp)
{
    if (evenTeeth) return pinCentreDiameter + dp;
    return pinCentreDiameter * cos(((N(90) / z) * N(programPi)) / 180) + dp;
}

// T1: profile shift from an arc tooth thickness t (E7 solved for x, product-first conversion).
template <class N = Num>
N shiftFromThickness(Arg<N> t, Arg<N> m, Arg<N> alpha)
{
    return (t - (N(programPi) * 0.5) * m) / ((N(2) * m) * tan(radProductFirst<N>(alpha)));
}

// B1: profile shift from a base tangent length w over the typed span kA (E8 solved for x), with the
// transverse involute formed inside the same step.
template <class N = Num>
N shiftFromBaseTangent(Arg<N> w, Arg<N> kA, Arg<N> m, Arg<N> alpha, Arg<N> beta, Arg<N> z)
{
    const N invt = transverseInvolute<N>(transverseTangent<N>(alpha, beta));
    return (w - (m * cos(radProductFirst<N>(alpha))) * ((kA - 0.5) * N(programPi) + z * invt)) /
           ((N(2) * m) * sin(radProductFirst<N>(alpha)));
}

// The arc tooth thickness as the runs from W and from M form it: E7's value in another grouping,
// with m multiplied into each term and the product-first conversion.
template <class N = Num>
N thicknessOfShift(Arg<N> m, Arg<N> alpha, Arg<N> x)
{
    return m * (N(programPi) * 0.5) + tan(radProductFirst<N>(alpha)) * (m * (x * 2));
}

// P1, with the reference diameter d and the cosine of the transverse pressure angle cαt.
template <class N = Num>
N referenceDiameter(Arg<N> z, Arg<N> m, Arg<N> beta)
{
    return (z * m) / cos(radProductFirst<N>(beta));
}
template <class N = Num>
N transverseCosine(Arg<N> alpha, Arg<N> beta)
{
    return cos(atan(transverseTangent<N>(alpha, beta)));
}

// P1: cosine of the pin-centre angle for a measured dimension; N is the dimension over pins less dp.
template <class N = Num>
N pinCentreCosine(bool evenTeeth, Arg<N> z, Arg<N> transverseCos, Arg<N> d, Arg<N> dimensionLessPin)
{
    if (evenTeeth) return (transverseCos * d) / dimensionLessPin;
    return (cos((N(programPi) * (N(90) / z)) / 180) * (transverseCos * d)) / dimensionLessPin;
}

// P1: the pin-centre angle in degrees.
template <class N = Num>
N pinCentreAngleFromCosine(Arg<N> c)
{
    return (ACos<N>(c) * 180) / N(programPi);
}

// P2: profile shift from the pin-centre involute (E10 solved for x), in three steps: q, h and x.
template <class N = Num>
N pinTerm(Arg<N> dp, Arg<N> alpha, Arg<N> z, Arg<N> m)
{
    return dp / (cos(radProductFirst<N>(alpha)) * (z * m));
}
template <class N = Num>
N halfPitchAngle(Arg<N> z)
{
    return (N(programPi) / 2) / z;
}
template <class N = Num>
N shiftFromPinCentreInvolute(Arg<N> invM, Arg<N> invt, Arg<N> q, Arg<N> h, Arg<N> z, Arg<N> alpha)
{
    return (((((invM - invt) - q) + h) * z) / 2) / tan(radProductFirst<N>(alpha));
}

}  // namespace gear::external
