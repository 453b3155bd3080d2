// The text of --help and --version, printed from the contract's table and the sheets' tables.
#include <string>
#include <string_view>

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "tools/batch.h"

namespace gear::batch {
namespace {

// Columns on a terminal: a Chinese character takes two.
std::size_t displayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Where char is signed, a lead byte would be negative and the comparison with 0xE0 below
        // would fail; hence the cast.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes (10xxxxxx) add nothing, so a character counts once, at its lead byte.
        if ((byte & 0xC0) == 0x80) continue;
        // A lead byte from 0xE0 up starts a sequence of three or four bytes and counts two
        // columns; ASCII and two-byte letters such as α count one. So "模数" is 6 bytes but 4
        // columns.
        width += byte >= 0xE0 ? 2 : 1;
    }
    return width;
}

// Pads by columns, not bytes, so Chinese names line up with ASCII ones. A text that fills or
// exceeds the width still gets one space, which keeps it apart from what follows.
std::string padded(std::string_view text, std::size_t width)
{
    const std::size_t used = displayWidth(text);
    return std::string(text) + std::string(used < width ? width - used : 1, ' ');
}

// Words filled into lines of at most `width` columns after `indent`, the first line continuing
// where `out` stands at column `column`.
void fill(std::string& out, std::string_view text, std::size_t column, std::size_t indent, std::size_t width = 100)
{
    // The first word is written without a space or a line break before it, since the caller has
    // already placed `out` where the text begins.
    bool first = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // Two spaces in a row give an empty word and so stay two spaces; a space at the very end
        // is dropped. An empty text yields just the line end.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The 1 is the space before the word: at column 95 a word of 4 columns still fits in 100,
        // one of 5 goes to the next line. A word is never split, so one wider than the line runs
        // over.
        if (!first && column + 1 + displayWidth(word) > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += displayWidth(word);
        first = false;
    }
    out += '\n';
}

// One row of a two-column table: the name after two spaces, the meaning from column 2 + width,
// wrapped to that same column. With width 17 the meanings start at column 19.
void listed(std::string& out, std::string_view name, std::string_view meaning, std::size_t width)
{
    const std::string head = "  " + padded(name, width);
    out += head;
    // The column is measured from the head itself, so a name too long for its column still wraps
    // its first line correctly.
    fill(out, meaning, displayWidth(head), 2 + width);
}

// The kinds of button a request can click; the others are left out of the help's list.
bool clickable(ButtonKind kind) { return kind == ButtonKind::Run || kind == ButtonKind::Option; }

// Describes one sheet from its own layout table, chosen by the box type, so boxes and buttons are
// listed in the table's order and need no upkeep here.
template <class Box>
std::string sheetHelp(std::string_view what)
{
    using Layout = SheetLayout<Box>;
    std::string out =
        std::string(Layout::sheetName) + ", " + std::string(what) + " (" + std::string(Layout::title) + ")\n";
    // Ends in three spaces; each box adds one before its name, which puts the first at column 4.
    // The list is not wrapped.
    out += "  boxes, with the text of a freshly opened sheet where it is not empty:\n   ";
    for (const auto& box : Layout::boxes) {
        out += ' ';
        out += box.name;
        if (!box.designedText.empty()) out += "=\"" + std::string(box.designedText) + "\"";
    }
    out += "\n  buttons:\n";
    for (const auto& button : Layout::buttons) {
        if (!clickable(button.kind)) continue;
        out += "    " + padded(button.name, 12);
        out += button.action;
        // An Option button is marked because a click on it leaves the box texts as they were,
        // which a script could take for a failure.
        out += button.kind == ButtonKind::Option ? " (changes no box text)\n" : "\n";
    }
    return out;
}

// Lists one sheet's check fields, each meaning followed by its kind in brackets.
void checkFields(std::string& out, std::string_view sheet, const std::vector<CheckField>& fields)
{
    out += "  " + std::string(sheet) + ":\n";
    for (const CheckField& field : fields) {
        out += "    " + padded(field.name, 34);
        // 38 is the 4 spaces plus the 34 columns of the padded name. It is fixed, so names must
        // stay under 34 columns for the wrapping to be right.
        fill(out, std::string(field.meaning) + " (" + std::string(field.kind) + ")", 38, 38);
    }
}

}  // namespace

