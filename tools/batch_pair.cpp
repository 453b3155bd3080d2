#include "tools/batch_pair.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "pair/pair.h"
#include "pair/pair_fields.h"
#include "tools/batch_accuracy.h"
#include "tools/batch_contract.h"
#include "tools/batch_scan.h"
#include "tools/batch_text.h"
#include "tools/shortest_decimal.h"

namespace gear::batch {
namespace {

using nlohmann::json;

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

// The accuracy's keys, which batch_accuracy.h reads: not the pair's texts.
constexpr std::string_view minimumBacklashName = "minimum_backlash", accuracyGradeName = "accuracy_grade";

// The keys as the contract lists them: the gear's in its order, the texts between "pair" and
// "split" and after it.
constexpr bool sameKeys()
{
    for (std::size_t i = 0; i < gearKeys.size(); ++i)
        if (gearKeys[i].first != pairGearKeys[i].name) return false;
    std::size_t text = 0;
    for (const PairKey& key : pairRequestKeys) {
        if (key.name == "pair" || key.name == "split" || key.name == "gear1" || key.name == "gear2" ||
            key.name == minimumBacklashName)
            continue;
        if (text >= pairKeys.size() || pairKeys[text++].first != key.name) return false;
    }
    return text == pairKeys.size() && gearKeys.size() + 1 == pairGearKeys.size() &&
           pairGearKeys.back().name == accuracyGradeName;
}
static_assert(sameKeys(), "the pair line's keys are the contract's");

// Where a request key's text goes, by its place in the contract's list (none for "pair", "split",
// "gear1" and "gear2").
constexpr auto requestTexts = [] {
    std::array<std::string pair::PairTexts::*, pairRequestKeys.size()> members{};
    for (std::size_t i = 0; i < pairRequestKeys.size(); ++i)
        for (const auto& [name, member] : pairKeys)
            if (name == pairRequestKeys[i].name) members[i] = member;
    return members;
}();

// A key's place in a list, or -1: the first, the last and the fifth-last letter pick the one key it
// can be, which is then compared whole.
constexpr std::size_t keySlotCount = 128;
constexpr std::size_t keySlot(std::string_view name)
{
    const auto letter = [&](std::size_t at) { return std::size_t{static_cast<unsigned char>(name[at])}; };
    const std::size_t fifthLast = name.size() >= 5 ? name.size() - 5 : 0;
    return (letter(0) + letter(fifthLast) + letter(name.size() - 1)) % keySlotCount;
}
template <std::size_t N>
constexpr auto keySlots(const std::array<PairKey, N>& keys)
{
    std::array<int, keySlotCount> slots{};
    slots.fill(-1);
    for (std::size_t i = 0; i < N; ++i) slots[keySlot(keys[i].name)] = static_cast<int>(i);
    return slots;
}
template <std::size_t N>
constexpr bool eachKeyItsOwnSlot(const std::array<PairKey, N>& keys)
{
    const auto slots = keySlots(keys);
    for (std::size_t i = 0; i < N; ++i)
        if (slots[keySlot(keys[i].name)] != static_cast<int>(i)) return false;
    return true;
}
static_assert(eachKeyItsOwnSlot(pairRequestKeys) && eachKeyItsOwnSlot(pairGearKeys));
constexpr auto requestKeySlots = keySlots(pairRequestKeys);
constexpr auto gearKeySlots = keySlots(pairGearKeys);
template <std::size_t N>
constexpr int keyIndex(const std::array<PairKey, N>& keys, const std::array<int, keySlotCount>& slots,
                       std::string_view name)
{
    if (name.empty()) return -1;
    const int index = slots[keySlot(name)];
    return index >= 0 && keys[static_cast<std::size_t>(index)].name == name ? index : -1;
}
constexpr int requestKeyIndex(std::string_view name) { return keyIndex(pairRequestKeys, requestKeySlots, name); }
constexpr int gearKeyIndex(std::string_view name) { return keyIndex(pairGearKeys, gearKeySlots, name); }
constexpr int kindKey = requestKeyIndex("pair"), splitKey = requestKeyIndex("split"),
              gear1Key = requestKeyIndex("gear1"), gear2Key = requestKeyIndex("gear2");
static_assert(kindKey >= 0 && splitKey >= 0 && gear1Key >= 0 && gear2Key >= 0 && pairRequestKeys.size() <= 32);
constexpr int minimumBacklashKey = requestKeyIndex(minimumBacklashName),
              accuracyGradeKey = gearKeyIndex(accuracyGradeName);
static_assert(minimumBacklashKey >= 0 && accuracyGradeKey >= 0);

// Reads a line's events straight into the pair's texts: the first thing wrong becomes the refusal,
// and the line is read to its end to learn whether it is a pair line at all. A key is looked up
// once, when it is read; a refusal's text is made only for the first.
class PairReader {
public:
    bool null() { return scalar(nullptr); }
    bool boolean(bool) { return scalar(nullptr); }
    bool number_integer(json::number_integer_t value) { return whole(value); }
    bool number_unsigned(json::number_unsigned_t value) { return whole(value); }
    // The number's own digits, which read back to the same double.
    bool number_float(json::number_float_t, const json::string_t& digits)
    {
        const std::string_view text = digits;
        return scalar(&text);
    }
    bool string(std::string_view text) { return scalar(&text, true); }
    bool binary(json::binary_t&) { return scalar(nullptr); }
    bool start_object(std::size_t)
    {
        Place inner = Place::Other;
        if (depth_ == 0) {
            inner = Place::Top;
        } else if (place() == Place::Top && (key_ == gear1Key || key_ == gear2Key)) {
            const int gear = key_ == gear1Key ? 0 : 1;
            gearGiven_[gear] = true;
            inner = gear == 0 ? Place::Gear1 : Place::Gear2;
        } else {
            scalar(nullptr);
        }
        enter(inner);
        return true;
    }
    bool end_object()
    {
        --depth_;
        return true;
    }
    bool start_array(std::size_t)
    {
        scalar(nullptr);
        enter(Place::Other);
        return true;
    }
    bool end_array() { return end_object(); }
    bool key(std::string_view name)
    {
        key_ = -1;
        const Place place = this->place();
        if (place == Place::Other) return true;
        key_ = place == Place::Top ? requestKeyIndex(name) : gearKeyIndex(name);
        if (key_ < 0) {
            // Refused now rather than at its value: nothing else can come between the two.
            if (refusal_.empty()) refusal_ = "an unknown key " + nameInQuotes(name) + std::string(where(place));
            return true;
        }
        // Known keys once each: a bit per key of the object.
        std::uint32_t& seen = seen_[depth_ - 1];
        const std::uint32_t bit = 1u << key_;
        if ((seen & bit) && refusal_.empty()) refusal_ = "the key " + nameInQuotes(name) + " is given twice";
        seen |= bit;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&)
    {
        broken_ = true;
        return false;
    }

