#include "tools/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "checks/check_fields.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"
#include "tools/batch_accuracy.h"
#include "tools/batch_io.h"
#include "tools/batch_pair.h"
#include "tools/batch_scan.h"
#include "tools/batch_text.h"

namespace gear::batch {
namespace {

using nlohmann::json;

// The buttons a request may click: the runs, and the option buttons, which change no box text.
// The help and 校核 buttons only show windows.
constexpr bool clickable(ButtonKind kind) { return kind == ButtonKind::Run || kind == ButtonKind::Option; }

// ---------------------------------------------------------------------------------------------
// The boxes a request may name, of both sheets at once: the sheet may come after the boxes.

template <class Box>
constexpr std::size_t boxesOf = SheetLayout<Box>::boxes.size();

constexpr std::size_t boxNameCount()
{
    std::size_t count = boxesOf<Form2Box>;
    for (const auto& box : SheetLayout<Form5Box>::boxes) count += boxNamed<Form2Box>(box.name) ? 0u : 1u;
    return count;
}

constexpr auto boxNames = [] {
    std::array<std::string_view, boxNameCount()> names{};
    std::size_t n = 0;
    for (const auto& box : SheetLayout<Form2Box>::boxes) names[n++] = box.name;
    for (const auto& box : SheetLayout<Form5Box>::boxes) {
        if (!boxNamed<Form2Box>(box.name)) names[n++] = box.name;
    }
    return names;
}();
static_assert(boxNames.size() <= 64, "the reader keeps one bit per box name");

// Where each of those names stands on a sheet, or -1.
template <class Box>
constexpr auto boxPlaces = [] {
    std::array<int, boxNames.size()> places{};
    for (std::size_t i = 0; i < boxNames.size(); ++i) {
        const auto box = boxNamed<Box>(boxNames[i]);
        places[i] = box ? static_cast<int>(*box) : -1;
    }
    return places;
}();

// Names of at most 16 bytes, found by hashing their two words and comparing those instead of
// calling memcmp: the reader looks up every key and click of every line.
class NameTable {
public:
    static constexpr std::size_t none = SIZE_MAX;

