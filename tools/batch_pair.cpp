#include "tools/batch_pair.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "pair/pair.h"
#include "pair/pair_fields.h"
#include "tools/batch_contract.h"

namespace gear::batch {
namespace {

using nlohmann::json;

std::string named(std::string_view name) { return "\"" + std::string(name.substr(0, excerptBytes)) + "\""; }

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

// Reads a line's events straight into the pair's texts: the first thing wrong becomes the refusal,
// and the line is read to its end to learn whether it is a pair line at all.
class PairReader {
public:
    bool null() { return scalar(nullptr); }
    bool boolean(bool) { return scalar(nullptr); }
    bool number_integer(json::number_integer_t value) { return number(std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return number(std::to_string(value)); }
    // The number's own digits, which read back to the same double.
    bool number_float(json::number_float_t, const json::string_t& digits) { return scalar(&digits); }
    bool string(json::string_t& text) { return scalar(&text, true); }
    bool binary(json::binary_t&) { return scalar(nullptr); }
    bool start_object(std::size_t)
    {
        Place inner = Place::Other;
        if (places_.empty()) {
            inner = Place::Top;
        } else if (places_.back() == Place::Top && (key_ == "gear1" || key_ == "gear2")) {
            const int gear = key_ == "gear1" ? 0 : 1;
            gearGiven_[gear] = true;
            inner = gear == 0 ? Place::Gear1 : Place::Gear2;
        } else {
            scalar(nullptr);
        }
        places_.push_back(inner);
        seen_.push_back(0);
        return true;
    }
    bool end_object()
    {
        places_.pop_back();
        seen_.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        scalar(nullptr);
        places_.push_back(Place::Other);
        seen_.push_back(0);
        return true;
    }
    bool end_array() { return end_object(); }
    bool key(json::string_t& name)
    {
        key_ = name;
        // Known keys once each: a bit per key of the object's place (unknown ones are refused anyway).
        const Place place = places_.back();
        if (place == Place::Other) return true;
        const int index = place == Place::Top ? topIndex(name) : gearIndex(name);
        if (index < 0) return true;
        const std::uint32_t bit = 1u << index;
        if (seen_.back() & bit) refuse("the key " + named(name) + " is given twice");
        seen_.back() |= bit;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&)
    {
        broken_ = true;
        return false;
    }

    bool isPair() const { return !broken_ && isPair_; }
    std::variant<pair::PairTexts, std::string> take()
    {
        if (!refusal_.empty()) return refusal_;
        if (!gearGiven_[0]) return named("gear1") + " is not given";
        if (!gearGiven_[1]) return named("gear2") + " is not given";
        return texts_;
    }

private:
    enum class Place { Top, Gear1, Gear2, Other };

    static int topIndex(std::string_view name)
    {
        for (std::size_t i = 0; i < pairRequestKeys.size(); ++i)
            if (pairRequestKeys[i].name == name) return static_cast<int>(i);
        return -1;
    }
    static int gearIndex(std::string_view name)
    {
        for (std::size_t i = 0; i < pairGearKeys.size(); ++i)
            if (pairGearKeys[i].name == name) return static_cast<int>(i);
        return -1;
    }

    bool number(const std::string& digits) { return scalar(&digits); }
    void refuse(std::string message)
    {
        if (refusal_.empty()) refusal_ = std::move(message);
    }
    // A value under key_: a text (a string or a number's digits), or nullptr for anything else.
    bool scalar(const std::string* text, bool isString = false)
    {
        if (places_.empty()) return true;  // a line that is no object is not a pair line
        const Place place = places_.back();
        if (place == Place::Other) return true;
        if (place == Place::Top) {
            if (key_ == "pair") {
                isPair_ = true;
                if (isString && *text == "external") {
                    texts_.kind = pair::PairKind::External;
                } else if (isString && *text == "internal") {
                    texts_.kind = pair::PairKind::Internal;
                } else {
                    refuse("\"pair\" is neither \"external\" nor \"internal\"");
                }
                return true;
            }
            if (key_ == "split") {
                if (isString && *text == "sliding") {
                    texts_.splitBySliding = true;
                } else {
                    refuse("\"split\" is not \"sliding\"");
                }
                return true;
            }
            if (key_ == "gear1" || key_ == "gear2") {
                refuse(named(key_) + " is not an object");
                return true;
            }
            return assign(pairKeys, texts_, text, "");
        }
        return assign(gearKeys, place == Place::Gear1 ? texts_.gear1 : texts_.gear2, text,
                      place == Place::Gear1 ? " in \"gear1\"" : " in \"gear2\"");
    }
    template <class Texts, std::size_t N>
    bool assign(const std::array<std::pair<std::string_view, std::string Texts::*>, N>& fields, Texts& texts,
                const std::string* text, std::string_view where)
    {
        for (const auto& [name, member] : fields) {
            if (name != key_) continue;
            if (!text) {
                refuse(named(key_) + std::string(where) + " is not a number or a string");
            } else {
                texts.*member = *text;
            }
            return true;
        }
        refuse("an unknown key " + named(key_) + std::string(where));
        return true;
    }

    pair::PairTexts texts_;
    std::vector<Place> places_;
    std::vector<std::uint32_t> seen_;
    std::string key_, refusal_;
    bool gearGiven_[2] = {false, false};
    bool isPair_ = false, broken_ = false;
};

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
    // Each field's name as the answer writes it before its value: {"pair":{"transverse_module": and
    // ,"transverse_pressure_angle": ... (lower-case words with underscores: nothing to escape).
    static const auto heads = [] {
        std::array<std::string, pair::pairFields.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = (i == 0 ? R"({"pair":{")" : R"(,")") + std::string(pair::pairFields[i].name) + R"(":)";
        return all;
    }();
    std::string out;
    out.reserve(2048);
    for (std::size_t i = 0; i < pair::pairFields.size(); ++i) {
        const pair::PairField& field = pair::pairFields[i];
        out += heads[i];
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
    PairReader reader;
    json::sax_parse(line.data(), line.data() + line.size(), &reader);
    if (!reader.isPair()) return std::nullopt;  // the sheets' reader takes it, and names what is wrong
    auto texts = reader.take();
    if (auto* refusal = std::get_if<std::string>(&texts)) return PairLine{false, std::move(*refusal)};
    pair::PairAnswer computed = pair::computePair(std::get<pair::PairTexts>(texts));
    if (auto* refusal = std::get_if<pair::PairRefusal>(&computed)) return PairLine{false, std::move(refusal->message)};
    return PairLine{true, answer(std::get<pair::PairResult>(computed))};
}

}  // namespace gear::batch
