#include "tools/batch.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "checks/check_fields.h"
#include "external/form2_sheet.h"
#include "internal/form5_sheet.h"
#include "kernel/run.h"

namespace gear::batch {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

struct Refusal {
    std::string what;
};

// The buttons a request may click: the runs, and the option buttons, which change no box text.
// The help and 校核 buttons only show windows.
constexpr bool clickable(ButtonKind kind) { return kind == ButtonKind::Run || kind == ButtonKind::Option; }

// At most `limit` bytes of `text` for a message, as valid UTF-8: a byte that does not begin a whole
// UTF-8 sequence is shown as \xHH, and a cut text ends in "...".
std::string excerpt(std::string_view text, std::size_t limit = 40)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        bool whole = length > 0 && i + length <= text.size() && lead != 0xC0 && lead != 0xC1 && lead < 0xF5;
        for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        if (whole && lead >= 0x20 && lead != 0x7F) {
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

// A JSON string; the texts are valid UTF-8, since they come from parsed JSON or from the runs.
void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A request's typed tip and root diameters, texts read by the text-to-number rule.
struct TypedTexts {
    std::string tip, root;
};

TypedTexts typedDiameters(const json& line)
{
    TypedTexts typed;
    for (auto [key, text] : {std::pair{"tip_diameter", &typed.tip}, std::pair{"root_diameter", &typed.root}}) {
        const auto given = line.find(key);
        if (given == line.end()) continue;
        if (!given->is_string()) throw Refusal{std::string("\"") + key + "\" is not a string"};
        *text = given->get<std::string>();
    }
    return typed;
}

void appendNumber(std::string& out, const checks::Value& value)
{
    if (!value || !std::isfinite(*value)) {
        out += "null";
        return;
    }
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *value).ptr;  // shortest exact
    out.append(digits.data(), end);
}

// One field of "checks": a number, a verdict or a flag.
class ChecksObject {
public:
    explicit ChecksObject(std::string& out) : out_(out) { out_ += '{'; }
    ~ChecksObject() { out_ += '}'; }
    ChecksObject(const ChecksObject&) = delete;
    ChecksObject& operator=(const ChecksObject&) = delete;

    void number(std::string_view name, const checks::Value& value, std::string_view /*meaning*/)
    {
        key(name);
        appendNumber(out_, value);
    }
    void verdict(std::string_view name, checks::Verdict verdict, std::string_view /*meaning*/)
    {
        key(name);
        appendJsonString(out_, checks::verdictName(verdict));
    }
    void flag(std::string_view name, bool value, std::string_view /*meaning*/)
    {
        key(name);
        out_ += value ? "true" : "false";
    }

private:
    void key(std::string_view name)
    {
        if (!first_) out_ += ',';
        first_ = false;
        appendJsonString(out_, name);
        out_ += ':';
    }
    std::string& out_;
    bool first_ = true;
};

void appendChecks(std::string& out, const BoxModel<Form2Box>& boxes, const TypedTexts& typed)
{
    ChecksObject o(out);
    checks::forEachField(checks::externalChecks(boxes, {typed.tip, typed.root}), o);
}

void appendChecks(std::string& out, const BoxModel<Form5Box>& boxes, const TypedTexts& typed)
{
    ChecksObject o(out);
    checks::forEachField(checks::internalChecks(boxes, {typed.tip, typed.root}), o);
}

template <class Box>
std::string answerSheet(const json& line, bool withChecks)
{
    const std::string_view sheet = SheetLayout<Box>::sheetName;
    BoxModel<Box> boxes;
    if (auto given = line.find("boxes"); given != line.end()) {
        if (!given->is_object()) throw Refusal{"\"boxes\" is not an object"};
        for (const auto& [name, text] : given->items()) {
            const auto box = boxNamed<Box>(name);
            if (!box) throw Refusal{"unknown box " + nameInQuotes(name) + " on " + std::string(sheet)};
            if (!text.is_string()) throw Refusal{"the text of box " + nameInQuotes(name) + " is not a string"};
            boxes.setText(*box, text.template get<std::string>());
        }
    }
    std::vector<const ButtonSpec<Box>*> clicks;
    if (auto given = line.find("clicks"); given != line.end()) {
        if (!given->is_array()) throw Refusal{"\"clicks\" is not an array"};
        for (const auto& click : *given) {
            if (!click.is_string()) throw Refusal{"a click is not a button name"};
            const auto& name = click.template get_ref<const std::string&>();
            const ButtonSpec<Box>* found = buttonNamed<Box>(name);
            if (!found || !clickable(found->kind))
                throw Refusal{"unknown button " + nameInQuotes(name) + " on " + std::string(sheet)};
            clicks.push_back(found);
        }
    }

    std::vector<bool> errors;
    errors.reserve(clicks.size());
    for (const ButtonSpec<Box>* button : clicks)
        errors.push_back(button->kind == ButtonKind::Run && button->run(boxes));

    std::string answer = "{\"boxes\":{";
    const auto& specs = SheetLayout<Box>::boxes;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (i > 0) answer += ',';
        appendJsonString(answer, specs[i].name);
        answer += ':';
        appendJsonString(answer, boxes.text(static_cast<Box>(i)));
    }
    answer += "},\"errors\":[";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (i > 0) answer += ',';
        answer += errors[i] ? "true" : "false";
    }
    answer += ']';
    if (withChecks) {
        answer += ",\"checks\":";
        appendChecks(answer, boxes, typedDiameters(line));
    }
    answer += '}';
    return answer;
}

