// Internal spur gear formulas. Each keeps the grouping in which the sheet has always evaluated it;
// the degree conversions in particular are not interchangeable (see kernel/involute.h).
#pragma once

#include "kernel/involute.h"
#include "kernel/number.h"

namespace gear::internal {

// I1: space width on the reference circle; the tangent takes the quotient-first conversion.
inline Num spaceWidthFromShift(Num m, Num alpha, Num x)
{
    return m * (Num(programPi) * 0.5) + tan(radQuotientFirst(alpha)) * (m * (x * 2));
}

// I2: default pin diameter.
inline Num defaultPinDiameter(Num m) { return m * 1.728; }

// I3, step 1: involute of the pressure angle.
inline Num pressureAngleInvolute(Num alpha) { return involuteOfDegrees(alpha); }

// I3, step 2: pin-centre involute of a pin of diameter dp in a space of width e.
inline Num pinCentreInvolute(Num pressureInvolute, Num e, Num dp, Num z, Num m, Num alpha)
{
    return (pressureInvolute + e / (z * m)) - (dp / (z * m)) / cos(radQuotientFirst(alpha));
}

// I5, step 1: diameter of the circle through the pin centres.
inline Num pinCentreDiameter(Num alpha, Num z, Num m, Num pinCentreAngle)
{
    return (cos(radProductFirst(alpha)) * (z * m)) / cos(radProductFirst(pinCentreAngle));
}

// I5, step 2: dimension between pins; for an odd z the pins do not face each other, and the
// pin-centre diameter is foreshortened by cos(90°/z).
inline Num dimensionBetweenPins(bool evenTeeth, Num pinCentreDiameter, Num z, Num dp)
{
    if (evenTeeth) return pinCentreDiameter - dp;
    return cos(radProductFirst(Num(90) / z)) * pinCentreDiameter - dp;
}

// I6: profile shift from space width (I1 solved for x).
inline Num shiftFromSpaceWidth(Num e, Num m, Num alpha)
{
    return (e - (Num(programPi) * m) / 2) / (tan(radQuotientFirst(alpha)) * (m * 2));
}

// Q1: pin-centre angle in degrees from a dimension between pins; N is the dimension plus dp.
inline Num pinCentreAngleFromDimension(bool evenTeeth, Num z, Num m, Num alpha, Num dimensionPlusPin)
{
    const Num baseDiameter = cos(radProductFirst(alpha)) * (z * m);
    const Num c = evenTeeth ? baseDiameter / dimensionPlusPin
                            : (cos(radProductFirst(Num(90) / z)) * baseDiameter) / dimensionPlusPin;
    return Num(180) * (ACos(c) / Num(programPi));
}

// Q2: space width from the pin-centre angle (I3 solved for e), with the pin of the measurement.
inline Num spaceWidthFromPinCentreAngle(Num pinCentreAngle, Num pressureInvolute, Num dp, Num alpha, Num z, Num m)
{
    return (((involuteOfDegrees(pinCentreAngle)) - pressureInvolute) + dp / (cos(radProductFirst(alpha)) * (z * m))) *
           (z * m);
}

}  // namespace gear::internal
