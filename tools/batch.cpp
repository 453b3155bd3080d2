#include "tools/batch.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "external/runs.h"
#include "internal/runs.h"

namespace gear::batch {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A button of a sheet; an option button has no run, since a mode changes no box text.
template <class Box>
struct Button {
    std::string_view name;
    bool (*run)(TextBoxes<Box>&);
};

constexpr std::array<Button<Form2Box>, 10> form2Buttons{{
    {"变位系数A", external::knownProfileShift},
    {"齿厚A", external::knownArcThickness},
    {"公法线A", external::knownBaseTangentLength},
    {"跨棒距A", external::knownDimensionOverPins},
    {"Command1", external::pinRecheck},
    {"Command2", external::spanRecheck},
    {"Option1", nullptr},
    {"Option2", nullptr},
    {"Option3", nullptr},
    {"Option4", nullptr},
}};

constexpr std::array<Button<Form5Box>, 7> form5Buttons{{
    {"X", internal::knownProfileShift},
    {"S", internal::knownSpaceWidth},
    {"M1", internal::knownDimensionBetweenPins},
    {"Command1", internal::pinMeasurement},
    {"Option1", nullptr},
    {"Option2", nullptr},
    {"Option3", nullptr},
}};

struct Refusal {
    std::string what;
};

template <class Box>
std::optional<Box> boxNamed(std::string_view name)
{
    const auto& names = SheetLayout<Box>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Box>(i);
    }
    return std::nullopt;
}

// A JSON string; the texts are valid UTF-8, since they come from parsed JSON or from the runs.
void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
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
std::string answerSheet(const json& line, std::span<const Button<Box>> buttons)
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
    std::vector<const Button<Box>*> clicks;
    if (auto given = line.find("clicks"); given != line.end()) {
        if (!given->is_array()) throw Refusal{"\"clicks\" is not an array"};
        for (const auto& click : *given) {
            if (!click.is_string()) throw Refusal{"a click is not a button name"};
            const auto& name = click.template get_ref<const std::string&>();
            const Button<Box>* found = nullptr;
            for (const auto& button : buttons) {
                if (button.name == name) found = &button;
            }
            if (!found) throw Refusal{"unknown button \"" + name + "\" on " + std::string(sheet)};
            clicks.push_back(found);
        }
    }

    std::vector<bool> errors;
    errors.reserve(clicks.size());
    for (const Button<Box>* button : clicks) errors.push_back(button->run ? button->run(boxes) : false);

    std::string answer = "{\"boxes\":{";
    const auto& names = SheetLayout<Box>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) answer += ',';
        appendJsonString(answer, names[i]);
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
    if (name == SheetLayout<Form2Box>::sheetName) return answerSheet<Form2Box>(line, form2Buttons);
    if (name == SheetLayout<Form5Box>::sheetName) return answerSheet<Form5Box>(line, form5Buttons);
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

const char* const helpText = R"(Usage: gearcalc-batch < requests.jsonl > answers.jsonl

Drives the gear sheets of gearcalc from scripts. Each line of standard input is one JSON object;
each gets one JSON line on standard output, in the same order.

Request:
  {"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"},
   "clicks": ["变位系数A", "Command1"]}

  sheet   "Form2", the external gear sheet, or "Form5", the internal gear sheet.
  boxes   optional: box texts by control name; a box not named has the text of a freshly
          opened sheet. Every text is a string, used exactly as if typed.
  clicks  optional: buttons clicked one after the other on the same sheet.

  Form2 boxes:   齿数 模数 压力角 螺旋角 变项A 变项B Text1 .. Text14
                 (螺旋角, Text1 and Text2 start as "0", all others empty)
  Form2 buttons: 变位系数A  from a known profile shift x in 变项A
                 齿厚A      from a known arc tooth thickness s in 变项A, deviations Text1/Text2
                 公法线A    from W (变项B) over the span in 变项A, deviations Text1/Text2
                 跨棒距A    from M (变项B) over pins of diameter 变项A, deviations Text1/Text2
                 Command1   M over the pin diameter in Text7, from s in Text4 to Text6
                 Command2   W over the span in Text11, from s in Text4 to Text6
                 Option1 .. Option4  mode buttons; they change no box text
  Form5 boxes:   Text1 .. Text15 (all start empty)
  Form5 buttons: X          from a known profile shift x in Text4
                 S          from a known space width e in Text4, deviations Text5/Text6
                 M1         from M between pins (Text5) of diameter Text4, deviations Text6/Text7
                 Command1   M between pins of the diameter in Text12, from e in Text9 to Text11
                 Option1 .. Option3  mode buttons; they change no box text

Answer:
  {"boxes": {every box of the sheet: its text}, "errors": [one true or false per click]}
  true means that click's calculation ended with the error box.

A line that cannot be taken (not JSON, unknown sheet, box or button, a box text that is not a
string) is answered {"error": "line N: what is wrong"}; the next line is taken as usual, and the
tool exits with status 1 at the end. Otherwise it exits with 0.

Input and output are UTF-8.
)";

}  // namespace gear::batch
