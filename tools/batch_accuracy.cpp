/*
 * Turns accuracy requests into JSON text, built by hand, that goes inside an answer object begun
 * elsewhere. For a single sheet, readAccuracy fills an AccuracyRequest from the input line, and
 * sheetAccuracy combines it with the sheet's boxes into fields that each start with a comma. For a
 * pair, the values arrive as texts: pairAccuracyRefusal judges them, and appendPairAccuracy
 * computes the proposal and inserts its fields into the finished answer. Both checks return the
 * reason for a refusal, or nullopt when there is nothing to object to. No state is kept between
 * calls.
 */
#include "tools/batch_accuracy.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "accuracy/backlash.h"
#include "checks/measurement_checks.h"
#include "geometry/cylinder_gear.h"
#include "kernel/number_text.h"
#include "tools/batch_contract.h"
#include "tools/batch_text.h"

namespace gear::batch {

namespace {

using nlohmann::json;

// JSON has no notation for infinity or NaN, so both become null. The shortest form of a double
// takes at most 24 characters, so the 32-character buffer cannot run out and the error code of
// to_chars need not be looked at.
std::string number(double value)
{
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;  // shortest exact
    return std::string(digits.data(), end);
}

std::string number(const std::optional<double>& value) { return value ? number(*value) : "null"; }

// A JSON string; the texts are the program's own, valid UTF-8.
std::string jsonString(std::string_view text) { return json(std::string(text)).dump(); }

// The standard comes first, so every later field can start with a comma. The batch names are
// written without escaping and must therefore stay free of quotes and backslashes.
std::string tolerancesObject(const accuracy::Tolerances& tolerances)
{
    std::string out = R"({"standard":)" + jsonString(accuracy::pitchStandard);
    for (const accuracy::ToleranceFormula& formula : accuracy::toleranceFormulas) {
        out += ",\"" + std::string(formula.batchName) + "\":";
        out += number(tolerances[formula.tolerance].micrometres);
    }
    return out + "}";
}

// The value goes out as a string, just as the table words it, not as a JSON number. A row without
// a note has no "note" key at all.
std::string drawingTableArray(const accuracy::DataTable& table)
{
    std::string out = "[";
    for (const accuracy::DataTableRow& row : table.rows) {
        // The opening bracket counts as one character, so a longer text means that a row already
        // stands before this one.
        if (out.size() > 1) out += ',';
        out += R"({"name":)" + jsonString(row.name) + R"(,"symbol":)" + jsonString(row.symbol.plain()) +
               R"(,"value":)" + jsonString(row.valueText()) + R"(,"unit":)" + jsonString(row.unit);
        if (!row.note.empty()) out += R"(,"note":)" + jsonString(row.note);
        out += '}';
    }
    return out + "]";
}

// The fallback also replaces a number that was read but is infinite or NaN.
double readOr(std::string_view text, double otherwise)
{
    const checks::Length value = checks::readNumber(text);
    return value && std::isfinite(*value) ? *value : otherwise;
}

accuracy::DataTableInput tableInput(const AccuracyRequest& request)
{
    accuracy::DataTableInput input;
    input.grade = request.grade;
    input.faceWidth = request.faceWidth;
    input.hand = request.hand;
    return input;
}

// The result starts with a comma or is empty, so it must follow an existing field of an object.
template <class Box>
std::string sheetFields(const AccuracyRequest& request, const TextBoxes<Box>& sheet, double teeth, double module,
                        double helixDegrees)
{
    std::string out;
    if (request.grade) {
        // Reference diameter from the normal module: 20 teeth, module 2 and a helix of 60 degrees
        // give 40 / 0.5 = 80. The absolute value keeps it positive for a negative tooth count.
        const double d = std::fabs(teeth * module / std::cos(geometry::radians(helixDegrees)));
        out += R"(,"tolerances":)" +
               tolerancesObject(accuracy::tolerancesOf(*request.grade, {module, d, request.faceWidth}));
    }
    if (request.drawingTable) {
        // Decided at compile time, so each instantiation compiles only the call that fits its own
        // sheet type.
        if constexpr (std::is_same_v<Box, Form2Box>) {
            out += R"(,"drawing_table":)" + drawingTableArray(accuracy::externalDataTable(sheet, tableInput(request)));
        } else {
            out += R"(,"drawing_table":)" + drawingTableArray(accuracy::internalDataTable(sheet, tableInput(request)));
        }
    }
    return out;
}

// A whole grade from 0 to 12 in a JSON number or a typed text.
std::optional<int> wholeGrade(double value)
{
    // The negated range test also turns away NaN, for which both comparisons are false. It must
    // come before the cast, which is undefined for values outside int. So 7.0 gives 7, while 7.5
    // and 13 give nothing.
    if (!(value >= accuracy::lowestGrade && value <= accuracy::highestGrade) || value != std::floor(value))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> typedNumber(std::string_view text)
{
    const std::optional<Num> value = numberInText(text);
    if (!value || value->failed()) return std::nullopt;
    return value->value();
}

}  // namespace

// On a refusal, `into` may already be partly filled, for instance with drawingTable, so it should
// be used only after nullopt.
std::optional<std::string> readAccuracy(std::string_view line, AccuracyRequest& into)
{
    // With exceptions turned off, a text that does not parse yields a discarded value, which is
    // not an object and leaves by the next line.
    const json request = json::parse(line, nullptr, false);
    if (!request.is_object()) return std::nullopt;  // the sheets' reader has taken it as one
    if (const auto at = request.find("drawing_table"); at != request.end()) {
        if (!at->is_boolean()) return std::string(R"("drawing_table" is not true or false)");
        into.drawingTable = at->get<bool>();
    }
    const auto at = request.find("accuracy");
    if (at == request.end()) return std::nullopt;
    if (!at->is_object()) return std::string(R"("accuracy" is not an object)");
    // Unknown keys are looked for before the grade, so a misspelt "grades" is named itself instead
    // of being reported as a missing grade.
    for (const auto& [key, value] : at->items()) {
        bool known = false;
        for (const PairKey& allowed : accuracyKeys) known = known || allowed.name == key;
        if (!known) return "an unknown key " + nameInQuotes(key) + R"( in "accuracy")";
    }
    const auto grade = at->find("grade");
    // The grade is mandatory once "accuracy" is present, so a face width or hand alone is refused.
    if (grade == at->end()) return std::string(R"("grade" in "accuracy" is not given)");
    // The type test comes first because get<double> throws on a value that is not a number.
    if (!grade->is_number() || !wholeGrade(grade->get<double>()))
        return std::string(R"("grade" in "accuracy" is not a whole number from 0 to 12)");
    into.grade = wholeGrade(grade->get<double>());
    if (const auto width = at->find("face_width"); width != at->end()) {
        if (!width->is_number() || !(width->get<double>() > 0))
            return std::string(R"("face_width" in "accuracy" is not a number above 0)");
        into.faceWidth = width->get<double>();
    }
    if (const auto hand = at->find("hand"); hand != at->end()) {
        // Comparing a JSON value of another type with a string is simply false, so "hand": 1 ends
        // in the refusal below.
        if (*hand == "left") {
            into.hand = accuracy::Hand::Left;
        } else if (*hand == "right") {
            into.hand = accuracy::Hand::Right;
        } else {
            return std::string(R"("hand" in "accuracy" is neither "left" nor "right")");
        }
    }
    return std::nullopt;
}

std::string sheetAccuracy(const AccuracyRequest& request, const TextBoxes<Form2Box>& sheet)
{
    if (!request.grade && !request.drawingTable) return {};
    using enum Form2Box;
    return sheetFields(request, sheet, readOr(sheet.text(齿数), 0), readOr(sheet.text(模数), 0),
                       readOr(sheet.text(螺旋角), 0));
}

// This sheet passes a helix angle of 0, whose cosine is 1, so the diameter is just teeth times
// module.
std::string sheetAccuracy(const AccuracyRequest& request, const TextBoxes<Form5Box>& sheet)
{
    if (!request.grade && !request.drawingTable) return {};
    using enum Form5Box;
    return sheetFields(request, sheet, readOr(sheet.text(Text1), 0), readOr(sheet.text(Text2), 0), 0);
}

// An empty text counts as not given and passes. Only the first objection is returned, with the
// grades ahead of the backlash.
std::optional<std::string> pairAccuracyRefusal(const PairAccuracyTexts& texts)
{
    for (const auto& [text, owner] : {std::pair{&texts.grade1, "gear1"}, std::pair{&texts.grade2, "gear2"}}) {
        if (text->empty()) continue;
        const std::optional<double> value = typedNumber(*text);
        if (!value || !wholeGrade(*value))
            return R"("accuracy_grade" in )" + nameInQuotes(owner) + " is not a whole number from 0 to 12";
    }
    if (!texts.minimumBacklash.empty()) {
        const std::optional<double> value = typedNumber(texts.minimumBacklash);
        if (!value) return std::string(R"("minimum_backlash" holds no number)");
        // Zero is allowed, and the negated form refuses NaN as well.
        if (!(*value >= 0)) return std::string(R"("minimum_backlash" is below 0)");
    }
    return std::nullopt;
}

// The answer must end in exactly the two closing braces, with no line feed, and the inner object
// must already hold a field, because the inserted text starts with a comma. With {"pair":{"a":1}},
// 16 characters long, the fields go in at position 14, right after the 1.
void appendPairAccuracy(std::string& answer, const pair::PairTexts& texts, const PairAccuracyTexts& accuracy)
{
    const auto grade = [](const std::string& text) -> std::optional<int> {
        if (text.empty()) return std::nullopt;
        // The -1 lies outside the grade range, so an unreadable text becomes "no grade" here
        // without a message; pairAccuracyRefusal is what reports it.
        return wholeGrade(typedNumber(text).value_or(-1));
    };
    const std::optional<double> minimum =
        accuracy.minimumBacklash.empty() ? std::nullopt : typedNumber(accuracy.minimumBacklash);
    const accuracy::ProposalAnswer proposed =
        accuracy::proposeDeviations(texts, grade(accuracy.grade1), grade(accuracy.grade2), minimum);
    // Null when the answer holds something other than a proposal. The keys are still all written
    // then, with null values, so the shape of the answer stays the same.
    const auto* p = std::get_if<accuracy::BacklashProposal>(&proposed);
    const auto tolerances = [&](const accuracy::GearProposal& gear) {
        return gear.tolerances ? tolerancesObject(*gear.tolerances) : std::string("null");
    };
    std::string fields;
    // Without a proposal the caller's own minimum is echoed, so a typed 0.1 still appears as 0.1;
    // it is null only if none was given.
    fields += R"(,"minimum_backlash":)" + (p ? number(p->minimumBacklash) : number(minimum));
    fields += R"(,"thickness_upper_proposed_1":)" + (p ? number(p->gear1.upper) : "null");
    fields += R"(,"thickness_upper_proposed_2":)" + (p ? number(p->gear2.upper) : "null");
    fields += R"(,"thickness_lower_proposed_1":)" + (p ? number(p->gear1.lower) : "null");
    fields += R"(,"thickness_lower_proposed_2":)" + (p ? number(p->gear2.lower) : "null");
    fields += R"(,"thickness_tolerance_1":)" + (p ? number(p->gear1.thickness.tolerance) : "null");
    fields += R"(,"thickness_tolerance_2":)" + (p ? number(p->gear2.thickness.tolerance) : "null");
    fields += R"(,"normal_backlash_min_proposed":)" + (p ? number(p->normalBacklashMin) : "null");
    fields += R"(,"normal_backlash_max_proposed":)" + (p ? number(p->normalBacklashMax) : "null");
    fields += R"(,"tolerances_1":)" + (p ? tolerances(p->gear1) : "null");
    fields += R"(,"tolerances_2":)" + (p ? tolerances(p->gear2) : "null");
    // Inside the pair's object, before its two closing braces.
    answer.insert(answer.size() - 2, fields);
}

// The names come from the same table that tolerancesObject walks, so a new formula appears in
// both. The standard's text is a literal here but accuracy::pitchStandard there, so the two have
// to be kept in step.
std::vector<CheckField> toleranceFields()
{
    std::vector<CheckField> fields{{"standard", "text", "\"GB/T 10095.1-2008\""}};
    for (const accuracy::ToleranceFormula& formula : accuracy::toleranceFormulas)
        fields.push_back({formula.batchName, "number", formula.formula});
    return fields;
}

}  // namespace gear::batch