// The usage line of the ordinary run, as a filter: each option that modifies it in brackets, with
// its argument, giving "[--checks] [--max-line-bytes N]".
std::string synopsis()
{
    std::string out = "gearcalc-batch";
    for (const Option& option : options) {
        // These three have usage lines of their own in helpText; an option that likewise replaces
        // the ordinary run belongs in both places.
        if (option.name == "--version" || option.name == "--help" || option.name == "--job") continue;
        out += " [" + std::string(option.name);
        if (!option.argument.empty()) out += " " + std::string(option.argument);
        out += "]";
    }
    return out + " < requests.jsonl > answers.jsonl";
}

// Appends the sections in reading order to one string. Keys, fields, options and limits come from
// the tables, but the prose between them is fixed: figures and names quoted there, such as the
// grades 0 to 12, have to be changed by hand when the contract changes.
std::string helpText()
{
    std::string out = "Usage: " + synopsis() +
                      "\n       gearcalc-batch --version\n       gearcalc-batch --help\n"
                      "       gearcalc-batch [--checks] --job FILE\n\n";
    out += R"(Drives the gear sheets of gearcalc from scripts. Each line of standard input is one JSON object;
each gets one JSON line on standard output, in the same order.

Request:
  {"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"},
   "clicks": ["变位系数A", "Command1"]}

)";
    for (const RequestKey& key : requestKeys)
        listed(out, key.name, std::string(key.type) + ", " + std::string(key.meaning), 17);
    // sheetHelp returns a std::string, which makes the + with the literals around it a string
    // concatenation.
    out += "\n" + sheetHelp<Form2Box>("the external gear sheet, spur or helical") +
           R"(  The module 模数 and the pressure angle 压力角 are the normal-section values; the
  transverse ones follow through the helix angle 螺旋角. For an odd number of teeth the
  dimension over two balls assumes both balls in one transverse plane.

)" + sheetHelp<Form5Box>("the internal spur gear sheet") +
           "\nAnswer:\n"
           R"(  {"boxes": {every box of the sheet: its text}, "errors": [one true or false per click]})"
           "\n";
    for (const AnswerField& field : answerFields) listed(out, field.name, field.meaning, 17);

    out +=
        "\nRefused lines:\n  A line that cannot be taken is answered {\"error\": \"line N: what is wrong\"} and the "
        "next "
        "line\n  is taken as usual. Refused are:\n";
    for (const std::string_view refusal : refusals) {
        out += "  - ";
        // The dash and its spaces take 4 columns, so the text starts at 4 and wraps under itself.
        fill(out, refusal, 4, 4);
    }
    out +=
        "  A line ends at a line feed; a carriage return before it is dropped and not counted. An error\n"
        "  message quotes at most " +
        std::to_string(excerptBytes) + " bytes of what it names.\n";

    // The literal ends with four spaces after its last line feed, the column 4 from which the
    // verdicts are filled.
    out += R"(
Measurement checks (--checks):
  Every answer also carries "checks": whether the measurement can be taken, computed from the
  sheet's boxes as the clicks left them, in full double precision with the true pi. Numbers are
  JSON numbers (shortest exact), null where they cannot be had; flags are true or false; verdicts
  are one of:
    )";
    std::string verdicts;
    // The space goes between names, not before the first: a leading one would make an empty first
    // word and shift the line by a column.
    for (const std::string_view verdict : verdictNames())
        verdicts += (verdicts.empty() ? "\"" : " \"") + std::string(verdict) + "\"";
    fill(out, verdicts, 4, 4);
    out +=
        "  The typed texts (tip_diameter, root_diameter, tool_dedendum, tool_tip_radius, form_diameter) are\n"
        "  read as typed into a box and replace the standard values; an empty one is not typed.\n";
    for (const std::string_view rule : checkRules) {
        out += "  ";
        fill(out, rule, 2, 2);
    }
    checkFields(out, "Form2", externalCheckFields());
    checkFields(out, "Form5", internalCheckFields());

    out += R"(
