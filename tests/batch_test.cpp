/*
 * Checks how a line of JSON becomes a line of answer. Single lines go through answerLine, with
 * tables that fix the bytes of whole answers and which of several faults is named; whole inputs go
 * through run over real file descriptors, where line ends, the length limit and the exit status
 * come in. The JSON library is the measure for both readers: randomly garbled lines must be read
 * by answerLine as the library reads them, and scanBesideLibrary sets the tool's own scan against
 * it event by event. The tests share no state, so their order does not matter.
 */
#include "tools/batch.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/sax_events.h"

namespace gear::batch {
namespace {

using nlohmann::json;

// Form2 answers with all twenty of its boxes, including those the request left out, in one fixed
// order. Only a comparison of the raw text can hold that order, because nlohmann::json sorts keys
// when it parses. The three clicks give three entries in errors.
TEST(Batch, AnswersAGoodLineWithEveryBoxInSheetOrder)
{
    const auto answer = answerLine(
        R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"}, "clicks": ["Option1", "变位系数A", "Command1"]})",
        1);
    ASSERT_TRUE(answer.ok);
    EXPECT_EQ(
        answer.json,
        R"({"boxes":{"齿数":"20","模数":"2","压力角":"20","螺旋角":"0","变项A":"0","变项B":"","Text1":"0","Text2":"0",)"
        R"("Text3":"0","Text4":"3.1416","Text5":"0","Text6":"0","Text7":"3.456","Text8":"44.78","Text9":"0",)"
        R"("Text10":"0","Text11":"3","Text12":"15.321","Text13":"0","Text14":"0"},"errors":[false,false,false]})");
}

TEST(Batch, ReportsTheErrorBoxPerClick)
{
    // The first click fails and the second does not, hence [true, false]. A failed click neither
    // refuses the line nor keeps the next click from running, so ok is still true: ok speaks of
    // the request, errors of what the sheet did with each click.
    const auto answer =
        answerLine(R"({"sheet": "Form5", "boxes": {"Text2": "2", "Text3": "20"}, "clicks": ["X", "Option2"]})", 1);
    ASSERT_TRUE(answer.ok);
    const json parsed = json::parse(answer.json);
    EXPECT_EQ(parsed["errors"], json::parse("[true, false]"));
    EXPECT_EQ(parsed["boxes"]["Text13"], "-3.456");  // no teeth: D is 0
    // Text1 to Text15 all come back, although the request filled only two of them.
    EXPECT_EQ(parsed["boxes"].size(), 15u);
}

TEST(Batch, AFreshSheetWithoutClicksHasItsDesignedTexts)
{
    // The starting texts are not all blank: 螺旋角 and Text1 hold "0" while Text3 is empty. With no
    // clicks, errors is an empty array and not a missing key, which a reader of the answers may
    // depend on.
    const json parsed = json::parse(answerLine(R"({"sheet": "Form2"})", 1).json);
    EXPECT_EQ(parsed["boxes"]["螺旋角"], "0");
    EXPECT_EQ(parsed["boxes"]["Text1"], "0");
    EXPECT_EQ(parsed["boxes"]["Text3"], "");
    EXPECT_EQ(parsed["errors"], json::array());
}

TEST(Batch, BoxTextsComeBackAsTheyWereSent)
{
    // A quote, a backslash, a tab, a newline, a control byte, a multi-byte character and DEL:
    // characters a JSON writer must escape beside ones it may pass through. The test compares the
    // parsed text, so it does not fix which escape is used.
    const std::string odd = "\"q\" \\ \t\n\x01 齿 \x7f";
    // The nested braces choose the JSON type: a list of pairs that start with a string becomes an
    // object, while the single name after "clicks" becomes an array of one. dump() then escapes
    // the control characters, which would make the line invalid JSON if they stood raw in a
    // string.
    json request = {{"sheet", "Form2"}, {"boxes", {{"变项B", odd}}}, {"clicks", {"Option3"}}};
    const auto answer = answerLine(request.dump(), 1);
    ASSERT_TRUE(answer.ok);
    EXPECT_EQ(json::parse(answer.json)["boxes"]["变项B"], odd);
}

// One refused line and a piece of the message it must get. The name becomes part of the test's
// name, so it has to be unique in the table and made of letters, digits or underscores.
struct RefusedRow {
    const char* name;
    // A std::string and not a C string, because one row has a NUL in the middle of its line.
    std::string line;
    const char* says;
    // googletest finds this by argument-dependent lookup and prints the row's name on a failure.
    // Without it the parameter would be dumped as raw bytes.
    friend void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.name; }
};

class BatchRefuses : public testing::TestWithParam<RefusedRow> {};

// A refusal is itself a JSON object whose "error" starts with the line number passed in. The
// number 7 is arbitrary, but being other than 1 it shows that the argument is used and not a
// constant.
TEST_P(BatchRefuses, NamesTheLineAndWhatIsWrong)
{
    const auto answer = answerLine(GetParam().line, 7);
    EXPECT_FALSE(answer.ok);
    const json parsed = json::parse(answer.json);
    ASSERT_TRUE(parsed.contains("error"));
    const std::string error = parsed["error"];
    // rfind with a start of 0 can match only at position 0, so this tests for a prefix without
    // searching the whole message.
    EXPECT_EQ(error.rfind("line 7: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The NUL row gives its length, 20, because a plain literal would end at the NUL: the object takes
// bytes 1 to 18, the NUL is byte 19 as the message says, and the brace after it is byte 20. The
// rows also hold that keys are case-sensitive ("Boxes" is unknown) and that box and button names
// belong to one sheet, so 齿数 is unknown on Form5.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchRefuses,
    testing::Values(
        RefusedRow{"BadJson", "{\"sheet\": ", "not valid JSON"}, RefusedRow{"EmptyLine", "", "not valid JSON"},
        RefusedRow{"NotAnObject", "[1, 2]", "not a JSON object"}, RefusedRow{"NoSheet", "{}", "no \"sheet\""},
        RefusedRow{"UnknownSheet", R"({"sheet": "Form3"})", "unknown sheet"},
        RefusedRow{"UnknownBox", R"({"sheet": "Form2", "boxes": {"Text15": "1"}})", "unknown box \"Text15\""},
        RefusedRow{"BoxOfTheOtherSheet", R"({"sheet": "Form5", "boxes": {"齿数": "1"}})", "unknown box"},
        RefusedRow{"NumberAsBoxText", R"({"sheet": "Form2", "boxes": {"齿数": 20}})", "not a string"},
        RefusedRow{"UnknownButton", R"({"sheet": "Form5", "clicks": ["Option4"]})", "unknown button \"Option4\""},
        RefusedRow{"ClicksNotAList", R"({"sheet": "Form5", "clicks": "X"})", "not an array"},
        RefusedRow{"InvalidUtf8", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xff\"}}", "not valid JSON"},
        RefusedRow{"NumberBeyondTheDoubleRange", R"({"sheet": "Form2", "x": 1e400})", "beyond the range of a double"},
        RefusedRow{"HugeNumberInAClickList", R"({"sheet": "Form2", "clicks": [1e309]})", "beyond the range"},
        RefusedRow{"NulAfterAWholeObject", std::string("{\"sheet\": \"Form2\"}\0{", 20), "a NUL byte at byte 19"},
        RefusedRow{"MisspeltKey", R"({"sheet": "Form2", "Boxes": {"齿数": "20"}})", "unknown key \"Boxes\""},
        RefusedRow{"SingularClick", R"({"sheet": "Form2", "click": ["变位系数A"]})", "unknown key \"click\""},
        RefusedRow{"DuplicateTopLevelKey", R"({"sheet": "Form2", "sheet": "Form5"})", "\"sheet\" appears twice"},
        RefusedRow{"DuplicateBox", R"({"sheet": "Form2", "boxes": {"齿数": "1", "齿数": "2"}})",
                   "\"齿数\" appears twice"},
        RefusedRow{"HelpIsNoBatchButton", R"({"sheet": "Form2", "clicks": ["Command3"]})", "unknown button"}),
    [](const testing::TestParamInfo<RefusedRow>& row) { return std::string(row.param.name); });

// Whole answers, byte for byte as the tool has always given them, for lines whose keys come in any
// order, whose refusal depends on which rule is broken first, or whose texts are escaped.
struct AnswerRow {
    const char* name;
    std::string line;
    // The whole answer without a line end, which run adds. In a syntax error the byte counts from
    // 1 and the excerpt starts 20 bytes earlier, or at the line's start: BadEscape fails at byte
    // 41, so its excerpt begins at byte 21, the b of boxes. A long excerpt is cut and closed with
    // "...", in SyntaxErrorBeforeDuplicate after 40 bytes. A fault at the line's end is placed one
    // byte past it, so three blanks fail at byte 4.
    std::string answer;
    friend void PrintTo(const AnswerRow& row, std::ostream* out) { *out << row.name; }
};

class BatchAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(BatchAnswers, AsEver)
{
    EXPECT_EQ(answerLine(GetParam().line, 1).json, GetParam().answer);
    // Validity never depends on --checks.
    EXPECT_EQ(answerLine(GetParam().line, 1, true).ok, answerLine(GetParam().line, 1).ok);
}

// Several rows break two rules at once to fix which one is reported. Unknown keys come before a
// wrong type of a known key, and of several the least in byte order is named: alpha, though zeta
// stands first. Bad boxes go the same way, so Text1 is named before Text15 and Text3, but clicks
// are judged in the order given. A repeated key is refused where it is read, so it hides a syntax
// error after it and is hidden by one before it.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchAnswers,
    testing::Values(
        AnswerRow{
            "BoxesBeforeSheet", R"x({"boxes": {"Text1": "60"}, "clicks": ["X"], "sheet": "Form5"})x",
            R"x({"boxes":{"Text1":"60","Text2":"","Text3":"","Text4":"","Text5":"","Text6":"","Text7":"","Text8":"0","Text9":"0","Text10":"0","Text11":"0","Text12":"0","Text13":"0","Text14":"0","Text15":"0"},"errors":[true]})x"},
        AnswerRow{
            "LeastUnknownKeyNamed", R"x({"zeta": 1, "sheet": "Form2", "alpha": 2})x",
            R"x({"error":"line 1: unknown key \"alpha\" (a request has \"sheet\", \"boxes\", \"clicks\", \"tip_diameter\", \"root_diameter\", \"tool_dedendum\", \"tool_tip_radius\", \"form_diameter\", \"accuracy\", \"drawing_table\")"})x"},
        AnswerRow{
            "UnknownKeyBeforeBadSheet", R"x({"sheet": 5, "x": 1})x",
            R"x({"error":"line 1: unknown key \"x\" (a request has \"sheet\", \"boxes\", \"clicks\", \"tip_diameter\", \"root_diameter\", \"tool_dedendum\", \"tool_tip_radius\", \"form_diameter\", \"accuracy\", \"drawing_table\")"})x"},
        AnswerRow{"LeastBadBoxNamed", R"x({"sheet": "Form2", "boxes": {"Text3": 5, "Text15": "1", "Text1": []}})x",
                  R"x({"error":"line 1: the text of box \"Text1\" is not a string"})x"},
        AnswerRow{"BoxOfOtherSheetBeforeSheet", R"x({"boxes": {"齿数": "20", "Text12": "1"}, "sheet": "Form5"})x",
                  R"x({"error":"line 1: unknown box \"齿数\" on Form5"})x"},
        AnswerRow{"FirstBadClickInOrder", R"x({"sheet": "Form5", "clicks": ["X", "变位系数A", "Nope"]})x",
                  R"x({"error":"line 1: unknown button \"变位系数A\" on Form5"})x"},
        AnswerRow{"UnknownClickBeforeOtherSheets", R"x({"clicks": ["Nope", "M1"], "sheet": "Form2"})x",
                  R"x({"error":"line 1: unknown button \"Nope\" on Form2"})x"},
        AnswerRow{"NotAStringClick", R"x({"sheet": "Form2", "clicks": ["Option1", {"a": 1}]})x",
                  R"x({"error":"line 1: a click is not a button name"})x"},
        AnswerRow{"EscapedKeyIsTheSameKey", R"x({"sheet": "Form2", "sh\u0065et": "Form5"})x",
                  R"x({"error":"line 1: the key \"sheet\" appears twice"})x"},
        AnswerRow{"DuplicateInsideAnUnknownValue", R"x({"sheet": "Form2", "x": {"a": 1, "b": {"a": 1}, "a": 2}})x",
                  R"x({"error":"line 1: the key \"a\" appears twice"})x"},
        AnswerRow{
            "SameKeyInSiblingObjects", R"x({"sheet": "Form2", "x": [{"a": 1}, {"a": 2}]})x",
            R"x({"error":"line 1: unknown key \"x\" (a request has \"sheet\", \"boxes\", \"clicks\", \"tip_diameter\", \"root_diameter\", \"tool_dedendum\", \"tool_tip_radius\", \"form_diameter\", \"accuracy\", \"drawing_table\")"})x"},
        AnswerRow{"DuplicateBeforeSyntaxError", R"x({"sheet": "Form2", "sheet": "Form5", oops})x",
                  R"x({"error":"line 1: the key \"sheet\" appears twice"})x"},
        AnswerRow{
            "SyntaxErrorBeforeDuplicate", R"x({"sheet": "Form2", oops, "sheet": "Form5"})x",
            R"x({"error":"line 1: not valid JSON at byte 20: syntax error while parsing object key - invalid literal, near '{\"sheet\": \"Form2\", oops, \"sheet\": \"Form5...'"})x"},
        AnswerRow{
            "TrailingGarbage", R"x({"sheet": "Form2"} x)x",
            R"x({"error":"line 1: not valid JSON at byte 20: syntax error while parsing value - invalid literal, near '{\"sheet\": \"Form2\"} x'"})x"},
        AnswerRow{
            "EscapesInABoxText",
            R"x({"sheet": "Form2", "boxes": {"变项B": "a\"b\\c\/d\b\f\n\r\t\u00e9\ud834\udd1e"}})x",
            R"x({"boxes":{"齿数":"","模数":"","压力角":"","螺旋角":"0","变项A":"","变项B":"a\"b\\c/d\u0008\u000c\n\r\té𝄞","Text1":"0","Text2":"0","Text3":"","Text4":"","Text5":"","Text6":"","Text7":"","Text8":"","Text9":"","Text10":"","Text11":"","Text12":"","Text13":"","Text14":""},"errors":[]})x"},
        AnswerRow{
            "LoneSurrogateEscape", R"x({"sheet": "Form2", "boxes": {"Text1": "\udc00"}})x",
            R"x({"error":"line 1: not valid JSON at byte 45: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF, near 's\": {\"Text1\": \"\\udc00\"}}'"})x"},
        AnswerRow{
            "ControlCharacterInText",
            "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"a\x01"
            "b\"}}",
            R"x({"error":"line 1: not valid JSON at byte 41: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be escaped to \\u0001, near 'boxes\": {\"Text1\": \"a\\x01b\"}}'"})x"},
        AnswerRow{
            "LongUnknownSheet",
            R"x({"sheet": "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"})x",
            R"x({"error":"line 1: unknown sheet \"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF...\" (Form2 or Form5)"})x"},
        AnswerRow{
            "TypedTipOfWrongTypeWithUnknownKey", R"x({"sheet": "Form2", "tip_diameter": [1], "q": 1})x",
            R"x({"error":"line 1: unknown key \"q\" (a request has \"sheet\", \"boxes\", \"clicks\", \"tip_diameter\", \"root_diameter\", \"tool_dedendum\", \"tool_tip_radius\", \"form_diameter\", \"accuracy\", \"drawing_table\")"})x"},
        AnswerRow{"EmptyObjectTop", R"x({})x", R"x({"error":"line 1: no \"sheet\""})x"},
        AnswerRow{"Literal", R"x(true)x", R"x({"error":"line 1: the line is not a JSON object"})x"},
        AnswerRow{"DeepInClicks", R"x({"sheet": "Form2", "clicks": [["Option1"]]})x",
                  R"x({"error":"line 1: a click is not a button name"})x"},
        AnswerRow{
            "WhitespaceEverywhere",
            " \x09"
            "{ \"sheet\" :\x09"
            "\"Form5\" , \"clicks\" : [ \"Option1\" , \"X\" ] }\x0d"
            " ",
            R"x({"boxes":{"Text1":"","Text2":"","Text3":"","Text4":"","Text5":"","Text6":"","Text7":"","Text8":"0","Text9":"0","Text10":"0","Text11":"0","Text12":"0","Text13":"0","Text14":"0","Text15":"0"},"errors":[false,true]})x"},
        AnswerRow{
            "NumberInAnUnknownKey", R"x({"sheet": "Form2", "n": -0.5e3})x",
            R"x({"error":"line 1: unknown key \"n\" (a request has \"sheet\", \"boxes\", \"clicks\", \"tip_diameter\", \"root_diameter\", \"tool_dedendum\", \"tool_tip_radius\", \"form_diameter\", \"accuracy\", \"drawing_table\")"})x"},
        AnswerRow{
            "BadEscape", R"x({"sheet": "Form2", "boxes": {"Text1": "\q"}})x",
            R"x({"error":"line 1: not valid JSON at byte 41: syntax error while parsing value - invalid string: forbidden character after backslash, near 'boxes\": {\"Text1\": \"\\q\"}}'"})x"}),
    [](const testing::TestParamInfo<AnswerRow>& row) { return std::string(row.param.name); });