    void add(std::string_view name, std::size_t value)
    {
        if (slots_.size() < 4 * (entries_.size() + 1)) rehash(std::max<std::size_t>(64, 2 * slots_.size()));
        entries_.push_back({name.size(), words(name), value});
        place(entries_.size() - 1);
    }
    std::size_t find(std::string_view name) const
    {
        if (name.size() > 16 || slots_.empty()) return none;
        const auto key = words(name);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash(name.size(), key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) return none;
            const Entry& entry = entries_[held - 1];
            if (entry.size == name.size() && entry.words[0] == key[0] && entry.words[1] == key[1]) return entry.value;
        }
    }

private:
    using Words = std::array<std::uint64_t, 2>;
    // Of a name of n ≤ 16 bytes: its first eight and its last eight bytes, which overlap below 16
    // and with n tell the name; below eight bytes, its first four and last four the same way, and
    // below four, those bytes and zero.
    static Words words(std::string_view name)
    {
        Words w{};
        if (name.size() >= 8) {
            std::memcpy(&w[0], name.data(), 8);
            std::memcpy(&w[1], name.data() + name.size() - 8, 8);
        } else if (name.size() >= 4) {
            std::uint32_t first = 0, last = 0;
            std::memcpy(&first, name.data(), 4);
            std::memcpy(&last, name.data() + name.size() - 4, 4);
            w = {first, last};
        } else {
            for (std::size_t i = 0; i < name.size(); ++i)
                w[0] |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
        }
        return w;
    }
    static std::size_t hash(std::size_t size, const Words& w)
    {
        const std::uint64_t h = (w[0] * 0x9E3779B97F4A7C15u) ^ (w[1] * 0xC2B2AE3D27D4EB4Fu) ^ size;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    void place(std::size_t i)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hash(entries_[i].size, entries_[i].words) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
    void rehash(std::size_t size)
    {
        slots_.assign(size, 0u);
        for (std::size_t i = 0; i < entries_.size(); ++i) place(i);
    }
    struct Entry {
        std::size_t size;
        Words words;
        std::size_t value;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // entry number + 1, or 0
};

constexpr std::size_t longestName()
{
    std::size_t longest = 0;
    for (const std::string_view name : boxNames) longest = std::max(longest, name.size());
    for (const auto& button : SheetLayout<Form2Box>::buttons) longest = std::max(longest, button.name.size());
    for (const auto& button : SheetLayout<Form5Box>::buttons) longest = std::max(longest, button.name.size());
    for (const RequestKey& key : requestKeys) longest = std::max(longest, key.name.size());
    return longest;
}
static_assert(longestName() <= 16, "every box, button and key name fits a NameTable");

// The answer writes box names as they stand: none needs an escape.
constexpr bool plainBoxNames()
{
    for (const std::string_view name : boxNames) {
        for (const char c : name) {
            if (c == '"' || c == '\\' || (c >= 0 && c < 0x20)) return false;
        }
    }
    return true;
}
static_assert(plainBoxNames());

const NameTable& boxNameTable()
{
    static const NameTable table = [] {
        NameTable t;
        for (std::size_t i = 0; i < boxNames.size(); ++i) t.add(boxNames[i], i);
        return t;
    }();
    return table;
}

std::optional<std::size_t> boxNameIndex(std::string_view name)
{
    const std::size_t found = boxNameTable().find(name);
    if (found == NameTable::none) return std::nullopt;
    return found;
}

// The sheet a request is answered on: text boxes as a freshly opened sheet has them, used again
// line after line (the same as a new BoxModel each time, without making and freeing its texts).
template <class Box>
class Sheet final : public TextBoxes<Box> {
public:
    Sheet() { reset(); }
    // Back to the designed texts; only the boxes typed or written since the last reset differ.
    void reset()
    {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if ((changed_ >> i & 1u) == 0) continue;
            const std::string_view designed = SheetLayout<Box>::boxes[i].designedText;
            if (texts_[i].capacity() > 4096) std::string().swap(texts_[i]);
            texts_[i].assign(designed.data(), designed.size());
        }
        changed_ = 0;
    }
    std::string text(Box box) const override { return texts_[index(box)]; }
    void setText(Box box, std::string text) override
    {
        texts_[index(box)] = std::move(text);
        changed_ |= std::uint64_t{1} << index(box);
    }
    // Types `text` into `box`; `text` is left with the box's former text.
    void type(Box box, std::string& text)
    {
        texts_[index(box)].swap(text);
        changed_ |= std::uint64_t{1} << index(box);
    }
    const std::string& held(Box box) const { return texts_[index(box)]; }

private:
    static_assert(boxesOf<Box> <= 64, "a bit per box tells which boxes to reset");
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<std::string, boxesOf<Box>> texts_;
    std::uint64_t changed_ = ~std::uint64_t{0};
};

// A click is kept as one byte: its button's place on Form2 in the low four bits and on Form5 in
// the high four, 0xF where that sheet has no such button. With places up to 0xD on both sheets no
// click is 0xEE.
constexpr std::uint8_t noButton = 0xF;
constexpr std::uint8_t notAString = 0xEE;
static_assert(SheetLayout<Form2Box>::buttons.size() <= 0xE && SheetLayout<Form5Box>::buttons.size() <= 0xE);

template <class Box>
std::uint8_t buttonIndex(std::string_view name)
{
    const auto& buttons = SheetLayout<Box>::buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].name == name) return static_cast<std::uint8_t>(i);
    }
    return noButton;
}

// The byte of a click named `name`.
std::uint8_t clickCode(std::string_view name)
{
    static const NameTable table = [] {
        NameTable t;
        for (const auto& button : SheetLayout<Form2Box>::buttons) {
            t.add(button.name, std::size_t{buttonIndex<Form2Box>(button.name)} |
                                   std::size_t{buttonIndex<Form5Box>(button.name)} << 4);
        }
        for (const auto& button : SheetLayout<Form5Box>::buttons) {
            if (buttonIndex<Form2Box>(button.name) == noButton)
                t.add(button.name, std::size_t{noButton} | std::size_t{buttonIndex<Form5Box>(button.name)} << 4);
        }
        return t;
    }();
    const std::size_t found = table.find(name);
    return found == NameTable::none ? std::uint8_t{noButton | noButton << 4} : static_cast<std::uint8_t>(found);
}