// The keys a request may carry.
constexpr std::array<std::string_view, 5> requestKeys{"sheet", "boxes", "clicks", "tip_diameter", "root_diameter"};

std::string answerParsed(const json& line, bool withChecks)
{
    if (!line.is_object()) throw Refusal{"the line is not a JSON object"};
    for (const auto& [key, value] : line.items()) {
        bool known = false;
        for (std::string_view allowed : requestKeys) known = known || key == allowed;
        if (!known) {
            std::string keys;
            for (std::string_view allowed : requestKeys)
                keys += (keys.empty() ? "\"" : ", \"") + std::string(allowed) + '"';
            throw Refusal{"unknown key " + nameInQuotes(key) + " (a request has " + keys + ")"};
        }
    }
    const auto sheet = line.find("sheet");
    if (sheet == line.end()) throw Refusal{"no \"sheet\""};
    if (!sheet->is_string()) throw Refusal{"\"sheet\" is not a string"};
    const auto& name = sheet->get_ref<const std::string&>();
    if (name == SheetLayout<Form2Box>::sheetName) return answerSheet<Form2Box>(line, withChecks);
    if (name == SheetLayout<Form5Box>::sheetName) return answerSheet<Form5Box>(line, withChecks);
    throw Refusal{"unknown sheet " + nameInQuotes(name) + " (Form2 or Form5)"};
}

std::string refusalLine(long long lineNumber, const std::string& what)
{
    ordered_json refusal = ordered_json::object();
    refusal["error"] = "line " + std::to_string(lineNumber) + ": " + what;
    return refusal.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// What nlohmann::json says is wrong, without its own prefix and without the token it last read,
// which may be the whole line.
std::string parseReason(const json::exception& error)
{
    std::string what = error.what();
    if (const auto bracket = what.find("] "); bracket != std::string::npos) what.erase(0, bracket + 2);
    if (const auto column = what.find("column "); column != std::string::npos) {
        if (const auto colon = what.find(": ", column); colon != std::string::npos) what.erase(0, colon + 2);
    }
    if (const auto lastRead = what.find("; last read"); lastRead != std::string::npos) what.erase(lastRead);
    return excerpt(what, 120);
}

// Refuses a key that an object of the line carries twice, at any depth.
class DuplicateKeys {
public:
    bool operator()(int depth, json::parse_event_t event, const json& parsed)
    {
        const auto level = static_cast<std::size_t>(depth);
        if (event == json::parse_event_t::object_start) {
            if (keys_.size() <= level) keys_.resize(level + 1);
            keys_[level].clear();
        } else if (event == json::parse_event_t::key) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (level == 0 || !keys_[level - 1].insert(key).second)
                throw Refusal{"the key " + nameInQuotes(key) + " appears twice"};
        }
        return true;
    }

private:
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

Answer answerLine(std::string_view line, long long lineNumber, bool withChecks)
{
    try {
        if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
            return {refusalLine(lineNumber, "a NUL byte at byte " + std::to_string(nul + 1)), false};
        }
        json parsed;
        try {
            DuplicateKeys duplicates;
            parsed = json::parse(line.begin(), line.end(), std::ref(duplicates));
        } catch (const json::parse_error& error) {
            const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
            const std::size_t from = at > 20 ? at - 20 : 0;
            return {refusalLine(lineNumber, "not valid JSON at byte " + std::to_string(error.byte) + ": " +
                                                parseReason(error) + ", near '" +
                                                excerpt(line.substr(std::min(from, line.size())), 40) + "'"),
                    false};
        } catch (const json::out_of_range&) {
            return {refusalLine(lineNumber, "a number beyond the range of a double"), false};
        } catch (const json::exception& error) {
            return {refusalLine(lineNumber, "not valid JSON: " + parseReason(error)), false};
        }
        return {answerParsed(parsed, withChecks), true};
    } catch (const Refusal& refusal) {
        return {refusalLine(lineNumber, refusal.what), false};
    } catch (const json::exception& error) {
        return {refusalLine(lineNumber, "cannot be taken: " + parseReason(error)), false};
    } catch (const std::bad_alloc&) {
        return {refusalLine(lineNumber, "not enough memory to take it"), false};
    }
}

