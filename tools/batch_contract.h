// What gearcalc-batch promises, listed once: the request keys, the answer's fields, the options, the
// limits and the exit statuses. The reader takes its keys from here, --help is printed from it, and a
// test holds the README and the man page to it. The boxes and buttons come from the sheets' own
// lists, the check fields and verdicts from checks/.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gear::batch {

enum class Key {
    Sheet,
    Boxes,
    Clicks,
    TipDiameter,
    RootDiameter,
    ToolDedendum,
    ToolTipRadius,
    FormDiameter,
    Accuracy,
    DrawingTable
};

struct RequestKey {
    Key key;
    std::string_view name;
    std::string_view type;  // the JSON type the value must have
    std::string_view meaning;
};

// In the order the request's rules are applied: the typed texts last, each checked for its type
// whether or not --checks is given, so that validity never depends on the option.
inline constexpr std::array requestKeys{
    RequestKey{Key::Sheet, "sheet", "string",
               "\"Form2\", the external gear sheet, or \"Form5\", the internal gear sheet"},
    RequestKey{Key::Boxes, "boxes", "object",
               "optional: box texts by control name, each a string used exactly as if typed; a box not named "
               "has the text of a freshly opened sheet"},
    RequestKey{Key::Clicks, "clicks", "array", "optional: button names, clicked one after the other on the same sheet"},
    RequestKey{Key::TipDiameter, "tip_diameter", "string",
               "optional, for the checks: the tip diameter da, read as typed into a box"},
    RequestKey{Key::RootDiameter, "root_diameter", "string", "optional, for the checks: the root diameter df"},
    RequestKey{Key::ToolDedendum, "tool_dedendum", "string",
               "optional, for the checks: the generating rack's dedendum coefficient h*fP (1.25 when not given)"},
    RequestKey{Key::ToolTipRadius, "tool_tip_radius", "string",
               "optional, for the checks: the rack's tip radius coefficient rho*fP (0.38 when not given)"},
    RequestKey{Key::FormDiameter, "form_diameter", "string",
               "optional, for the checks: the root form diameter d_Ff (computed from the rack when not given)"},
    RequestKey{Key::Accuracy, "accuracy", "object",
               "optional: the accuracy grade and face width, {\"grade\": 7, \"face_width\": 20}; the answer then "
               "carries \"tolerances\""},
    RequestKey{Key::DrawingTable, "drawing_table", "boolean",
               "optional: true for the gear's data table in the answer (\"drawing_table\")"},
};
static_assert(requestKeys.size() <= 32, "the reader keeps one bit per request key");

constexpr std::string_view keyName(Key key) { return requestKeys[static_cast<std::size_t>(key)].name; }

struct AnswerField {
    std::string_view name;
    std::string_view meaning;
};

inline constexpr std::array answerFields{
    AnswerField{"boxes", "every box of the sheet, in the sheet's order, with its text"},
    AnswerField{"errors", "one true or false per click: true when that calculation ended with the error box"},
    AnswerField{
        "checks",
        "with --checks: the measurement checks of the sheet as the clicks left it, of the pin and span the "
        "user measured with (after 跨棒距A, M1 or 公法线A those typed as known, else those in the result boxes)"},
    AnswerField{"tolerances",
                "with \"accuracy\": the gear's tolerances at its grade, in µm, each null where the standard gives "
                "none (outside its sizes or grades, or a helix row without the face width)"},
    AnswerField{"drawing_table",
                "with \"drawing_table\": true: the data table's rows in the table's order, each {\"name\", \"symbol\", "
                "\"value\", \"unit\"} and \"note\" where the row says why its value is not given or taken "
                "elsewhere"},
    AnswerField{"error", "instead of the others, for a refused line: \"line N: what is wrong\""},
};

struct Option {
    std::string_view name;
    std::string_view alias;     // a short form, or empty
    std::string_view argument;  // the value it takes, or empty
    std::string_view meaning;
};

inline constexpr std::size_t defaultMaxLineBytes = 64 * 1024 * 1024;

inline constexpr std::array options{
    Option{"--checks", "", "", "add the measurement checks to every answer"},
    Option{"--max-line-bytes", "", "N",
           "the longest line taken, in bytes, without its line end (default 67108864, 64 MiB); a longer "
           "line is refused without being read into memory"},
    Option{"--job", "", "FILE",
           "answer the requests of a job file (.gearcalc, as gearcalc saves it) in their order instead of "
           "standard input: its \"requests\" are request objects of this contract, each answered as a line"},
    Option{"--version", "", "", "print the name and version and stop"},
    Option{"--help", "-h", "", "print this text and stop"},
};