// The JSON grammar's faults, each refused in the JSON library's words at its byte, and the two
// request rules no other row breaks alone.
INSTANTIATE_TEST_SUITE_P(
    Grammar, BatchAnswers,
    testing::Values(
        AnswerRow{"ControlByte1FInText",
                  "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"a\x1f"
                  "b\"}}",
                  "{\"error\":\"line 1: not valid JSON at byte 41: syntax error while parsing value - invalid string: "
                  "control character U+001F (US) must be escaped to \\\\u001F, near 'boxes\\\": {\\\"Text1\\\": "
                  "\\\"a\\\\x1Fb\\\"}}'\"}"},
        AnswerRow{"ControlByte1FInKey", "{\"sheet\": \"Form2\", \"\x1f\": \"1\"}",
                  "{\"error\":\"line 1: not valid JSON at byte 21: syntax error while parsing object key - invalid "
                  "string: control character U+001F (US) must be escaped to \\\\u001F, near '{\\\"sheet\\\": "
                  "\\\"Form2\\\", \\\"\\\\x1F\\\": \\\"1\\\"}'\"}"},
        AnswerRow{"RawTabInText",
                  "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"a\x09"
                  "b\"}}",
                  "{\"error\":\"line 1: not valid JSON at byte 41: syntax error while parsing value - invalid string: "
                  "control character U+0009 (HT) must be escaped to \\\\u0009 or \\\\t, near 'boxes\\\": "
                  "{\\\"Text1\\\": \\\"a\\\\x09b\\\"}}'\"}"},
        AnswerRow{"HighSurrogateAlone", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\\ud834x\"}}",
                  "{\"error\":\"line 1: not valid JSON at byte 46: syntax error while parsing value - invalid string: "
                  "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF, near '\\\": {\\\"Text1\\\": "
                  "\\\"\\\\ud834x\\\"}}'\"}"},
        AnswerRow{"HighSurrogateBeforeAPlainEscape",
                  "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\\ud834\\u0041\"}}",
                  "{\"error\":\"line 1: not valid JSON at byte 51: syntax error while parsing value - invalid string: "
                  "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF, near 'Text1\\\": "
                  "\\\"\\\\ud834\\\\u0041\\\"}}'\"}"},
        AnswerRow{"ShortUnicodeEscape", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\\u12G4\"}}",
                  "{\"error\":\"line 1: not valid JSON at byte 44: syntax error while parsing value - invalid string: "
                  "'\\\\u' must be followed by 4 hex digits, near 'es\\\": {\\\"Text1\\\": \\\"\\\\u12G4\\\"}}'\"}"},
        AnswerRow{"EscapeCutByTheLineEnd", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\\",
                  "{\"error\":\"line 1: not valid JSON at byte 41: syntax error while parsing value - invalid string: "
                  "forbidden character after backslash, near 'boxes\\\": {\\\"Text1\\\": \\\"\\\\'\"}"},
        AnswerRow{"StringCutByTheLineEnd", "{\"sheet\": \"Form2",
                  "{\"error\":\"line 1: not valid JSON at byte 17: syntax error while parsing value - invalid string: "
                  "missing closing quote, near '{\\\"sheet\\\": \\\"Form2'\"}"},
        AnswerRow{"TrailingCommaInObject", "{\"sheet\": \"Form2\",}",
                  "{\"error\":\"line 1: not valid JSON at byte 19: syntax error while parsing object key - unexpected "
                  "'}'; expected string literal, near '{\\\"sheet\\\": \\\"Form2\\\",}'\"}"},
        AnswerRow{"TrailingCommaInArray", "{\"sheet\": \"Form2\", \"clicks\": [\"Option1\",]}",
                  "{\"error\":\"line 1: not valid JSON at byte 41: syntax error while parsing value - unexpected ']'; "
                  "expected '[', '{', or a literal, near 'clicks\\\": [\\\"Option1\\\",]}'\"}"},
        AnswerRow{"MissingColon", "{\"sheet\" \"Form2\"}",
                  "{\"error\":\"line 1: not valid JSON at byte 16: syntax error while parsing object separator - "
                  "unexpected string literal; expected ':', near '{\\\"sheet\\\" \\\"Form2\\\"}'\"}"},
        AnswerRow{"SingleQuotes", "{'sheet': 'Form2'}",
                  "{\"error\":\"line 1: not valid JSON at byte 2: syntax error while parsing object key - invalid "
                  "literal, near '{'sheet': 'Form2'}'\"}"},
        AnswerRow{"Comment", "{\"sheet\": \"Form2\" /* the external gear */}",
                  "{\"error\":\"line 1: not valid JSON at byte 19: syntax error while parsing object - invalid "
                  "literal, near '{\\\"sheet\\\": \\\"Form2\\\" /* the external gear *...'\"}"},
        AnswerRow{"LeadingZero", "{\"sheet\": \"Form2\", \"x\": 01}",
                  "{\"error\":\"line 1: not valid JSON at byte 26: syntax error while parsing object - unexpected "
                  "number literal; expected '}', near 'et\\\": \\\"Form2\\\", \\\"x\\\": 01}'\"}"},
        AnswerRow{"BareMinus", "{\"sheet\": \"Form2\", \"x\": -}",
                  "{\"error\":\"line 1: not valid JSON at byte 26: syntax error while parsing value - invalid number; "
                  "expected digit after '-', near 'et\\\": \\\"Form2\\\", \\\"x\\\": -}'\"}"},
        AnswerRow{"PointWithoutDigits", "{\"sheet\": \"Form2\", \"x\": 1.}",
                  "{\"error\":\"line 1: not valid JSON at byte 27: syntax error while parsing value - invalid number; "
                  "expected digit after '.', near 't\\\": \\\"Form2\\\", \\\"x\\\": 1.}'\"}"},
        AnswerRow{"ExponentWithoutDigits", "{\"sheet\": \"Form2\", \"x\": 1e}",
                  "{\"error\":\"line 1: not valid JSON at byte 27: syntax error while parsing value - invalid number; "
                  "expected '+', '-', or digit after exponent, near 't\\\": \\\"Form2\\\", \\\"x\\\": 1e}'\"}"},
        AnswerRow{"CapitalisedLiteral", "{\"sheet\": \"Form2\", \"x\": True}",
                  "{\"error\":\"line 1: not valid JSON at byte 25: syntax error while parsing value - invalid literal, "
                  "near 'eet\\\": \\\"Form2\\\", \\\"x\\\": True}'\"}"},
        AnswerRow{"OnlyBlanks", "   ",
                  "{\"error\":\"line 1: not valid JSON at byte 4: syntax error while parsing value - unexpected end of "
                  "input; expected '[', '{', or a literal, near '   '\"}"},
        AnswerRow{"FormFeedIsNoBlank", "\x0c{\"sheet\": \"Form2\"}",
                  "{\"error\":\"line 1: not valid JSON at byte 1: syntax error while parsing value - invalid literal, "
                  "near '\\\\x0C{\\\"sheet\\\": \\\"Form2\\\"}'\"}"},
        AnswerRow{"NoBreakSpaceIsNoBlank", "\xc2\xa0{\"sheet\": \"Form2\"}",
                  "{\"error\":\"line 1: not valid JSON at byte 1: syntax error while parsing value - invalid literal, "
                  "near '\xc2\xa0{\\\"sheet\\\": \\\"Form2\\\"}'\"}"},
        AnswerRow{"LoneContinuationByteOutsideAString", "{\"sheet\": \"Form2\"\x80}",
                  "{\"error\":\"line 1: not valid JSON at byte 18: syntax error while parsing object - invalid "
                  "literal, near '{\\\"sheet\\\": \\\"Form2\\\"\\\\x80}'\"}"},
        AnswerRow{"TwoObjects", "{\"sheet\": \"Form2\"}{\"sheet\": \"Form5\"}",
                  "{\"error\":\"line 1: not valid JSON at byte 19: syntax error while parsing value - unexpected '{'; "
                  "expected end of input, near '{\\\"sheet\\\": \\\"Form2\\\"}{\\\"sheet\\\": \\\"Form5\\\"}'\"}"},
        AnswerRow{"SheetNotAString", "{\"sheet\": 5}", "{\"error\":\"line 1: \\\"sheet\\\" is not a string\"}"},
        AnswerRow{"BoxesNotAnObject", "{\"sheet\": \"Form2\", \"boxes\": [\"\xe9\xbd\xbf\xe6\x95\xb0\"]}",
                  "{\"error\":\"line 1: \\\"boxes\\\" is not an object\"}"},
        AnswerRow{"EscapedNulInABoxText",
                  "{\"sheet\": \"Form5\", \"boxes\": {\"Text1\": \"6\\u00000\"}, \"clicks\": [\"X\"]}",
                  "{\"boxes\":{\"Text1\":\"6\\u00000\",\"Text2\":\"\",\"Text3\":\"\",\"Text4\":\"\",\"Text5\":\"\","
                  "\"Text6\":\"\",\"Text7\":\"\",\"Text8\":\"0\",\"Text9\":\"0\",\"Text10\":\"0\",\"Text11\":\"0\","
                  "\"Text12\":\"0\",\"Text13\":\"0\",\"Text14\":\"0\",\"Text15\":\"0\"},\"errors\":[true]}"}),
    [](const testing::TestParamInfo<AnswerRow>& row) { return std::string(row.param.name); });