    bool isPair() const { return !broken_ && isPair_; }
    // What is wrong with the line, or empty when its texts can be computed.
    std::string& refusal()
    {
        if (refusal_.empty() && !gearGiven_[0]) refusal_ = nameInQuotes("gear1") + " is not given";
        if (refusal_.empty() && !gearGiven_[1]) refusal_ = nameInQuotes("gear2") + " is not given";
        return refusal_;
    }
    const pair::PairTexts& texts() const { return texts_; }
    const PairAccuracyTexts& accuracy() const { return accuracy_; }

private:
    enum class Place : std::uint8_t { Top, Gear1, Gear2, Other };

    // The place of the innermost open object or array: only the request (depth 1) and its gears
    // (depth 2) are read, anything deeper is another place.
    Place place() const { return depth_ - 1 < places_.size() ? places_[depth_ - 1] : Place::Other; }
    void enter(Place place)
    {
        if (depth_ < places_.size()) {
            places_[depth_] = place;
            seen_[depth_] = 0;
        }
        ++depth_;
    }
    static std::string_view where(Place place)
    {
        return place == Place::Gear1 ? " in \"gear1\"" : place == Place::Gear2 ? " in \"gear2\"" : "";
    }
    void refuse(std::string_view message)
    {
        if (refusal_.empty()) refusal_ = message;
    }
    template <class Whole>
    bool whole(Whole value)
    {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        const std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return scalar(&text);
    }
    // A value under key_: a text (a string or a number's digits), or nullptr for anything else.
    bool scalar(const std::string_view* text, bool isString = false)
    {
        if (depth_ == 0) return true;  // a line that is no object is not a pair line
        const Place place = this->place();
        if (place == Place::Other || key_ < 0) return true;  // an unknown key is refused already
        const auto at = static_cast<std::size_t>(key_);
        if (place == Place::Top) {
            if (key_ == kindKey) {
                isPair_ = true;
                if (isString && *text == "external") {
                    texts_.kind = pair::PairKind::External;
                } else if (isString && *text == "internal") {
                    texts_.kind = pair::PairKind::Internal;
                } else {
                    refuse("\"pair\" is neither \"external\" nor \"internal\"");
                }
            } else if (key_ == splitKey) {
                if (isString && *text == "sliding") {
                    texts_.splitBySliding = true;
                } else {
                    refuse("\"split\" is not \"sliding\"");
                }
            } else if (key_ == gear1Key || key_ == gear2Key) {
                if (refusal_.empty()) refusal_ = nameInQuotes(pairRequestKeys[at].name) + " is not an object";
            } else if (key_ == minimumBacklashKey) {
                assign(accuracy_.minimumBacklash, text, minimumBacklashName, place);
            } else {
                assign(texts_.*requestTexts[at], text, pairRequestKeys[at].name, place);
            }
            return true;
        }
        if (key_ == accuracyGradeKey) {
            assign(place == Place::Gear1 ? accuracy_.grade1 : accuracy_.grade2, text, accuracyGradeName, place);
            return true;
        }
        assign((place == Place::Gear1 ? texts_.gear1 : texts_.gear2).*gearKeys[at].second, text, pairGearKeys[at].name,
               place);
        return true;
    }
    void assign(std::string& to, const std::string_view* text, std::string_view name, Place place)
    {
        if (text) {
            to.assign(*text);
        } else if (refusal_.empty()) {
            refusal_ = nameInQuotes(name) + std::string(where(place)) + " is not a number or a string";
        }
    }

