// The tolerances of a cylindrical involute gear from its accuracy grade, as GB/T 10095.1-2008 and
// GB/T 10095.2-2008 (identical to ISO 1328-1:1995 and ISO 1328-2:1997) give them: one table of the
// formulas, one of the size intervals, and the IT grades of ISO 286-1 that the thickness tolerance
// takes. Values in µm; mn, d and b in mm. accuracy/tolerances.h applies them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "kernel/translatable.h"

namespace gear::accuracy {

inline constexpr std::string_view pitchStandard = "GB/T 10095.1-2008";   // pitch, profile, helix
inline constexpr std::string_view radialStandard = "GB/T 10095.2-2008";  // radial composite, runout

// ---------------------------------------------------------------------------------------------
// The size intervals. An interval holds its upper bound (the tables read 5 ≤ d ≤ 20, 20 < d ≤ 50):
// a size lies in the first interval whose upper bound it does not exceed, the first interval
// holding its lower bound too; below the first bound or above the last the standard gives nothing.
// A formula takes the geometric mean √(lower·upper) of the interval that holds the gear.

enum class Sizes { Module, Diameter, FaceWidth, RadialModule, RadialDiameter };

struct SizeIntervals {
    Sizes sizes;
    std::string_view symbol;        // as the reasons and the help write it
    std::size_t count;              // how many bounds of `bounds` are used
    std::array<double, 13> bounds;  // mm, rising
};

// clang-format off
inline constexpr std::array sizeIntervals{
    // sizes                 symbol  count  bounds (mm)
    SizeIntervals{Sizes::Module,         "mn", 9,  {0.5, 2, 3.5, 6, 10, 16, 25, 40, 70}},
    SizeIntervals{Sizes::Diameter,       "d",  13, {5, 20, 50, 125, 280, 560, 1000, 1600, 2500, 4000, 6000, 8000, 10000}},
    SizeIntervals{Sizes::FaceWidth,      "b",  10, {4, 10, 20, 40, 80, 160, 250, 400, 650, 1000}},
    SizeIntervals{Sizes::RadialModule,   "mn", 9,  {0.2, 0.5, 0.8, 1.0, 1.5, 2.5, 4, 6, 10}},
    SizeIntervals{Sizes::RadialDiameter, "d",  7,  {5, 20, 50, 125, 280, 560, 1000}},
};
// clang-format on

constexpr const SizeIntervals& intervalsOf(Sizes sizes) { return sizeIntervals[static_cast<std::size_t>(sizes)]; }

// ---------------------------------------------------------------------------------------------
// The formulas: each gives grade 5 at the interval means, in the grouping the standard writes.

enum class Tolerance {
    SinglePitch,
    TotalCumulativePitch,
    TotalProfile,
    ProfileForm,
    ProfileSlope,
    TotalHelix,
    HelixForm,
    HelixSlope,
    Runout,
    RadialCompositeTotal,
    RadialCompositeToothToTooth,
};

// Which sizes a formula reads: mn and d, or d and b (the helix rows, which need the face width).
enum class Reads { ModuleAndDiameter, DiameterAndFaceWidth };

struct ToleranceFormula {
    Tolerance tolerance;
    std::string_view batchName;  // the batch tool's key
    std::string_view symbol;     // without its ± (plusMinus says it)
    std::string_view name;       // the data table's and the windows' name, marked for translation
    bool plusMinus;              // a deviation either way, written ±
    int lowestGrade, highestGrade;
    Reads reads;
    Sizes otherSizes, diameterSizes;  // the intervals of mn (of b where reads says so) and of d
    std::string_view standard;
    std::string_view formula;                            // as the help writes it
    double (*gradeFive)(double mn, double d, double b);  // µm, at the interval means
};

// clang-format off
inline constexpr std::array toleranceFormulas{
    // tolerance, batch name, symbol, name, ±, grades, reads, intervals of mn (b) and d, standard, formula, grade 5
    ToleranceFormula{Tolerance::SinglePitch, "single_pitch", "fpt",
        QT_TRANSLATE_NOOP("accuracy", "单个齿距偏差"), true, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, pitchStandard, "0.3(mn + 0.4√d) + 4",
        [](double mn, double d, double) { return 0.3 * (mn + 0.4 * std::sqrt(d)) + 4; }},
    ToleranceFormula{Tolerance::TotalCumulativePitch, "total_cumulative_pitch", "Fp",
        QT_TRANSLATE_NOOP("accuracy", "齿距累积总偏差"), false, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, pitchStandard, "0.3mn + 1.25√d + 7",
        [](double mn, double d, double) { return 0.3 * mn + 1.25 * std::sqrt(d) + 7; }},
    ToleranceFormula{Tolerance::TotalProfile, "total_profile", "Fα",
        QT_TRANSLATE_NOOP("accuracy", "齿廓总偏差"), false, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, pitchStandard, "3.2√mn + 0.22√d + 0.7",
        [](double mn, double d, double) { return 3.2 * std::sqrt(mn) + 0.22 * std::sqrt(d) + 0.7; }},
    ToleranceFormula{Tolerance::ProfileForm, "profile_form", "ffα",
        QT_TRANSLATE_NOOP("accuracy", "齿廓形状偏差"), false, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, pitchStandard, "2.5√mn + 0.17√d + 0.5",
        [](double mn, double d, double) { return 2.5 * std::sqrt(mn) + 0.17 * std::sqrt(d) + 0.5; }},
    ToleranceFormula{Tolerance::ProfileSlope, "profile_slope", "fHα",
        QT_TRANSLATE_NOOP("accuracy", "齿廓倾斜偏差"), true, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, pitchStandard, "2√mn + 0.14√d + 0.5",
        [](double mn, double d, double) { return 2 * std::sqrt(mn) + 0.14 * std::sqrt(d) + 0.5; }},
    ToleranceFormula{Tolerance::TotalHelix, "total_helix", "Fβ",
        QT_TRANSLATE_NOOP("accuracy", "螺旋线总偏差"), false, 0, 12,
        Reads::DiameterAndFaceWidth, Sizes::FaceWidth, Sizes::Diameter, pitchStandard, "0.1√d + 0.63√b + 4.2",
        [](double, double d, double b) { return 0.1 * std::sqrt(d) + 0.63 * std::sqrt(b) + 4.2; }},
    ToleranceFormula{Tolerance::HelixForm, "helix_form", "ffβ",
        QT_TRANSLATE_NOOP("accuracy", "螺旋线形状偏差"), false, 0, 12,
        Reads::DiameterAndFaceWidth, Sizes::FaceWidth, Sizes::Diameter, pitchStandard, "0.07√d + 0.45√b + 3",
        [](double, double d, double b) { return 0.07 * std::sqrt(d) + 0.45 * std::sqrt(b) + 3; }},
    ToleranceFormula{Tolerance::HelixSlope, "helix_slope", "fHβ",
        QT_TRANSLATE_NOOP("accuracy", "螺旋线倾斜偏差"), true, 0, 12,
        Reads::DiameterAndFaceWidth, Sizes::FaceWidth, Sizes::Diameter, pitchStandard, "0.07√d + 0.45√b + 3",
        [](double, double d, double b) { return 0.07 * std::sqrt(d) + 0.45 * std::sqrt(b) + 3; }},
    ToleranceFormula{Tolerance::Runout, "runout", "Fr",
        QT_TRANSLATE_NOOP("accuracy", "径向跳动公差"), false, 0, 12,
        Reads::ModuleAndDiameter, Sizes::Module, Sizes::Diameter, radialStandard, "0.24mn + 1.0√d + 5.6 (0.8·Fp)",
        [](double mn, double d, double) { return 0.24 * mn + 1.0 * std::sqrt(d) + 5.6; }},
    ToleranceFormula{Tolerance::RadialCompositeTotal, "radial_composite_total", "Fi″",
        QT_TRANSLATE_NOOP("accuracy", "径向综合总偏差"), false, 4, 12,
        Reads::ModuleAndDiameter, Sizes::RadialModule, Sizes::RadialDiameter, radialStandard, "3.2mn + 1.01√d + 6.4",
        [](double mn, double d, double) { return 3.2 * mn + 1.01 * std::sqrt(d) + 6.4; }},
    ToleranceFormula{Tolerance::RadialCompositeToothToTooth, "radial_composite_tooth_to_tooth", "fi″",
        QT_TRANSLATE_NOOP("accuracy", "一齿径向综合偏差"), false, 4, 12,
        Reads::ModuleAndDiameter, Sizes::RadialModule, Sizes::RadialDiameter, radialStandard, "2.96mn + 0.01√d + 0.8",
        [](double mn, double d, double) { return 2.96 * mn + 0.01 * std::sqrt(d) + 0.8; }},
};
// clang-format on

constexpr const ToleranceFormula& formulaOf(Tolerance tolerance)
{
    return toleranceFormulas[static_cast<std::size_t>(tolerance)];
}

constexpr bool formulasInOrder()
{
    for (std::size_t i = 0; i < toleranceFormulas.size(); ++i)
        if (static_cast<std::size_t>(toleranceFormulas[i].tolerance) != i) return false;
    for (std::size_t i = 0; i < sizeIntervals.size(); ++i)
        if (static_cast<std::size_t>(sizeIntervals[i].sizes) != i) return false;
    return true;
}
static_assert(formulasInOrder(), "each table is in the order of its enum");

// ---------------------------------------------------------------------------------------------
// The standard tolerance grades IT7 to IT10 of ISO 286-1 (GB/T 1800.1), µm, for nominal sizes up to
// 3150 mm; a size lies in the first row whose upper bound it does not exceed (above 3 up to and
// including 6, ...), the first row from 0.

struct ItRow {
    double upTo;  // mm
    double it7, it8, it9, it10;
};

// clang-format off
inline constexpr std::array itGrades{
    //    up to   IT7   IT8   IT9   IT10
    ItRow{3,      10,   14,   25,   40},
    ItRow{6,      12,   18,   30,   48},
    ItRow{10,     15,   22,   36,   58},
    ItRow{18,     18,   27,   43,   70},
    ItRow{30,     21,   33,   52,   84},
    ItRow{50,     25,   39,   62,   100},
    ItRow{80,     30,   46,   74,   120},
    ItRow{120,    35,   54,   87,   140},
    ItRow{180,    40,   63,   100,  160},
    ItRow{250,    46,   72,   115,  185},
    ItRow{315,    52,   81,   130,  210},
    ItRow{400,    57,   89,   140,  230},
    ItRow{500,    63,   97,   155,  250},
    ItRow{630,    70,   110,  175,  280},
    ItRow{800,    80,   125,  200,  320},
    ItRow{1000,   90,   140,  230,  360},
    ItRow{1250,   105,  165,  260,  420},
    ItRow{1600,   125,  195,  310,  500},
    ItRow{2000,   150,  230,  370,  600},
    ItRow{2500,   175,  280,  440,  700},
    ItRow{3150,   210,  330,  540,  860},
};
// clang-format on

// The runout allowance br of the thickness tolerance by accuracy grade: a factor of one IT grade.
struct RunoutAllowance {
    int grade;
    double factor;
    double ItRow::*it;
    std::string_view text;  // as the help writes it
};

inline constexpr std::array runoutAllowances{
    RunoutAllowance{4, 1.26, &ItRow::it7, "1.26·IT7"}, RunoutAllowance{5, 1.0, &ItRow::it8, "IT8"},
    RunoutAllowance{6, 1.26, &ItRow::it8, "1.26·IT8"}, RunoutAllowance{7, 1.0, &ItRow::it9, "IT9"},
    RunoutAllowance{8, 1.26, &ItRow::it9, "1.26·IT9"}, RunoutAllowance{9, 1.0, &ItRow::it10, "IT10"},
};

}  // namespace gear::accuracy
