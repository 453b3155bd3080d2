#include "tools/batch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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
#include "external/form2_sheet.h"
#include "internal/form5_sheet.h"
#include "kernel/run.h"

namespace gear::batch {
namespace {

using nlohmann::json;

// The buttons a request may click: the runs, and the option buttons, which change no box text.
// The help and 校核 buttons only show windows.
constexpr bool clickable(ButtonKind kind) { return kind == ButtonKind::Run || kind == ButtonKind::Option; }

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0: overlong forms,
// surrogates, code points past U+10FFFF and cut sequences are not well formed.
std::size_t wellFormedLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // below: overlong
        if (lead == 0xED) high = 0x9F;  // above: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // below: overlong
        if (lead == 0xF4) high = 0x8F;  // above: past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(k) >> 6) != 0x2) return 0;
    }
    return length;
}

// At most `limit` bytes of `text` for a message, as valid UTF-8: a byte that does not begin a
// well-formed sequence and a control character are shown as \xHH, and a cut text ends in "...".
std::string excerpt(std::string_view text, std::size_t limit = excerptBytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = wellFormedLength(text.substr(i));
        if (length > 0 && lead >= 0x20 && lead != 0x7F) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[lead >> 4];
            out += hex[lead & 0xF];
            ++i;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string nameInQuotes(std::string_view name) { return "\"" + excerpt(name) + "\""; }

// What nlohmann::json says is wrong, without its own prefix and without the token it last read,
// which may be the whole line.
std::string parseReason(std::string what)
{
    if (const auto bracket = what.find("] "); bracket != std::string::npos) what.erase(0, bracket + 2);
    if (const auto column = what.find("column "); column != std::string::npos) {
        if (const auto colon = what.find(": ", column); colon != std::string::npos) what.erase(0, colon + 2);
    }
    if (const auto lastRead = what.find("; last read"); lastRead != std::string::npos) what.erase(lastRead);
    return excerpt(what, 120);
}

// ---------------------------------------------------------------------------------------------
// The answers, appended to one buffer. Written to a file descriptor in large blocks, or kept for
// answerLine. Once an answer is being written nothing is allocated any more: a long text goes out
// in pieces.

struct IoFailed {
    std::string what;
};

// Waits until `fd` is ready for `events`; a descriptor set non-blocking by whoever opened the
// pipe says EAGAIN instead of waiting.
void waitFor(int fd, short events)
{
    pollfd wanted{fd, events, 0};
    while (::poll(&wanted, 1, -1) < 0 && errno == EINTR) {
    }
}

class Output {
public:
    static constexpr std::size_t flushSize = 64 * 1024;

    explicit Output(int fd) : fd_(fd), buffer_(flushSize * 2) {}

    void put(char c)
    {
        if (size_ == buffer_.size()) grow(1);
        buffer_[size_++] = c;
        if (size_ >= flushSize) spill();
    }
    void put(std::string_view text)
    {
        if (size_ + text.size() < flushSize) {  // most pieces: one copy
            std::memcpy(buffer_.data() + size_, text.data(), text.size());
            size_ += text.size();
            return;
        }
        while (!text.empty()) {
            if (fd_ < 0) grow(text.size());
            const std::size_t take = std::min(buffer_.size() - size_, text.size());
            std::memcpy(buffer_.data() + size_, text.data(), take);
            size_ += take;
            text.remove_prefix(take);
            if (size_ >= flushSize) spill();
        }
    }

    // A JSON string of a box text or a name, escaped as the answers have always escaped them.
    void putString(std::string_view text)
    {
        if (text.size() < 64 && size_ + text.size() + 2 < flushSize && plain(text)) {
            char* to = buffer_.data() + size_;
            to[0] = '"';
            std::memcpy(to + 1, text.data(), text.size());
            to[text.size() + 1] = '"';
            size_ += text.size() + 2;
            return;
        }
        put('"');
        std::size_t plain = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && c != '"' && c != '\\') continue;
            put(text.substr(plain, i - plain));
            plain = i + 1;
            switch (c) {
            case '"':
                put("\\\"");
                break;
            case '\\':
                put("\\\\");
                break;
            case '\n':
                put("\\n");
                break;
            case '\r':
                put("\\r");
                break;
            case '\t':
                put("\\t");
                break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                put(std::string_view(escape, sizeof escape));
            }
            }
        }
        put(text.substr(plain));
        put('"');
    }

    // {"error": "line N: what"}, escaped as a JSON library writes a message.
    void putRefusal(long long lineNumber, std::string_view what)
    {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), lineNumber).ptr;
        put(R"({"error":"line )");
        put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
        put(": ");
        for (const char c : what) {
            const auto byte = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                put("\\\"");
                break;
            case '\\':
                put("\\\\");
                break;
            case '\b':
                put("\\b");
                break;
            case '\f':
                put("\\f");
                break;
            case '\n':
                put("\\n");
                break;
            case '\r':
                put("\\r");
                break;
            case '\t':
                put("\\t");
                break;
            default:
                if (byte < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                    put(std::string_view(escape, sizeof escape));
                } else {
                    put(c);
                }
            }
        }
        put("\"}\n");
    }

    // Writes out everything held.
    void flush()
    {
        if (fd_ < 0) return;
        std::size_t done = 0;
        while (done < size_) {
            const ssize_t written = ::write(fd_, buffer_.data() + done, size_ - done);
            if (written < 0) {
                const int error = errno;
                if (error == EINTR) continue;
                if (error == EAGAIN || error == EWOULDBLOCK) {
                    waitFor(fd_, POLLOUT);
                    continue;
                }
                std::memmove(buffer_.data(), buffer_.data() + done, size_ - done);
                size_ -= done;
                throw IoFailed{std::string("cannot write the answers: ") + std::strerror(error)};
            }
            done += static_cast<std::size_t>(written);
        }
        size_ = 0;
        ++flushes_;
    }

    std::string take() { return std::string(buffer_.data(), size_); }

    // What is held; an answer that fails half-written is taken back (only a buffer that is never
    // written out grows while an answer is written).
    struct Mark {
        std::size_t size, flushes;
    };
    Mark held() const { return {size_, flushes_}; }
    void takeBack(Mark mark)
    {
        if (mark.flushes == flushes_ && mark.size <= size_) size_ = mark.size;
    }

