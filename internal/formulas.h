// Internal spur gear formulas. Each keeps the grouping in which the sheet has always evaluated it;
// the degree conversions in particular are not interchangeable (see kernel/involute.h).
#pragma once

#include "kernel/involute.h"
#include "kernel/number.h"

namespace gear::internal {

// I1: space width on the reference circle; the tangent takes the quotient-first conversion.
template <class N = Num>
N spaceWidthFromShift(Arg<N> m, Arg<N> alpha, Arg<N> x)
{
    return m * (N(programPi) * 0.5) + tan(radQuotientFirst<N>(alpha)) * (m * (x * 2));
}

// I2: default pin diameter.
template <class N = Num>
N defaultPinDiameter(Arg<N> m)
{
    return m * 1.728;
}

// I3, step 1: involute of the pressure angle.
template <class N = Num>
N pressureAngleInvolute(Arg<N> alpha)
{
    return involuteOfDegrees<N>(alpha);
}

// I3, step 2: pin-centre involute of a pin of diameter dp in a space of width e.
template <class N = Num>
N pinCentreInvolute(Arg<N> pressureInvolute, Arg<N> e, Arg<N> dp, Arg<N> z, Arg<N> m, Arg<N> alpha)
{
    return (pressureInvolute + e / (z * m)) - (dp / (z * m)) / cos(radQuotientFirst<N>(alpha));
}

// I5, step 1: diameter of the circle through the pin centres.
template <class N = Num>
N pinCentreDiameter(Arg<N> alpha, Arg<N> z, Arg<N> m, Arg<N> pinCentreAngle)
{
    return (cos(radProductFirst<N>(alpha)) * (z * m)) / cos(radProductFirst<N>(pinCentreAngle));
}

// I5, step 2: dimension between pins; for an odd z the pins do not face each other, and the
// pin-centre diameter is foreshortened by cos(90°/z).
template <class N = Num>
N dimensionBetweenPins(bool evenTeeth, Arg<N> pinCentreDiameter, Arg<N> z, Arg<N> dp)
{
    if (evenTeeth) return pinCentreDiameter - dp;
    return cos(radProductFirst<N>(N(90) / z)) * pinCentreDiameter - dp;
}

// I6: profile shift from space width (I1 solved for x).
template <class N = Num>
N shiftFromSpaceWidth(Arg<N> e, Arg<N> m, Arg<N> alpha)
{
    return (e - (N(programPi) * m) / 2) / (tan(radQuotientFirst<N>(alpha)) * (m * 2));
}

// Q1: pin-centre angle in degrees from a dimension between pins; N is the dimension plus dp.
template <class N = Num>
N pinCentreAngleFromDimension(bool evenTeeth, Arg<N> z, Arg<N> m, Arg<N> alpha, Arg<N> dimensionPlusPin)
{
    const N baseDiameter = cos(radProductFirst<N>(alpha)) * (z * m);
    const N c = evenTeeth ? baseDiameter / dimensionPlusPin
                          : (cos(radProductFirst<N>(N(90) / z)) * baseDiameter) / dimensionPlusPin;
    return N(180) * (ACos<N>(c) / N(programPi));
}

// Q2: space width from the pin-centre angle (I3 solved for e), with the pin of the measurement.
template <class N = Num>
N spaceWidthFromPinCentreAngle(Arg<N> pinCentreAngle, Arg<N> pressureInvolute, Arg<N> dp, Arg<N> alpha, Arg<N> z,
                               Arg<N> m)
{
    return (((involuteOfDegrees<N>(pinCentreAngle)) - pressureInvolute) +
            dp / (cos(radProductFirst<N>(alpha)) * (z * m))) *
           (z * m);
}

}  // namespace gear::internal