std::optional<Key> requestKey(std::string_view name)
{
    static const NameTable table = [] {
        NameTable t;
        for (const RequestKey& key : requestKeys) t.add(key.name, static_cast<std::size_t>(key.key));
        return t;
    }();
    const std::size_t found = table.find(name);
    if (found == NameTable::none) return std::nullopt;
    return static_cast<Key>(found);
}

constexpr std::size_t typedKeyCount = 5;
constexpr std::size_t typedIndex(Key key)
{
    return static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::TipDiameter);
}
constexpr bool typedKey(Key key) { return key >= Key::TipDiameter && key <= Key::FormDiameter; }
static_assert(typedIndex(Key::FormDiameter) + 1 == typedKeyCount && requestKeys.size() == 3 + typedKeyCount + 2);

// ---------------------------------------------------------------------------------------------
// The keys of the objects that are open, to find one an object carries twice. Known keys are
// found with bits; this holds the others, which only a refused line has, so that the refusal
// names the same key as ever. The keys form a stack: an object's keys are the last ones when it
// closes, so closing it pops them.

class OpenKeys {
public:
    void clear()
    {
        if (entries_.empty() && frames_.empty()) return;
        entries_.clear();
        frames_.clear();
        arena_.clear();
        std::fill(slots_.begin(), slots_.end(), 0u);
        if (slots_.size() > 4096) {
            std::vector<std::uint32_t>().swap(slots_);
            std::vector<Entry>().swap(entries_);
            std::string().swap(arena_);
        }
    }
    void open() { frames_.push_back(entries_.size()); }
    void close()
    {
        const std::size_t start = frames_.back();
        frames_.pop_back();
        if (entries_.size() == start) return;
        const std::size_t arenaEnd = entries_[start].offset;
        const std::size_t mask = slots_.size() - 1;
        while (entries_.size() > start) {  // the last one in first out: nothing probed past it
            const Entry& last = entries_.back();
            std::size_t slot = hash(last.level, keyOf(last)) & mask;
            while (slots_[slot] != entries_.size()) slot = (slot + 1) & mask;
            slots_[slot] = 0;
            entries_.pop_back();
        }
        arena_.resize(arenaEnd);
    }
    // False when the innermost open object already has `key`.
    bool insert(std::string_view key)
    {
        if ((entries_.size() + 1) * 2 > slots_.size()) grow();
        if (key.size() > UINT32_MAX) throw std::bad_alloc();
        const std::size_t level = frames_.size();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash(level, key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) {
                entries_.push_back(
                    {arena_.size(), static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(level)});
                arena_.append(key);
                slots_[slot] = static_cast<std::uint32_t>(entries_.size());
                return true;
            }
            const Entry& entry = entries_[held - 1];
            if (entry.level == level && keyOf(entry) == key) return false;
        }
    }

private:
    struct Entry {  // 16 bytes: a line of many short keys holds a few times its size
        std::uint64_t offset;
        std::uint32_t length, level;
    };

    static std::size_t hash(std::size_t level, std::string_view key)
    {
        std::uint64_t h = 0xcbf29ce484222325u ^ (level * 0x9E3779B97F4A7C15u);
        for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::string_view keyOf(const Entry& entry) const
    {
        return std::string_view(arena_).substr(entry.offset, entry.length);
    }

    void grow()
    {
        if (entries_.size() >= 0x7FFFFFFFu) throw std::bad_alloc();
        std::vector<std::uint32_t> slots(std::max<std::size_t>(64, slots_.size() * 2), 0u);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t slot = hash(entries_[i].level, keyOf(entries_[i])) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<std::uint32_t>(i + 1);
        }
        slots_.swap(slots);
    }

    std::vector<std::size_t> frames_;  // where each open object's entries begin
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // entry number + 1, or 0
    std::string arena_;
};