// Refused with and without --checks alike.
struct BothRow {
    const char* name;
    std::string line;
    // A piece of the error text after JSON decoding. A doubled backslash in a row therefore stands
    // for one backslash in the message: \\xE0 asks for the four characters \xE0, not for the byte
    // itself.
    const char* says;
    friend void PrintTo(const BothRow& row, std::ostream* out) { *out << row.name; }
};

class BatchRefusesWithAndWithoutChecks : public testing::TestWithParam<BothRow> {};

// These refusals must not depend on whether the checks were asked for, so that adding --checks
// does not turn a good line into a bad one or the reverse. Parsing the answer also shows that it
// is valid JSON even when the request held broken UTF-8.
TEST_P(BatchRefusesWithAndWithoutChecks, Alike)
{
    for (const bool withChecks : {false, true}) {
        // The number is 2 because the byte-order mark row is about a line after the first; its
        // message says that only the start of the input may carry one.
        const Answer answer = answerLine(GetParam().line, 2, withChecks);
        EXPECT_FALSE(answer.ok) << withChecks;
        const std::string error = json::parse(answer.json)["error"];
        EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
        // EF BF BD is U+FFFD, the replacement character. The excerpt has to show ill-formed bytes
        // as \xNN; a replacement character would mean that the writer had lost which bytes were
        // sent.
        EXPECT_EQ(error.find("\xEF\xBF\xBD"), std::string::npos) << error;
        EXPECT_EQ(error.find("\uFFFD"), std::string::npos) << error;
        EXPECT_EQ(answer.json.find("\xEF\xBF\xBD"), std::string::npos) << answer.json;
        EXPECT_EQ(answer.json.find("\xef\xbf\xbd"), std::string::npos) << answer.json;
    }
}