namespace {

struct IoFailed {
    std::string what;
};

// Standard output, written in large blocks; flushed whenever the input has nothing ready, so that
// an answer comes out as soon as its line is in when a script waits for it.
class Output {
public:
    explicit Output(int fd) : fd_(fd) { buffer_.reserve(flushSize * 2); }

    void add(const std::string& answer)
    {
        buffer_ += answer;
        buffer_ += '\n';
        if (buffer_.size() >= flushSize) flush();
    }

    void flush()
    {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (written < 0) {
                if (errno == EINTR) continue;
                throw IoFailed{std::string("cannot write the answers: ") + std::strerror(errno)};
            }
            done += static_cast<std::size_t>(written);
        }
        buffer_.clear();
    }

private:
    static constexpr std::size_t flushSize = 64 * 1024;
    int fd_;
    std::string buffer_;
};

// Standard input, line by line, in blocks; a line longer than the limit is skipped, not kept.
class Input {
public:
    Input(int fd, std::size_t maxLineBytes) : fd_(fd), maxLineBytes_(maxLineBytes) {}

    enum class Got { Line, TooLong, NoMemory, End };

    // The next line (without its line feed or a carriage return before it) into `line`.
    Got next(std::string& line, std::size_t& length, Output& output, long long lineNumber)
    {
        line.clear();
        length = 0;
        bool keeping = true;
        bool noMemory = false;
        bool any = false;
        for (;;) {
            if (begin_ == end_) {
                if (!fill(output, lineNumber)) break;
            }
            any = true;
            const char* from = block_.data() + begin_;
            const void* feed = std::memchr(from, '\n', end_ - begin_);
            const std::size_t take =
                feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - from) : end_ - begin_;
            length += take;
            if (keeping && length > maxLineBytes_) {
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
                return finish(line, keeping, noMemory);
            }
        }
        if (!any) return Got::End;
        return finish(line, keeping, noMemory);
    }

private:
    static Got finish(std::string& line, bool kept, bool noMemory)
    {
        if (noMemory) return Got::NoMemory;
        if (!kept) return Got::TooLong;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return Got::Line;
    }

    bool ready() const
    {
        pollfd wanted{fd_, POLLIN, 0};
        return ::poll(&wanted, 1, 0) > 0;
    }

    // Reads the next block; false at the end of the input.
    bool fill(Output& output, long long lineNumber)
    {
        if (!ready()) output.flush();
        for (;;) {
            const ssize_t got = ::read(fd_, block_.data(), block_.size());
            if (got < 0 && errno == EINTR) continue;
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

int run(int inFd, int outFd, std::ostream& errors, const Options& options)
{
    Output output(outFd);
    int status = exitOk;
    try {
        auto input = std::make_unique<Input>(inFd, options.maxLineBytes);
        std::string line;
        std::size_t length = 0;
        for (long long lineNumber = 1;; ++lineNumber) {
            const Input::Got got = input->next(line, length, output, lineNumber);
            if (got == Input::Got::End) break;
            if (got == Input::Got::Line) {
                const Answer answer = answerLine(line, lineNumber, options.checks);
                if (!answer.ok) status = exitRefused;
                output.add(answer.json);
                continue;
            }
            status = exitRefused;
            output.add(
                refusalLine(lineNumber, got == Input::Got::TooLong
                                            ? "longer than the limit of " + std::to_string(options.maxLineBytes) +
                                                  " bytes (--max-line-bytes); not read"
                                            : "not enough memory to read its " + std::to_string(length) + " bytes"));
        }
        output.flush();
    } catch (const IoFailed& failure) {
        try {
            output.flush();
        } catch (const IoFailed&) {
            // the read error is the one to report
        }
        errors << "gearcalc-batch: " << failure.what << '\n';
        return exitIoError;
    }
    return status;
}

namespace {

// Columns on a terminal: a Chinese character takes two.
std::size_t displayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;
        width += byte >= 0xE0 ? 2 : 1;
    }
    return width;
}

// The boxes and buttons of one sheet for --help, from the sheet's own list.
template <class Box>
std::string sheetHelp(std::string_view what)
{
    using Layout = SheetLayout<Box>;
    std::string out =
        std::string(Layout::sheetName) + ", " + std::string(what) + " (" + std::string(Layout::title) + ")\n";
    out += "  boxes, with the text of a freshly opened sheet where it is not empty:\n   ";
    for (const BoxSpec& box : Layout::boxes) {
        out += ' ';
        out += box.name;
        if (!box.designedText.empty()) out += "=\"" + std::string(box.designedText) + "\"";
    }
    out += "\n  buttons:\n";
    for (const auto& button : Layout::buttons) {
        if (!clickable(button.kind)) continue;
        out += "    ";
        out += button.name;
        const std::size_t width = displayWidth(button.name);
        out += std::string(width < 12 ? 12 - width : 1, ' ');
        out += button.action;
        out += button.kind == ButtonKind::Option ? " (changes no box text)\n" : "\n";
    }
    return out;
}

}  // namespace