// ---------------------------------------------------------------------------------------------
// One request, read in one pass (SAX events: from the tool's own scan where the line is plain, else
// from the JSON library): what each key holds, and what the rules need to decide which refusal, if
// any, a line gets. No tree is built. The rules are
// applied once the whole line is read, so that a line's refusal is the same whatever the order of
// its keys: first a malformed line or a key given twice (found while reading), then the request
// keys, the sheet, the boxes in the order of their names, the clicks in their order, the typed
// texts.

enum class Kind : std::uint8_t { Absent, String, Object, Array, Other };

class Request {
public:
    // Reads `line`; false with `refusal` set when the line is not well formed JSON or carries a
    // key twice.
    bool read(std::string_view line);

    // The first rule the request breaks, or nothing; `form2` tells the sheet.
    std::optional<std::string> broken(bool& form2) const;

    // The sheet, fresh, with the request's box texts typed in (they move to the sheet).
    template <class Box>
    Sheet<Box>& typedSheet()
    {
        Sheet<Box>& sheet = std::get<Sheet<Box>>(sheets_);
        sheet.reset();
        for (std::size_t i = 0; i < boxNames.size(); ++i) {
            if ((boxSeen_ >> i & 1u) == 0) continue;
            sheet.type(static_cast<Box>(boxPlaces<Box>[i]), boxTexts_[i]);
        }
        return sheet;
    }

    // The clicks, one byte each; after the runs, each byte says whether that click's run ended
    // with the error box.
    std::vector<std::uint8_t>& clicks() { return clicks_; }

    checks::TypedInputs typed() const { return {typed_[0], typed_[1], typed_[2], typed_[3], typed_[4]}; }

    const std::string& refusal() const { return refusal_; }

    // Whether the line carries the key at all (the accuracy keys are read apart, batch_accuracy.h).
    bool has(Key key) const { return kinds_[static_cast<std::size_t>(key)] != Kind::Absent; }

    // Where a pair line's answer is written, its room kept from one line to the next.
    PairLine& pair() { return pair_; }

    // A very long line leaves large buffers behind; they go with it.
    void release()
    {
        if (clicks_.capacity() > (1u << 20)) std::vector<std::uint8_t>().swap(clicks_);
        for (std::string& text : boxTexts_) {
            if (text.capacity() > 4096) std::string().swap(text);
        }
        openKeys_.clear();
    }

    // --- the reader's events
    bool null() { return value(Kind::Other, nullptr); }
    bool boolean(bool) { return value(Kind::Other, nullptr); }
    bool number_integer(json::number_integer_t) { return value(Kind::Other, nullptr); }
    bool number_unsigned(json::number_unsigned_t) { return value(Kind::Other, nullptr); }
    bool number_float(json::number_float_t, const json::string_t&) { return value(Kind::Other, nullptr); }
    bool string(std::string_view text) { return value(Kind::String, &text); }
    bool binary(json::binary_t&) { return value(Kind::Other, nullptr); }
    bool start_object(std::size_t)
    {
        value(Kind::Object, nullptr);
        ++depth_;
        if (++objects_ > maxObjectDepth) {
            refusal_ = "objects nested more than " + std::to_string(maxObjectDepth) + " deep";
            return false;
        }
        openKeys_.open();
        return true;
    }
    bool end_object()
    {
        --objects_;
        openKeys_.close();
        leave();
        return true;
    }
    bool start_array(std::size_t)
    {
        value(Kind::Array, nullptr);
        ++depth_;
        return true;
    }
    bool end_array()
    {
        leave();
        return true;
    }
    bool key(std::string_view name);
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error);

