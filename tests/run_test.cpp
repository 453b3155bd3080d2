// The run machinery on its own, on a two-box test sheet: what a failed step leaves, what a read
// after a write sees, and the failure flag; then the inverse involute as steps of a run.
#include "kernel/run.h"

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "kernel/inverse_involute.h"
#include "kernel/involute.h"

namespace gear {
// Each ENTRY becomes an enumerator of the type that GEARCALC_CONTROLS declares from the list, such
// as TestBox::Given.
#define GEARCALC_TEST_BOXES(ENTRY) ENTRY(Given) ENTRY(Result)
#define GEARCALC_TEST_FRAMES(ENTRY) ENTRY(Test)
GEARCALC_CONTROLS(TestBox, GEARCALC_TEST_BOXES);
GEARCALC_CONTROLS(TestFrame, GEARCALC_TEST_FRAMES);

// Both specialisations must stand before the first use of BoxModel or Run with TestBox. The sheet
// has no buttons, so the box type fills that place too.
template <>
struct SheetParts<TestBox> {
    using Button = TestBox;
    using Frame = TestFrame;
};

template <>
struct SheetLayout<TestBox> {
    static constexpr std::string_view sheetName = "Test";
    // The designed texts are what a new model starts with: a number that can be read from the
    // input, and a word in the output that shows whether a write got through.
    static constexpr auto boxes = std::to_array<BoxSpec<TestBox>>({
        {.box = TestBox::Given, .frame = TestFrame::Test, .place = {}, .role = BoxRole::Input, .designedText = "7"},
        {.box = TestBox::Result, .frame = TestFrame::Test, .place = {}, .role = BoxRole::Output, .designedText = "old"},
    });
};

namespace {

using enum TestBox;

// A step that fails whenever it is evaluated, handed to let or write as a callable.
Num failing() { return Num(1) / Num(0); }

struct RunOnTestSheet : ::testing::Test {
    BoxModel<TestBox> boxes;
    // The run refers to the boxes, so they are declared first and built first. The qualified name
    // is needed because testing::Test has a member called Run, which would hide the class.
    gear::Run<TestBox> run{boxes};
};

TEST_F(RunOnTestSheet, AFreshModelHasTheDesignedTexts)
{
    EXPECT_EQ(boxes.text(Given), "7");
    EXPECT_EQ(boxes.text(Result), "old");
    EXPECT_FALSE(run.failed());
}

TEST_F(RunOnTestSheet, AFailedLetAssignsNothing)
{
    Val unassigned, assigned;
    run.let(assigned, [] { return Num(2); });
    run.let(unassigned, failing);
    // A second failure, on a value that already holds 2, shows that a failed step does not reset
    // its target.
    run.let(assigned, failing);
    EXPECT_FALSE(unassigned.assigned());
    EXPECT_EQ(Num(unassigned).value(), 0.0);  // counts as 0
    EXPECT_EQ(Num(assigned).value(), 2.0);    // keeps the earlier step's value
    EXPECT_TRUE(run.failed());
}

TEST_F(RunOnTestSheet, AFailedWriteKeepsTheOldText)
{
    run.write(Result, [] { return failing(); });
    EXPECT_EQ(boxes.text(Result), "old");
    EXPECT_TRUE(run.failed());
}

TEST_F(RunOnTestSheet, AReadAfterAWriteSeesTheNewText)
{
    EXPECT_EQ(run.number(Given).value(), 7.0);
    // The box keeps 15 significant digits, so the number read back is about 3e-16 less than the
    // third that was written.
    run.write(Given, [] { return Num(1.0 / 3.0); });
    EXPECT_EQ(boxes.text(Given), "0.333333333333333");
    EXPECT_EQ(run.number(Given).value(), 0.333333333333333);  // the text form, not the double written
    EXPECT_FALSE(run.failed());
}

// No later success clears the flag, though the later steps still take effect.
TEST_F(RunOnTestSheet, TheFlagStaysSetAfterLaterGoodSteps)
{
    Val v;
    run.let(v, failing);
    run.let(v, [] { return Num(1); });
    run.write(Result, [] { return Num(5); });
    EXPECT_EQ(boxes.text(Result), "5");
    EXPECT_TRUE(run.failed());
}

TEST_F(RunOnTestSheet, WritesTextsWholeNumbersAndUnassignedValues)
{
    run.write(Result, [] { return std::string("as typed "); });
    EXPECT_EQ(boxes.text(Result), "as typed ");
    run.writeWholeNumber(Result, -2);
    EXPECT_EQ(boxes.text(Result), "-2");
    // An unassigned value counts as 0 in arithmetic but is written as an empty text, and that is
    // no failure.
    run.write(Result, [] { return Val(); });
    EXPECT_EQ(boxes.text(Result), "");
    EXPECT_FALSE(run.failed());
}

TEST_F(RunOnTestSheet, ANumberBeyondTheDoubleRangeFailsEachStepThatReadsIt)
{
    // Setting the text raises nothing; the number fails when a step reads it. The second step is
    // seen to fail by the old text it leaves.
    boxes.setText(Given, "1e400");
    gear::Run<TestBox> fresh(boxes);
    Val v;
    fresh.let(v, [&] { return fresh.number(Given); });
    EXPECT_FALSE(v.assigned());
    EXPECT_TRUE(fresh.failed());
    fresh.write(Result, [&] { return fresh.number(Given) + 1; });
    EXPECT_EQ(boxes.text(Result), "old");
}

// The four steps with the settling check, on the test sheet.
struct InverseInvoluteOutcome {
    double phi4;
    bool failed;
};

// Every call has its own boxes and run, so the failure flag starts clear unless failEarlier sets
// it with a failing step first.
InverseInvoluteOutcome fourStepsWithCheck(double c, double start, bool failEarlier = false)
{
    BoxModel<TestBox> boxes;
    Run<TestBox> run(boxes);
    Val dummy;
    if (failEarlier) run.let(dummy, failing);
    Val phi[4];
    inverseInvolute(run, Val(Num(c)), start, phi);
    return {Num(phi[3]).value(), run.failed()};
}

// The reference for the tests below: the same four steps with neither a run nor a settling check.
Num fourPlainSteps(double c, double start)
{
    Num phi = start;
    for (int i = 0; i < 4; ++i) phi = inverseInvoluteStep(c, phi);
    return phi;
}

TEST(InverseInvoluteInRun, SettledStepsStandBitForBit)
{
    const double c = 0.028309527;
    const auto outcome = fourStepsWithCheck(c, 20);
    // Exact equality is meant: where the steps have settled, the check must not alter even the
    // last bit.
    EXPECT_EQ(outcome.phi4, fourPlainSteps(c, 20).value());
    EXPECT_FALSE(outcome.failed);
}

TEST(InverseInvoluteInRun, UnsettledStepsGiveTheRealRoot)
{
    // A small pin-centre involute: four steps from 20° are far from the root.
    const auto outcome = fourStepsWithCheck(involuteOfDegrees(9).value(), 20);
    // The involute was made from 9°, so the root is known, and the unsettled fourth step must have
    // been replaced by it.
    EXPECT_NEAR(outcome.phi4, 9.0, 1e-10);
    EXPECT_FALSE(outcome.failed);
}

// The angle returned here looks like any other, so only the flag tells the caller that it is no
// solution.
TEST(InverseInvoluteInRun, ZeroInvoluteHasNoAngleAndFailsTheRun)
{
    const auto outcome = fourStepsWithCheck(0, 20);
    EXPECT_NEAR(outcome.phi4, 2.22, 0.01);  // the fourth step stands
    EXPECT_TRUE(outcome.failed);
}

// The involute is the one corrected to 9° above, but with the flag already set the result must
// equal the plain fourth step exactly.
TEST(InverseInvoluteInRun, AfterAnEarlierFailureTheFourStepsStandUnchecked)
{
    const double c = involuteOfDegrees(9).value();
    const auto outcome = fourStepsWithCheck(c, 20, true);
    EXPECT_EQ(outcome.phi4, fourPlainSteps(c, 20).value());
    EXPECT_TRUE(outcome.failed);
}

}  // namespace
}  // namespace gear