private:
    // Whether no byte of `text` needs an escape.
    static bool plain(std::string_view text)
    {
        bool plain = true;
        for (const char c : text) plain &= !escapedBytes[static_cast<unsigned char>(c)];
        return plain;
    }
    static constexpr auto escapedBytes = [] {
        std::array<bool, 256> escaped{};
        for (std::size_t byte = 0; byte < 0x20; ++byte) escaped[byte] = true;
        escaped['"'] = escaped['\\'] = true;
        return escaped;
    }();
    void spill()
    {
        if (fd_ >= 0) flush();
    }
    // Only a buffer kept for answerLine grows.
    void grow(std::size_t more)
    {
        if (fd_ >= 0 || size_ + more <= buffer_.size()) return;
        buffer_.resize(std::max(buffer_.size() * 2, size_ + more));
    }

    int fd_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
    std::size_t flushes_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The boxes a request may name, of both sheets at once: the sheet may come after the boxes.

template <class Box>
constexpr std::size_t boxesOf = SheetLayout<Box>::boxes.size();

constexpr std::size_t boxNameCount()
{
    std::size_t count = boxesOf<Form2Box>;
    for (const BoxSpec& box : SheetLayout<Form5Box>::boxes) count += boxNamed<Form2Box>(box.name) ? 0u : 1u;
    return count;
}

