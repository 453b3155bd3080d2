// The tolerances of a gear from its accuracy grade (accuracy/tolerance_tables.h holds the formulas
// and the size intervals): grade 5 at the geometric mean of the intervals that hold the gear, times
// 2^((Q−5)/2) for grade Q, rounded as the standard rounds. Outside a formula's range nothing is
// given, with the reason: a value is never extrapolated.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accuracy/tolerance_tables.h"

namespace gear::accuracy {

inline constexpr int lowestGrade = 0, highestGrade = 12;

// The gear as the formulas read it. A ring takes its reference diameter like any gear. The face
// width is needed by the helix rows only.
struct GearSize {
    double normalModule = 0;          // mn, mm
    double referenceDiameter = 0;     // d, mm
    std::optional<double> faceWidth;  // b, mm
};

// Why a value is not given.
enum class NotGiven {
    Given,
    GradeOutside,      // the formula's grades are lowestGrade..highestGrade of its row
    ModuleOutside,     // mn outside the row's mn intervals
    DiameterOutside,   // d outside the row's d intervals
    FaceWidthMissing,  // a helix row without b
    FaceWidthOutside,  // b outside its intervals
};

// The reasons in Chinese, marked for translation; {symbol} is the formula's symbol, {1} and {2}
// the range (the grades, or the first and last bound of the intervals).
struct NotGivenText {
    NotGiven why;
    std::string_view text;
};

inline constexpr std::array notGivenTexts{
    NotGivenText{NotGiven::Given, ""},
    NotGivenText{NotGiven::GradeOutside, QT_TRANSLATE_NOOP("accuracy", "{symbol} 只规定了 {1} 至 {2} 级")},
    NotGivenText{NotGiven::ModuleOutside,
                 QT_TRANSLATE_NOOP("accuracy", "{symbol}：法向模数 mn 不在 {1} 至 {2} mm 之内，标准未给出")},
    NotGivenText{NotGiven::DiameterOutside,
                 QT_TRANSLATE_NOOP("accuracy", "{symbol}：分度圆直径 d 不在 {1} 至 {2} mm 之内，标准未给出")},
    NotGivenText{NotGiven::FaceWidthMissing, QT_TRANSLATE_NOOP("accuracy", "{symbol} 需要齿宽 b")},
    NotGivenText{NotGiven::FaceWidthOutside,
                 QT_TRANSLATE_NOOP("accuracy", "{symbol}：齿宽 b 不在 {1} 至 {2} mm 之内，标准未给出")},
};

// One tolerance of one gear at one grade.
struct ToleranceValue {
    Tolerance tolerance = Tolerance::SinglePitch;
    std::optional<double> micrometres;  // rounded; empty when not given
    NotGiven why = NotGiven::Given;
    double rangeFrom = 0, rangeTo = 0;  // the range `why` names
};

// Every row of the formula table, in its order.
struct Tolerances {
    int grade = 0;
    std::array<ToleranceValue, toleranceFormulas.size()> values{};
    const ToleranceValue& operator[](Tolerance tolerance) const { return values[static_cast<std::size_t>(tolerance)]; }
};

// The geometric mean of the interval that holds `size`, or nothing outside the intervals.
std::optional<double> intervalMean(Sizes sizes, double size);

// 2^((Q−5)/2): √2 to the power Q − 5, an exact power of two for odd Q.
double gradeFactor(int grade);

// The standard's rounding of a tolerance in µm: above 10 µm to a whole µm, from 5 to 10 µm (both
// included) to 0.5 µm, below 5 µm to 0.1 µm. A value that lies exactly halfway between two steps
// goes to the even step (GB/T 8170's rule, the same half-to-even as the rest of the program); the
// tenths are decided on the exact product, so 4.25 is a tie (→ 4.2) and the double nearest 4.35,
// which lies below it, goes down too.
double roundedTolerance(double micrometres);

// One tolerance; `grade` may be any whole number, one outside the formula's grades is not given.
ToleranceValue toleranceOf(Tolerance tolerance, int grade, const GearSize& gear);
Tolerances tolerancesOf(int grade, const GearSize& gear);

// A text with places to fill ({symbol}, {1}, {2}): its template, marked for translation, and what
// goes in each place. The core writes it filled in, in Chinese; a window fills the translated
// template with the same texts, so that another language may order its words its own way.
struct TemplateText {
    using Fills = std::vector<std::pair<std::string, std::string>>;  // place ("{1}"), its text
    std::string_view source;
    Fills fills;
    bool empty() const { return source.empty(); }
};

// `text` with the places of `fills` written in, one place after another.
std::string filledText(std::string_view text, const TemplateText::Fills& fills);

// The reason with its symbol and range; empty for a given value.
TemplateText notGivenTemplate(const ToleranceValue& value);
// The reason in Chinese with its symbol and numbers written in; empty for a given value.
std::string notGivenText(const ToleranceValue& value);

// A range bound as the reasons write it: 0.5, 10000.
std::string boundText(double bound);

}  // namespace gear::accuracy
