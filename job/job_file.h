// A job kept in a file (.gearcalc): what the user typed and chose in the windows, as one JSON
// document in UTF-8. Its "requests" are the batch tool's own request objects, one per open sheet
// (box texts as typed, never numbers; the mode's option button and the runs since the last
// calculation as its clicks; the check window's typed inputs) and one for the gear pair, so that
// `gearcalc-batch --job FILE` answers them unchanged. Its "windows" keep what a window shows beyond
// its request: texts typed after the runs, the pair window's choices. Results are never read from
// a file: opening replays the runs.
//
//   {"format": "gearcalc-job", "version": 1,
//    "requests": [{"sheet": "Form2", "boxes": {...}, "clicks": [...], "tip_diameter": "..."},
//                 {"pair": "external", "normal_module": "2", ..., "gear1": {...}, "gear2": {...}}],
//    "windows": {"Form2": {"typed_after_runs": {...}, "typed_before_clicks": [{}, {}, {...}], "checks_shown": true,
//                          "data_table": {"shown": true, "texts": {...}, "checked": {...}}},
//                "pair": {"known": "shifts", "opened_from": "Form2", "mate_taken": false, "held": {...}}}}
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kernel/translatable.h"

namespace gear::job {

inline constexpr std::string_view formatName = "gearcalc-job";
inline constexpr int formatVersion = 1;
inline constexpr std::string_view fileExtension = ".gearcalc";
inline constexpr std::string_view mimeType = "application/x-gearcalc+json";

// A file larger than this is refused without being read; the reader needs memory for a small
// multiple of the file's size.
inline constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;
// Objects and arrays open inside one another at most (a job needs four).
inline constexpr std::size_t maxDepth = 8;

// Names with their texts, in the order written.
using Texts = std::vector<std::pair<std::string, std::string>>;

// A sheet's request: the batch tool's keys "sheet", "boxes", "clicks" and the check window's
// typed inputs ("tip_diameter" ...), each a text as typed.
struct SheetRequest {
    std::string sheet;  // "Form2" or "Form5"
    Texts boxes;
    std::vector<std::string> clicks;
    Texts checkInputs;
    // "accuracy": its keys with their values as JSON ("7", "20", "\"left\""); "drawing_table".
    std::optional<Texts> accuracy;
    std::optional<bool> drawingTable;
    bool operator==(const SheetRequest&) const = default;
};

// The pair's request: "pair" (its kind), the texts of the other request keys ("split" among them)
// and of each gear's keys. A number in the file is kept as its digits.
struct PairRequest {
    std::string kind;  // "external" or "internal"
    Texts values;
    std::array<Texts, 2> gears;
    bool operator==(const PairRequest&) const = default;
};

using Request = std::variant<SheetRequest, PairRequest>;

// What a sheet window shows beyond its request: boxes typed after its runs (the runs read the
// request's texts, the window shows these), and whether its check window was open.
// Its data table window (参数表), where it was made: its boxes' texts and its check boxes' and
// option buttons' states by their names, and whether it was shown.
struct DataTableWindow {
    bool shown = false;
    Texts texts;
    std::vector<std::pair<std::string, bool>> checked;
    bool operator==(const DataTableWindow&) const = default;
};

struct SheetWindow {
    std::string sheet;
    Texts typedAfterRuns;
    // Per click of the request, the boxes typed since the click before it (a pin typed between
    // 计算 and its re-check): the batch tool, which types all boxes first, does not see these.
    std::vector<Texts> typedBeforeClicks;
    bool checksShown = false;
    std::optional<DataTableWindow> dataTable;
    bool operator==(const SheetWindow&) const = default;
};

// The pair window's choices: what is known, the sheet it was opened from, whether the mate was
// taken from the other sheet, and the texts of the boxes the choice leaves out ("centre_distance",
// "x1", "x2"), which the request does not carry.
struct PairWindow {
    std::string known = "shifts";  // "shifts", "centre_distance_and_x1" or "centre_distance_split"
    std::string openedFrom = "Form2";
    bool mateTaken = false;
    Texts held;
    bool operator==(const PairWindow&) const = default;
};

struct Job {
    std::vector<Request> requests;  // at most one per sheet and one pair
    std::vector<SheetWindow> sheetWindows;
    std::optional<PairWindow> pairWindow;
    bool operator==(const Job&) const = default;