constexpr auto boxNames = [] {
    std::array<std::string_view, boxNameCount()> names{};
    std::size_t n = 0;
    for (const BoxSpec& box : SheetLayout<Form2Box>::boxes) names[n++] = box.name;
    for (const BoxSpec& box : SheetLayout<Form5Box>::boxes) {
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

// Names of at most 16 bytes, found by comparing two words each instead of calling memcmp: the
// reader looks up every key and click of every line.
class NameTable {
public:
    static constexpr std::size_t none = SIZE_MAX;

    void add(std::string_view name, std::size_t value) { entries_.push_back({name.size(), words(name), value}); }
    std::size_t find(std::string_view name) const
    {
        if (name.size() > 16) return none;
        const auto key = words(name);
        for (const Entry& entry : entries_) {
            if (entry.size == name.size() && entry.words[0] == key[0] && entry.words[1] == key[1]) return entry.value;
        }
        return none;
    }

private:
    using Words = std::array<std::uint64_t, 2>;
    static Words words(std::string_view name)
    {
        std::array<char, 16> bytes{};
        std::memcpy(bytes.data(), name.data(), std::min<std::size_t>(name.size(), 16));
        Words w{};
        std::memcpy(w.data(), bytes.data(), 16);
        return w;
    }
    struct Entry {
        std::size_t size;
        Words words;
        std::size_t value;
    };
    std::vector<Entry> entries_;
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
    void reset()
    {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const std::string_view designed = SheetLayout<Box>::boxes[i].designedText;
            if (texts_[i].capacity() > 4096) std::string().swap(texts_[i]);
            texts_[i].assign(designed.data(), designed.size());
        }
    }
    std::string text(Box box) const override { return texts_[index(box)]; }
    void setText(Box box, std::string text) override { texts_[index(box)] = std::move(text); }
    void type(Box box, std::string_view text) { texts_[index(box)].assign(text.data(), text.size()); }
    const std::string& held(Box box) const { return texts_[index(box)]; }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    std::array<std::string, boxesOf<Box>> texts_;
};

// A click is kept as one byte: its button's place on Form2 in the low four bits and on Form5 in
// the high four, 0xF where that sheet has no such button.
constexpr std::uint8_t noButton = 0xF;
constexpr std::uint8_t notAString = 0xEE;
static_assert(SheetLayout<Form2Box>::buttons.size() < 0xE && SheetLayout<Form5Box>::buttons.size() < 0xE);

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
static_assert(typedIndex(Key::FormDiameter) + 1 == typedKeyCount && requestKeys.size() == 3 + typedKeyCount);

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
        arena_.resize(entries_[start].offset);
        while (entries_.size() > start) {  // the last one in first out: nothing probed past it
            slots_[entries_.back().slot] = 0;
            entries_.pop_back();
        }
    }
    // False when the innermost open object already has `key`.
    bool insert(std::string_view key)
    {
        if ((entries_.size() + 1) * 2 > slots_.size()) grow();
        const std::size_t level = frames_.size();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash(level, key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) {
                entries_.push_back({arena_.size(), key.size(), level, slot});
                arena_.append(key);
                slots_[slot] = static_cast<std::uint32_t>(entries_.size());
                return true;
            }
            const Entry& entry = entries_[held - 1];
            if (entry.level == level && keyOf(entry) == key) return false;
        }
    }

private:
    struct Entry {
        std::size_t offset, length, level, slot;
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
            entries_[i].slot = slot;
        }
        slots_.swap(slots);
    }

    std::vector<std::size_t> frames_;  // where each open object's entries begin
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // entry number + 1, or 0
    std::string arena_;
};

// ---------------------------------------------------------------------------------------------
// One request, read in one pass (SAX events from the JSON reader): what each key holds, and what
// the rules need to decide which refusal, if any, a line gets. No tree is built. The rules are
// applied once the whole line is read, so that a line's refusal is the same whatever the order of
// its keys: first a malformed line or a key given twice (found while reading), then the request
// keys, the sheet, the boxes in the order of their names, the clicks in their order, the typed
// texts.

enum class Kind : std::uint8_t { Absent, String, Object, Array, Other };

class Request {
public:
    // Reads `line`; false with `refusal` set when the line is not well formed JSON or carries a
    // key twice. Without `shapeFirst` the JSON library reads every line.
    bool read(std::string_view line, bool shapeFirst = true);

    // The first rule the request breaks, or nothing; `form2` tells the sheet.
    std::optional<std::string> broken(bool& form2) const;

    // The sheet, fresh, with the request's box texts typed in.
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