struct ExitStatus {
    int code;
    std::string_view meaning;
};

inline constexpr int exitOk = 0;
inline constexpr int exitRefused = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitIoError = 3;

inline constexpr std::array exitStatuses{
    ExitStatus{exitOk, "every line was answered with its boxes"},
    ExitStatus{exitRefused, "some line was refused; every other line was answered"},
    ExitStatus{exitUsage, "the command line was wrong"},
    ExitStatus{exitIoError,
               "standard input or the job file could not be read, or standard output could not be written: the "
               "tool stops at once with a message on standard error (for a job file: what is wrong and where)"},
};

// An error message quotes at most this many bytes of what it names.
inline constexpr std::size_t excerptBytes = 40;

// Objects open inside one another at most: a request needs two, and each open object holds its
// keys until it closes (arrays hold nothing, and nest as deep as the line allows).
inline constexpr std::size_t maxObjectDepth = 1000;

// What makes a line refused, in a few words each.
inline constexpr std::array refusals{
    std::string_view{"a line that is not one JSON object"},
    std::string_view{"invalid UTF-8 (an overlong form, a surrogate, a cut sequence), with its byte"},
    std::string_view{"a NUL byte anywhere"},
    std::string_view{"a byte-order mark anywhere but at the start of the input"},
    std::string_view{"a number beyond the range of a double anywhere in the line"},
    std::string_view{"a key other than the request keys"},
    std::string_view{"a key that an object carries twice"},
    std::string_view{"objects nested more than 1000 deep"},
    std::string_view{"an unknown sheet, box or button (the help and 校核 buttons have no batch meaning)"},
    std::string_view{"a value of a request key that is not of its type"},
    std::string_view{"a line longer than the limit (not read into memory)"},
    std::string_view{"a line for which there is not enough memory"},
};

// How the checks treat the pins, the span and the boxes the sheet leaves, in a few sentences.
inline constexpr std::array checkRules{
    std::string_view{"The pins and the span are computed from the gear, its tooth thickness (Form2 Text4, Form5 "
                     "Text9) and the pin or span chosen (Form2 Text7 and Text11, Form5 Text12); no position is read "
                     "from the M or W box, which a failed run, an earlier pin or span, or a typed number may have "
                     "left."},
    std::string_view{"pin_dimension and span_length compare those boxes with what the geometry gives: \"ok\" within "
                     "0.001 mm + 1e-6 of the size, \"differs\" otherwise, \"unknown\" when the box is empty."},
    std::string_view{"A run from a known x, W or M computes M and W from the unrounded thickness and shows the "
                     "thickness rounded (4 decimals from x, 3 from W or M; a known s or e as typed): the last "
                     "calculate click adds |dM/ds| = c·db / (z·mn·sin αM) (c = 1 for an even z, cos(π/2z) for an "
                     "odd one; inside the same with e) and dW/ds = cos αn times half a unit in that last decimal."},
    std::string_view{"A pin or ball that cannot rest on the involutes is \"below_base\" (outside it would touch "
                     "below the base circle, inside its centre would lie inside it); its centre, contact, protrusion "
                     "and dimension are null, and so is a deviation whose limit thickness lets the ball fall through."},
    std::string_view{"An undercut gear's involute starts where the trochoid cut by the rack's tip rounding crosses "
                     "it (root_form_diameter), or at db where the rack's two tip roundings do not fit on its tooth."},
};

struct CheckField {
    std::string_view name;
    std::string_view kind;  // "number", "verdict" or "flag"
    std::string_view meaning;
};

// The fields of "checks" for each sheet, in the answer's order, as checks/ lists them.
std::vector<CheckField> externalCheckFields();
std::vector<CheckField> internalCheckFields();

// Every verdict name a "checks" field may have.
std::vector<std::string_view> verdictNames();

// Pair lines: a request with the key "pair" computes a gear pair. Its keys and those of each gear
// object ("gear1", "gear2"); every value but "pair", "split" and the gears is a number or a string
// read as typed into a box. The answer {"pair": {...}} lists pairAnswerFields().
struct PairKey {
    std::string_view name;
    std::string_view meaning;
};