private:
    void reset()
    {
        depth_ = objects_ = 0;
        top_ = Kind::Absent;
        inBoxes_ = inClicks_ = false;
        topKeysSeen_ = 0;
        boxSeen_ = boxNotString_ = 0;
        unknownKey_.reset();
        unknownBox_.reset();
        unknownButton_.reset();
        std::fill(kinds_.begin(), kinds_.end(), Kind::Absent);
        sheet_.clear();
        for (auto& text : typed_) text.clear();
        clicks_.clear();
        refusal_.clear();
        openKeys_.clear();
    }

    void leave()
    {
        --depth_;
        if (depth_ == 1) inBoxes_ = inClicks_ = false;
    }

    bool value(Kind kind, const std::string_view* text);

    std::string_view line_;    // for the excerpt of a refusal
    std::size_t depth_ = 0;    // objects and arrays open
    std::size_t objects_ = 0;  // objects open
    Kind top_ = Kind::Absent;
    std::optional<Key> currentKey_;                 // of the request, while its value is read
    std::optional<std::size_t> currentBox_;         // of "boxes", while its text is read
    bool inBoxes_ = false, inClicks_ = false;       // directly inside the "boxes" object, "clicks" array
    std::uint32_t topKeysSeen_ = 0;                 // a bit per request key
    std::uint64_t boxSeen_ = 0, boxNotString_ = 0;  // a bit per box name
    std::optional<std::string> unknownKey_, unknownBox_, unknownButton_;  // the least key, box; the first button
    std::array<Kind, requestKeys.size()> kinds_{};
    std::string sheet_;
    std::array<std::string, boxNames.size()> boxTexts_;  // valid where boxSeen_ has the bit
    std::array<std::string, typedKeyCount> typed_;
    std::vector<std::uint8_t> clicks_;
    std::string refusal_;
    std::tuple<Sheet<Form2Box>, Sheet<Form5Box>> sheets_;
    OpenKeys openKeys_;
    PairLine pair_;
};

bool Request::key(std::string_view name)
{
    if (depth_ == 1 && top_ == Kind::Object) {
        currentKey_ = requestKey(name);
        if (currentKey_) {
            const std::uint32_t bit = 1u << static_cast<unsigned>(*currentKey_);
            if (topKeysSeen_ & bit) {
                refusal_ = "the key " + nameInQuotes(name) + " appears twice";
                return false;
            }
            topKeysSeen_ |= bit;
            return true;
        }
        if (!unknownKey_ || name < *unknownKey_) unknownKey_ = name;
    } else if (depth_ == 2 && inBoxes_) {
        currentBox_ = boxNameIndex(name);
        if (currentBox_) {
            const std::uint64_t bit = std::uint64_t{1} << *currentBox_;
            if (boxSeen_ & bit) {
                refusal_ = "the key " + nameInQuotes(name) + " appears twice";
                return false;
            }
            boxSeen_ |= bit;
            return true;
        }
        if (!unknownBox_ || name < *unknownBox_) unknownBox_ = name;
    }
    if (!openKeys_.insert(name)) {
        refusal_ = "the key " + nameInQuotes(name) + " appears twice";
        return false;
    }
    return true;
}

bool Request::value(Kind kind, const std::string_view* text)
{
    if (depth_ == 0) {
        top_ = kind;
    } else if (depth_ == 1 && top_ == Kind::Object) {
        if (!currentKey_) return true;
        const Key key = *currentKey_;
        kinds_[static_cast<std::size_t>(key)] = kind;
        if (key == Key::Sheet && text) {
            sheet_ = *text;
        } else if (key == Key::Boxes) {
            inBoxes_ = kind == Kind::Object;
        } else if (key == Key::Clicks) {
            inClicks_ = kind == Kind::Array;
        } else if (typedKey(key) && text) {
            typed_[typedIndex(key)] = *text;
        }
    } else if (depth_ == 2 && inBoxes_) {
        if (!currentBox_) return true;
        if (text) {
            boxTexts_[*currentBox_] = *text;
        } else {
            boxNotString_ |= std::uint64_t{1} << *currentBox_;
        }
    } else if (depth_ == 2 && inClicks_) {
        if (!text) {
            clicks_.push_back(notAString);
            return true;
        }
        const std::uint8_t code = clickCode(*text);
        if (code == (noButton | noButton << 4) && !unknownButton_) unknownButton_ = *text;
        clicks_.push_back(code);
    }
    return true;
}

template <class Exception>
bool Request::parse_error(std::size_t, const std::string&, const Exception& error)
{
    if constexpr (std::is_same_v<Exception, json::out_of_range>) {
        refusal_ = "a number beyond the range of a double";
    } else if constexpr (std::is_same_v<Exception, json::parse_error>) {
        const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
        const std::size_t from = at > 20 ? at - 20 : 0;
        refusal_ = "not valid JSON at byte " + std::to_string(error.byte) + ": " + parseReason(error.what()) +
                   ", near '" + excerpt(line_.substr(std::min(from, line_.size())), 40) + "'";
    } else {
        refusal_ = "not valid JSON: " + parseReason(error.what());
    }
    return false;
}