    // A very long line leaves large buffers behind; they go with it.
    void release()
    {
        if (clicks_.capacity() > (1u << 20)) std::vector<std::uint8_t>().swap(clicks_);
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
        openKeys_.open();
        return true;
    }
    bool end_object()
    {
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
        depth_ = 0;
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

    std::string_view line_;
    std::size_t depth_ = 0;  // objects and arrays open
    Kind top_ = Kind::Absent;
    std::optional<Key> currentKey_;                 // of the request, while its value is read
    std::optional<std::size_t> currentBox_;         // of "boxes", while its text is read
    bool inBoxes_ = false, inClicks_ = false;       // directly inside the "boxes" object, "clicks" array
    std::uint32_t topKeysSeen_ = 0;                 // a bit per request key
    std::uint64_t boxSeen_ = 0, boxNotString_ = 0;  // a bit per box name
    std::optional<std::string> unknownKey_, unknownBox_, unknownButton_;  // the least key, box; the first button
    std::array<Kind, requestKeys.size()> kinds_{};
    std::string sheet_;
    // The box texts: in the line itself where it holds them unescaped, else in `ownTexts_`.
    std::array<std::string_view, boxNames.size()> boxTexts_{};
    std::array<std::string, boxNames.size()> ownTexts_;
    std::array<std::string, typedKeyCount> typed_;
    std::vector<std::uint8_t> clicks_;
    std::string refusal_;
    std::string scratch_;  // an escaped text, decoded
    std::tuple<Sheet<Form2Box>, Sheet<Form5Box>> sheets_;
    OpenKeys openKeys_;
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
        } else if (key != Key::Sheet && text) {
            typed_[typedIndex(key)] = *text;
        }
    } else if (depth_ == 2 && inBoxes_) {
        if (!currentBox_) return true;
        if (text) {
            const std::less<const char*> before;
            if (!before(text->data(), line_.data()) &&
                !before(line_.data() + line_.size(), text->data() + text->size())) {
                boxTexts_[*currentBox_] = *text;
            } else {
                ownTexts_[*currentBox_] = *text;
                boxTexts_[*currentBox_] = ownTexts_[*currentBox_];
            }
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

// ---------------------------------------------------------------------------------------------
// The reader of the shape every answerable request has: one object whose values are strings, or
// objects and arrays of strings. It gives the same events as the JSON library's reader, with the
// same texts, and gives up on anything else (a number, a literal, deeper nesting, a malformed line)
// so that the library reads that line again and words its refusal.

enum class Read { Done, Stopped, GaveUp };

class ShapeReader {
public:
    explicit ShapeReader(std::string_view line, std::string& scratch) : line_(line), scratch_(scratch) {}

    template <class Handler>
    Read read(Handler& handler)
    {
        space();
        if (!at('{')) return Read::GaveUp;
        handler.start_object(std::size_t(-1));
        ++p_;
        space();
        if (at('}')) {
            ++p_;
        } else {
            for (;;) {
                std::string_view name;
                if (!string(name)) return Read::GaveUp;
                if (!handler.key(name)) return Read::Stopped;
                space();
                if (!at(':')) return Read::GaveUp;
                ++p_;
                space();
                if (at('{') || at('[')) {
                    const Read inner = container(handler);
                    if (inner != Read::Done) return inner;
                } else {
                    std::string_view text;
                    if (!string(text)) return Read::GaveUp;
                    if (!handler.string(text)) return Read::Stopped;
                }
                space();
                if (at(',')) {
                    ++p_;
                    space();
                    continue;
                }
                if (!at('}')) return Read::GaveUp;
                ++p_;
                break;
            }
        }
        handler.end_object();
        space();
        return p_ == line_.size() ? Read::Done : Read::GaveUp;
    }

private:
    // An object or an array of strings.
    template <class Handler>
    Read container(Handler& handler)
    {
        const bool object = at('{');
        const char close = object ? '}' : ']';
        if (object) {
            handler.start_object(std::size_t(-1));
        } else {
            handler.start_array(std::size_t(-1));
        }
        ++p_;
        space();
        if (at(close)) {
            ++p_;
        } else {
            for (;;) {
                std::string_view text;
                if (object) {
                    if (!string(text)) return Read::GaveUp;
                    if (!handler.key(text)) return Read::Stopped;
                    space();
                    if (!at(':')) return Read::GaveUp;
                    ++p_;
                    space();
                }
                if (!string(text)) return Read::GaveUp;
                if (!handler.string(text)) return Read::Stopped;
                space();
                if (at(',')) {
                    ++p_;
                    space();
                    continue;
                }
                if (!at(close)) return Read::GaveUp;
                ++p_;
                break;
            }
        }
        if (object) {
            handler.end_object();
        } else {
            handler.end_array();
        }
        return Read::Done;
    }

    // A byte that stands for itself in a string: printable ASCII other than the quote and the
    // backslash.
    static bool plainByte(char c) { return plainBytes[static_cast<unsigned char>(c)]; }
    static constexpr auto plainBytes = [] {
        std::array<bool, 256> plain{};
        for (int byte = 0x20; byte < 0x80; ++byte) plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
        return plain;
    }();

    bool at(char c) const { return p_ < line_.size() && line_[p_] == c; }
    void space()
    {
        while (p_ < line_.size() && (line_[p_] == ' ' || line_[p_] == '\t' || line_[p_] == '\n' || line_[p_] == '\r'))
            ++p_;
    }

    // A string at p_, its text in `text` (in the line itself when it has no escapes).
    bool string(std::string_view& text)
    {
        if (!at('"')) return false;
        const std::size_t begin = ++p_;
        bool escaped = false;
        for (;;) {
            const char* data = line_.data();
            std::size_t p = p_;
            while (p < line_.size() && plainByte(data[p])) ++p;
            if (escaped) scratch_.append(data + p_, p - p_);
            p_ = p;
            if (p_ >= line_.size()) return false;
            const auto byte = static_cast<unsigned char>(line_[p_]);
            if (byte == '"') break;
            if (byte < 0x20) return false;
            if (byte == '\\') {
                if (!escaped) scratch_.assign(line_.substr(begin, p_ - begin));
                escaped = true;
                if (!escape()) return false;
                continue;
            }
            std::size_t length = 1;
            if (byte >= 0x80 && (length = wellFormedLength(line_.substr(p_))) == 0) return false;
            if (escaped) scratch_.append(line_.substr(p_, length));
            p_ += length;
        }
        text = escaped ? std::string_view(scratch_) : line_.substr(begin, p_ - begin);
        ++p_;
        return true;
    }

    // An escape at p_, decoded onto scratch_.
    bool escape()
    {
        if (p_ + 1 >= line_.size()) return false;
        const char c = line_[p_ + 1];
        p_ += 2;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            scratch_ += c;
            return true;
        case 'b':
            scratch_ += '\b';
            return true;
        case 'f':
            scratch_ += '\f';
            return true;
        case 'n':
            scratch_ += '\n';
            return true;
        case 'r':
            scratch_ += '\r';
            return true;
        case 't':
            scratch_ += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        std::uint32_t code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (p_ + 1 >= line_.size() || line_[p_] != '\\' || line_[p_ + 1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto put = [&](std::uint32_t bits) { scratch_ += static_cast<char>(static_cast<unsigned char>(bits)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | code >> 18);
            put(0x80 | (code >> 12 & 0x3F));
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool hex4(std::uint32_t& code)
    {
        if (p_ + 4 > line_.size()) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = line_[p_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    std::string_view line_;
    std::string& scratch_;
    std::size_t p_ = 0;
};

bool Request::read(std::string_view line, bool shapeFirst)
{
    reset();
    line_ = line;
    ShapeReader reader(line, scratch_);
    switch (shapeFirst ? reader.read(*this) : Read::GaveUp) {
    case Read::Done:
        return true;
    case Read::Stopped:
        return false;
    case Read::GaveUp:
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
        if (key.key < Key::TipDiameter) continue;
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

    void number(std::string_view name, const checks::Value& value, std::string_view /*meaning*/)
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
        out_.putString(checks::verdictName(verdict));
    }
    void flag(std::string_view name, bool value, std::string_view /*meaning*/)
    {
        key(name);
        out_.put(value ? "true" : "false");
    }

private:
    void key(std::string_view name)
    {
        if (!first_) out_.put(',');
        first_ = false;
        out_.putString(name);
        out_.put(':');
    }
    Output& out_;
    bool first_ = true;
};

auto checksOf(const Sheet<Form2Box>& boxes, checks::TypedInputs typed) { return checks::externalChecks(boxes, typed); }
auto checksOf(const Sheet<Form5Box>& boxes, checks::TypedInputs typed) { return checks::internalChecks(boxes, typed); }

// Runs the clicks and writes the answer. Everything that needs memory is done before the first
// byte is written.
template <class Box>
void answerSheet(Request& request, bool withChecks, Output& out)
{
    Sheet<Box>& boxes = request.typedSheet<Box>();
    std::vector<std::uint8_t>& clicks = request.clicks();
    constexpr bool form2 = std::is_same_v<Box, Form2Box>;
    for (std::uint8_t& click : clicks) {
        const auto& button = SheetLayout<Box>::buttons[form2 ? click & 0xFu : click >> 4];
        click = button.kind == ButtonKind::Run && button.run(boxes) ? 1 : 0;
    }
    std::optional<decltype(checksOf(boxes, {}))> checks;
    if (withChecks) checks = checksOf(boxes, request.typed());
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
    out.put("}\n");
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Answers one line; false when it is refused.
bool answer(Request& request, std::string_view line, long long lineNumber, bool withChecks, Output& out,
            bool shapeFirst = true)
{
    std::string refusal;
    const Output::Mark held = out.held();
    try {
        if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
            refusal = "a NUL byte at byte " + std::to_string(nul + 1);
        } else if (lineNumber > 1 && line.starts_with(byteOrderMark)) {
            refusal = "a byte-order mark, which only the start of the input may carry";
        } else if (!request.read(line, shapeFirst)) {
            refusal = request.refusal();
        } else {
            bool form2 = false;
            if (auto broken = request.broken(form2)) {
                refusal = std::move(*broken);
            } else {
                if (form2) {
                    answerSheet<Form2Box>(request, withChecks, out);
                } else {
                    answerSheet<Form5Box>(request, withChecks, out);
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
        refusal = "cannot be taken: " + excerpt(error.what(), 120);
    }
    request.release();
    out.takeBack(held);
    out.putRefusal(lineNumber, refusal.empty() ? std::string_view("not enough memory to take it") : refusal);
    return false;
}

}  // namespace

Answer answerLine(std::string_view line, long long lineNumber, bool withChecks, bool shapeFirst)
{
    Output out(-1);
    const auto request = std::make_unique<Request>();
    const bool ok = answer(*request, line, lineNumber, withChecks, out, shapeFirst);
    std::string json = out.take();
    json.pop_back();  // the line feed
    return {std::move(json), ok};
}

namespace {

// Standard input, line by line, in blocks; a line longer than the limit is skipped, not kept.
class Input {
public:
    Input(int fd, std::size_t maxLineBytes) : fd_(fd), maxLineBytes_(maxLineBytes) {}

    enum class Got { Line, TooLong, NoMemory, End };

    // The next line, without its line feed or a carriage return before it, in `view`: in the block
    // read when it is whole there, else gathered in `line`. Its length in `length`, the carriage
    // return not counted.
    Got next(std::string_view& view, std::string& line, std::size_t& length, Output& output, long long lineNumber)
    {
        if (begin_ < end_) {
            const char* from = block_.data() + begin_;
            if (const void* feed = std::memchr(from, '\n', end_ - begin_)) {
                length = static_cast<std::size_t>(static_cast<const char*>(feed) - from);
                begin_ += length + 1;
                if (length > 0 && from[length - 1] == '\r') --length;
                if (length > maxLineBytes_) return Got::TooLong;
                view = std::string_view(from, length);
                return Got::Line;
            }
        }
        const Got got = gather(line, length, output, lineNumber);
        view = line;
        return got;
    }

private:
    Got gather(std::string& line, std::size_t& length, Output& output, long long lineNumber)
    {
        line.clear();
        length = 0;
        bool keeping = true, noMemory = false, any = false, lastCr = false;
        // One byte past the limit may be held: a carriage return before the line feed does not count.
        const std::size_t hold = maxLineBytes_ == SIZE_MAX ? SIZE_MAX : maxLineBytes_ + 1;
        for (;;) {
            if (begin_ == end_ && !fill(output, lineNumber)) break;
            any = true;
            const char* from = block_.data() + begin_;
            const void* feed = std::memchr(from, '\n', end_ - begin_);
            const std::size_t take =
                feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - from) : end_ - begin_;
            length += take;
            if (take > 0) lastCr = from[take - 1] == '\r';
            if (keeping && length > hold) {
                keeping = false;
                std::string().swap(line);
            }
            if (keeping) {
                try {
                    line.append(from, take);
                } catch (const std::bad_alloc&) {
                    keeping = false;
                    noMemory = true;
                    std::string().swap(line);
                }
            }
            begin_ += take;
            if (feed) {
                ++begin_;
                break;
            }
        }
        if (!any) return Got::End;
        if (lastCr) --length;
        if (noMemory) return Got::NoMemory;
        if (!keeping || length > maxLineBytes_) {
            std::string().swap(line);
            return Got::TooLong;
        }
        if (lastCr) line.pop_back();
        return Got::Line;
    }

    bool ready() const
    {
        pollfd wanted{fd_, POLLIN, 0};
        return ::poll(&wanted, 1, 0) > 0;
    }

    // Reads the next block; false at the end of the input. Flushes the answers first when nothing
    // is ready, so that a script waiting for an answer gets it.
    bool fill(Output& output, long long lineNumber)
    {
        if (!ready()) output.flush();
        for (;;) {
            const ssize_t got = ::read(fd_, block_.data(), block_.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                output.flush();
                waitFor(fd_, POLLIN);
                continue;
            }
            if (got < 0) {
                throw IoFailed{"cannot read line " + std::to_string(lineNumber) + ": " + std::strerror(errno)};
            }
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return got > 0;
        }
    }

    int fd_;
    std::size_t maxLineBytes_;
    std::array<char, 64 * 1024> block_{};
    std::size_t begin_ = 0, end_ = 0;
};

}  // namespace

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
