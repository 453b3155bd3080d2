/*
 * Drives an internal gear sheet's calculations through its text boxes and compares the texts they
 * leave behind. A row carries starting texts, the actions to run in order on one set of boxes, the
 * expected texts and, where a step cannot be computed, a trailing true. Text1 to Text3 hold teeth,
 * module and pressure angle; what Text4 to Text7 mean depends on the action. Results share one
 * frame: shift in Text8, space width and deviations in Text9 to Text11, pin in Text12, dimension
 * between pins and deviations in Text13 to Text15. Pin measurement reads that frame back, so it
 * depends on what ran before.
 */
#include "internal/internal_sheet_table.h"

#include <gtest/gtest.h>

#include "tests/sheet_case.h"

namespace gear {
namespace {

using namespace internal;
using Case = testing_support::SheetCase<Form5Box>;

// Empty on purpose: it only ties the rows to the test body. Several suites instantiate it, and
// their prefixes keep repeated row names such as "Even" apart; within one suite a name must stay
// unique.
class InternalSheet : public testing::TestWithParam<Case> {};

// Expected values are compared as box texts, so a change in rounding or number format shows up
// here as well as a change in the formulas: "120" has no decimals, and a space width of 3.870 is
// expected as "3.87".
TEST_P(InternalSheet, FillsTheBoxes) { testing_support::checkSheetCase(GetParam()); }

// Stands in for a user who types a pin and then asks for the measurement. It has the shape of a
// sheet action so that it can follow a calculation in a row's action list, and it passes on the
// measurement's own result so that a failure there still reaches the check.
bool typeOtherPin(Form5Boxes& boxes)
{
    // Must come after the main calculation, which puts the default pin into this box, and before
    // the measurement, which takes its pin from here. In the other order the rows would only
    // repeat the result for the default pin.
    boxes.setText(Form5Box::Text12, "3.5");
    return pinMeasurement(boxes);
}

// clang-format off
#define GEAR(z, m, alpha) {"Text1", z}, {"Text2", m}, {"Text3", alpha}

// Text4 is the profile shift. Space width is module · (π/2 + 2 · shift · tan α), so 2 · (1.5708 +
// 0.3640) = 3.8695, and the pin is 1.728 · module = 3.456, replacing a typed one. For even teeth
// the dimension is the pin-centre circle less the pin, 120.518 − 3.456 = 117.062; otherwise the
// circle is first multiplied by cos(90°/z), which takes about 0.04 off at 61 teeth. Without teeth
// the circle counts as 0, leaving −3.456. With 20 teeth and shift −0.5 the involute comes to about
// −0.017, which no angle has.
INSTANTIATE_TEST_SUITE_P(
    KnownProfileShift, InternalSheet,
    testing::Values(
        Case{"Even",
             {GEAR("60", "2", "20"), {"Text4", "0.5"}},
             {knownProfileShift},
             {{"Text8", "0.5"}, {"Text9", "3.8695"}, {"Text10", "0"}, {"Text11", "0"}, {"Text12", "3.456"},
              {"Text13", "117.062"}, {"Text14", "0"}, {"Text15", "0"}, {"Text5", ""}}},
        Case{"Odd", {GEAR("61", "2", "20"), {"Text4", "0.5"}}, {knownProfileShift}, {{"Text13", "119.022"}}},
        Case{"NonWholeTeethTakeTheOddForm",
             {GEAR("60.5", "2", "20"), {"Text4", "0.5"}},
             {knownProfileShift},
             {{"Text13", "118.022"}}},
        Case{"ZeroShift",
             {GEAR("60", "2", "20"), {"Text4", "0"}},
             {knownProfileShift},
             {{"Text9", "3.1416"}, {"Text13", "114.991"}}},
        Case{"NegativeShift",
             {GEAR("40", "3", "20"), {"Text4", "-0.3"}},
             {knownProfileShift},
             {{"Text8", "-0.3"}, {"Text9", "4.0572"}, {"Text12", "5.184"}, {"Text13", "109.891"}}},
        Case{"ShiftIsEchoedNormalised",
             {GEAR("60", "2", "20"), {"Text4", "0.50"}, {"Text12", "9"}},
             {knownProfileShift},
             {{"Text8", "0.5"}, {"Text12", "3.456"}, {"Text13", "117.062"}}},
        Case{"NoTeethShowsTheNegativePin",
             {GEAR("", "2", "20"), {"Text4", "0.5"}},
             {knownProfileShift},
             {{"Text9", "3.8695"}, {"Text12", "3.456"}, {"Text13", "-3.456"}, {"Text14", "0"}},
             true},
        Case{"ZeroModule",
             {GEAR("60", "0", "20"), {"Text4", "0.5"}},
             {knownProfileShift},
             {{"Text9", "0"}, {"Text12", "0"}, {"Text13", "0"}},
             true},
        Case{"PinTooLargeForTheSpace",
             {GEAR("20", "2", "20"), {"Text4", "-0.5"}},
             {knownProfileShift},
             {{"Text9", "2.4137"}, {"Text12", "3.456"}},
             true}),
    testing_support::caseName<Form5Box>);

// Text4 is now the space width, with its deviations in Text5 and Text6. The shift comes from the
// inverse formula, (3.8695 / 2 − π/2) / (2 · tan 20°) = 0.5. Near this size the dimension moves
// about 2.66 times as far as the space width, so 0.05 becomes 0.133 and −0.03 becomes −0.08. The
// deviations are neither sorted nor checked for order, and an empty one counts as 0. A pressure
// angle of 0 makes the shift a division by zero: its box must then show "0", not the old text, and
// the later boxes must still be filled.
INSTANTIATE_TEST_SUITE_P(
    KnownSpaceWidth, InternalSheet,
    testing::Values(
        Case{"Even",
             {GEAR("60", "2", "20"), {"Text4", "3.8695"}, {"Text5", "0.05"}, {"Text6", "-0.03"}},
             {knownSpaceWidth},
             {{"Text9", "3.8695"}, {"Text8", "0.5"}, {"Text10", "0.05"}, {"Text11", "-0.03"}, {"Text12", "3.456"},
              {"Text13", "117.062"}, {"Text14", "0.133"}, {"Text15", "-0.08"}, {"Text7", ""}}},
        Case{"Odd",
             {GEAR("61", "2", "20"), {"Text4", "3.8695"}, {"Text5", "0.05"}, {"Text6", "-0.03"}},
             {knownSpaceWidth},
             {{"Text13", "119.022"}, {"Text14", "0.133"}, {"Text15", "-0.08"}}},
        Case{"EmptyDeviations",
             {GEAR("60", "2", "20"), {"Text4", "3.1416"}},
             {knownSpaceWidth},
             {{"Text8", "0"}, {"Text10", "0"}, {"Text11", "0"}, {"Text13", "114.991"}, {"Text14", "0"}, {"Text15", "0"}}},
        Case{"DeviationIsEchoedAsANumber",
             {GEAR("60", "2", "20"), {"Text4", "3.8695"}, {"Text5", "+0.1"}, {"Text6", "-.03"}},
             {knownSpaceWidth},
             {{"Text10", "0.1"}, {"Text11", "-0.03"}}},
        Case{"SwappedDeviationsAreAddedAsTyped",
             {GEAR("60", "2", "20"), {"Text4", "3.8695"}, {"Text5", "-0.03"}, {"Text6", "0.05"}},
             {knownSpaceWidth},
             {{"Text14", "-0.08"}, {"Text15", "0.133"}}},
        Case{"ZeroPressureAngleStillWritesEverything",
             {GEAR("60", "2", "0"), {"Text4", "3.1416"}, {"Text5", "0.1"}, {"Text8", "old"}},
             {knownSpaceWidth},
             {{"Text8", "0"}, {"Text9", "3.1416"}, {"Text10", "0.1"}, {"Text11", "0"}, {"Text12", "3.456"},
              {"Text13", "120.988"}, {"Text14", "0.254"}, {"Text15", "0"}},
             true}),
    testing_support::caseName<Form5Box>);

// The measurement works from the space width in Text9, not from the input in Text4, which holds a
// shift in some rows. Going from 3.456 to 3.5 moves the pin centres in by about 0.125 on the
// diameter and takes off 0.044 more for the pin: 117.062 − 0.169 = 116.893. On a fresh sheet space
// width and pin both count as 0, so the angle stays at 20° and the result is 60 · 2 = 120. An
// empty space width with a real pin makes the involute negative, and the step fails.
INSTANTIATE_TEST_SUITE_P(
    PinMeasurement, InternalSheet,
    testing::Values(
        Case{"AfterKnownShiftWithTheDefaultPin",
             {GEAR("60", "2", "20"), {"Text4", "0.5"}},
             {knownProfileShift, pinMeasurement},
             {{"Text13", "117.062"}, {"Text14", "0"}, {"Text15", "0"}}},
        Case{"AfterKnownShiftWithAnotherPin",
             {GEAR("60", "2", "20"), {"Text4", "0.5"}},
             {knownProfileShift, typeOtherPin},
             {{"Text13", "116.893"}, {"Text14", "0"}, {"Text15", "0"}, {"Text8", "0.5"}, {"Text9", "3.8695"},
              {"Text12", "3.5"}}},
        Case{"AfterKnownSpaceWidthEven",
             {GEAR("60", "2", "20"), {"Text4", "3.8695"}, {"Text5", "0.05"}, {"Text6", "-0.03"}},
             {knownSpaceWidth, typeOtherPin},
             {{"Text13", "116.893"}, {"Text14", "0.134"}, {"Text15", "-0.08"}}},
        Case{"AfterKnownSpaceWidthOdd",
             {GEAR("61", "2", "20"), {"Text4", "3.8695"}, {"Text5", "0.05"}, {"Text6", "-0.03"}},
             {knownSpaceWidth, typeOtherPin},
             {{"Text13", "118.853"}, {"Text14", "0.133"}, {"Text15", "-0.081"}}},
        Case{"FreshSheetGivesTheReferenceDiameter",
             {GEAR("60", "2", "20")},
             {pinMeasurement},
             {{"Text13", "120"}, {"Text14", "0"}, {"Text15", "0"}, {"Text12", ""}}},
        Case{"PinTooLargeForTheSpace",
             {GEAR("60", "2", "20"), {"Text9", ""}, {"Text12", "3.456"}},
             {pinMeasurement},
             {},
             true}),
    testing_support::caseName<Form5Box>);

// Here Text4 is the pin, Text5 the measured dimension, and Text6 and Text7 its deviations. The
// typed pin only serves to find the space width; the frame is then filled for the default pin, so
// a pin of 4 still ends with 3.456 in Text12 and a different dimension. The input's three decimals
// limit the shift, hence 0.4999 where 0.5 was the start. In the last row 100 + 3.456 lies inside
// the base circle of 112.763, so the angle counts as 0 and the space width is 120 · (3.456 /
// 112.763 − inv 20°) = 1.889.
INSTANTIATE_TEST_SUITE_P(
    KnownDimensionBetweenPins, InternalSheet,
    testing::Values(
        Case{"Even",
             {GEAR("60", "2", "20"), {"Text4", "3.456"}, {"Text5", "117.062"}, {"Text6", "0.1"}, {"Text7", "0.05"}},
             {knownDimensionBetweenPins},
             {{"Text9", "3.869"}, {"Text10", "0.038"}, {"Text11", "0.019"}, {"Text8", "0.4999"}, {"Text12", "3.456"},
              {"Text13", "117.062"}, {"Text14", "0.1"}, {"Text15", "0.05"}}},
        Case{"Odd",
             {GEAR("61", "2", "20"), {"Text4", "3.456"}, {"Text5", "119.022"}, {"Text6", "0.1"}, {"Text7", "0.05"}},
             {knownDimensionBetweenPins},
             {{"Text9", "3.87"}, {"Text10", "0.038"}, {"Text11", "0.019"}, {"Text8", "0.5"}, {"Text13", "119.022"},
              {"Text14", "0.1"}, {"Text15", "0.05"}}},
        Case{"OtherPinFillsTheFrameForTheDefaultPin",
             {GEAR("60", "2", "20"), {"Text4", "4"}, {"Text5", "117.5"}, {"Text6", "0.2"}, {"Text7", "0.1"}},
             {knownDimensionBetweenPins},
             {{"Text9", "4.827"}, {"Text10", "0.08"}, {"Text11", "0.04"}, {"Text8", "1.1579"}, {"Text12", "3.456"},
              {"Text13", "119.456"}, {"Text14", "0.187"}, {"Text15", "0.093"}}},
        Case{"NegativeShift",
             {GEAR("40", "3", "20"), {"Text4", "5.184"}, {"Text5", "109.891"}, {"Text6", "0.15"}, {"Text7", "-0.05"}},
             {knownDimensionBetweenPins},
             {{"Text9", "4.057"}, {"Text10", "0.032"}, {"Text11", "-0.011"}, {"Text8", "-0.3"}, {"Text12", "5.184"},
              {"Text13", "109.891"}, {"Text14", "0.15"}, {"Text15", "-0.05"}}},
        // Four steps of the inverse involute are far from settled here; the sheet shows what the gear measures.
        Case{"UnsettledInverseInvoluteGivesTheMeasuredDimension",
             {GEAR("18", "2", "20"), {"Text4", "3.456"}, {"Text5", "30.389"}, {"Text6", "0.1"}, {"Text7", "0.05"}},
             {knownDimensionBetweenPins},
             {{"Text8", "0"}, {"Text9", "3.142"}, {"Text10", "0.006"}, {"Text11", "0.003"}, {"Text13", "30.389"},
              {"Text14", "0.1"}, {"Text15", "0.05"}}},
        Case{"EmptyDeviations",
             {GEAR("60", "2", "20"), {"Text4", "3.456"}, {"Text5", "117.062"}},
             {knownDimensionBetweenPins},
             {{"Text10", "0"}, {"Text11", "0"}, {"Text14", "0"}, {"Text15", "0"}}},
        Case{"InsideTheBaseCircleFailsEveryAngle",
             {GEAR("60", "2", "20"), {"Text4", "3.456"}, {"Text5", "100"}, {"Text6", "0.1"}, {"Text7", "0.05"}},
             {knownDimensionBetweenPins},
             {{"Text8", "-0.8602"}, {"Text9", "1.889"}, {"Text10", "0"}, {"Text11", "0"}, {"Text12", "3.456"},
              {"Text13", "109.392"}, {"Text14", "0"}, {"Text15", "0"}},
             true}),
    testing_support::caseName<Form5Box>);


// What a failing step leaves behind, one fact per row.
INSTANTIATE_TEST_SUITE_P(
    FailurePaths, InternalSheet,
    testing::Values(
        // The pin box keeps an unreadable text, so M and both deviations cannot be formed: the
        // deviations keep the "0" written before their chains, not what stood there.
        Case{"KnownSpaceWidthLeavesItsZeroPlaceholders",
             {GEAR("60", "1e308", "20"), {"Text4", "3.8695"}, {"Text5", "0.05"}, {"Text6", "-0.03"},
              {"Text12", "1e400"}, {"Text13", "7"}, {"Text14", "9"}, {"Text15", "9"}},
             {knownSpaceWidth},
             {{"Text12", "1.728E+308"}, {"Text13", "7"}, {"Text14", "0"}, {"Text15", "0"}},
             true},
        // The upper limit's pin-centre circle lies inside the base circle: its angle fails and
        // stays unassigned, and its space width is formed from an angle of 0, not from the
        // nominal chain's angle.
        Case{"KnownDimensionChainsDoNotShareTheirAngles",
             {GEAR("18", "2", "20"), {"Text4", "3.456"}, {"Text5", "31"}, {"Text6", "-20"}, {"Text7", "0.05"}},
             {knownDimensionBetweenPins},
             {{"Text8", "0.0581"}, {"Text9", "3.226"}, {"Text10", "-0.085"}, {"Text11", "0.01"}, {"Text13", "31"},
              {"Text14", "-0.602"}, {"Text15", "0.05"}},
             true},
        // The lower limit's chain over the default pin fails at its angle: a chain of its own forms M
        // from a diameter of 0, not from the nominal chain's diameter left behind.
        Case{"DefaultPinLimitChainsDoNotShareTheNominals",
             {GEAR("25.5", "1", "14.5"), {"Text4", "1.635"}, {"Text5", "23.319"}, {"Text6", "0.043"},
              {"Text7", "-0.176"}},
             {knownDimensionBetweenPins},
             {{"Text13", "36.918"}, {"Text14", "0.007"}, {"Text15", "-10.629"}},
             true}),
    testing_support::caseName<Form5Box>);

#undef GEAR

// clang-format on
}  // namespace
}  // namespace gear