bool Request::read(std::string_view line)
{
    reset();
    line_ = line;
    switch (scanPlainJson(line, *this)) {
    case PlainScan::Read:
        return refusal_.empty();
    case PlainScan::Stopped:
        return false;
    case PlainScan::NotPlain:
        break;
    }
    reset();
    return json::sax_parse(line.data(), line.data() + line.size(), this) && refusal_.empty();
}

template <class Box>
std::optional<std::string> clickRule(const std::vector<std::uint8_t>& clicks, const std::string* unknown)
{
    constexpr bool form2 = std::is_same_v<Box, Form2Box>;
    const std::string sheet(SheetLayout<Box>::sheetName);
    for (const std::uint8_t click : clicks) {
        if (click == notAString) return "a click is not a button name";
        const unsigned here = form2 ? click & 0xFu : click >> 4;
        const unsigned there = form2 ? click >> 4 : click & 0xFu;
        if (here != noButton && clickable(SheetLayout<Box>::buttons[here].kind)) continue;
        std::string_view name;
        if (here != noButton) {
            name = SheetLayout<Box>::buttons[here].name;
        } else if (there != noButton) {
            name = form2 ? SheetLayout<Form5Box>::buttons[there].name : SheetLayout<Form2Box>::buttons[there].name;
        } else {
            name = *unknown;  // the first button of neither sheet is the first such click
        }
        return "unknown button " + nameInQuotes(name) + " on " + sheet;
    }
    return std::nullopt;
}

std::optional<std::string> Request::broken(bool& form2) const
{
    if (top_ != Kind::Object) return "the line is not a JSON object";
    if (unknownKey_) {
        std::string keys;
        for (const RequestKey& allowed : requestKeys)
            keys += (keys.empty() ? "\"" : ", \"") + std::string(allowed.name) + '"';
        return "unknown key " + nameInQuotes(*unknownKey_) + " (a request has " + keys + ")";
    }
    const auto kind = [&](Key key) { return kinds_[static_cast<std::size_t>(key)]; };
    if (kind(Key::Sheet) == Kind::Absent) return "no \"sheet\"";
    if (kind(Key::Sheet) != Kind::String) return "\"sheet\" is not a string";
    form2 = sheet_ == SheetLayout<Form2Box>::sheetName;
    if (!form2 && sheet_ != SheetLayout<Form5Box>::sheetName)
        return "unknown sheet " + nameInQuotes(sheet_) + " (Form2 or Form5)";
    const std::string sheet(form2 ? SheetLayout<Form2Box>::sheetName : SheetLayout<Form5Box>::sheetName);

    if (kind(Key::Boxes) != Kind::Absent && kind(Key::Boxes) != Kind::Object) return "\"boxes\" is not an object";
    // The box whose name comes first: a name the sheet does not have, or a text that is not a string.
    std::optional<std::string_view> first = unknownBox_;
    bool firstUnknown = true;
    for (std::size_t i = 0; i < boxNames.size(); ++i) {
        if ((boxSeen_ >> i & 1u) == 0) continue;
        const bool unknown = (form2 ? boxPlaces<Form2Box>[i] : boxPlaces<Form5Box>[i]) < 0;
        if (!unknown && (boxNotString_ >> i & 1u) == 0) continue;
        if (!first || boxNames[i] < *first) {
            first = boxNames[i];
            firstUnknown = unknown;
        }
    }
    if (first) {
        if (firstUnknown) return "unknown box " + nameInQuotes(*first) + " on " + sheet;
        return "the text of box " + nameInQuotes(*first) + " is not a string";
    }

    if (kind(Key::Clicks) != Kind::Absent && kind(Key::Clicks) != Kind::Array) return "\"clicks\" is not an array";
    const std::string* unknown = unknownButton_ ? &*unknownButton_ : nullptr;
    if (auto clicks = form2 ? clickRule<Form2Box>(clicks_, unknown) : clickRule<Form5Box>(clicks_, unknown))
        return clicks;

    for (const RequestKey& key : requestKeys) {
        if (!typedKey(key.key)) continue;
        if (kind(key.key) != Kind::Absent && kind(key.key) != Kind::String)
            return "\"" + std::string(key.name) + "\" is not a string";
    }
    return std::nullopt;
}

