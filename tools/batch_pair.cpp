#include "tools/batch_pair.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "pair/pair.h"
#include "pair/pair_fields.h"
#include "tools/batch_contract.h"

namespace gear::batch {
namespace {

using nlohmann::json;

std::string named(std::string_view name) { return "\"" + std::string(name.substr(0, excerptBytes)) + "\""; }

// A value as typed into a box: a string as it is, a number in the digits that read back to it.
std::optional<std::string> boxText(const json& value)
{
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        std::array<char, 32> digits{};
        const double number = value.get<double>();
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return std::string(digits.data(), end);
    }
    return std::nullopt;
}

// The texts of an object's keys into the members named by `fields`; the refusal, or empty.
template <class Texts, std::size_t N>
std::string readTexts(const json& object,
                      const std::array<std::pair<std::string_view, std::string Texts::*>, N>& fields, Texts& texts,
                      std::string_view where)
{
    for (const auto& [key, value] : object.items()) {
        std::string Texts::*member = nullptr;
        for (const auto& [name, target] : fields)
            if (name == key) member = target;
        if (!member) return "an unknown key " + named(key) + std::string(where);
        const std::optional<std::string> text = boxText(value);
        if (!text) return named(key) + std::string(where) + " is not a number or a string";
        texts.*member = *text;
    }
    return {};
}

constexpr std::array<std::pair<std::string_view, std::string pair::GearTexts::*>, 7> gearKeys{{
    {"z", &pair::GearTexts::z},
    {"x", &pair::GearTexts::x},
    {"thickness_upper", &pair::GearTexts::thicknessUpper},
    {"thickness_lower", &pair::GearTexts::thicknessLower},
    {"tip_diameter", &pair::GearTexts::tipDiameter},
    {"root_diameter", &pair::GearTexts::rootDiameter},
    {"form_diameter", &pair::GearTexts::formDiameter},
}};

constexpr std::array<std::pair<std::string_view, std::string pair::PairTexts::*>, 9> pairKeys{{
    {"normal_module", &pair::PairTexts::normalModule},
    {"pressure_angle", &pair::PairTexts::pressureAngle},
    {"helix_angle", &pair::PairTexts::helixAngle},
    {"face_width", &pair::PairTexts::faceWidth},
    {"centre_distance", &pair::PairTexts::centreDistance},
    {"centre_distance_upper", &pair::PairTexts::centreDistanceUpper},
    {"centre_distance_lower", &pair::PairTexts::centreDistanceLower},
    {"tool_dedendum", &pair::PairTexts::toolDedendum},
    {"tool_tip_radius", &pair::PairTexts::toolTipRadius},
}};

// The keys as the contract lists them: the gear's in its order, the texts between "pair" and
// "split" and after it.
constexpr bool sameKeys()
{
    for (std::size_t i = 0; i < gearKeys.size(); ++i)
        if (gearKeys[i].first != pairGearKeys[i].name) return false;
    std::size_t text = 0;
    for (const PairKey& key : pairRequestKeys) {
        if (key.name == "pair" || key.name == "split" || key.name == "gear1" || key.name == "gear2") continue;
        if (text >= pairKeys.size() || pairKeys[text++].first != key.name) return false;
    }
    return text == pairKeys.size() && gearKeys.size() == pairGearKeys.size();
}
static_assert(sameKeys(), "the pair line's keys are the contract's");

// The request's texts, or the refusal.
std::variant<pair::PairTexts, std::string> request(json& object)
{
    pair::PairTexts texts;
    const json& kind = object["pair"];
    if (kind == "external") {
        texts.kind = pair::PairKind::External;
    } else if (kind == "internal") {
        texts.kind = pair::PairKind::Internal;
    } else {
        return std::string("\"pair\" is neither \"external\" nor \"internal\"");
    }
    object.erase("pair");
    for (const auto& [key, gear] : {std::pair{"gear1", &texts.gear1}, std::pair{"gear2", &texts.gear2}}) {
        const auto found = object.find(key);
        if (found == object.end()) return named(key) + " is not given";
        if (!found->is_object()) return named(key) + " is not an object";
        if (std::string refusal = readTexts(*found, gearKeys, *gear, std::string(" in ") + key); !refusal.empty())
            return refusal;
        object.erase(found);
    }
    if (const auto split = object.find("split"); split != object.end()) {
        if (*split != "sliding") return std::string("\"split\" is not \"sliding\"");
        texts.splitBySliding = true;
        object.erase(split);
    }
    if (std::string refusal = readTexts(object, pairKeys, texts, ""); !refusal.empty()) return refusal;
    return texts;
}

void putNumber(std::string& out, const pair::Value& value)
{
    if (!value || !std::isfinite(*value)) {
        out += "null";
        return;
    }
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *value).ptr;  // shortest exact
    out.append(digits.data(), end);
}

std::string answer(const pair::PairResult& result)
{
    std::string out = R"({"pair":{)";
    bool first = true;
    for (const pair::PairField& field : pair::pairFields) {
        if (!first) out += ',';
        first = false;
        // Field and verdict names are lower-case words with underscores: nothing in them to escape.
        out += '"';
        out += field.name;
        out += "\":";
        if (field.number) {
            putNumber(out, result.*field.number);
        } else {
            out += '"';
            out += pair::verdictText(result.*field.verdict).name;
            out += '"';
        }
    }
    out += "}}";
    return out;
}

}  // namespace

std::optional<PairLine> pairLine(std::string_view line)
{
    if (line.find("\"pair\"") == std::string_view::npos) return std::nullopt;
    // Keys an object carries twice, which the library would silently take the last of.
    std::vector<std::set<std::string>> open;
    std::string twice;
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty()) {
            if (!open.back().insert(parsed.get<std::string>()).second && twice.empty())
                twice = parsed.get<std::string>();
        }
        return true;
    };
    json object;
    try {
        object = json::parse(line.begin(), line.end(), watch, true, false);
    } catch (const json::exception&) {
        return std::nullopt;  // the sheets' reader names what is wrong
    }
    if (!object.is_object() || !object.contains("pair")) return std::nullopt;
    if (!twice.empty()) return PairLine{false, "the key " + named(twice) + " is given twice"};
    auto texts = request(object);
    if (auto* refusal = std::get_if<std::string>(&texts)) return PairLine{false, std::move(*refusal)};
    pair::PairAnswer computed = pair::computePair(std::get<pair::PairTexts>(texts));
    if (auto* refusal = std::get_if<pair::PairRefusal>(&computed)) return PairLine{false, std::move(refusal->message)};
    return PairLine{true, answer(std::get<pair::PairResult>(computed))};
}

}  // namespace gear::batch