std::string helpText()
{
    return R"(Usage: gearcalc-batch < requests.jsonl > answers.jsonl

Drives the gear sheets of gearcalc from scripts. Each line of standard input is one JSON object;
each gets one JSON line on standard output, in the same order.

Request:
  {"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"},
   "clicks": ["变位系数A", "Command1"]}

  sheet   "Form2", the external gear sheet, or "Form5", the internal gear sheet.
  boxes   optional: box texts by control name; a box not named has the text of a freshly
          opened sheet. Every text is a string, used exactly as if typed.
  clicks  optional: buttons clicked one after the other on the same sheet.

)" + sheetHelp<Form2Box>("the external gear sheet, spur or helical") +
           R"(  The module 模数 and the pressure angle 压力角 are the normal-section values; the
  transverse ones follow through the helix angle 螺旋角. For an odd number of teeth the
  dimension over two balls assumes both balls in one transverse plane.

)" + sheetHelp<Form5Box>("the internal spur gear sheet") +
           R"(
Answer:
  {"boxes": {every box of the sheet: its text}, "errors": [one true or false per click]}
  true means that click's calculation ended with the error box.

Refused lines:
  A line that cannot be taken is answered {"error": "line N: what is wrong"} and the next line
  is taken as usual. Refused are: a line that is not one JSON object (a line ends at a line
  feed; a carriage return before it is dropped); invalid UTF-8; a NUL byte anywhere; a number beyond the range
  of a double anywhere in the line; a key other than "sheet", "boxes", "clicks", "tip_diameter" and
  "root_diameter"; a key that
  an object carries twice; an unknown sheet, box or button (the help and 校核 buttons have no
  batch meaning); a box text that is not a string; "boxes" that is not an object or "clicks"
  that is not an array of button names; a line longer than the limit below (refused without
  being read into memory); a line for which there is not enough memory. An error message
  quotes at most a short excerpt of what it names.

Measurement checks (--checks):
  Every answer also carries "checks": whether the measurement can be taken, computed from the
  sheet's boxes as the clicks left them, in full double precision with the true pi. Numbers are
  JSON numbers (shortest exact), null where a box they need is empty or unreadable; verdicts are
  "ok", "tip_side", "root_side", "undercut", "thin", "pointed", "not_beyond_tip" or "unknown".
  A request may carry "tip_diameter" and "root_diameter" (texts, read as typed into a box) to
  replace the standard proportions d + 2m(1 + x) and d - 2m(1.25 - x) (inside: d - 2m(1 - x) and
  d + 2m(1.25 + x)); tip_assumed and root_assumed tell which were used.
  Form2: reference_diameter base_diameter tip_diameter root_diameter tip_assumed root_assumed
         span_contact_diameter span_contact min_face_width pin_centre_diameter
         pin_contact_diameter pin_contact pin_protrusion pin_protrudes ideal_pin_diameter
         undercut_limit_x undercut tip_thickness tip
  Form5: reference_diameter base_diameter tip_diameter root_diameter tip_assumed root_assumed
         pin_centre_diameter pin_contact_diameter pin_contact pin_protrusion pin_protrudes
         ideal_pin_diameter

Options:
  --checks             add the measurement checks to every answer
  --max-line-bytes N   the longest line taken, in bytes (default 67108864, 64 MiB)
  --help, -h           this text

Exit status:
  0  every line was answered with its boxes
  1  some line was refused; every other line was answered
  2  the command line was wrong
  3  standard input could not be read or standard output could not be written: the tool
     stops at once with a message on standard error (a reader that goes away ends it
     quietly through SIGPIPE, as usual, unless SIGPIPE is ignored)

Answers come out in large blocks when the input is a file, and as soon as each line is in
when the input is a pipe or terminal that is waiting.

Input and output are UTF-8.
)";
}

}  // namespace gear::batch
