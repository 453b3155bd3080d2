// Reads a job file in one pass of the JSON library's SAX reader, straight into the job: each value
// is checked against what its place wants as it is read, so that nothing of a wrong shape is kept
// (memory stays a small multiple of the file). What needs the whole request (its sheet may come
// after its boxes) is checked once the request closes. Each value's place in the file is where the
// reader stands when the library hands it over: the iterator the library reads with counts it.
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include <nlohmann/json.hpp>

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "job/job_file.h"

namespace gear::job {
namespace {

using nlohmann::json;

// One row per fault, with the size deduced from the rows. faultText() finds a row by its fault, so
// the order of the rows is free except for the last one: a fault without a row is answered with
// that. A translation may use the arguments in another order, as the Chinese text of UnknownKey
// puts {2} before {1}.
constexpr std::array faultTexts{
    FaultText{Fault::CannotRead, "cannot be read: {1}", QT_TRANSLATE_NOOP("gear::job", "无法读取：{1}")},
    FaultText{Fault::TooLarge, "the file has {1} bytes, more than the {2} a job file may have",
              QT_TRANSLATE_NOOP("gear::job", "文件有 {1} 字节，超过齿轮文件的上限 {2} 字节")},
    FaultText{Fault::CutShort, "the file ends before its JSON document does (cut short)",
              QT_TRANSLATE_NOOP("gear::job", "文件在 JSON 文档结束之前就结束了（文件不完整）")},
    FaultText{Fault::NotUtf8, "not valid UTF-8: {1}", QT_TRANSLATE_NOOP("gear::job", "不是有效的 UTF-8：{1}")},
    FaultText{Fault::NotJson, "not valid JSON: {1}", QT_TRANSLATE_NOOP("gear::job", "不是有效的 JSON：{1}")},
    FaultText{Fault::NumberTooLarge, "a number beyond the range of a double",
              QT_TRANSLATE_NOOP("gear::job", "数值超出双精度数的范围")},
    FaultText{Fault::TooDeep, "objects and arrays nested more than {1} deep",
              QT_TRANSLATE_NOOP("gear::job", "对象和数组嵌套超过 {1} 层")},
    FaultText{Fault::NotAnObject, "not a gearcalc job: the document is not a JSON object",
              QT_TRANSLATE_NOOP("gear::job", "不是齿轮文件：文档不是 JSON 对象")},
    FaultText{Fault::NoFormat, "not a gearcalc job: no \"format\"",
              QT_TRANSLATE_NOOP("gear::job", "不是齿轮文件：没有 \"format\"")},
    FaultText{Fault::NotAJob, "not a gearcalc job: \"format\" is {1}, not \"gearcalc-job\"",
              QT_TRANSLATE_NOOP("gear::job", "不是齿轮文件：\"format\" 是 {1}，不是 \"gearcalc-job\"")},
    FaultText{Fault::NoVersion, "no \"version\"", QT_TRANSLATE_NOOP("gear::job", "没有 \"version\"")},
    FaultText{Fault::BadVersion, "\"version\" is {1}, not a format version from 1",
              QT_TRANSLATE_NOOP("gear::job", "\"version\" 是 {1}，不是从 1 起的格式版本")},
    FaultText{Fault::NewerVersion, "written by a newer gearcalc: format version {1}; this one reads up to {2}",
              QT_TRANSLATE_NOOP("gear::job", "由较新版本的程序写成：格式版本 {1}，本程序只能读到 {2}")},
    FaultText{Fault::UnknownKey, "unknown key {1} in {2}", QT_TRANSLATE_NOOP("gear::job", "{2}中有未知的键 {1}")},
    FaultText{Fault::DuplicateKey, "the key {1} appears twice", QT_TRANSLATE_NOOP("gear::job", "键 {1} 出现了两次")},
    FaultText{Fault::WrongType, "{1} is not {2}", QT_TRANSLATE_NOOP("gear::job", "{1} 不是{2}")},
    FaultText{Fault::NotARequest, "a request with neither \"sheet\" nor \"pair\"",
              QT_TRANSLATE_NOOP("gear::job", "请求中既没有 \"sheet\" 也没有 \"pair\"")},
    FaultText{Fault::SheetAndPair, "a request with the key {1} of a sheet and the key {2} of a pair",
              QT_TRANSLATE_NOOP("gear::job", "同一请求中既有齿轮页的键 {1} 又有齿轮副的键 {2}")},
    FaultText{Fault::UnknownSheet, "unknown sheet {1} (Form2 or Form5)",
              QT_TRANSLATE_NOOP("gear::job", "未知的齿轮页 {1}（应为 Form2 或 Form5）")},
    FaultText{Fault::UnknownBox, "unknown box {1} on {2}", QT_TRANSLATE_NOOP("gear::job", "{2} 上没有文本框 {1}")},
    FaultText{Fault::UnknownButton, "unknown button {1} on {2}",
              QT_TRANSLATE_NOOP("gear::job", "{2} 上没有可点击的按钮 {1}")},
    FaultText{Fault::SecondRequest, "a second request for {1}", QT_TRANSLATE_NOOP("gear::job", "{1} 的请求出现了两次")},
    FaultText{Fault::UnknownPairKind, "\"pair\" is {1}, neither \"external\" nor \"internal\"",
              QT_TRANSLATE_NOOP("gear::job", "\"pair\" 是 {1}，既不是 \"external\" 也不是 \"internal\"")},
    FaultText{Fault::NotSliding, "\"split\" is {1}, not \"sliding\"",
              QT_TRANSLATE_NOOP("gear::job", "\"split\" 是 {1}，不是 \"sliding\"")},
    FaultText{Fault::NoGear, "the pair has no {1}", QT_TRANSLATE_NOOP("gear::job", "齿轮副缺少 {1}")},
    FaultText{Fault::UnknownChoice, "{1} is {2}, not one of {3}",
              QT_TRANSLATE_NOOP("gear::job", "{1} 是 {2}，不是 {3} 之一")},
    FaultText{Fault::WindowWithoutRequest, "the windows name {1}, for which there is no request",
              QT_TRANSLATE_NOOP("gear::job", "\"windows\" 中有 {1}，但没有它的请求")},
    FaultText{Fault::NoMemory, "not enough memory to read it", QT_TRANSLATE_NOOP("gear::job", "内存不足，无法读取")},
};

// The objects of a job, as the unknown-key fault names the one it is in.
using Place = TypeName;
// The places a fault can name share the type TypeName, so that unknownKey() can pass them through
// ReadError::type and message() can pick the language later. They need to stay at namespace scope:
// a ReadError keeps only a pointer to one, and it outlives the reader.
constexpr Place theJob{"the job", QT_TRANSLATE_NOOP("gear::job", "齿轮文件")};
constexpr Place aRequest{"a request", QT_TRANSLATE_NOOP("gear::job", "请求")};
constexpr Place aSheetRequest{"a sheet's request", QT_TRANSLATE_NOOP("gear::job", "齿轮页的请求")};
constexpr Place aPairRequest{"the pair's request", QT_TRANSLATE_NOOP("gear::job", "齿轮副的请求")};
constexpr Place aGear{"a gear of the pair", QT_TRANSLATE_NOOP("gear::job", "齿轮副的齿轮")};
constexpr Place anAccuracy{"\"accuracy\"", QT_TRANSLATE_NOOP("gear::job", "\"accuracy\"")};
constexpr Place theWindows{"\"windows\"", QT_TRANSLATE_NOOP("gear::job", "\"windows\"")};
constexpr Place aSheetWindow{"a sheet's window", QT_TRANSLATE_NOOP("gear::job", "齿轮页窗口")};
constexpr Place aDataTableWindow{"a data table window", QT_TRANSLATE_NOOP("gear::job", "参数表窗口")};
constexpr Place thePairWindow{"the pair's window", QT_TRANSLATE_NOOP("gear::job", "齿轮副窗口")};
constexpr Place theHeldTexts{"the pair window's held texts", QT_TRANSLATE_NOOP("gear::job", "齿轮副窗口的保留文本")};

// A name as a message quotes it: in double quotes, at most 40 bytes of it, cut between characters.
std::string inQuotes(std::string_view name)
{
    // Seventeen characters of three bytes make 51 bytes. The cut starts at 40, inside the
    // character that begins at byte 39, so the loop steps back to 39: 13 whole characters and
    // "..." remain. A name of 40 bytes or fewer is not cut.
    std::size_t end = std::min<std::size_t>(name.size(), 40);
    while (end < name.size() && end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0u) == 0x80u) --end;
    std::string out = "\"" + std::string(name.substr(0, end));
    if (end < name.size()) out += "...";
    return out + "\"";
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Box selects the sheet whose table is asked. While a request's sheet is unknown both tables are
// tried; closeRequest() asks again with the right one.
template <class Box>
bool isBox(std::string_view name)
{
    return boxNamed<Box>(name).has_value();
}
// The buttons a job may click: the runs and the option buttons (help and 校核 only show windows).
template <class Box>
bool isClick(std::string_view name)
{
    // A button that exists but is of another kind is refused like one that does not exist, so both
    // give the UnknownButton fault.
    const auto* button = buttonNamed<Box>(name);
    return button && (button->kind == ButtonKind::Run || button->kind == ButtonKind::Option);
}

// The names as the sheets' own layouts give them. They serve as values of "sheet", as keys of
// "windows" and as choices for "opened_from".
constexpr std::string_view form2 = SheetLayout<Form2Box>::sheetName;
constexpr std::string_view form5 = SheetLayout<Form5Box>::sheetName;

// The reader stands after the byte this points at: the JSON library reads through it.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // `read` points to the reader's own position, shared by all copies. The library copies its
    // iterators freely, so a count kept inside the iterator would be lost to the reader.
    CountingIterator(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    // Reports the new position with each step. Reading a byte through operator* does not move it,
    // so the position is just past the last byte taken.
    CountingIterator& operator++()
    {
        *read_ = ++at_;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    // Compares the places in the text only; the shared pointer plays no part in reaching the end.
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    const char** read_;
};

// A stop of the reading with the fault that made it; thrown out of the SAX handler's callbacks.
struct Stop {
    ReadError error;
};

// Reads one document and is then spent, as read() moves the job out. The library calls the SAX
// events; open() and scalar() pass each value to take(), which judges it by the innermost entry of
// open_ and stores it in job_ or in request_. close() turns a finished request_ into an entry of
// the job, and finish() checks what needs the whole document.
class JobReader {
public:
    // Only a view of the text is kept, so the text has to stay in place until read() returns. The
    // job and the faults own their strings and do not need it afterwards.
    explicit JobReader(std::string_view text) : text_(text), read_(text.data()) {}

    // Returns either a job or a fault, never both and never a job read in part. Faults found by
    // the callbacks arrive here as a Stop thrown through the library, while syntax faults are left
    // in syntax_ by parse_error().
    ReadResult read()
    {
        try {
            const CountingIterator first(text_.data(), &read_), last(text_.data() + text_.size(), &read_);
            json::sax_parse(first, last, this);
            // Has to come before finish(): a document cut short may lack its "version" too, and
            // the syntax fault is the one that explains it.
            if (syntax_) throw Stop{*syntax_};
            finish();
            return {std::move(job_), std::nullopt};
        } catch (const Stop& stop) {
            return {std::nullopt, stop.error};
        } catch (const std::bad_alloc&) {
            return {std::nullopt, ReadError{Fault::NoMemory}};
        }
    }

    // The SAX events.
    bool null() { return scalar(Value{Kind::Null}); }
    // The value travels in `flag`; the text stays empty.
    bool boolean(bool value) { return scalar(Value{Kind::Flag, {}, value}); }
    // Whole numbers are turned back into digits, because the job keeps numbers as text. The kind
    // Whole is what "version" demands.
    bool number_integer(json::number_integer_t value) { return scalar(Value{Kind::Whole, std::to_string(value)}); }
    bool number_unsigned(json::number_unsigned_t value) { return scalar(Value{Kind::Whole, std::to_string(value)}); }
    // The digits are taken as they stand in the file and the converted double is ignored, so 1.50
    // stays "1.50" and does not become "1.5". A whole number too long for 64 bits comes this way
    // as well.
    bool number_float(json::number_float_t, const json::string_t& digits)
    {
        return scalar(Value{Kind::Number, digits});
    }
    bool string(json::string_t& text) { return scalar(Value{Kind::String, std::move(text)}); }
    // JSON text has no binary values, but the SAX interface asks for the event. It is treated like
    // null, which no place in a job accepts.
    bool binary(json::binary_t&) { return scalar(Value{Kind::Null}); }
    // The element count is not used; for JSON text the library does not know it at this point.
    bool start_object(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    bool key(json::string_t& name);
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error);

private:
    enum class Kind { Null, Flag, Whole, Number, String, Object, Array };
    // A value on its way from an event to take(). `text` holds a string's content or a number's
    // digits; for an object or array only the kind is set, since its content follows in later
    // events.
    struct Value {
        Kind kind;
        std::string text{};
        bool flag = false;
    };
    // What an object or array is, by where it stands.
    enum class Frame {
        Document,
        Requests,
        Request,
        Accuracy,
        // The array "typed_before_clicks"; its elements are the objects of the next frame.
        TypedBefore,
        TypedBeforeClick,
        DataTable,
        DataTableTexts,
        DataTableChecked,
        Boxes,
        Clicks,
        Gear,
        Windows,
        SheetWindow,
        PairWindow,
        TypedAfter,
        Held,
        Skipped
    };
    // An entry of the stack of objects and arrays not yet closed. For an array `keys` and `key`
    // stay empty. keyAt is where the current key stands, for faults that blame the name and not
    // its value.
    struct Open {
        Frame frame;
        std::size_t at;                 // where it opened
        std::vector<std::string> keys;  // an object's keys so far
        std::string key;                // the key whose value comes next
        std::size_t keyAt = 0;
    };
    // A request as read, checked when it closes.
    struct PendingRequest {
        // The opening brace, named by faults that concern the request as a whole, such as a
        // missing gear.
        std::size_t at = 0;
        std::optional<std::string> sheet;
        std::size_t sheetAt = 0;
        std::vector<std::pair<std::string, std::size_t>> boxes, clicks;  // with where each stands
        // Runs parallel to `boxes`: the text at index i belongs to the box at index i.
        std::vector<std::string> boxTexts;
        std::optional<std::string> pairKind;
        std::size_t pairAt = 0;
        // The first key that only a sheet or only a pair can have, or empty while there is none.
        // Known keys are never empty, so the empty string can stand for "none".
        std::string firstSheetKey, firstPairKey;
        std::size_t firstSheetKeyAt = 0, firstPairKeyAt = 0;
        Texts values;  // check inputs or pair values, in the file's order
        // This and valueAt run parallel to `values`, so each key added there needs an entry in all
        // three.
        std::vector<bool> valueIsString;
        std::vector<std::size_t> valueAt;
        // Set when the key "gear1" or "gear2" is met, so an empty object counts as present and
        // only an absent key is reported as missing.
        std::array<std::optional<Texts>, 2> gears;
        std::optional<Texts> accuracy;
        std::optional<bool> drawingTable;
    };

    // Where the reader stands: at the value just read (the library has read one byte past a
    // number), at the key just read, at the bracket just read.
    std::size_t here() const { return static_cast<std::size_t>(read_ - text_.data()); }
    // The start of the string that ends just before `end`: its opening quote, which inside a JSON
    // string is always escaped.
    std::size_t stringStart(std::size_t end) const
    {
        // The byte at end - 1 is the closing quote, so the search starts before it. For an empty
        // string it starts on the opening quote itself.
        std::size_t at = end >= 2 ? end - 2 : 0;
        while (at > 0) {
            if (text_[at] == '"') {
                // In "a\"b" the inner quote follows one backslash, an odd number, and is passed
                // over. An even number of backslashes, zero included, means the quote is not
                // escaped and so opens the string.
                std::size_t slashes = 0;
                while (at > slashes && text_[at - 1 - slashes] == '\\') ++slashes;
                if (slashes % 2 == 0) return at;
            }
            --at;
        }
        return 0;
    }
    std::size_t valueStart(const Value& value) const
    {
        const std::size_t end = here();
        if (value.kind == Kind::String) return stringStart(end);
        // A number is handed over once the byte after it is read; a literal where it ends.
        const bool number = value.kind == Kind::Whole || value.kind == Kind::Number;
        // The letters are those of true, false and null, enough to walk back over a literal.
        const char* const part = number ? "0123456789+-.eE" : "truefalsn";
        std::size_t at = end;
        // For 17 followed by a comma the reader stands after the comma: this steps over the comma
        // and the loop then passes 7 and 1. A number that ends the text has no byte after it,
        // hence the test before stepping back.
        if (number && at > 0 && std::strchr(part, text_[at - 1]) == nullptr) --at;
        while (at > 0 && std::strchr(part, text_[at - 1]) != nullptr) --at;
        return at;
    }

    // Does not return: the Stop it throws passes through the library's parser and ends the
    // reading. Callers rely on this and go on as if their check had passed.
    [[noreturn]] void fail(Fault fault, std::size_t at, std::vector<std::string> arguments = {},
                           const TypeName* type = nullptr) const
    {
        ReadError error{fault, 0, 0, std::move(arguments), type};
        place(error, at);
        throw Stop{std::move(error)};
    }
    // Counts lines from the start of the text each time. That happens at most once or twice in a
    // reading, since the first fault ends it, and it spares the iterator the work for each byte.
    void place(ReadError& error, std::size_t at) const
    {
        // A fault at the end of a document cut short may point past the last byte.
        at = std::min(at, text_.size());
        error.line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text_[i] == '\n') {
                ++error.line;
                lineStart = i + 1;
            }
        }
        error.column = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. In a line
        // that starts with "中": 1 the number stands 7 bytes in, 2 of them continuations, so its
        // column is 6.
        for (std::size_t i = lineStart; i < at; ++i) {
            if ((static_cast<unsigned char>(text_[i]) & 0xC0u) != 0x80u) ++error.column;
        }
    }
    [[noreturn]] void wrongType(const std::string& what, const TypeName& wanted, std::size_t at) const
    {
        fail(Fault::WrongType, at, {what}, &wanted);
    }
    [[noreturn]] void unknownKey(const std::string& name, const Place& in, std::size_t at) const
    {
        // The place goes into the slot for a type's name, so that message() adds it as {2} in the
        // reader's language.
        fail(Fault::UnknownKey, at, {inQuotes(name)}, &in);
    }