// The text of Text1 starts at byte 40, which explains the positions. In Overlong, a is byte 40 and
// E0 byte 41, but the fault is at 42, since 80 may not follow E0. C0 can start no sequence, so it
// fails at 40 itself. In CutSequence E9 BD are bytes 40 and 41, and the closing quote at 42 comes
// where a third byte was due. ED A0 80 would encode a surrogate and F4 90 80 80 a value just above
// U+10FFFF.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchRefusesWithAndWithoutChecks,
    testing::Values(
        BothRow{"TipAsNumber", R"({"sheet": "Form2", "tip_diameter": 5})", "\"tip_diameter\" is not a string"},
        BothRow{"RootAsNull", R"({"sheet": "Form5", "root_diameter": null})", "\"root_diameter\" is not a string"},
        BothRow{"DedendumAsNumber", R"({"sheet": "Form2", "tool_dedendum": 1.25})",
                "\"tool_dedendum\" is not a string"},
        BothRow{"TipRadiusAsList", R"({"sheet": "Form2", "tool_tip_radius": ["0.38"]})",
                "\"tool_tip_radius\" is not a string"},
        BothRow{"FormDiameterAsObject", R"({"sheet": "Form5", "form_diameter": {}})",
                "\"form_diameter\" is not a string"},
        // Invalid UTF-8 is refused at its byte, and the excerpt shows the bytes as they are.
        BothRow{"Overlong",
                "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"a\xE0\x80\xAF"
                "b\"}}",
                "at byte 42: syntax error while parsing value - invalid string: ill-formed UTF-8 byte, near "
                "'oxes\": {\"Text1\": \"a\\xE0\\x80\\xAFb\"}}'"},
        BothRow{"OverlongTwoBytes", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xC0\xAF\"}}",
                "at byte 40: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        BothRow{"Surrogate", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xED\xA0\x80\"}}", "\\xED\\xA0\\x80"},
        BothRow{"BeyondTheLastCodePoint", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xF4\x90\x80\x80\"}}",
                "\\xF4\\x90\\x80\\x80"},
        BothRow{"CutSequence", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xE9\xBD\"}}",
                "at byte 42: syntax error while parsing value - invalid string: ill-formed UTF-8 byte, near "
                "'oxes\": {\"Text1\": \"\\xE9\\xBD\"}}'"},
        BothRow{"InAKey", "{\"sheet\": \"Form2\", \"\xED\xBF\xBF\": \"1\"}", "\\xED\\xBF\\xBF"},
        BothRow{"ObjectsNestedTooDeep",
                R"({"sheet": "Form2", "x": )" +
                    [] {
                        std::string deep;
                        // The request's own object counts too: 1000 objects inside it make 1001,
                        // one over the limit. The last brace added below closes the outer object,
                        // so depth is the only fault in the syntax.
                        for (int i = 0; i < 1000; ++i) deep += R"({"a": )";
                        return deep + "1" + std::string(1000, '}') + "}";
                    }(),
                "objects nested more than 1000 deep"},
        BothRow{"ObjectsNestedAsDeepAsAllowed",
                R"({"sheet": "Form2", "x": )" +
                    [] {
                        std::string deep;
                        // 999 objects plus the outer one make exactly 1000, which is allowed. The
                        // line is then refused for its unknown key instead, which proves that it
                        // was read to the end. The row after this shows that arrays do not count
                        // towards the limit.
                        for (int i = 0; i < 999; ++i) deep += R"({"a": )";
                        return deep + "1" + std::string(999, '}') + "}";
                    }(),
                "unknown key \"x\""},
        BothRow{"ArraysNestAsDeepAsTheyLike", "[" + std::string(100000, '[') + std::string(100001, ']'),
                "the line is not a JSON object"},
        BothRow{"ByteOrderMarkAfterTheFirstLine", "\xEF\xBB\xBF{\"sheet\": \"Form2\"}",
                "a byte-order mark, which only the start of the input may carry"}),
    [](const testing::TestParamInfo<BothRow>& row) { return std::string(row.param.name); });