// One field of "checks": a number, a verdict or a flag.
class ChecksObject {
public:
    explicit ChecksObject(Output& out) : out_(out) { out_.put('{'); }
    ~ChecksObject() { out_.put('}'); }
    ChecksObject(const ChecksObject&) = delete;
    ChecksObject& operator=(const ChecksObject&) = delete;

    void number(std::string_view name, const checks::Length& value, std::string_view /*meaning*/)
    {
        key(name);
        if (!value || !std::isfinite(*value)) {
            out_.put("null");
            return;
        }
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *value).ptr;  // shortest exact
        out_.put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
    void verdict(std::string_view name, checks::Verdict verdict, std::string_view /*meaning*/)
    {
        key(name);
        plainString(checks::verdictName(verdict));
    }
    void flag(std::string_view name, bool value, std::string_view /*meaning*/)
    {
        key(name);
        out_.put(value ? "true" : "false");
    }

private:
    // Field and verdict names are lower-case words with underscores: nothing in them to escape.
    void plainString(std::string_view text)
    {
        out_.put('"');
        out_.put(text);
        out_.put('"');
    }
    void key(std::string_view name)
    {
        if (!first_) out_.put(',');
        first_ = false;
        plainString(name);
        out_.put(':');
    }
    Output& out_;
    bool first_ = true;
};

auto checksOf(const Sheet<Form2Box>& boxes, checks::TypedInputs typed, checks::MeasuredBoxes measured)
{
    return checks::externalChecks(boxes, typed, measured);
}
auto checksOf(const Sheet<Form5Box>& boxes, checks::TypedInputs typed, checks::MeasuredBoxes measured)
{
    return checks::internalChecks(boxes, typed, measured);
}

// Runs the clicks and writes the answer. Everything that needs memory is done before the first
// byte is written.
template <class Box>
void answerSheet(Request& request, bool withChecks, const AccuracyRequest& accuracy, Output& out)
{
    Sheet<Box>& boxes = request.typedSheet<Box>();
    std::vector<std::uint8_t>& clicks = request.clicks();
    constexpr bool form2 = std::is_same_v<Box, Form2Box>;
    // The checks judge the pin and span of the measurement the clicks leave the sheet with.
    checks::MeasuredBoxes measured;
    for (std::uint8_t& click : clicks) {
        const std::size_t index = form2 ? click & 0xFu : click >> 4;
        const auto& button = SheetLayout<Box>::buttons[index];
        measured = checks::afterClick(measured, static_cast<typename SheetLayout<Box>::Button>(index));
        click = button.kind == ButtonKind::Run && button.run(boxes) ? 1 : 0;
    }
    std::optional<decltype(checksOf(boxes, {}, {}))> checks;
    if (withChecks) checks = checksOf(boxes, request.typed(), measured);
    const std::string accuracyText = sheetAccuracy(accuracy, boxes);
    // Each box's name as the answer writes it before its text: {"boxes":{"齿数": and ,"模数": ...
    static const auto heads = [] {
        std::array<std::string, boxesOf<Box>> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = (i == 0 ? R"({"boxes":{")" : R"(,")") + std::string(SheetLayout<Box>::boxes[i].name) + R"(":)";
        }
        return all;
    }();
    for (std::size_t i = 0; i < boxesOf<Box>; ++i) {
        out.put(heads[i]);
        out.putString(boxes.held(static_cast<Box>(i)));
    }
    out.put(R"(},"errors":[)");
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        if (i > 0) out.put(',');
        out.put(clicks[i] ? "true" : "false");
    }
    out.put(']');
    if (checks) {
        out.put(R"(,"checks":)");
        ChecksObject o(out);
        checks::forEachField(*checks, o);
    }
    out.put(accuracyText);
    out.put("}\n");
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Answers one line; false when it is refused.
bool answer(Request& request, std::string_view line, long long lineNumber, bool withChecks, Output& out)
{
    std::string refusal;
    const Output::Mark held = out.held();
    try {
        if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
            refusal = "a NUL byte at byte " + std::to_string(nul + 1);
        } else if (lineNumber > 1 && line.starts_with(byteOrderMark)) {
            refusal = "a byte-order mark, which only the start of the input may carry";
        } else if (PairLine& pair = request.pair(); pairLine(line, pair)) {
            if (pair.ok) {
                out.put(pair.text);
                out.put('\n');
                return true;
            }
            refusal = pair.text;
        } else if (!request.read(line)) {
            refusal = request.refusal();
        } else {
            bool form2 = false;
            AccuracyRequest accuracy;
            if (auto broken = request.broken(form2)) {
                refusal = std::move(*broken);
            } else if (auto wrong = (request.has(Key::Accuracy) || request.has(Key::DrawingTable))
                                        ? readAccuracy(line, accuracy)
                                        : std::nullopt) {
                refusal = std::move(*wrong);
            } else {
                if (form2) {
                    answerSheet<Form2Box>(request, withChecks, accuracy, out);
                } else {
                    answerSheet<Form5Box>(request, withChecks, accuracy, out);
                }
                request.release();
                return true;
            }
        }
    } catch (const std::bad_alloc&) {
        refusal.clear();
    } catch (const IoFailed&) {
        throw;
    } catch (const std::exception& error) {
        try {
            refusal = "cannot be taken: " + excerpt(error.what(), 120);
        } catch (const std::bad_alloc&) {
            refusal.clear();  // the message of no memory, which needs none
        }
    }
    request.release();
    out.takeBack(held);
    out.putRefusal(lineNumber, refusal.empty() ? std::string_view("not enough memory to take it") : refusal);
    return false;
}

}  // namespace