    const SheetRequest* sheet(std::string_view name) const;
    const PairRequest* pair() const;
    const SheetWindow* sheetWindow(std::string_view name) const;
};

// The keys the job's objects may have, beside the boxes and buttons of the sheets' tables. The
// sheet and pair keys are the batch tool's request keys (a test holds them to its contract), the
// sheet's "accuracy" and "drawing_table" among them.
inline constexpr std::array<std::string_view, 5> checkInputKeys{"tip_diameter", "root_diameter", "tool_dedendum",
                                                                "tool_tip_radius", "form_diameter"};
inline constexpr std::array<std::string_view, 3> accuracyKeys{"grade", "face_width", "hand"};
inline constexpr std::array<std::string_view, 11> pairValueKeys{
    "normal_module",   "pressure_angle",        "helix_angle",           "face_width",
    "centre_distance", "centre_distance_upper", "centre_distance_lower", "split",
    "tool_dedendum",   "tool_tip_radius",       "minimum_backlash"};
inline constexpr std::array<std::string_view, 8> pairGearKeys{
    "z", "x", "thickness_upper", "thickness_lower", "tip_diameter", "root_diameter", "form_diameter", "accuracy_grade"};
inline constexpr std::array<std::string_view, 3> pairKnownChoices{"shifts", "centre_distance_and_x1",
                                                                  "centre_distance_split"};
inline constexpr std::array<std::string_view, 3> pairHeldKeys{"centre_distance", "x1", "x2"};

// The whole document, indented, ending in a line feed. Texts that are not valid UTF-8 are written
// with U+FFFD in place of each bad byte.
std::string writeJob(const Job& job);

// One request as one JSON line without its line feed, as gearcalc-batch reads it.
std::string requestLine(const Request& request);

// What makes a file unreadable, each with its text in English (the batch tool's) and in Chinese
// (the windows', translated there); {1} and {2} stand for the fault's arguments.
enum class Fault {
    CannotRead,
    TooLarge,
    CutShort,
    NotUtf8,
    NotJson,
    NumberTooLarge,
    TooDeep,
    NotAnObject,
    NoFormat,
    NotAJob,
    NoVersion,
    BadVersion,
    NewerVersion,
    UnknownKey,
    DuplicateKey,
    WrongType,
    NotARequest,
    SheetAndPair,
    UnknownSheet,
    UnknownBox,
    UnknownButton,
    SecondRequest,
    UnknownPairKind,
    NotSliding,
    NoGear,
    UnknownChoice,
    WindowWithoutRequest,
    NoMemory
};

struct FaultText {
    Fault fault;
    std::string_view english, chinese;
};

// The JSON types a value may be wanted as, named in a WrongType fault's second argument.
struct TypeName {
    std::string_view english, chinese;
};
inline constexpr TypeName aString{"a string", QT_TRANSLATE_NOOP("gear::job", "字符串")};
inline constexpr TypeName anObject{"an object", QT_TRANSLATE_NOOP("gear::job", "对象")};
inline constexpr TypeName anArray{"an array", QT_TRANSLATE_NOOP("gear::job", "数组")};
inline constexpr TypeName aText{"a number or a string", QT_TRANSLATE_NOOP("gear::job", "数字或字符串")};
inline constexpr TypeName aFlag{"true or false", QT_TRANSLATE_NOOP("gear::job", "true 或 false")};
inline constexpr TypeName aWholeNumber{"a whole number", QT_TRANSLATE_NOOP("gear::job", "整数")};

inline constexpr std::string_view whereEnglish = "line {1}, column {2}: ";
inline constexpr std::string_view whereChinese = QT_TRANSLATE_NOOP("gear::job", "第 {1} 行第 {2} 列：");

// A fault and where it is: the line and column (in characters, from 1) of the value, key or byte
// it names; 0 where the file as a whole is at fault.
struct ReadError {
    Fault fault;
    std::size_t line = 0, column = 0;
    std::vector<std::string> arguments{};  // in English; a type's name is given by `type`
    const TypeName* type = nullptr;
};

const FaultText& faultText(Fault fault);
// `text` with {1}, {2} ... replaced by `arguments`.
std::string filled(std::string_view text, const std::vector<std::string>& arguments);
// The whole message, with where it is.
std::string englishMessage(const ReadError& error);
std::string chineseMessage(const ReadError& error);

// The result of reading: the job, or what is wrong and where.
struct ReadResult {
    std::optional<Job> job;
    std::optional<ReadError> error;
};

// Reads a document held in memory (refused above maxFileBytes) ...
ReadResult readJob(std::string_view text);
// ... or a file: one larger than maxFileBytes is refused before it is read.
ReadResult readJobFile(const std::string& path);

}  // namespace gear::job