TEST(Batch, TheCheckingKeysReachTheChecks)
{
    // The closing brace is left off so that a further key can be appended; every use of this
    // string adds it.
    const std::string gear =
        R"({"sheet": "Form2", "boxes": {"齿数": "12", "模数": "2", "压力角": "20", "变项A": "0.3"},)"
        R"( "clicks": ["变位系数A"])";
    const std::string plain = answerLine(gear + "}", 1, true).json;
    for (const char* key : {"tip_diameter", "root_diameter", "tool_dedendum", "tool_tip_radius", "form_diameter"}) {
        // Only tool_tip_radius has a t both first and sixth, so it alone gets 0.2 and the other
        // four get 1.1. The values need only be ones that change the checks. The shortest key has
        // 12 characters, so index 5 is in range.
        const std::string typed =
            gear + ", \"" + key + "\": \"" + (key[0] == 't' && key[5] == 't' ? "0.2" : "1.1") + "\"}";
        const Answer answer = answerLine(typed, 1, true);
        ASSERT_TRUE(answer.ok) << answer.json;
        // The key must have an effect, or a key that was accepted and then dropped would go
        // unnoticed.
        EXPECT_NE(answer.json, plain) << key;
        // The boxes are the sheet's own, whatever is typed for the checks.
        EXPECT_EQ(json::parse(answer.json)["boxes"], json::parse(plain)["boxes"]) << key;
        // Without the checks a typed key is still accepted but leaves the answer exactly as if it
        // had not been sent.
        EXPECT_EQ(answerLine(typed, 1).json, answerLine(gear + "}", 1).json) << key;
    }
}

