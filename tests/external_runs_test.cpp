/*
 * Runs the external gear sheet's calculations on rows of typed box texts and compares the texts
 * they leave with the expected ones. A row gives the starting texts, the runs in order and the
 * resulting texts, so one parameterised test serves every suite. Four runs start from one known
 * quantity each, a profile shift, arc thickness, base tangent length or dimension over pins, while
 * the two rechecks start from the thickness already in Text4. The spur rows repeat much the same
 * 20-tooth gear from different ends, near shift 0.2462, thickness 3.5, W 15.658 and M 45.557, so a
 * change to a shared formula shows up in several suites.
 */
#include "external/external_sheet_table.h"

#include <gtest/gtest.h>

#include "tests/sheet_case.h"

namespace gear {
namespace {

using namespace external;
using Case = testing_support::SheetCase<Form2Box>;

// Holds no state of its own; a row carries everything a test needs. Because all the suites
// instantiate this one fixture, a row name has to be unique only within its suite, which is why
// SpurEven can appear in four of them.
class ExternalSheet : public testing::TestWithParam<Case> {};

// The runs of a row share one sheet, so a later run works on what an earlier one wrote.
// AfterKnownShift depends on this: it types neither a thickness nor a pin, and pinRecheck takes
// both from Text4 and Text7 as knownProfileShift filled them. A run can also be a lambda that
// edits a box before calling the real one.
TEST_P(ExternalSheet, FillsTheBoxes) { testing_support::checkSheetCase(GetParam()); }

// Gear data typed into Frame1.
// clang-format off
#define GEAR(z, m, alpha, beta) {"齿数", z}, {"模数", m}, {"压力角", alpha}, {"螺旋角", beta}

// 变项A is the shift x here. For SpurEven the thickness is π·2/2 = 3.1416 and the pin 1.728·2 =
// 3.456, which replaces a typed Text7. When the span step fails, Text11 keeps its text and W is
// still formed from it: with x = -1 and an old span of 3, W is 15.321 - 4·sin 20° = 13.953. A
// shift of 1e400 does not fit a double, so Text3 is emptied, yet the thickness comes out as for x
// = 0. This run shows thickness to four decimals.
INSTANTIATE_TEST_SUITE_P(
    KnownProfileShift, ExternalSheet,
    testing::Values(
        Case{"SpurEven",
             {GEAR("20", "2", "20", "0"), {"变项A", "0"}},
             {knownProfileShift},
             {{"Text3", "0"}, {"Text4", "3.1416"}, {"Text5", "0"}, {"Text6", "0"}, {"Text7", "3.456"},
              {"Text8", "44.78"}, {"Text9", "0"}, {"Text10", "0"}, {"Text11", "3"}, {"Text12", "15.321"},
              {"Text13", "0"}, {"Text14", "0"}}},
        Case{"HelicalOdd",
             {GEAR("21", "3", "20", "15"), {"变项A", "0.3"}},
             {knownProfileShift},
             {{"Text3", "0.3"}, {"Text4", "5.3675"}, {"Text7", "5.184"}, {"Text11", "4"}, {"Text12", "32.587"},
              {"Text8", "73.669"}}},
        Case{"NonWholeTeethTakeTheOddForm",
             {GEAR("20.5", "2", "20", "0"), {"变项A", "0"}},
             {knownProfileShift},
             {{"Text11", "3"}, {"Text12", "15.335"}, {"Text8", "45.659"}}},
        // The odd form's factor cos(π·(90/z)/180) at a z that is not whole: grouped otherwise it
        // changes the third decimal of M.
        Case{"NonWholeTeethPinFactorAsGrouped",
             {GEAR("14.55", "0.5941235576928827", "20", "0"), {"变项A", "0"}},
             {knownProfileShift},
             {{"Text7", "1.0266455076933"}, {"Text8", "10.001"}}},
        Case{"TypedShiftIsNormalised",
             {GEAR("20", "2", "20", "0"), {"变项A", "0.30"}},
             {knownProfileShift},
             {{"Text3", "0.3"}}},
        Case{"TypedPinIsReplaced",
             {GEAR("20", "2", "20", "0"), {"变项A", "0"}, {"Text7", "3.5"}},
             {knownProfileShift},
             {{"Text7", "3.456"}, {"Text8", "44.78"}}},
        Case{"FailedSpanKeepsTheOldSpan",
             {GEAR("20", "2", "20", "0"), {"变项A", "-1"}, {"Text11", "3"}},
             {knownProfileShift},
             {{"Text11", "3"}, {"Text12", "13.953"}, {"Text4", "1.6857"}, {"Text8", "45.929"}},
             true},
        Case{"ZeroPressureAngle",
             {GEAR("20", "2", "0", "0"), {"变项A", "0"}},
             {knownProfileShift},
             {{"Text11", "0"}, {"Text12", "-3.142"}, {"Text8", "45.962"}},
             true},
        Case{"EmptySheetWritesZeros",
             {GEAR("", "", "", ""), {"Text1", ""}, {"Text2", ""}},
             {knownProfileShift},
             {{"Text3", "0"}, {"Text4", "0"}, {"Text7", "0"}, {"Text8", "0"}, {"Text11", "0"}, {"Text12", "0"},
              {"Text9", "0"}},
             true},
        Case{"OverflowingShiftIsWrittenEmpty",
             {GEAR("20", "2", "20", "0"), {"变项A", "1e400"}, {"Text3", "old"}},
             {knownProfileShift},
             {{"Text3", ""}, {"Text4", "3.1416"}},
             true},
        Case{"RightAngleHelixOverflowsTheSpan",
             {GEAR("20", "2", "20", "90"), {"变项A", "0"}, {"Text11", "7"}},
             {knownProfileShift},
             {{"Text11", "7"}},
             true}),
    testing_support::caseName<Form2Box>);

// pinRecheck takes the thickness from Text4, its deviations from Text5 and Text6 and the pin from
// Text7, then writes M and its deviations to Text8, Text9 and Text10. It leaves the other results
// alone: after Text4 is edited to 3.5, Text3 still shows 0 although that thickness belongs to a
// shift of about 0.2462. An empty module counts as zero, so the pin-centre diameter is zero and M
// is the pin itself, 0 + 3.5 = 3.5.
INSTANTIATE_TEST_SUITE_P(
    PinRecheck, ExternalSheet,
    testing::Values(
        Case{"AfterKnownShift",
             {GEAR("20", "2", "20", "0"), {"变项A", "0"}},
             {knownProfileShift, pinRecheck},
             {{"Text8", "44.78"}, {"Text9", "0"}, {"Text10", "0"}}},
        Case{"OtherPin",
             {GEAR("20", "2", "20", "0"), {"Text4", "3.1416"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text7", "3.5"}},
             {pinRecheck},
             {{"Text8", "44.929"}, {"Text9", "-0.112"}, {"Text10", "-0.226"}, {"Text3", ""}, {"Text12", ""}}},
        Case{"HelicalOdd",
             {GEAR("21", "3", "20", "15"), {"Text4", "5.3675"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text7", "5.184"}},
             {pinRecheck},
             {{"Text8", "73.669"}, {"Text9", "-0.105"}, {"Text10", "-0.212"}}},
        Case{"ShownShiftIsLeftWhenThicknessWasEdited",
             {GEAR("20", "2", "20", "0"), {"变项A", "0"}},
             {knownProfileShift, [](Form2Boxes& b) { b.setText(Form2Box::Text4, "3.5"); return pinRecheck(b); }},
             {{"Text3", "0"}, {"Text4", "3.5"}}},
        Case{"ZeroModuleShowsThePin",
             {GEAR("20", "", "20", "0"), {"Text4", "3.1416"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text7", "3.5"}},
             {pinRecheck},
             {{"Text8", "3.5"}, {"Text9", "0"}, {"Text10", "0"}},
             true}),
    testing_support::caseName<Form2Box>);

// spanRecheck uses the span in Text11 as a plain number, neither rounded nor checked for being
// whole. One more tooth adds π·m·cos α = 5.904 to W, so span 4 gives 15.321 + 5.904 = 21.225 and
// span 3.5 gives half that step, 18.273. An empty span counts as 0 and makes W negative, -2.392.
// The deviations of W are those of the thickness times cos α: -0.05·0.9397 = -0.047. Text8 stays
// empty because M is not touched.
INSTANTIATE_TEST_SUITE_P(
    SpanRecheck, ExternalSheet,
    testing::Values(
        Case{"OtherSpan",
             {GEAR("20", "2", "20", "0"), {"Text4", "3.1416"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text11", "4"}},
             {spanRecheck},
             {{"Text12", "21.225"}, {"Text13", "-0.047"}, {"Text14", "-0.094"}, {"Text8", ""}}},
        Case{"FractionalSpanIsUsedAsTyped",
             {GEAR("20", "2", "20", "0"), {"Text4", "3.1416"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text11", "3.5"}},
             {spanRecheck},
             {{"Text12", "18.273"}}},
        Case{"EmptySpanReadsAsZero",
             {GEAR("20", "2", "20", "0"), {"Text4", "3.1416"}, {"Text5", "0"}, {"Text6", "0"}, {"Text11", ""}},
             {spanRecheck},
             {{"Text12", "-2.392"}, {"Text13", "0"}, {"Text14", "0"}}},
        Case{"ZeroPressureAngle",
             {GEAR("20", "2", "0", "0"), {"Text4", "3.1416"}, {"Text5", "0"}, {"Text6", "0"}, {"Text11", "3"}},
             {spanRecheck},
             {{"Text12", "15.708"}, {"Text13", "0"}, {"Text14", "0"}},
             true}),
    testing_support::caseName<Form2Box>);

// 变项A is the arc thickness, with its deviations in Text1 and Text2. The shift is (3.5 - π)/(4·tan
// 20°) = 0.2462 for module 2. The three typed texts go to Text4, Text5 and Text6 unchanged, so
// "3.50" and the leading blank in " -0.1" survive, unlike a typed shift, which is rewritten as a
// number. The thickness 3.1416 is slightly more than π, giving a shift near 0.000005 that must
// show as 0. With no module the shift has nothing to divide by and Text3 shows 0.
INSTANTIATE_TEST_SUITE_P(
    KnownArcThickness, ExternalSheet,
    testing::Values(
        Case{"SpurEven",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.5"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}},
             {knownArcThickness},
             {{"Text3", "0.2462"}, {"Text4", "3.5"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text7", "3.456"},
              {"Text11", "3"}, {"Text12", "15.658"}, {"Text13", "-0.047"}, {"Text14", "-0.094"}, {"Text8", "45.557"},
              {"Text9", "-0.105"}, {"Text10", "-0.211"}}},
        Case{"SpurOdd",
             {GEAR("21", "2", "20", "0"), {"变项A", "3.5"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}},
             {knownArcThickness},
             {{"Text3", "0.2462"}, {"Text11", "3"}, {"Text12", "15.686"}, {"Text13", "-0.047"}, {"Text14", "-0.094"},
              {"Text8", "47.445"}, {"Text9", "-0.105"}, {"Text10", "-0.212"}}},
        Case{"ThicknessOfZeroShiftShowsZero",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.1416"}},
             {knownArcThickness},
             {{"Text3", "0"}, {"Text9", "0"}, {"Text10", "0"}, {"Text13", "0"}, {"Text14", "0"}}},
        Case{"TypedTextsAreCopiedAsTheyStand",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.50"}, {"Text1", "+0.05"}, {"Text2", " -0.1"}},
             {knownArcThickness},
             {{"Text4", "3.50"}, {"Text5", "+0.05"}, {"Text6", " -0.1"}, {"Text3", "0.2462"}}},
        Case{"TypedPinIsReplaced",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.5"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}, {"Text7", "4"}},
             {knownArcThickness},
             {{"Text7", "3.456"}, {"Text8", "45.557"}, {"Text9", "-0.105"}}},
        Case{"EmptyModuleFailsTheShifts",
             {GEAR("20", "", "20", "0"), {"变项A", "3.5"}},
             {knownArcThickness},
             {{"Text3", "0"}, {"Text7", "0"}},
             true}),
    testing_support::caseName<Form2Box>);

// 变项A is the number of teeth spanned and 变项B the measured W. SpurEven gives x = (15.658 -
// 15.3209)/(4·sin 20°) = 0.2464, and a W deviation of -0.05 becomes -0.05/cos 20° = -0.053 on the
// thickness. The typed span serves only to find x; the frame is then filled for the span the
// program picks, so 21.562 over 4 teeth comes back as 15.658 over 3. Thickness shows three
// decimals here, 3.5 where four would show more digits. In the last row x is still written, but
// Text11 keeps its 9.
INSTANTIATE_TEST_SUITE_P(
    KnownBaseTangentLength, ExternalSheet,
    testing::Values(
        Case{"SpurEven",
             {GEAR("20", "2", "20", "0"), {"变项A", "3"}, {"变项B", "15.658"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}},
             {knownBaseTangentLength},
             {{"Text3", "0.2464"}, {"Text4", "3.5"}, {"Text5", "-0.053"}, {"Text6", "-0.106"}, {"Text7", "3.456"},
              {"Text11", "3"}, {"Text12", "15.658"}, {"Text13", "-0.05"}, {"Text14", "-0.1"}, {"Text8", "45.558"},
              {"Text9", "-0.112"}, {"Text10", "-0.224"}, {"变项A", "3"}, {"变项B", "15.658"}}},
        Case{"SpurOdd",
             {GEAR("21", "2", "20", "0"), {"变项A", "3"}, {"变项B", "15.686"}, {"Text1", "-0.05"}, {"Text2", "-0.1"}},
             {knownBaseTangentLength},
             {{"Text3", "0.2464"}, {"Text4", "3.5"}, {"Text5", "-0.053"}, {"Text6", "-0.106"}, {"Text11", "3"},
              {"Text12", "15.686"}, {"Text13", "-0.05"}, {"Text14", "-0.1"}, {"Text8", "47.446"}, {"Text9", "-0.112"},
              {"Text10", "-0.226"}}},
        Case{"ProgramChoosesItsOwnSpan",
             {GEAR("20", "2", "20", "0"), {"变项A", "4"}, {"变项B", "21.562"}},
             {knownBaseTangentLength},
             {{"Text3", "0.2462"}, {"Text11", "3"}, {"Text12", "15.658"}}},
        Case{"FarTooShortFailsTheSpan",
             {GEAR("20", "2", "20", "0"), {"变项A", "4"}, {"变项B", "15.5"}, {"Text11", "9"}},
             {knownBaseTangentLength},
             {{"Text3", "-4.1848"}, {"Text11", "9"}},
             true}),
    testing_support::caseName<Form2Box>);

// 变项A is the pin used for measuring and 变项B the measured M. That pin serves only to find the
// shift; the frame is then worked out for the default pin, 1.728·m. Hence M 45.6 over a 3.5 pin
// comes back as 45.458 over 3.456, and its deviation of -0.1 as -0.101. Nominal, upper and lower
// values run as separate chains: an upper deviation of -42.101 brings M down to 45.557 - 42.101 =
// 3.456, the pin itself, leaving no pin-centre diameter, yet the nominal boxes and the lower
// Text10 are still right.
INSTANTIATE_TEST_SUITE_P(
    KnownDimensionOverPins, ExternalSheet,
    testing::Values(
        Case{"SpurEven",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.456"}, {"变项B", "45.557"}, {"Text1", "-0.105"}, {"Text2", "-0.211"}},
             {knownDimensionOverPins},
             {{"Text3", "0.2461"}, {"Text4", "3.5"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text7", "3.456"},
              {"Text11", "3"}, {"Text12", "15.658"}, {"Text8", "45.557"}, {"Text13", "-0.047"}, {"Text9", "-0.105"},
              {"Text14", "-0.094"}, {"Text10", "-0.211"}}},
        Case{"SpurOdd",
             {GEAR("21", "2", "20", "0"), {"变项A", "3.456"}, {"变项B", "47.445"}, {"Text1", "-0.105"}, {"Text2", "-0.212"}},
             {knownDimensionOverPins},
             {{"Text3", "0.2461"}, {"Text4", "3.5"}, {"Text5", "-0.05"}, {"Text6", "-0.1"}, {"Text11", "3"},
              {"Text12", "15.686"}, {"Text8", "47.445"}, {"Text13", "-0.047"}, {"Text9", "-0.105"},
              {"Text14", "-0.094"}, {"Text10", "-0.212"}}},
        Case{"Helical",
             {GEAR("30", "3", "20", "15"), {"变项A", "5.184"}, {"变项B", "102.6"}, {"Text1", "-0.05"}, {"Text2", "-0.12"}},
             {knownDimensionOverPins},
             {{"Text3", "0.4379"}, {"Text4", "5.669"}, {"Text5", "-0.023"}, {"Text6", "-0.055"}, {"Text7", "5.184"},
              {"Text11", "5"}, {"Text12", "42.144"}, {"Text8", "102.6"}, {"Text13", "-0.022"}, {"Text9", "-0.05"},
              {"Text14", "-0.052"}, {"Text10", "-0.12"}}},
        Case{"OtherPinFillsTheFrameForTheDefaultPin",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.5"}, {"变项B", "45.6"}, {"Text1", "-0.1"}, {"Text2", "-0.2"}},
             {knownDimensionOverPins},
             {{"Text3", "0.2136"}, {"Text4", "3.453"}, {"Text5", "-0.048"}, {"Text6", "-0.095"}, {"Text7", "3.456"},
              {"Text8", "45.458"}, {"Text9", "-0.101"}, {"Text10", "-0.202"}, {"Text11", "3"}, {"Text12", "15.613"},
              {"Text13", "-0.045"}, {"Text14", "-0.089"}}},
        Case{"LimitOnThePinDiameterFailsOnlyItsChain",
             {GEAR("20", "2", "20", "0"), {"变项A", "3.456"}, {"变项B", "45.557"}, {"Text1", "-42.101"}, {"Text2", "-0.211"}},
             {knownDimensionOverPins},
             {{"Text3", "0.2461"}, {"Text4", "3.5"}, {"Text7", "3.456"}, {"Text11", "3"}, {"Text12", "15.658"},
              {"Text8", "45.557"}, {"Text10", "-0.211"}},
             true}),
    testing_support::caseName<Form2Box>);

#undef GEAR

// What a failing step leaves behind, one fact per row.
INSTANTIATE_TEST_SUITE_P(
    FailurePaths, ExternalSheet,
    testing::Values(
        // The upper limit's x is so large that 2·x overflows: its W step fails (Text13 keeps its
        // text) and so does its pin-centre involute, after which the upper chain goes on with the
        // nominal chain's involute, so its M is the nominal M.
        Case{"LimitChainFallsBackOnTheNominalChainsValues",
             {{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"变项A", "3.5"}, {"Text1", "1.7e308"},
              {"Text2", "-0.1"}, {"Text9", "old"}, {"Text13", "old"}},
             {knownArcThickness},
             {{"Text3", "0.2462"}, {"Text5", "1.7e308"}, {"Text8", "45.557"}, {"Text9", "0"}, {"Text10", "-0.211"},
              {"Text12", "15.658"}, {"Text13", "old"}, {"Text14", "-0.094"}},
             true}),
    testing_support::caseName<Form2Box>);

// clang-format on
}  // namespace
}  // namespace gear
