#include "tools/batch.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class Box>
std::string answerSheet(const json& line)
{
    const std::string_view sheet = SheetLayout<Box>::sheetName;
    BoxModel<Box> boxes;
    if (auto given = line.find("boxes"); given != line.end()) {
        if (!given->is_object()) throw Refusal{"\"boxes\" is not an object"};
        for (const auto& [name, text] : given->items()) {
            const auto box = boxNamed<Box>(name);
            if (!box) throw Refusal{"unknown box \"" + name + "\" on " + std::string(sheet)};
            if (!text.is_string()) throw Refusal{"the text of box \"" + name + "\" is not a string"};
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
            if (!found || found->kind == ButtonKind::Help)
                throw Refusal{"unknown button \"" + name + "\" on " + std::string(sheet)};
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
    answer += "]}";
    return answer;
}

std::string answerParsed(const json& line)
{
    if (!line.is_object()) throw Refusal{"the line is not a JSON object"};
    const auto sheet = line.find("sheet");
    if (sheet == line.end()) throw Refusal{"no \"sheet\""};
    if (!sheet->is_string()) throw Refusal{"\"sheet\" is not a string"};
    const auto& name = sheet->get_ref<const std::string&>();
    if (name == SheetLayout<Form2Box>::sheetName) return answerSheet<Form2Box>(line);
    if (name == SheetLayout<Form5Box>::sheetName) return answerSheet<Form5Box>(line);
    throw Refusal{"unknown sheet \"" + name + "\" (Form2 or Form5)"};
}

std::string refusalLine(long long lineNumber, const std::string& what)
{
    ordered_json refusal = ordered_json::object();
    refusal["error"] = "line " + std::to_string(lineNumber) + ": " + what;
    return refusal.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

Answer answerLine(std::string_view line, long long lineNumber)
{
    json parsed;
    try {
        parsed = json::parse(line.begin(), line.end());
    } catch (const json::parse_error& error) {
        return {refusalLine(lineNumber, std::string("not valid JSON: ") + error.what()), false};
    }
    try {
        return {answerParsed(parsed), true};
    } catch (const Refusal& refusal) {
        return {refusalLine(lineNumber, refusal.what), false};
    }
}

int run(std::istream& in, std::ostream& out)
{
    int status = 0;
    std::string line;
    for (long long lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Answer answer = answerLine(line, lineNumber);
        if (!answer.ok) status = 1;
        out << answer.json << '\n';
    }
    out.flush();
    return status;
}

namespace {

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
        if (button.kind == ButtonKind::Help) continue;
        out += "    ";
        out += button.name;
        out += std::string(button.name.size() < 12 ? 12 - button.name.size() : 1, ' ');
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

A line that cannot be taken (not JSON, unknown sheet, box or button, a box text that is not a
string) is answered {"error": "line N: what is wrong"}; the next line is taken as usual, and the
tool exits with status 1 at the end. Otherwise it exits with 0.

Input and output are UTF-8.
)";
}

}  // namespace gear::batch