// The request is what the JSON library reads in the line, however it is spelt: a line the library
// does not accept is refused as such, and an answered line is answered alike when the
// library writes it out again (its own escapes and blanks, the keys sorted). Good lines of every
// kind, each cut, spliced and garbled at random.
TEST(Batch, ReadsTheRequestTheLibraryReads)
{
    const std::vector<std::string> lines{
        R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"}, "clicks": ["变位系数A", "Command1"]})",
        R"({"clicks":["Option2","S"],"boxes":{"Text1":"61","Text2":"2","Text3":"20","Text4":"3.8695","Text5":"0.05"},"sheet":"Form5"})",
        R"({"sheet":"Form2","boxes":{"\u9f7f\u6570":"21","\u6a21\u6570":"3","Text1":"a\"\\\/\b\f\n\r\t\ud834\udd1e"},"clicks":[]})",
        R"({"sheet": "Form2", "tip_diameter": "43.5", "root_diameter": "", "tool_dedendum": "1.4", "form_diameter": "x"})",
        " { \"sheet\" : \"Form5\" , \"boxes\" : { } , \"clicks\" : [ \"X\" ] } \t",
    };
    // JSON's structural characters, a control byte, DEL, and lead and continuation bytes of UTF-8,
    // so that one insertion is likely to hit a rule of the grammar or the encoding.
    const std::string bytes = "{}[]\":,\\ u0\x01\x7f\xc3\xa9\xe0\x80\xed\xa0\xf4\x90";
    // The fixed start value brings a failing line back on the next run.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::size_t below) {
        // The product wraps modulo 2^32, which is defined for unsigned arithmetic. The low bits of
        // such a generator repeat after a few steps, so the lowest eight are dropped before the
        // remainder is taken. The argument must not be 0, which is why callers pass size() + 1 or
        // first test for an empty line.
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>(seed >> 8) % below;
    };
    for (const std::string& good : lines) {
        for (int round = 0; round < 400; ++round) {
            std::string line = good;
            // Round 0 leaves the line as it is; the later rounds make one to three changes on top
            // of each other.
            for (int change = 0, changes = round == 0 ? 0 : 1 + static_cast<int>(next(3)); change < changes; ++change) {
                // The position may equal the length, so an insertion can also append. erase and
                // insert accept that position; anything beyond it would throw.
                const std::size_t at = next(line.size() + 1);
                switch (next(4)) {
                case 0:
                    line.erase(at, 1 + next(3));
                    break;
                case 1:
                    line.insert(at, 1, bytes[next(bytes.size())]);
                    break;
                case 2:
                    // Copies one to eight bytes of the line to another place, which makes repeated
                    // keys, doubled brackets and split characters. substr stops at the line's end
                    // by itself.
                    if (!line.empty()) line.insert(at, line.substr(next(line.size()), 1 + next(8)));
                    break;
                default:
                    // The position is never beyond the length, so this only cuts the line and does
                    // not pad it with NULs.
                    line.resize(at);
                }
            }
            for (const bool withChecks : {false, true}) {
                const Answer answer = answerLine(line, 1, withChecks);
                // The library's verdict comes first. Where it rejects the line the tool must too,
                // with one of the three messages below; a number too large for a double belongs
                // here because the library rejects that as well. A line the library accepts but
                // the tool refuses, for an unknown key say, is not examined further.
                if (!json::accept(line)) {
                    EXPECT_FALSE(answer.ok) << line;
                    const std::string error = json::parse(answer.json)["error"];
                    // A key given twice is refused where it is read, before a fault further on.
                    EXPECT_TRUE(error.starts_with("line 1: not valid JSON") ||
                                error == "line 1: a number beyond the range of a double" ||
                                error.ends_with(" appears twice"))
                        << line << "\n"
                        << error;
                } else if (answer.ok) {
                    // dump() writes the same request with sorted keys, no blanks and the library's
                    // own escapes. An equal answer shows that none of these affects the result.
                    EXPECT_EQ(answerLine(json::parse(line).dump(), 1, withChecks).json, answer.json) << line;
                }
            }
        }
    }
}

// The tool's own scan of a plain line gives the handler the library's events, and the library's end
// when the handler refuses any one of them; everything else it leaves to the library. The rows and
// each of them garbled at random.
TEST(Batch, TheOwnScanOfAPlainLineIsTheLibrarysReading)
{
    using enum PlainScan;
    // Sixteen nested arrays are the deepest the scan reads itself. The rows have this string as
    // Read and the same with one more pair of brackets as NotPlain.
    const std::string deep16 = std::string(16, '[') + std::string(16, ']');
    // Read means that the scan handled the line itself. NotPlain means that it left the line to
    // the library, not that the line is invalid: seventeen nested arrays and 5e-324 are valid
    // JSON. The numbers sit on edges: 18446744073709551615 is the largest unsigned 64-bit integer
    // and -9223372036854775808 the least signed one, each followed by the next value beyond.
    // 2.2250738585072014e-308 is the smallest normal double and is read, while the subnormal
    // 5e-324 is left alone.
    const std::vector<std::pair<std::string, PlainScan>> rows{
        {R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "变项A": ""}, "clicks": ["变位系数A", "Command1"]})",
         Read},
        {R"({"clicks":["Option2","S"],"boxes":{"Text1":"61","Text2":"2"},"sheet":"Form5"})", Read},
        {" \t\r\n{ \"a\" :\t\"b\" ,\n\"c\":[ ] , \"d\" : { } }\r\n ", Read},
        {"{}", Read},
        {"[]", Read},
        {"\"a string alone\"", Read},
        {R"(["", "\u007f", "x"])", Read},
        {"[\"\x7f\", \"\xf0\x9f\x98\x80\", \"\xc3\xa9\xe9\xbd\xbf\xf4\x8f\xbf\xbf\"]", Read},
        {deep16, Read},
        {"[" + deep16 + "]", NotPlain},
        {R"({"a": 1, "b": true, "c": false, "d": null, "e": [-0, 0, 20, -20, 3.000, 2e1, 2E+1, 200e-1, -0.0]})", Read},
        {R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])", Read},
        {R"([123456789012345678901234567890, 1.7976931348623157e308, 2.2250738585072014e-308, 0e99999])", Read},
        {"[1e309]", NotPlain},
        {"[-1e999]", NotPlain},
        {"[1e-400]", NotPlain},
        {"[5e-324]", NotPlain},
        {"[01]", NotPlain},
        {"[1.]", NotPlain},
        {"[.5]", NotPlain},
        {"[1e]", NotPlain},
        {"[1e+]", NotPlain},
        {"[-]", NotPlain},
        {"[+1]", NotPlain},
        {"[1.5.3]", NotPlain},
        {"[0x10]", NotPlain},
        {"[tru]", NotPlain},
        {"[truex]", NotPlain},
        {"[nul]", NotPlain},
        {"[True]", NotPlain},
        {"[NaN]", NotPlain},
        {R"({"a": "\n"})", Read},
        {R"({"\u0061": "b"})", Read},
        {R"(["a\"\\\/\b\f\n\r\tb", "\u0000\u00e9\u9F7F\ud834\uDD1E", "\u00"])", NotPlain},
        {R"(["a\"\\\/\b\f\n\r\tb", "\u0000\u00e9\u9F7F\ud834\uDD1E", "\u0030"])", Read},
        {R"(["\ud834"])", NotPlain},
        {R"(["\ud834\u0041"])", NotPlain},
        {R"(["\udd1e"])", NotPlain},
        {R"(["\x41"])", NotPlain},
        {R"(["\u12g4"])", NotPlain},
        {"[\"\\", NotPlain},
        {"\xEF\xBB\xBF{}", NotPlain},
        {"", NotPlain},
        {"   ", NotPlain},
        {R"({"a": "b",})", NotPlain},
        {R"(["a",])", NotPlain},
        {R"({"a" "b"})", NotPlain},
        {R"({"a": "b"} {})", NotPlain},
        {R"({"a": "b"}})", NotPlain},
        {R"({"a": "b")", NotPlain},
        {R"({"a": "b)", NotPlain},
        {R"({"a": ["b"})", NotPlain},
        {R"({"a": {"b": "c"]})", NotPlain},
        {R"({"a": x})", NotPlain},
        {"{'a': 'b'}", NotPlain},
        {"[\"a\tb\"]", NotPlain},
        {"[\"\xe0\x80\xaf\"]", NotPlain},
        {"[\"\xc0\xaf\"]", NotPlain},
        {"[\"\xed\xa0\x80\"]", NotPlain},
        {"[\"\xf4\x90\x80\x80\"]", NotPlain},
        {"[\"\xe9\xbd\"]", NotPlain},
        {"[\"\xbd\"]", NotPlain},
    };
    // Scans the line again and again, letting the handler refuse one event later each time, until
    // the scan is no longer stopped. So the end after a refusal is compared at each event of a
    // short line, and the last pass compares the undisturbed reading.
    const auto sameAsTheLibrary = [](const std::string& line) {
        std::size_t events = 0;
        for (std::size_t stopAfter = 0;; ++stopAfter) {
            const ScanBesideLibrary both = scanBesideLibrary(line, stopAfter);
            EXPECT_EQ(both.difference, "") << line << " stopped after " << stopAfter;
            // The count grows only with stopped scans and ends the loop at the 65th, which bounds
            // the work on garbled lines with many events.
            if (both.scan != Stopped || ++events > 64) return;
        }
    };
    for (const auto& [line, scan] : rows) {
        // The verdict is checked on a scan that no handler stops; sameAsTheLibrary checks the
        // events but not which verdict a line gets.
        EXPECT_EQ(scanBesideLibrary(line).scan, scan) << line;
        sameAsTheLibrary(line);
    }
    // Every byte between the tokens, in a string and after a backslash, the edges of the \u escapes
    // and of every UTF-8 sequence.
    for (int byte = 0; byte < 256; ++byte) {
        // Built from a count and a character so that byte 0 stays in the string; as a C string it
        // would be empty.
        const std::string b(1, static_cast<char>(byte));
        for (const std::string& line : {"[" + b + "\"a\"]", "{\"a\"" + b + ":\"b\"}", "[\"a" + b + "b\"]"})
            sameAsTheLibrary(line);
    }
    // Of these 256 only the characters that JSON allows after a backslash can give a valid line.
    // The u is followed by b and then the quote, so it is an escape cut short.
    for (int byte = 0; byte < 256; ++byte) sameAsTheLibrary(std::string("[\"a\\") + static_cast<char>(byte) + "b\"]");
    for (const char* high :
         {"0000", "007f", "0080", "07FF", "0800", "d7ff", "D800", "dbff", "DC00", "dfff", "e000", "FFFF", "12G4"}) {
        for (const char* low : {"", "\\u0041", "\\udbff", "\\udc00", "\\uDFFF", "\\ue000", "\\u", "\\n", "x"})
            sameAsTheLibrary(std::string("[\"\\u") + high + low + "\"]");
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (int second = 0; second < 0x100; ++second) {
            // Continuation bytes run from 80 to BF, so these four are the two ends and their
            // neighbours outside. With 128 lead bytes and 256 second bytes that makes 524288
            // lines. After a shorter sequence the remaining bytes stand as characters of their own
            // or as stray ones.
            for (const char third : {'\x7f', '\x80', '\xbf', '\xc0'}) {
                for (const char fourth : {'\x7f', '\x80', '\xbf', '\xc0'}) {
                    const std::string line{'[', '"', static_cast<char>(lead), static_cast<char>(second), third, fourth,
                                           '"', ']'};
                    // One undisturbed scan and not sameAsTheLibrary, which would multiply the half
                    // million scans by the number of stops.
                    const ScanBesideLibrary both = scanBesideLibrary(line);
                    // ASSERT ends the test at the first difference, since one wrong range could
                    // otherwise report thousands. Where char is signed, the last two bytes print
                    // sign-extended, 80 as ffffff80.
                    ASSERT_EQ(both.difference, "")
                        << std::hex << lead << ' ' << second << ' ' << int{third} << ' ' << int{fourth};
                }
            }
        }
    }
    // Wider than the set in the test above: it adds line ends, signs, the point, the exponent,
    // letters of escapes and literals, and the bytes of a byte-order mark, because the scan reads
    // numbers and literals itself.
    const std::string bytes =
        "{}[]\":,\\\\ \t\r\nu0dDcf8/-+.eE19tnl\x01\x7f\xc3\xa9\xe0\x80\xed\xa0\xf4\x90\xef\xbb\xbf";
    std::uint32_t seed = 271828;
    const auto next = [&seed](std::size_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>(seed >> 8) % below;
    };
    for (const auto& [good, scan] : rows) {
        for (int round = 0; round < 300; ++round) {
            std::string line = good;
            // At least one change, as the rows were already tested unchanged. Nothing is cut off
            // at the end here; that happens only when an erasure reaches it.
            for (int change = 0, changes = 1 + static_cast<int>(next(3)); change < changes; ++change) {
                const std::size_t at = next(line.size() + 1);
                switch (next(3)) {
                case 0:
                    line.erase(at, 1 + next(3));
                    break;
                case 1:
                    line.insert(at, 1, bytes[next(bytes.size())]);
                    break;
                default:
                    if (!line.empty()) line.insert(at, line.substr(next(line.size()), 1 + next(8)));
                }
            }
            // Only agreement with the library is asked for. The row's own verdict no longer
            // applies once the line is garbled.
            sameAsTheLibrary(line);
        }
    }
}