Pair lines:
  A request with the key "pair" computes two gears in mesh instead of driving a sheet, in full
  double precision with the true pi:
  {"pair": "external", "normal_module": 2, "pressure_angle": 20, "gear1": {"z": 19, "x": 0.2},
   "gear2": {"z": 38, "x": 0.1}}
  Known are x1 and x2, or the centre distance and x1, or the centre distance with "split".
)";
    for (const PairKey& key : pairRequestKeys) listed(out, key.name, key.meaning, 23);
    out += "  Each gear object:\n";
    for (const PairKey& key : pairGearKeys) listed(out, key.name, key.meaning, 23);
    // Ends in three spaces, as each verdict brings its own leading space; the sentence goes on
    // with the comma of the next literal.
    out += "  The answer, {\"pair\": {...}}, lengths in mm and angles in degrees; verdicts are one of:\n   ";
    for (const std::string_view verdict : pairVerdictNames()) out += " \"" + std::string(verdict) + "\"";
    out +=
        ",\n    or null where the verdict does not apply (an external pair's tip_interference, the ring's\n"
        "    undercut_2). Each gear's own limits are judged as the checks judge them.\n";
    // Same columns as checkFields, without a sheet's heading.
    for (const CheckField& field : pairAnswerFields()) {
        out += "    " + padded(field.name, 34);
        fill(out, std::string(field.meaning) + " (" + std::string(field.kind) + ")", 38, 38);
    }
    out +=
        "  Refused: x1, x2 and a all given; shifts for which no centre distance meshes without backlash\n"
        "  (inv alpha wt <= 0); a not beyond the base circles' reach; a with neither x1 nor the split; a\n"
        "  helical internal pair; a text without a number; an unknown key; other bad input.\n";
    out += R"(
Accuracy and the data table:
  A sheet line with "accuracy" answers "tolerances" (GB/T 10095.1-2008 and GB/T 10095.2-2008,
  identical to ISO 1328-1:1995 and ISO 1328-2:1997), in µm, each null where the standard gives
  none: outside its sizes or grades (never extrapolated), or a helix row without the face width.
  Grade 5 is each formula at the geometric mean of the size intervals that hold the gear (an
  interval holds its upper bound; a ring takes its reference diameter), grade Q that times
  2^((Q-5)/2), rounded above 10 µm to a whole µm, from 5 to 10 µm to 0.5 µm, below 5 µm to
  0.1 µm, an exact tie to the even step. The keys of "accuracy":
)";
    for (const PairKey& key : accuracyKeys) listed(out, key.name, key.meaning, 23);
    out += "  The fields of \"tolerances\" (the formula gives grade 5, µm):\n";
    // The kind is not printed here, nor for the pair's accuracy fields below.
    for (const CheckField& field : toleranceFields()) {
        out += "    " + padded(field.name, 34);
        fill(out, field.meaning, 38, 38);
    }
    out += R"(  With "drawing_table": true the answer carries the gear's data table (GB/T 6443), from the result
  boxes, in the table's order; W is taken over the span the checks recommend where the anvils over
  the sheet's span do not touch the involute, and that row's note says so. Each row:
)";
    for (const PairKey& key : drawingTableRowKeys) listed(out, key.name, key.meaning, 23);
    out += R"(  A pair line with "accuracy_grade" in a gear or "minimum_backlash" also answers, after the
  pair's fields (mm; the ring's deviations and tolerance are those of its space width):
)";
    for (const CheckField& field : pairAccuracyFields) {
        out += "    " + padded(field.name, 34);
        fill(out, field.meaning, 38, 38);
    }
    out +=
        "  Refused, by the field: a grade that is not a whole number from 0 to 12, a face width not above\n"
        "  0, a least backlash below 0, a hand other than \"left\" or \"right\", an unknown key in\n"
        "  \"accuracy\", a drawing_table that is not true or false.\n";
    out += "\nOptions:\n";
    for (const Option& option : options) {
        // Joins the forms into one name, such as "--help, -h" or "--max-line-bytes N"; the latter
        // takes 18 of the 21 columns.
        std::string name(option.name);
        if (!option.alias.empty()) name += ", " + std::string(option.alias);
        if (!option.argument.empty()) name += " " + std::string(option.argument);
        listed(out, name, option.meaning, 21);
    }
    out += "\nExit status:\n";
    // The one-digit codes are padded to 3, so the meanings start at column 5.
    for (const ExitStatus& status : exitStatuses) listed(out, std::to_string(status.code), status.meaning, 3);
    out += R"(  A reader that goes away ends the tool quietly through SIGPIPE, as usual, unless SIGPIPE is
  ignored; then it is status 3.

Answers come out in large blocks when the input is a file, and as soon as each line is in
when the input is a pipe or terminal that is waiting. Standard input and output may be
non-blocking. A line needs memory for a small multiple of its own size; one that cannot be
held is refused alone, and every answer before it stays written.

Input and output are UTF-8.
)";
    return out;
}

std::string versionText() { return "gearcalc-batch " + std::string(version()) + "\n"; }

}  // namespace gear::batch
