// The accuracy fields of gearcalc-batch: a sheet line's "accuracy" and "drawing_table", a pair
// line's "accuracy_grade" in each gear and "minimum_backlash" (the contract lists them all), read
// and answered here beside the sheets' and the pair's own readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "accuracy/data_table.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "pair/pair.h"

namespace gear::batch {

// What a sheet line asks beyond its sheet.
struct AccuracyRequest {
    std::optional<int> grade;  // with "accuracy"
    std::optional<double> faceWidth;
    accuracy::Hand hand = accuracy::Hand::Right;
    bool drawingTable = false;
};

// Reads "accuracy" and "drawing_table" of a line the sheets' reader has found well formed; the
// refusal's text when one is wrong.
std::optional<std::string> readAccuracy(std::string_view line, AccuracyRequest& into);

// The answer's fields for the request, each after a comma (",\"tolerances\":{...}"), or empty.
std::string sheetAccuracy(const AccuracyRequest& request, const TextBoxes<Form2Box>& sheet);
std::string sheetAccuracy(const AccuracyRequest& request, const TextBoxes<Form5Box>& sheet);

// A pair line's accuracy texts, as typed (a number's digits or a string); empty: not given.
struct PairAccuracyTexts {
    std::string grade1, grade2, minimumBacklash;
    bool given() const { return !grade1.empty() || !grade2.empty() || !minimumBacklash.empty(); }
};

// The refusal of a bad grade or least backlash, or nothing.
std::optional<std::string> pairAccuracyRefusal(const PairAccuracyTexts& texts);

// Appends the pair line's accuracy fields inside the answer `{"pair":{...}}` of the pair `texts`.
void appendPairAccuracy(std::string& answer, const pair::PairTexts& texts, const PairAccuracyTexts& accuracy);

}  // namespace gear::batch