// The tool over a file of input lines, its answers read back from a file.
struct ToolRun {
    // What run returned, what it wrote to the output descriptor, and what it wrote to the error
    // stream.
    int status;
    std::string out, errors;
};

ToolRun runTool(const std::string& input, const Options& options = {})
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    // run reads the descriptor and knows nothing of the FILE's buffer, so the input has to be
    // flushed to the file and the position set back to 0 before the call. Otherwise run could find
    // the file empty or start at its end.
    std::fflush(in);
    std::rewind(in);
    std::ostringstream errors;
    const int status = run(fileno(in), fileno(out), errors, options);
    std::string written;
    // The descriptor's position is at the end of what run wrote; reading has to start again from
    // the front.
    std::rewind(out);
    char block[4096];
    // Appends by count and not as a C string, so a NUL in the output would be kept and seen by the
    // comparison.
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, out)) > 0;) written.append(block, n);
    std::fclose(in);
    std::fclose(out);
    return {status, written, errors.str()};
}

TEST(Batch, GoesOnAfterARefusedLineAndExitsWithOne)
{
    const ToolRun tool =
        runTool("{\"sheet\": \"Form5\"}\nnot json\n{\"sheet\": \"Form2\", \"clicks\": [\"Command2\"]}\n");
    // One refused line is enough for status 1, even with good lines before and after it.
    EXPECT_EQ(tool.status, 1);
    std::istringstream lines(tool.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const json parsed = json::parse(line);
        // The second line, count 1, is the only one that may carry an error; the others prove that
        // the tool went on and kept the order.
        EXPECT_EQ(parsed.contains("error"), count == 1) << line;
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(Batch, QuotesOnlyAShortValidExcerptOfABadToken)
{
    // A million good bytes before the bad one: a message that quoted the whole token would be as
    // long as the line, and a careless cut could leave bytes that are not valid UTF-8 in the
    // answer.
    const std::string line = "{\"sheet\": \"" + std::string(1'000'000, 'F') + "\xff\"}";
    const Answer answer = answerLine(line, 3);
    EXPECT_LT(answer.json.size(), 400u) << answer.json.substr(0, 400);
    EXPECT_TRUE(json::accept(answer.json));
    // A box name is quoted through another message than a syntax error, so its cut is tested
    // separately.
    const Answer unknownBox =
        answerLine(R"({"sheet": "Form5", "boxes": {")" + std::string(100'000, 'x') + R"(": "1"}})", 4);
    EXPECT_LT(unknownBox.json.size(), 400u);
}

TEST(Batch, ALineOverTheLimitIsRefusedUnreadAndTheNextOneAnswered)
{
    const std::string good =
        R"({"sheet": "Form5", "boxes": {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.5"}, "clicks": ["X"]})";
    const std::string tooLong = R"({"sheet": "Form2", "boxes": {"Text1": ")" + std::string(500, '1') + R"("}})";
    Options options;
    options.maxLineBytes = 200;
    const ToolRun tool = runTool(good + "\n" + tooLong + "\n" + good + "\n", options);
    EXPECT_EQ(tool.status, exitRefused);
    const std::string alone = answerLine(good, 1).json;
    EXPECT_EQ(tool.out,
              alone + "\n{\"error\":\"line 2: longer than the limit of 200 bytes (--max-line-bytes); not read\"}\n" +
                  alone + "\n");
}

