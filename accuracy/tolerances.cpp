/*
 * Turns an accuracy grade and a gear's sizes into rounded tolerances. Each size is first replaced
 * by the geometric mean of its interval, the formula gives grade 5 at those means, and the result
 * is scaled to the grade and rounded last. A grade or size the tables don't cover yields a reason
 * and the permitted range instead, which the text functions at the end put into words.
 */
#include "accuracy/tolerances.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace gear::accuracy {

// A bound belongs to the interval below it: d = 50 gives √(20·50) ≈ 31.6, while 50.1 gives
// √(50·125) ≈ 79.1.
std::optional<double> intervalMean(Sizes sizes, double size)
{
    const SizeIntervals& intervals = intervalsOf(sizes);
    if (!(size >= intervals.bounds[0])) return std::nullopt;  // NaN too
    // Runs to count, not to the array's size: the elements after the used bounds are zeros.
    for (std::size_t i = 1; i < intervals.count; ++i) {
        if (size <= intervals.bounds[i]) return std::sqrt(intervals.bounds[i - 1] * intervals.bounds[i]);
    }
    return std::nullopt;
}

double gradeFactor(int grade)
{
    // √2^(Q−5) as 2^⌊(Q−5)/2⌋, times √2 where Q − 5 is odd: the square root and the power of two
    // are exact or correctly rounded, so every grade's factor is the same double everywhere.
    const int steps = grade - 5;
    // Integer division truncates toward zero, so negative steps are floored by hand: grade 4 has
    // steps −1 and halves −1, giving 0.5·√2 ≈ 0.707.
    const int halves = steps >= 0 ? steps / 2 : -((1 - steps) / 2);
    const double power = std::ldexp(1.0, halves);
    return steps % 2 == 0 ? power : power * std::numbers::sqrt2;
}

namespace {

// The nearest multiple of 1/`per` to `value` (per 1 or 2: exact products), half to even.
double nearestStep(double value, double per) { return std::nearbyint(value * per) / per; }

// The nearest tenth, decided on the exact value·10: the product's rounding error, from a fused
// multiply-add, tells a true tie from one the rounding made.
double nearestTenth(double value)
{
    const double product = value * 10;
    const double error = std::fma(value, 10.0, -product);
    const double floor = std::floor(product);
    // 0.35 is stored slightly below 0.35, yet its product rounds to 3.5; the negative error sends
    // it to 0.3, where half to even would give 0.4.
    if (product - floor == 0.5 && error != 0) return (error > 0 ? floor + 1 : floor) / 10;
    return std::nearbyint(product) / 10;
}

}  // namespace

double roundedTolerance(double micrometres)
{
    // Exactly 10 and exactly 5 both take half steps: 7.3 becomes 14.6, then 15, then 7.5.
    if (micrometres > 10) return nearestStep(micrometres, 1);
    if (micrometres >= 5) return nearestStep(micrometres, 2);
    return nearestTenth(micrometres);
}

ToleranceValue toleranceOf(Tolerance tolerance, int grade, const GearSize& gear)
{
    const ToleranceFormula& formula = formulaOf(tolerance);
    ToleranceValue value;
    value.tolerance = tolerance;
    // Leaves micrometres unset, which is how notGivenTemplate recognises a value that needs a
    // reason.
    const auto notGiven = [&](NotGiven why, double from, double to) {
        value.why = why;
        value.rangeFrom = from;
        value.rangeTo = to;
        return value;
    };
    const auto range = [](Sizes sizes) {
        const SizeIntervals& intervals = intervalsOf(sizes);
        return std::pair{intervals.bounds[0], intervals.bounds[intervals.count - 1]};
    };
    // The first failed check decides the reason: grade, then module, diameter and face width.
    if (grade < formula.lowestGrade || grade > formula.highestGrade)
        return notGiven(NotGiven::GradeOutside, formula.lowestGrade, formula.highestGrade);
    const bool helix = formula.reads == Reads::DiameterAndFaceWidth;
    double mn = 0, b = 0;
    // Helix formulas ignore mn, so a module outside the intervals doesn't stop them.
    if (!helix) {
        const std::optional<double> mean = intervalMean(formula.otherSizes, gear.normalModule);
        if (!mean) {
            const auto [from, to] = range(formula.otherSizes);
            return notGiven(NotGiven::ModuleOutside, from, to);
        }
        mn = *mean;
    }
    const std::optional<double> d = intervalMean(formula.diameterSizes, gear.referenceDiameter);
    if (!d) {
        const auto [from, to] = range(formula.diameterSizes);
        return notGiven(NotGiven::DiameterOutside, from, to);
    }
    if (helix) {
        const auto [from, to] = range(formula.otherSizes);
        if (!gear.faceWidth) return notGiven(NotGiven::FaceWidthMissing, from, to);
        const std::optional<double> mean = intervalMean(formula.otherSizes, *gear.faceWidth);
        if (!mean) return notGiven(NotGiven::FaceWidthOutside, from, to);
        b = *mean;
    }
    // Single pitch at mn 3, d 100, grade 7: means 2.65 and 79.1 give 5.86, times 2 is 11.72,
    // rounded to 12.
    value.micrometres = roundedTolerance(formula.gradeFive(mn, *d, b) * gradeFactor(grade));
    return value;
}

Tolerances tolerancesOf(int grade, const GearSize& gear)
{
    Tolerances all;
    all.grade = grade;
    for (const ToleranceFormula& formula : toleranceFormulas)
        all.values[static_cast<std::size_t>(formula.tolerance)] = toleranceOf(formula.tolerance, grade, gear);
    return all;
}

std::string boundText(double bound)
{
    // The shortest form that reads back as the same double, whatever the locale: 0.5 gives "0.5".
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), bound).ptr;
    return std::string(digits.data(), end);
}

std::string filledText(std::string_view text, const TemplateText::Fills& fills)
{
    std::string out(text);
    for (const auto& [place, with] : fills) {
        // The search resumes behind the inserted text, so a fill containing its own place can't
        // loop; the place itself must not be empty.
        for (std::size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + with.size()))
            out.replace(at, place.size(), with);
    }
    return out;
}

TemplateText notGivenTemplate(const ToleranceValue& value)
{
    if (value.micrometres) return {};
    return {notGivenTexts[static_cast<std::size_t>(value.why)].text,
            {{"{symbol}", std::string(formulaOf(value.tolerance).symbol)},
             {"{1}", boundText(value.rangeFrom)},
             {"{2}", boundText(value.rangeTo)}}};
}

std::string notGivenText(const ToleranceValue& value)
{
    const TemplateText reason = notGivenTemplate(value);
    return filledText(reason.source, reason.fills);
}

}  // namespace gear::accuracy
