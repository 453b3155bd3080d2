/*
 * Finds the tooth thickness deviations that leave a gear pair its least normal backlash.
 * proposeDeviations runs pair::computePair with two sets of trial deviations, solves a straight
 * line for the thinning both gears share, and widens it by the tolerance that thicknessTolerance
 * derives from grade, diameter and runout. The deviations then go back into the pair as texts and
 * computePair runs once more, so the backlash reported is the pair's own. Nothing is kept between
 * calls.
 */
#include "accuracy/backlash.h"

#include <charconv>
#include <cmath>

#include "geometry/cylinder_gear.h"
#include "kernel/number_text.h"

namespace gear::accuracy {

// At a centre distance of 100 and a module of 2 this is (2/3)(0.06 + 0.05 + 0.06), about 0.113 mm.
double minimumNormalBacklash(double centreDistance, double normalModule)
{
    return (2.0 / 3) * (0.06 + 0.0005 * std::fabs(centreDistance) + 0.03 * normalModule);
}

// The table is indexed by the enumerator's value and its `why` is not looked at, so its rows must
// stay in the order of NoTolerance.
std::string_view noToleranceText(NoTolerance why) { return noToleranceTexts[static_cast<std::size_t>(why)].text; }

ThicknessTolerance thicknessTolerance(std::optional<int> grade, const GearSize& gear, double normalPressureAngle)
{
    ThicknessTolerance result;
    if (!grade) return result;
    const RunoutAllowance* allowance = nullptr;
    for (const RunoutAllowance& row : runoutAllowances)
        if (row.grade == *grade) allowance = &row;
    if (!allowance) {
        result.why = NoTolerance::GradeOutside;
        return result;
    }
    const ItRow* it = nullptr;
    // The first row that reaches the diameter wins, so the rows must ascend by upTo; a diameter
    // equal to a limit belongs to the row it closes.
    for (const ItRow& row : itGrades) {
        if (gear.referenceDiameter <= row.upTo) {
            it = &row;
            break;
        }
    }
    // A zero or negative diameter would have matched the first row, so it is turned away here,
    // with the same reason as one past the last row.
    if (!it || !(gear.referenceDiameter > 0)) {
        result.why = NoTolerance::DiameterBeyond;
        return result;
    }
    const ToleranceValue runout = toleranceOf(Tolerance::Runout, *grade, gear);
    if (!runout.micrometres) {
        result.why = NoTolerance::RunoutNotGiven;
        return result;
    }
    // The allowance row holds a pointer to a member of ItRow, which picks the IT column for the
    // grade.
    const double fr = *runout.micrometres, br = allowance->factor * (it->*allowance->it);
    result.runout = fr;
    result.runoutAllowance = br;
    // Fr = 30 and br = 40 µm combine to 50 µm; at 20° that gives 2 · 0.364 · 50 / 1000, about
    // 0.036 mm.
    result.tolerance = 2 * std::tan(normalPressureAngle) * std::sqrt(fr * fr + br * br) / 1000;
    result.why = NoTolerance::Proposed;
    return result;
}

namespace {

std::string shortestText(double value)
{
    // The shortest round-trip text of a double needs at most 24 characters, so 32 are enough.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

std::string optionalText(const std::optional<double>& value) { return value ? shortestText(*value) : std::string(); }

// The number a text holds, as the pair read it (the pair has already refused one that holds none).
std::optional<double> numberOf(std::string_view text)
{
    const std::optional<Num> number = numberInText(text);
    if (!number || number->failed()) return std::nullopt;
    return number->value();
}

// Both gears' thicknesses thinned by `share` in the normal section (the ring's spaces widened): the
// deviation that sets the least backlash, and the other equal to it.
pair::PairTexts thinned(pair::PairTexts texts, double share)
{
    const bool internal = texts.kind == pair::PairKind::Internal;
    texts.gear1.thicknessUpper = texts.gear1.thicknessLower = shortestText(-share);
    texts.gear2.thicknessUpper = texts.gear2.thicknessLower = shortestText(internal ? share : -share);
    return texts;
}

}  // namespace

pair::PairTexts withProposal(pair::PairTexts texts, const BacklashProposal& proposal)
{
    texts.gear1.thicknessUpper = optionalText(proposal.gear1.upper);
    texts.gear1.thicknessLower = optionalText(proposal.gear1.lower);
    texts.gear2.thicknessUpper = optionalText(proposal.gear2.upper);
    texts.gear2.thicknessLower = optionalText(proposal.gear2.lower);
    return texts;
}

ProposalAnswer proposeDeviations(const pair::PairTexts& texts, std::optional<int> grade1, std::optional<int> grade2,
                                 std::optional<double> minimumBacklash)
{
    // The least backlash with no deviations, and with both gears thinned by a probe: the backlash
    // is linear in the deviations, so these two give the share that makes it jbn,min.
    const pair::PairAnswer bare = pair::computePair(thinned(texts, 0));
    if (const auto* refusal = std::get_if<pair::PairRefusal>(&bare)) return ProposalRefusal{*refusal, refusal->message};
    const pair::PairResult& r = std::get<pair::PairResult>(bare);
    const double mn = numberOf(texts.normalModule).value_or(0);
    const double alphaN = geometry::radians(numberOf(texts.pressureAngle).value_or(0));
    const std::optional<double> faceWidth = numberOf(texts.faceWidth);
    if (!r.normalBacklashMin || !r.centreDistance)
        return ProposalRefusal{std::nullopt, "the least backlash cannot be had for this pair"};
    const double probe = mn / 10;
    const pair::PairAnswer probed = pair::computePair(thinned(texts, probe));
    const auto* thinner = std::get_if<pair::PairResult>(&probed);
    if (!thinner || !thinner->normalBacklashMin)
        return ProposalRefusal{std::nullopt, "the least backlash cannot be had for this pair"};
    // If the bare pair has 0.020 mm and a probe of 0.2 mm raises it to 0.396, the slope is 1.88; a
    // target of 0.114 then needs a share of 0.094 / 1.88 = 0.05 mm.
    const double perShare = (*thinner->normalBacklashMin - *r.normalBacklashMin) / probe;

    BacklashProposal proposal;
    proposal.minimumBacklashGiven = minimumBacklash.has_value();
    proposal.minimumBacklash = minimumBacklash.value_or(minimumNormalBacklash(*r.centreDistance, mn));
    // With a positive slope, a pair that already has more than the target gets a negative share,
    // which thickens the teeth.
    const double share = (proposal.minimumBacklash - *r.normalBacklashMin) / perShare;

    const bool internal = texts.kind == pair::PairKind::Internal;
    const auto propose = [&](GearProposal& gear, std::optional<int> grade, double diameter, bool ring) {
        gear.ring = ring;
        const GearSize size{mn, diameter, faceWidth};
        if (grade) gear.tolerances = tolerancesOf(*grade, size);
        gear.thickness = thicknessTolerance(grade, size, alphaN);
        const std::optional<double>& tolerance = gear.thickness.tolerance;
        // For a share of 0.05 and a tolerance of 0.03, a ring gets +0.05 to +0.08 and an outside
        // gear -0.08 to -0.05. The tolerance always runs away from the mesh, so it cannot eat into
        // the least backlash.
        if (ring) {
            gear.lower = share;
            if (tolerance) gear.upper = share + *tolerance;
        } else {
            gear.upper = -share;
            if (tolerance) gear.lower = -share - *tolerance;
        }
    };
    propose(proposal.gear1, grade1, *r.referenceDiameter1, false);
    propose(proposal.gear2, grade2, *r.referenceDiameter2, internal);

    // The pair with the proposal in place: a gear without a tolerance has its deviation that sets
    // the least backlash as both, which leaves the most backlash unknown.
    pair::PairTexts proposed = withProposal(texts, proposal);
    // The pairs hold pointers, so the loop fills the texts in `proposed` itself while the proposal
    // keeps its empty deviation.
    for (auto [gear, texts2] :
         {std::pair{&proposal.gear1, &proposed.gear1}, std::pair{&proposal.gear2, &proposed.gear2}}) {
        if (gear->thickness.tolerance) continue;
        (gear->ring ? texts2->thicknessUpper : texts2->thicknessLower) =
            gear->ring ? texts2->thicknessLower : texts2->thicknessUpper;
    }
    const pair::PairAnswer fed = pair::computePair(proposed);
    // A refusal at this point does not discard the proposal: its deviations are returned with both
    // backlash values left empty.
    if (const auto* result = std::get_if<pair::PairResult>(&fed)) {
        proposal.normalBacklashMin = result->normalBacklashMin;
        if (proposal.gear1.thickness.tolerance && proposal.gear2.thickness.tolerance)
            proposal.normalBacklashMax = result->normalBacklashMax;
    }
    return proposal;
}

}  // namespace gear::accuracy