    bool open(bool object);
    bool close();
    bool scalar(Value value);
    // A value, a scalar or an object or array just opened (its kind then), under the current key.
    void take(Value& value, std::size_t at, Frame& opened);
    void takeRequestValue(Open& request, Value& value, std::size_t at, Frame& opened);
    void closeRequest(std::size_t at);
    void finish();

    std::string_view text_;
    const char* read_;
    // Set by parse_error() and thrown by read() once the library has returned.
    std::optional<ReadError> syntax_;
    std::vector<Open> open_;
    Job job_;
    std::optional<std::string> format_;
    std::optional<long long> version_;
    std::size_t formatAt_ = 0, versionAt_ = 0;
    // One is enough, because requests cannot stand inside one another; take() clears it as each
    // request opens.
    PendingRequest request_;
    int gear_ = 0;                                                   // the gear being read, 0 or 1
    // Includes "pair", with where each key stands. The windows may come before the requests in the
    // file, so finish() compares them at the end.
    std::vector<std::pair<std::string, std::size_t>> windowSheets_;  // the sheets the windows name
};

// Remembers the name until its value arrives and take() reads it. The reader stands just after the
// closing quote here, as stringStart() needs.
bool JobReader::key(json::string_t& name)
{
    Open& object = open_.back();
    const std::size_t at = stringStart(here());
    // The keys are compared within one object only. Other code depends on this check: a sheet's
    // window, a gear or an "accuracy" is created when its key is met and can therefore be created
    // only once.
    if (std::find(object.keys.begin(), object.keys.end(), name) != object.keys.end())
        fail(Fault::DuplicateKey, at, {inQuotes(name)});
    object.keys.push_back(name);
    object.key = std::move(name);
    object.keyAt = at;
    return true;
}

// Asks take() what the new object or array is, judged by its parent, and then puts it on the
// stack. The parent has to be the top entry while take() runs, so the push comes last.
bool JobReader::open(bool object)
{
    // The bracket has just been read and is one byte long.
    const std::size_t at = here() - 1;
    // With maxDepth at 8, eight may be open at once and the ninth is refused, before anything is
    // stored for it.
    if (open_.size() >= maxDepth) fail(Fault::TooDeep, at, {std::to_string(maxDepth)});
    Value value{object ? Kind::Object : Kind::Array};
    Frame frame = Frame::Skipped;
    if (open_.empty()) {
        if (!object) fail(Fault::NotAnObject, at);
        frame = Frame::Document;
    } else {
        take(value, at, frame);
    }
    // take() holds a reference into open_, which this push may invalidate; it has returned by now.
    open_.push_back({frame, at, {}, {}, 0});
    return true;
}

bool JobReader::close()
{
    // Moved out before the pop, because the frame and the position are still needed after the
    // entry is gone.
    const Open closed = std::move(open_.back());
    open_.pop_back();
    // Only a request has checks that wait for its end. The other frames have stored their content
    // value by value.
    if (closed.frame == Frame::Request) closeRequest(closed.at);
    return true;
}

bool JobReader::scalar(Value value)
{
    // A document that is a single value, such as 42, is refused here; open() refuses an array.
    if (open_.empty()) fail(Fault::NotAnObject, valueStart(value));
    // take() needs somewhere to put a frame, but a scalar opens nothing, so this one is dropped.
    Frame none = Frame::Skipped;
    take(value, valueStart(value), none);
    return true;
}

// The frame on top of the stack decides which keys and kinds are allowed. For an object or array,
// `opened` receives the frame that open() pushes; each case either stores the value, sets `opened`
// or fails.
void JobReader::take(Value& value, std::size_t at, Frame& opened)
{
    Open& in = open_.back();
    const std::string& key = in.key;
    const auto want = [&](Kind kind, const TypeName& type, const std::string& what) {
        if (value.kind != kind) wrongType(what, type, at);
    };
    // Moves the text out, so value.text is not to be used after the call.
    const auto text = [&](const std::string& what) {
        if (value.kind != Kind::String) wrongType(what, aString, at);
        return std::move(value.text);
    };
    switch (in.frame) {
    case Frame::Document:
        if (key == "format") {
            format_ = text(inQuotes(key));
            formatAt_ = at;
        } else if (key == "version") {
            // Kind::Number is refused as well, so 1.0 is not a whole number here although it
            // equals 1.
            if (value.kind != Kind::Whole) wrongType(inQuotes(key), aWholeNumber, at);
            versionAt_ = at;
            long long version = 0;
            const char* end = value.text.data() + value.text.size();
            // A number beyond long long leaves `version` at 0, because from_chars does not write
            // it then, and so the test for less than 1 catches it as well as 0 and negative
            // numbers.
            if (std::from_chars(value.text.data(), end, version).ptr != end || version < 1)
                fail(Fault::BadVersion, at, {value.text});
            version_ = version;
            // Fails at once. Where the version stands before the other keys, a file of a later
            // format is reported as newer and not for some key this reader does not know.
            if (version > formatVersion) fail(Fault::NewerVersion, at, {value.text, std::to_string(formatVersion)});
        } else if (key == "requests") {
            want(Kind::Array, anArray, inQuotes(key));
            opened = Frame::Requests;
        } else if (key == "windows") {
            want(Kind::Object, anObject, inQuotes(key));
            opened = Frame::Windows;
        } else {
            unknownKey(key, theJob, in.keyAt);
        }
        // Tested as soon as the format is known and not in finish(). For {"format": "x", "other":
        // 1} the message is that this is no job; the unknown key is never reached.
        if (format_ && *format_ != formatName) fail(Fault::NotAJob, formatAt_, {inQuotes(*format_)});
        return;
    case Frame::Requests:
        if (value.kind != Kind::Object) wrongType("a request", anObject, at);
        // Drops everything the request before it left behind, the first-key marks among them.
        request_ = PendingRequest{};
        request_.at = at;
        opened = Frame::Request;
        return;
    case Frame::Request:
        takeRequestValue(in, value, at, opened);
        return;
    case Frame::Boxes: {
        const std::string what = "the text of box " + inQuotes(key);
        // "boxes" may stand before "sheet", so a name passes if either sheet has it. A box of the
        // wrong sheet is found in closeRequest(), by the position kept with its name.
        if (!isBox<Form2Box>(key) && !isBox<Form5Box>(key))
            fail(Fault::UnknownBox, in.keyAt, {inQuotes(key), request_.sheet ? *request_.sheet : "Form2 or Form5"});
        request_.boxes.emplace_back(key, in.keyAt);
        request_.boxTexts.push_back(text(what));
        return;
    }
    case Frame::Clicks: {
        const std::string name = text("a click");
        // The same two steps as for the boxes: either sheet will do here, and the request's own
        // sheet is asked for when it closes.
        if (!isClick<Form2Box>(name) && !isClick<Form5Box>(name))
            fail(Fault::UnknownButton, at, {inQuotes(name), request_.sheet ? *request_.sheet : "Form2 or Form5"});
        request_.clicks.emplace_back(name, at);
        return;
    }
    case Frame::Gear: {
        const std::string gear = gear_ == 0 ? "\"gear1\"" : "\"gear2\"";
        if (!among(pairGearKeys, key)) unknownKey(key, aGear, in.keyAt);
        if (value.kind != Kind::String && value.kind != Kind::Whole && value.kind != Kind::Number)
            wrongType(inQuotes(key) + " in " + gear, aText, at);
        // The gear's list exists already, because takeRequestValue() creates it when it sets
        // gear_. A number is stored as its digits, a string as its content, and the two are not
        // told apart later.
        request_.gears[static_cast<std::size_t>(gear_)]->emplace_back(key, std::move(value.text));
        return;
    }
    case Frame::Accuracy: {
        // Its values are the batch tool's to judge; the job keeps each as the JSON it is.
        if (!among(accuracyKeys, key)) unknownKey(key, anAccuracy, in.keyAt);
        std::string raw;
        switch (value.kind) {
        case Kind::String:
            // Written as JSON again, quotes and escapes included, so that "left" is kept with its
            // quotes and stays distinct from a number. Characters beyond ASCII are not escaped.
            raw = nlohmann::json(value.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
        case Kind::Whole:
        case Kind::Number:
            raw = value.text;
            break;
        case Kind::Flag:
            // A flag is kept too, although the fault below speaks of a number or a string; null,
            // objects and arrays are refused.
            raw = value.flag ? "true" : "false";
            break;
        default:
            wrongType(inQuotes(key) + " in \"accuracy\"", aText, at);
        }
        request_.accuracy->emplace_back(key, std::move(raw));
        return;
    }
    case Frame::Windows:
        if (key == form2 || key == form5) {
            want(Kind::Object, anObject, inQuotes(key) + " in \"windows\"");
            // The new entry stays the last one until this window's object closes, which is why the
            // frames inside it use back().
            job_.sheetWindows.push_back({key, {}, {}, false, std::nullopt});
            windowSheets_.emplace_back(key, in.keyAt);
            opened = Frame::SheetWindow;
        } else if (key == "pair") {
            want(Kind::Object, anObject, "\"pair\" in \"windows\"");
            job_.pairWindow.emplace();
            windowSheets_.emplace_back(key, in.keyAt);
            opened = Frame::PairWindow;
        } else {
            unknownKey(key, theWindows, in.keyAt);
        }
        return;
    case Frame::SheetWindow:
        if (key == "typed_after_runs") {
            want(Kind::Object, anObject, inQuotes(key));
            opened = Frame::TypedAfter;
        } else if (key == "checks_shown") {
            want(Kind::Flag, aFlag, inQuotes(key));
            job_.sheetWindows.back().checksShown = value.flag;
        } else if (key == "typed_before_clicks") {
            want(Kind::Array, anArray, inQuotes(key));
            opened = Frame::TypedBefore;
        } else if (key == "data_table") {
            want(Kind::Object, anObject, inQuotes(key));
            job_.sheetWindows.back().dataTable.emplace();
            opened = Frame::DataTable;
        } else {
            unknownKey(key, aSheetWindow, in.keyAt);
        }
        return;
    case Frame::TypedBefore:
        if (value.kind != Kind::Object) wrongType("a click's typed boxes", anObject, at);
        // An entry is added for an empty object too. The entries are matched to the clicks by
        // index, so leaving one out would shift the later ones.
        job_.sheetWindows.back().typedBeforeClicks.emplace_back();
        opened = Frame::TypedBeforeClick;
        return;
    case Frame::TypedBeforeClick: {
        const std::string& sheet = job_.sheetWindows.back().sheet;
        // The sheet is known here, being the key under "windows", so one table is enough. It can
        // only be one of two names, and the second branch therefore means Form5.
        if (sheet == form2 ? !isBox<Form2Box>(key) : !isBox<Form5Box>(key))
            fail(Fault::UnknownBox, in.keyAt, {inQuotes(key), sheet});
        job_.sheetWindows.back().typedBeforeClicks.back().emplace_back(key, text("the text of box " + inQuotes(key)));
        return;
    }
    case Frame::DataTable: {
        DataTableWindow& table = *job_.sheetWindows.back().dataTable;
        if (key == "shown") {
            want(Kind::Flag, aFlag, inQuotes(key));
            table.shown = value.flag;
        } else if (key == "texts") {
            want(Kind::Object, anObject, inQuotes(key));
            opened = Frame::DataTableTexts;
        } else if (key == "checked") {
            want(Kind::Object, anObject, inQuotes(key));
            opened = Frame::DataTableChecked;
        } else {
            unknownKey(key, aDataTableWindow, in.keyAt);
        }
        return;
    }
    // The window's own controls, by their names: a name it does not have is left alone.
    case Frame::DataTableTexts:
        job_.sheetWindows.back().dataTable->texts.emplace_back(key, text(inQuotes(key)));
        return;
    case Frame::DataTableChecked:
        want(Kind::Flag, aFlag, inQuotes(key));
        job_.sheetWindows.back().dataTable->checked.emplace_back(key, value.flag);
        return;
    case Frame::TypedAfter: {
        const std::string& sheet = job_.sheetWindows.back().sheet;
        if (sheet == form2 ? !isBox<Form2Box>(key) : !isBox<Form5Box>(key))
            fail(Fault::UnknownBox, in.keyAt, {inQuotes(key), sheet});
        job_.sheetWindows.back().typedAfterRuns.emplace_back(key, text("the text of box " + inQuotes(key)));
        return;
    }
    case Frame::PairWindow: {
        PairWindow& window = *job_.pairWindow;
        // Takes only one of the listed texts, and otherwise lists them all, quoted and separated
        // by commas, in the fault's third argument.
        const auto choice = [&](std::string& into, auto choices) {
            into = text(inQuotes(key));
            if (std::find(choices.begin(), choices.end(), into) != choices.end()) return;
            std::string names;
            for (const std::string_view name : choices) names += (names.empty() ? "" : ", ") + inQuotes(name);
            fail(Fault::UnknownChoice, at, {inQuotes(key), inQuotes(into), names});
        };
        if (key == "known") {
            choice(window.known, pairKnownChoices);
        } else if (key == "opened_from") {
            choice(window.openedFrom, std::array{form2, form5});
        } else if (key == "mate_taken") {
            want(Kind::Flag, aFlag, inQuotes(key));
            window.mateTaken = value.flag;
        } else if (key == "held") {
            want(Kind::Object, anObject, inQuotes(key));
            opened = Frame::Held;
        } else {
            unknownKey(key, thePairWindow, in.keyAt);
        }
        return;
    }
    case Frame::Held:
        if (!among(pairHeldKeys, key)) unknownKey(key, theHeldTexts, in.keyAt);
        // pairWindow was set when the key "pair" was met, so it holds a window whenever this frame
        // is open.
        job_.pairWindow->held.emplace_back(key, text(inQuotes(key)));
        return;
    case Frame::Skipped:
        return;
    }
}

// Sorts each key as a sheet's or a pair's, keeps its value in request_ and leaves the choice
// between the two to closeRequest(), since "sheet" or "pair" may be the last key.
void JobReader::takeRequestValue(Open& in, Value& value, std::size_t at, Frame& opened)
{
    const std::string& key = in.key;
    // A type is recognised by its address: only aText itself lets a number through. The parameter
    // has to stay a reference, as a copy would have another address and numbers would be refused.
    const auto text = [&](const TypeName& type) {
        if (value.kind != Kind::String &&
            !(&type == &aText && (value.kind == Kind::Whole || value.kind == Kind::Number)))
            wrongType(inQuotes(key), type, at);
        return std::move(value.text);
    };
    const bool sheetKey = key == "sheet" || key == "boxes" || key == "clicks" || key == "accuracy" ||
                          key == "drawing_table" || among(checkInputKeys, key);
    const bool pairKey = key == "pair" || key == "gear1" || key == "gear2" || among(pairValueKeys, key);
    // tool_dedendum and tool_tip_radius belong to both: they decide neither.
    const bool shared = sheetKey && pairKey;
    if (!sheetKey && !pairKey) unknownKey(key, aRequest, in.keyAt);
    // The key is noted before its value is looked at, and only the first of each sort, for the
    // message about a request that mixes them.
    if (sheetKey && !shared && request_.firstSheetKey.empty()) {
        request_.firstSheetKey = key;
        request_.firstSheetKeyAt = in.keyAt;
    }
    if (pairKey && !shared && request_.firstPairKey.empty()) {
        request_.firstPairKey = key;
        request_.firstPairKeyAt = in.keyAt;
    }
    if (key == "sheet") {
        request_.sheet = text(aString);
        request_.sheetAt = at;
        if (*request_.sheet != form2 && *request_.sheet != form5)
            fail(Fault::UnknownSheet, at, {inQuotes(*request_.sheet)});
    } else if (key == "boxes") {
        if (value.kind != Kind::Object) wrongType(inQuotes(key), anObject, at);
        opened = Frame::Boxes;
    } else if (key == "clicks") {
        if (value.kind != Kind::Array) wrongType(inQuotes(key), anArray, at);
        opened = Frame::Clicks;
    } else if (key == "accuracy") {
        if (value.kind != Kind::Object) wrongType(inQuotes(key), anObject, at);
        // Present from here on, even if the object turns out to be empty, so "accuracy": {} stays
        // different from no "accuracy".
        request_.accuracy.emplace();
        opened = Frame::Accuracy;
    } else if (key == "drawing_table") {
        if (value.kind != Kind::Flag) wrongType(inQuotes(key), aFlag, at);
        request_.drawingTable = value.flag;
    } else if (key == "pair") {
        request_.pairKind = text(aString);
        request_.pairAt = at;
        if (*request_.pairKind != "external" && *request_.pairKind != "internal")
            fail(Fault::UnknownPairKind, at, {inQuotes(*request_.pairKind)});
    } else if (key == "gear1" || key == "gear2") {
        if (value.kind != Kind::Object) wrongType(inQuotes(key), anObject, at);
        // The gear's object is read before any other key of the request, so gear_ holds until it
        // closes.
        gear_ = key == "gear1" ? 0 : 1;
        request_.gears[static_cast<std::size_t>(gear_)].emplace();
        opened = Frame::Gear;
    } else if (key == "split") {
        // Only a string will do, unlike the other pair values. It goes into the three parallel
        // lists like them, marked as a string.
        std::string split = text(aString);
        if (split != "sliding") fail(Fault::NotSliding, at, {inQuotes(split)});
        request_.valueIsString.push_back(true);
        request_.valueAt.push_back(at);
        request_.values.emplace_back(key, std::move(split));
    } else {
        // A sheet's check input is a string; a pair's value may be a number too, and the rack's
        // coefficients are keys of both: decided when the request closes.
        request_.valueIsString.push_back(value.kind == Kind::String);
        request_.valueAt.push_back(at);
        // The conditional yields a reference to one of the two constants, not a copy, which keeps
        // the address test in `text` working.
        request_.values.emplace_back(key, text(pairKey ? aText : aString));
    }
}

// Decides between sheet and pair, makes the checks that had to wait and moves the request into the
// job. The entry is already off the stack, so positions come from `at` and from those kept in
// request_.
void JobReader::closeRequest(std::size_t at)
{
    PendingRequest& r = request_;
    // Reported at the later of the two keys, the one at which the mixture shows. After this test a
    // pair has no boxes or clicks and a sheet has no gears.
    if (!r.firstSheetKey.empty() && !r.firstPairKey.empty())
        fail(Fault::SheetAndPair, std::max(r.firstSheetKeyAt, r.firstPairKeyAt),
             {inQuotes(r.firstSheetKey), inQuotes(r.firstPairKey)});
    if (r.pairKind) {
        // gear1 is looked for first, so a pair without either gear names gear1. The moves below
        // need both to be set.
        for (int g = 0; g < 2; ++g) {
            if (!r.gears[static_cast<std::size_t>(g)]) fail(Fault::NoGear, at, {g == 0 ? "\"gear1\"" : "\"gear2\""});
        }
        PairRequest pair{*r.pairKind, std::move(r.values), {std::move(*r.gears[0]), std::move(*r.gears[1])}};
        // The rack's coefficients, read before the kind was known, go among the pair's values.
        if (job_.pair()) fail(Fault::SecondRequest, r.pairAt, {"the pair"});
        job_.requests.emplace_back(std::move(pair));
        return;
    }
    // Reached also by a request that has only gears or only tool_dedendum, because those alone do
    // not say what it is.
    if (!r.sheet) fail(Fault::NotARequest, at);
    const std::string& sheet = *r.sheet;
    // Looks among the requests already added, so it has to come before this one is added.
    if (job_.sheet(sheet)) fail(Fault::SecondRequest, r.sheetAt, {sheet});
    SheetRequest request{sheet, {}, {}, {}, std::move(r.accuracy), r.drawingTable};
    for (std::size_t i = 0; i < r.boxes.size(); ++i) {
        const auto& [name, boxAt] = r.boxes[i];
        if (sheet == form2 ? !isBox<Form2Box>(name) : !isBox<Form5Box>(name))
            fail(Fault::UnknownBox, boxAt, {inQuotes(name), sheet});
        request.boxes.emplace_back(name, std::move(r.boxTexts[i]));
    }
    for (const auto& [name, clickAt] : r.clicks) {
        if (sheet == form2 ? !isClick<Form2Box>(name) : !isClick<Form5Box>(name))
            fail(Fault::UnknownButton, clickAt, {inQuotes(name), sheet});
        request.clicks.push_back(name);
    }
    for (std::size_t i = 0; i < r.values.size(); ++i) {
        // "tool_dedendum": 1.25 was let through as a possible pair value; in a sheet's request it
        // is refused here, at the place of the value. In a pair it stays as the text "1.25".
        if (!r.valueIsString[i]) wrongType(inQuotes(r.values[i].first), aString, r.valueAt[i]);
        request.checkInputs.push_back(std::move(r.values[i]));
    }
    job_.requests.emplace_back(std::move(request));
}

// Runs only for a complete JSON document. The two faults about missing keys carry no position,
// since there is nothing to point at. "requests" may be missing: the job then has none, and any
// window named is at fault.
void JobReader::finish()
{
    if (!format_) throw Stop{ReadError{Fault::NoFormat}};
    if (!version_) throw Stop{ReadError{Fault::NoVersion}};
    for (const auto& [name, at] : windowSheets_) {
        if (name == "pair" ? !job_.pair() : !job_.sheet(name)) fail(Fault::WindowWithoutRequest, at, {inQuotes(name)});
    }
}

// Called by the library for what it cannot parse. It records the fault, and returning false makes
// the library stop; read() then throws what was recorded.
template <class Exception>
bool JobReader::parse_error(std::size_t, const std::string&, const Exception& error)
{
    // The number has been read when the library finds it too large, so its start is found as for
    // any other number.
    if constexpr (std::is_same_v<Exception, json::out_of_range>) {
        ReadError e{Fault::NumberTooLarge};
        place(e, valueStart(Value{Kind::Number}));
        syntax_ = e;
    } else if constexpr (std::is_same_v<Exception, json::parse_error>) {
        // The library counts the byte it stopped at, from 1; past the end when the file ends early.
        const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
        std::string reason = error.what();
        // The library puts its own name, error number and position before the first colon, and
        // what it last read after the reason. Both are cut off, as the position is given again by
        // place().
        if (const auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
        if (const auto last = reason.find("; last read"); last != std::string::npos) reason.erase(last);
        Fault fault = Fault::NotJson;
        // The order matters: a later test overrides an earlier one. An error at or past the end
        // means a document cut short, unless the reason names UTF-8, which then has the last word.
        if (at >= text_.size()) fault = Fault::CutShort;
        if (reason.find("UTF-8") != std::string::npos) fault = Fault::NotUtf8;
        ReadError e{fault, 0, 0, {reason}};
        place(e, at);
        syntax_ = e;
    } else {
        syntax_ = ReadError{Fault::NotJson, 0, 0, {error.what()}};
    }
    return false;
}

// Builds the text for either language from the same fault. The arguments are copied, because the
// type's name is added to them.
std::string message(const ReadError& error, bool chinese)
{
    const FaultText& text = faultText(error.fault);
    std::vector<std::string> arguments = error.arguments;
    // Added last, which makes it {2} for WrongType and UnknownKey, the faults that have one
    // argument before it.
    if (error.type) arguments.emplace_back(chinese ? error.type->chinese : error.type->english);
    std::string where;
    if (error.line > 0)
        where =
            filled(chinese ? whereChinese : whereEnglish, {std::to_string(error.line), std::to_string(error.column)});
    return where + filled(chinese ? text.chinese : text.english, arguments);
}

}  // namespace

// The reference is to the constant table and stays valid. An unlisted fault gets the last row,
// NoMemory.
const FaultText& faultText(Fault fault)
{
    for (const FaultText& text : faultTexts) {
        if (text.fault == fault) return text;
    }
    return faultTexts.back();
}

// Goes through the text once and does not look into what it inserts, so a key named {2} in a job
// appears in the message as it is. A placeholder without an argument vanishes; other braces are
// copied.
std::string filled(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) out += arguments[n];
            // Together with the loop's own step this passes the three bytes of the placeholder.
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string englishMessage(const ReadError& error) { return message(error, false); }
std::string chineseMessage(const ReadError& error) { return message(error, true); }

ReadResult readJob(std::string_view text)
{
    // Tested before any parsing. Exactly maxFileBytes is still accepted.
    if (text.size() > maxFileBytes)
        return {std::nullopt,
                ReadError{Fault::TooLarge, 0, 0, {std::to_string(text.size()), std::to_string(maxFileBytes)}}};
    JobReader reader(text);
    ReadResult result = reader.read();
    return result;
}

// Opens first and then asks about the open file, not the path, so that the file examined is the
// one read. Each return after that has to close it.
ReadResult readJobFile(const std::string& path)
{
    const auto cannot = [](const std::string& why) {
        return ReadResult{std::nullopt, ReadError{Fault::CannotRead, 0, 0, {why}}};
    };
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return cannot(std::strerror(errno));
    struct stat info {};
    // A folder can be opened for reading on some systems, so a successful fopen is not enough. For
    // what is not a regular file, st_size does not tell how much there is to read. `info` starts
    // as zeros, so a failed fstat gives "not a regular file".
    if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return cannot(S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxFileBytes) {
        std::fclose(file);
        return {std::nullopt, ReadError{Fault::TooLarge, 0, 0, {std::to_string(size), std::to_string(maxFileBytes)}}};
    }
    std::string text;
    try {
        // One byte more than the size said: a file that grew since is refused, not cut.
        text.resize(size + 1);
        const std::size_t got = std::fread(text.data(), 1, text.size(), file);
        // Asked before fclose(), after which the stream can no longer be used.
        const bool failed = std::ferror(file) != 0;
        std::fclose(file);
        // A fixed message, since errno may have been changed by fclose().
        if (failed) return cannot(std::strerror(EIO));
        if (got > maxFileBytes)
            return {std::nullopt,
                    ReadError{Fault::TooLarge, 0, 0, {std::to_string(got), std::to_string(maxFileBytes)}}};
        // Removes the spare byte, or more if the file has shrunk: for a size of 10 the buffer has
        // 11 bytes and 10 are kept.
        text.resize(got);
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        return {std::nullopt, ReadError{Fault::NoMemory}};
    }
    return readJob(text);
}

}  // namespace gear::job
