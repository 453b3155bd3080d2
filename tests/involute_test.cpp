/*
 * Pins the numeric kernel for involute angles: arc cosine, involute of an angle in degrees, and
 * two ways back from involute to angle. Exact comparisons guard the last digit, so even reordering
 * the arithmetic can break them.
 */
#include "kernel/involute.h"

#include <cmath>

#include <gtest/gtest.h>

namespace gear {
namespace {

TEST(ACos, MatchesTheFullPrecisionHalfPi)
{
    EXPECT_EQ(ACos(0).value(), 1.5707963267948966);
    EXPECT_EQ(ACos(0.5).value(), 1.0471975511965976);
    EXPECT_EQ(ACos(-0.5).value(), 2.0943951023931957);
}

TEST(ACos, FailsOutsideTheOpenInterval)
{
    for (double x : {1.0, -1.0, 1.0000001, -1.0000001, 1e300}) EXPECT_TRUE(ACos(x).failed()) << x;
    // The largest double below 1 must still succeed, so the failure starts exactly at 1.
    EXPECT_GT(ACos(0.9999999999999999).value(), 0.0);
}

TEST(Involute, DegreeFormMixesBothConversions)
{
    EXPECT_EQ(involuteOfDegrees(20).value(), 0.01490438386733639);
    EXPECT_EQ(involuteOfDegrees(0).value(), 0.0);
}

TEST(InverseInvoluteStep, ConvergesFromTwentyDegrees)
{
    // The step takes the involute first and the previous angle in degrees second; the error
    // shrinks from 0.45 to 0.004 to below 0.000001.
    const double c = 0.028309527;
    Num phi = 20;
    const double expected[] = {24.999317, 24.555778, 24.551999, 24.551998398};
    for (double e : expected) {
        phi = inverseInvoluteStep(c, phi);
        EXPECT_NEAR(phi.value(), e, 1e-6);
    }
}

TEST(InverseInvoluteStep, StaysAtTheAngleOfItsOwnInvolute)
{
    Num phi = 20;
    for (int i = 0; i < 4; ++i) {
        phi = inverseInvoluteStep(involuteOfDegrees(20), phi);
        EXPECT_NEAR(phi.value(), 20.0, 2e-14);
    }
}

TEST(InverseInvoluteStep, FromZeroGivesNinetyAndFailsForZeroInvolute)
{
    EXPECT_EQ(inverseInvoluteStep(0.01, 0).value(), 90.00000000000009);
    EXPECT_TRUE(inverseInvoluteStep(0, 0).failed());
}

TEST(InvoluteRoot, BisectionFindsTheAngleOfAnInvolute)
{
    // At 0.5 degrees the involute is only about 2.2e-7, which tests the flat end.
    for (double degrees : {0.5, 5.0, 20.0, 24.551998398, 60.0, 85.0}) {
        const Num root = involuteRootByBisection(involuteOfDegrees(degrees));
        EXPECT_NEAR(root.value(), degrees, 1e-10) << degrees;
    }
}

}  // namespace
}  // namespace gear