TEST(Batch, AByteOrderMarkOnlyAtTheStartAndACarriageReturnNotCounted)
{
    const std::string line = R"({"sheet": "Form5"})";
    const std::string bom = "\xEF\xBB\xBF";
    Options options;
    // 18 bytes of request and 3 more make 21. The fourth line, padded with three blanks, is
    // exactly at the limit and is answered although its carriage return would make 22. The fifth,
    // with four blanks, is over it. The third, with a byte-order mark, also has 21 bytes, so it is
    // refused for the mark and not for its length.
    options.maxLineBytes = line.size() + 3;
    // The last line ends in a carriage return without a newline and must still be answered.
    const ToolRun tool = runTool(
        bom + line + "\r\n" + line + "\r\n" + bom + line + "\n" + line + "   \r\n" + line + "    \r\n" + line + "\r",
        options);
    EXPECT_EQ(tool.status, exitRefused);
    const std::string alone = answerLine(line, 1).json;
    EXPECT_EQ(tool.out,
              alone + "\n" + alone +
                  "\n{\"error\":\"line 3: a byte-order mark, which only the start of the input may carry\"}\n" + alone +
                  "\n{\"error\":\"line 5: longer than the limit of 21 bytes (--max-line-bytes); not read\"}\n" + alone +
                  "\n");
}

// The same across the tool's read blocks: a line of 200 kB, gathered from several.
TEST(Batch, ACarriageReturnIsNotCountedInALongLine)
{
    const std::string line = R"({"sheet": "Form2", "boxes": {"Text1": ")" + std::string(200000, '7') + R"("}})";
    const std::string alone = answerLine(line, 1).json;
    // The same line at a limit of exactly its length and at one byte less: the first is answered,
    // the second refused. If the carriage return were counted, the first would be refused too.
    for (const std::size_t cap : {line.size(), line.size() - 1}) {
        Options options;
        options.maxLineBytes = cap;
        // The 70000 blanks before the first request shift where the long line begins in the input,
        // so it need not start at the start of a read. They stay well below the limit.
        const ToolRun tool = runTool(std::string(70000, ' ') + "{\"sheet\": \"Form5\"}\r\n" + line + "\r\n", options);
        // An answer holds no raw newline, as JSON escapes it in texts, so the first one found ends
        // the first answer.
        const std::string second = tool.out.substr(tool.out.find('\n') + 1);
        EXPECT_EQ(second, cap == line.size() ? alone + "\n"
                                             : "{\"error\":\"line 2: longer than the limit of " + std::to_string(cap) +
                                                   " bytes (--max-line-bytes); not read\"}\n");
    }
}

TEST(Batch, ALongLineOfClicksIsCountedAndAnswered)
{
    // About 500 kB of clicks, which must stay within the default line limit for this test to pass.
    std::string line =
        R"({"sheet": "Form5", "boxes": {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.5"}, "clicks": [)";
    std::string errors;
    for (int i = 0; i < 100000; ++i) {
        line += i ? R"(, "X")" : R"("X")";
        errors += i ? ",false" : "false";
    }
    line += "]}";
    const ToolRun tool = runTool(line + "\n");
    EXPECT_EQ(tool.status, exitOk);
    // Cuts the line after its first "X" and closes it, giving the same request with one click.
    const std::string once = answerLine(line.substr(0, line.find("\"X\"") + 3) + "]}", 1).json;
    // Clicking X again on unchanged input gives the same boxes, so up to "errors" the long answer
    // equals that of the single click. The list after it must have one entry per click, 100000 in
    // all.
    EXPECT_EQ(tool.out, once.substr(0, once.find("\"errors\"")) + "\"errors\":[" + errors + "]}\n");
}

TEST(Batch, ChecksComeOnlyWhenAskedFor)
{
    const std::string line =
        R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"}, "clicks": ["变位系数A"]})";
    EXPECT_FALSE(json::parse(answerLine(line, 1).json).contains("checks"));
    const json checks = json::parse(answerLine(line, 1, true).json)["checks"];
    // Every field of the contract's list, in its order.
    const auto ordered = nlohmann::ordered_json::parse(answerLine(line, 1, true).json)["checks"];
    const auto fields = externalCheckFields();
    // Has to stop the test on a difference: the loop below advances through the field list once
    // per key and would run past its end if the answer had more. ordered_json is used above
    // because plain json would sort the names.
    ASSERT_EQ(ordered.size(), fields.size());
    auto field = fields.begin();
    for (const auto& [name, value] : ordered.items()) EXPECT_EQ(name, (field++)->name);
    // 20 teeth times a module of 2.
    EXPECT_EQ(checks["reference_diameter"], 40.0);
    EXPECT_EQ(checks["pin_contact"], "ok");
    EXPECT_EQ(checks["tip_assumed"], true);

    // A Form5 answer has its own list of fields. Its size alone is compared here, together with
    // the absence of undercut.
    const json ring = json::parse(answerLine(R"({"sheet": "Form5"})", 1, true).json)["checks"];
    EXPECT_EQ(ring.size(), internalCheckFields().size());
    EXPECT_FALSE(ring.contains("undercut"));
    EXPECT_TRUE(ring["reference_diameter"].is_null());  // empty boxes: unknown
    EXPECT_EQ(ring["pin_contact"], "unknown");
}

TEST(Batch, TypedTipAndRootDiametersReplaceTheAssumedOnes)
{
    // The diameters are typed as texts, like the boxes, but come back in the checks as JSON
    // numbers. Without a typed tip, tip_assumed is true, as the test above has it for the same
    // gear.
    const std::string line = R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"},)"
                             R"( "clicks": ["变位系数A"], "tip_diameter": "43.5", "root_diameter": "35.2"})";
    const json checks = json::parse(answerLine(line, 1, true).json)["checks"];
    EXPECT_EQ(checks["tip_diameter"], 43.5);
    EXPECT_EQ(checks["tip_assumed"], false);
    EXPECT_EQ(checks["root_diameter"], 35.2);
    // The same value as a bare number refuses the whole line; it is not converted.
    const Answer notText = answerLine(R"({"sheet": "Form2", "tip_diameter": 43.5})", 2, true);
    EXPECT_FALSE(notText.ok);
    const std::string error = json::parse(notText.json)["error"];
    EXPECT_NE(error.find("\"tip_diameter\" is not a string"), std::string::npos) << error;
}

TEST(Batch, ExitsWithZeroWhenEveryLineIsTaken)
{
    // The first line ends in a carriage return and newline, the second in nothing. Both are
    // answered, and two newlines in the output show that the last answer is ended too.
    const ToolRun tool = runTool("{\"sheet\": \"Form5\", \"clicks\": [\"Command1\"]}\r\n{\"sheet\": \"Form2\"}");
    EXPECT_EQ(tool.status, 0);
    EXPECT_EQ(std::count(tool.out.begin(), tool.out.end(), '\n'), 2);
}

}  // namespace
}  // namespace gear::batch
