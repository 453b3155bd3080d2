// The gear's data table (参数表) as a drawing states it (GB/T 6443): from a sheet's boxes, the
// grade and the tolerances chosen for inspection, and the pair the gear is in. Rows of name,
// symbol, value and unit, in the table's order; the deviations written as drawings write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accuracy/tolerances.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "pair/pair.h"

namespace gear::accuracy {

enum class Hand { Left, Right };

// The hand's text, and the mate's hand (the other).
std::string_view handText(Hand hand);
constexpr Hand mateHand(Hand hand) { return hand == Hand::Left ? Hand::Right : Hand::Left; }

// The tolerances a drawing lists for inspection unless others are chosen: Fp, ±fpt, Fα, Fβ, Fr.
inline constexpr std::array defaultInspected{Tolerance::TotalCumulativePitch, Tolerance::SinglePitch,
                                             Tolerance::TotalProfile, Tolerance::TotalHelix, Tolerance::Runout};

// The order of the tolerance rows in the table, whichever are chosen and in whatever order they
// are listed: the defaults' order (Fp before ±fpt), the others where the formula table has them.
inline constexpr std::array inspectionOrder{Tolerance::TotalCumulativePitch,
                                            Tolerance::SinglePitch,
                                            Tolerance::TotalProfile,
                                            Tolerance::ProfileForm,
                                            Tolerance::ProfileSlope,
                                            Tolerance::TotalHelix,
                                            Tolerance::HelixForm,
                                            Tolerance::HelixSlope,
                                            Tolerance::Runout,
                                            Tolerance::RadialCompositeTotal,
                                            Tolerance::RadialCompositeToothToTooth};
static_assert(inspectionOrder.size() == toleranceFormulas.size(), "every tolerance has its place in the table");

// The pair the gear is in, as the table states it: the mate's teeth and the centre distance with
// its allowances (mm).
struct MateData {
    std::string mateTeeth;
    std::string mateIndex = "2";  // the mate's subscript: z2 beside gear 1, z1 beside gear 2
    double centreDistance = 0, allowanceUpper = 0, allowanceLower = 0;
};

// The pair's rows for gear 1 or 2 (`gear`) of a computed pair: the mate's teeth as typed, the
// centre distance and its allowances as typed (empty: 0).
MateData mateOf(const pair::PairTexts& texts, const pair::PairResult& result, int gear);

// What the table needs beyond the sheet's boxes.
struct DataTableInput {
    std::optional<int> grade;          // no grade: no accuracy and tolerance rows
    std::optional<double> faceWidth;   // b, mm, for the helix rows
    Hand hand = Hand::Right;           // for a helical gear
    double addendumCoefficient = 1.0;  // ha*, the standard basic rack's unless typed
    std::vector<Tolerance> inspected{defaultInspected.begin(), defaultInspected.end()};  // rows in inspectionOrder
    std::optional<MateData> mate;
};

// A symbol with its subscript and an optional mark after it (h, a, *: ha*), and its ± where the
// value goes either way. plain() is the three together as one text: "±fpt", "ha*".
struct Symbol {
    std::string base, subscript, mark;
    std::string plain() const { return base + subscript + mark; }
};

// A size with its deviations as a drawing writes them: both with their signs and the same
// decimals, a zero deviation as "0", equal and opposite ones as one "±0.032" (symmetric). Empty
// upper and lower: no deviations (both not given or both zero).
struct Limits {
    std::string nominal, upper, lower;
    bool symmetric = false;
    bool hasDeviations() const { return !upper.empty() || !lower.empty(); }
    // On one line: "22.220 -0.047/-0.094", "125 ±0.032".
    std::string plain() const;
};

struct DataTableRow {
    std::string_view name;  // marked for translation
    Symbol symbol;
    Limits value;               // a plain value has only its nominal
    std::string unit;           // "mm", "°" or empty
    std::string note;           // why a value is not given or taken from elsewhere, in Chinese; empty mostly
    TemplateText noteTemplate;  // the note as its template and fills, where it has one
    std::string valueText() const { return value.plain(); }
};

struct DataTable {
    std::vector<DataTableRow> rows;
    // The notes of the rows, in their order, each once: what the drawing's table says below it.
    std::vector<std::string> notes() const;
};

// From the sheet's boxes as its last run left them: the gear data, x, the span k and W with its
// deviations (Text11–Text14), the pin dp and M with its deviations (Text7–Text10). Where the anvils
// over the sheet's k do not touch inside the involute band, the table takes the span the checks
// recommend, with W and its deviations recomputed by the sheet's own span re-check, and says so.
DataTable externalDataTable(const TextBoxes<Form2Box>& sheet, const DataTableInput& input);
// The internal sheet: no W; M between the pins (Text12–Text15).
DataTable internalDataTable(const TextBoxes<Form5Box>& sheet, const DataTableInput& input);

// Deviations as drawings write them, at `decimals` decimals.
Limits limitsText(std::string nominal, std::optional<double> upper, std::optional<double> lower, int decimals);

}  // namespace gear::accuracy