Answer answerLine(std::string_view line, long long lineNumber, bool withChecks)
{
    Output out(-1);
    const auto request = std::make_unique<Request>();
    const bool ok = answer(*request, line, lineNumber, withChecks, out);
    std::string json = out.take();
    json.pop_back();  // the line feed
    return {std::move(json), ok};
}

int run(int inFd, int outFd, std::ostream& errors, const Options& given)
{
    int status = exitOk;
    std::unique_ptr<Output> output;
    try {
        output = std::make_unique<Output>(outFd);
        const auto input = std::make_unique<Input>(inFd, given.maxLineBytes);
        const auto request = std::make_unique<Request>();
        std::string line;
        std::string_view view;
        std::size_t length = 0;
        for (long long lineNumber = 1;; ++lineNumber) {
            const Input::Got got = input->next(view, line, length, *output, lineNumber);
            if (got == Input::Got::End) break;
            if (got == Input::Got::Line) {
                if (!answer(*request, view, lineNumber, given.checks, *output)) status = exitRefused;
                if (line.capacity() > (1u << 20)) std::string().swap(line);
                continue;
            }
            status = exitRefused;
            std::array<char, 24> digits{};
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                           got == Input::Got::TooLong ? given.maxLineBytes : length)
                                 .ptr;
            const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
            // Built without the heap, which may have just run out.
            std::array<char, 128> what{};
            std::size_t n = 0;
            for (const std::string_view part :
                 got == Input::Got::TooLong
                     ? std::array<std::string_view, 3>{"longer than the limit of ", number,
                                                       " bytes (--max-line-bytes); not read"}
                     : std::array<std::string_view, 3>{"not enough memory to read its ", number, " bytes"}) {
                n += part.copy(what.data() + n, what.size() - n);
            }
            output->putRefusal(lineNumber, std::string_view(what.data(), n));
        }
        output->flush();
    } catch (const IoFailed& failure) {
        try {
            if (output) output->flush();
        } catch (const IoFailed&) {
            // the first failure is the one to report
        }
        errors << "gearcalc-batch: " << failure.what << '\n';
        return exitIoError;
    } catch (const std::bad_alloc&) {
        // Not even the tool's own buffers could be had: keep what was answered.
        try {
            if (output) output->flush();
        } catch (const IoFailed&) {
        }
        errors << "gearcalc-batch: not enough memory to go on\n";
        return exitIoError;
    }
    return status;
}

}  // namespace gear::batch