    pair::PairTexts texts_;
    PairAccuracyTexts accuracy_;
    std::size_t depth_ = 0;  // objects and arrays open
    std::array<Place, 2> places_{};
    std::array<std::uint32_t, 2> seen_{};
    int key_ = -1;  // the key whose value comes next, by its place in its object's list; -1 unknown
    std::string refusal_;
    bool gearGiven_[2] = {false, false};
    bool isPair_ = false, broken_ = false;
};

// Room for the whole answer: each field's head and its value, a number's shortest digits (at most
// 24 characters) or a verdict's name in quotes, and after the last the room the number writer may
// overwrite past its text.
constexpr std::size_t valueRoom = 32;
constexpr std::size_t answerRoom = [] {
    std::size_t room = 2 + shortestDecimalRoom;
    for (const pair::PairField& field : pair::pairFields) room += field.name.size() + 12 + valueRoom;
    return room;
}();
static_assert(shortestDecimalLength <= valueRoom);
static_assert(std::ranges::all_of(pair::pairVerdicts, [](const auto& v) { return v.name.size() + 2 <= valueRoom; }));

char* putText(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// A short text padded to a fixed size, copied whole (the answer has room after each value for it)
// and the end moved by its own length.
constexpr std::size_t blockRoom = 48;
struct Block {
    std::array<char, blockRoom> text{};
    std::size_t size = 0;
};
constexpr Block block(std::initializer_list<std::string_view> parts)
{
    Block b;
    for (const std::string_view part : parts)
        for (const char c : part) b.text[b.size++] = c;
    return b;
}
static_assert(blockRoom <= shortestDecimalRoom, "the answer's tail has room for a whole block");
char* putBlock(char* at, const Block& b)
{
    std::memcpy(at, b.text.data(), blockRoom);
    return at + b.size;
}

// Each field's name as the answer writes it before its value: {"pair":{"transverse_module": and
// ,"transverse_pressure_angle": ... (lower-case words with underscores: nothing to escape).
constexpr auto heads = [] {
    std::array<Block, pair::pairFields.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = block({i == 0 ? R"({"pair":{")" : R"(,")", pair::pairFields[i].name, R"(":)"});
    return all;
}();
static_assert(std::ranges::all_of(pair::pairFields, [](const auto& f) { return f.name.size() + 14 <= blockRoom; }));
// Each verdict's name in quotes, by the verdict's value; null for one without a name.
constexpr auto quotedVerdicts = [] {
    std::array<Block, pair::pairVerdicts.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view name = pair::pairVerdicts[i].name;
        all[i] = name.empty() ? block({"null"}) : block({"\"", name, "\""});
    }
    return all;
}();
constexpr Block nullText = block({"null"});

char* putNumber(char* at, const pair::Value& value)
{
    if (!value || !std::isfinite(*value)) return putBlock(at, nullText);
    return putShortestDecimal(at, *value);
}

void answer(const pair::PairResult& result, std::string& into)
{
    std::array<char, answerRoom> out;
    char* at = out.data();
    for (std::size_t i = 0; i < pair::pairFields.size(); ++i) {
        const pair::PairField& field = pair::pairFields[i];
        at = putBlock(at, heads[i]);
        if (field.number) {
            at = putNumber(at, result.*field.number);
        } else {
            at = putBlock(at, quotedVerdicts[static_cast<std::size_t>(result.*field.verdict)]);
        }
    }
    at = putText(at, "}}");
    into.assign(out.data(), at);
}

// Whether "pair" in quotes occurs in the line: found by its letter p, which JSON lines hold far
// fewer of than quotes, and then the quote before it.
bool mentionsPair(std::string_view line)
{
    constexpr std::string_view tail = "pair\"";
    for (std::size_t at = line.find(tail); at != std::string_view::npos; at = line.find(tail, at + 1))
        if (at > 0 && line[at - 1] == '"') return true;
    return false;
}

}  // namespace

bool pairLine(std::string_view line, PairLine& into)
{
    if (!mentionsPair(line)) return false;
    PairReader reader;
    if (scanPlainJson(line, reader) == PlainScan::NotPlain) {
        reader = PairReader();
        json::sax_parse(line.data(), line.data() + line.size(), &reader);
    }
    if (!reader.isPair()) return false;  // the sheets' reader takes it, and names what is wrong
    into.ok = false;
    if (std::string& refusal = reader.refusal(); !refusal.empty()) {
        into.text.assign(refusal);
        return true;
    }
    if (const std::optional<std::string> refusal = pairAccuracyRefusal(reader.accuracy())) {
        into.text.assign(*refusal);
        return true;
    }
    pair::PairAnswer computed = pair::computePair(reader.texts());
    if (auto* refusal = std::get_if<pair::PairRefusal>(&computed)) {
        into.text.assign(refusal->message);
        return true;
    }
    into.ok = true;
    answer(std::get<pair::PairResult>(computed), into.text);
    if (reader.accuracy().given()) appendPairAccuracy(into.text, reader.texts(), reader.accuracy());
    return true;
}

}  // namespace gear::batch
