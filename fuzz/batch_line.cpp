// One input line of gearcalc-batch, as arbitrary bytes: nothing crashes, hangs or reads out of
// bounds; every answer is one valid JSON object, whatever the line held; a line the JSON library
// does not accept is refused; an answered line is answered alike when the library writes it out
// again in its own spelling (escapes, blanks and the order of the keys differ); an answered pair
// line holds every pair field in order, each a number, null or a verdict's name; and where the
// tool's own scan reads a line, its events and their end are the library's, also when the handler
// refuses one of them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/sax_events.h"
#include "pair/pair_fields.h"
#include "tools/batch.h"

namespace {

// The pair's fields, and the accuracy's after them where the line has an accuracy key.
bool isPairAnswer(const nlohmann::json& answer)
{
    if (answer.size() != 1 || !answer.contains("pair")) return false;
    const nlohmann::json& fields = answer["pair"];
    if (!fields.is_object()) return false;
    const bool accuracy = fields.contains("minimum_backlash");
    const std::size_t expected =
        gear::pair::pairFields.size() + (accuracy ? gear::batch::pairAccuracyFields.size() : 0);
    if (fields.size() != expected) return false;
    if (accuracy) {
        for (const gear::batch::CheckField& field : gear::batch::pairAccuracyFields)
            if (!fields.contains(field.name)) return false;
    }
    for (const gear::pair::PairField& field : gear::pair::pairFields) {
        const auto value = fields.find(field.name);
        if (value == fields.end()) return false;
        // A verdict that does not apply to the pair (an external pair's tip interference) is null.
        if (field.number ? !(value->is_number() || value->is_null()) : !(value->is_string() || value->is_null()))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (!scanBesideLibrary(line).difference.empty()) std::abort();
    if (size > 0 && !scanBesideLibrary(line, data[0] % 16).difference.empty()) std::abort();
    // The last byte's low bit asks for the checks, the next one for a line after the first.
    const bool withChecks = size > 0 && (data[size - 1] & 1u) != 0;
    const long long lineNumber = size > 0 && (data[size - 1] & 2u) != 0 ? 2 : 1;
    const gear::batch::Answer answer = gear::batch::answerLine(line, lineNumber, withChecks);
    const auto parsed = nlohmann::json::parse(answer.json, nullptr, false);
    if (!parsed.is_object() || parsed.contains("error") == answer.ok) std::abort();
    if (!answer.ok) return 0;
    const auto request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object()) std::abort();
    if (request.contains("pair") != isPairAnswer(parsed)) std::abort();
    const gear::batch::Answer again = gear::batch::answerLine(request.dump(), lineNumber, withChecks);
    if (again.json != answer.json || !again.ok) std::abort();
    return 0;
}