inline constexpr std::array pairRequestKeys{
    PairKey{"pair", "\"external\" (spur or helical, opposite hands) or \"internal\" (a pinion in a ring, spur)"},
    PairKey{"normal_module", "mn"},
    PairKey{"pressure_angle", "alpha n, degrees"},
    PairKey{"helix_angle", "optional: beta, degrees (0)"},
    PairKey{"face_width", "optional: b, for the overlap ratio"},
    PairKey{"centre_distance", "optional: a; with x1 it gives x2, with \"split\" both shifts"},
    PairKey{"centre_distance_upper", "optional: a's upper allowance (0)"},
    PairKey{"centre_distance_lower", "optional: a's lower allowance (0)"},
    PairKey{"split", "optional: \"sliding\", x1 and x2 split from a so that both roots slide alike"},
    PairKey{"tool_dedendum", "optional: the rack's dedendum coefficient h*fP (1.25)"},
    PairKey{"tool_tip_radius", "optional: the rack's tip radius coefficient rho*fP (0.38)"},
    PairKey{"minimum_backlash", "optional: jbn,min in mm for the proposed deviations (from a and mn)"},
    PairKey{"gear1", "an object of the gear keys: the pinion"},
    PairKey{"gear2", "an object of the gear keys: the wheel, or the ring"},
};

inline constexpr std::array pairGearKeys{
    PairKey{"z", "the number of teeth"},
    PairKey{"x", "the profile shift coefficient (given, or found from a)"},
    PairKey{"thickness_upper", "optional: the upper deviation of s (the ring: of its space width e) (0)"},
    PairKey{"thickness_lower", "optional: the lower deviation of s (the ring: of e) (0)"},
    PairKey{"tip_diameter", "optional: da (standard for the shifts when not given)"},
    PairKey{"root_diameter", "optional: df (from h*fP when not given)"},
    PairKey{"form_diameter", "optional: d_Ff (from the rack; the ring: df)"},
    PairKey{"accuracy_grade", "optional: the accuracy grade 0 to 12, for the tolerances and the proposal"},
};

// The answer's fields in order (kind "number" or "verdict", the meaning with the unit), and every
// verdict name a pair field may have.
std::vector<CheckField> pairAnswerFields();
std::vector<std::string_view> pairVerdictNames();

// Accuracy: the keys of a sheet line's "accuracy" object, the fields of "tolerances" (the sheets' and
// a pair's) and of a "drawing_table" row, and the fields a pair line adds when a gear has
// "accuracy_grade" or the line "minimum_backlash".
inline constexpr std::array accuracyKeys{
    PairKey{"grade", "the accuracy grade, a whole number from 0 to 12"},
    PairKey{"face_width", "optional: b in mm, above 0, for the helix rows"},
    PairKey{"hand", "optional: \"left\" or \"right\" (the default), the data table's hand of a helical gear"},
};

inline constexpr std::array drawingTableRowKeys{
    PairKey{"name", "the row's name, in Chinese"},
    PairKey{"symbol", "its symbol, as one text (\"mn\", \"±fpt\")"},
    PairKey{"value", "its value, deviations as drawings write them: \"22.220 -0.047/-0.094\", \"60.5 ±0.023\""},
    PairKey{"unit", "\"mm\", \"°\" or empty"},
    PairKey{"note", "only where the row has one"},
};

// "standard" and one field per tolerance, with its formula for grade 5.
std::vector<CheckField> toleranceFields();

inline constexpr std::array pairAccuracyFields{
    CheckField{"minimum_backlash", "number", "jbn,min used, mm: as given, or (2/3)(0.06 + 0.0005|a| + 0.03mn)"},
    CheckField{"thickness_upper_proposed_1", "number",
               "Esns1 that makes the least normal backlash jbn,min, the thinning shared equally"},
    CheckField{"thickness_upper_proposed_2", "number", "Esns2; the ring: its space width's, lower + Tsn"},
    CheckField{"thickness_lower_proposed_1", "number", "Esni1 = Esns1 - Tsn1 (grades 4 to 9, d up to 3150 mm)"},
    CheckField{"thickness_lower_proposed_2", "number",
               "Esni2 = Esns2 - Tsn2; the ring: its space width's, which sets the least backlash"},
    CheckField{"thickness_tolerance_1", "number",
               "Tsn1 = 2 tan(alpha n) sqrt(Fr^2 + br^2), br by grade from IT7 to IT10"},
    CheckField{"thickness_tolerance_2", "number", "Tsn2 (the ring: of its space width)"},
    CheckField{"normal_backlash_min_proposed", "number", "the pair's least normal backlash with the proposal"},
    CheckField{"normal_backlash_max_proposed", "number", "its most normal backlash (null without both tolerances)"},
    CheckField{"tolerances_1", "object", "gear 1's tolerances at its grade, as a sheet line's (null without grade)"},
    CheckField{"tolerances_2", "object", "gear 2's"},
};

// The program's version, from the project's one version number.
std::string_view version();

}  // namespace gear::batch
