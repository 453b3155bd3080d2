#include "tools/batch.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gear::batch {
namespace {

using nlohmann::json;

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
    const auto answer =
        answerLine(R"({"sheet": "Form5", "boxes": {"Text2": "2", "Text3": "20"}, "clicks": ["X", "Option2"]})", 1);
    ASSERT_TRUE(answer.ok);
    const json parsed = json::parse(answer.json);
    EXPECT_EQ(parsed["errors"], json::parse("[true, false]"));
    EXPECT_EQ(parsed["boxes"]["Text13"], "-3.456");  // no teeth: D is 0
    EXPECT_EQ(parsed["boxes"].size(), 15u);
}

TEST(Batch, AFreshSheetWithoutClicksHasItsDesignedTexts)
{
    const json parsed = json::parse(answerLine(R"({"sheet": "Form2"})", 1).json);
    EXPECT_EQ(parsed["boxes"]["螺旋角"], "0");
    EXPECT_EQ(parsed["boxes"]["Text1"], "0");
    EXPECT_EQ(parsed["boxes"]["Text3"], "");
    EXPECT_EQ(parsed["errors"], json::array());
}

TEST(Batch, BoxTextsComeBackAsTheyWereSent)
{
    const std::string odd = "\"q\" \\ \t\n\x01 齿 \x7f";
    json request = {{"sheet", "Form2"}, {"boxes", {{"变项B", odd}}}, {"clicks", {"Option3"}}};
    const auto answer = answerLine(request.dump(), 1);
    ASSERT_TRUE(answer.ok);
    EXPECT_EQ(json::parse(answer.json)["boxes"]["变项B"], odd);
}

struct RefusedRow {
    const char* name;
    std::string line;
    const char* says;
    friend void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.name; }
};

class BatchRefuses : public testing::TestWithParam<RefusedRow> {};

TEST_P(BatchRefuses, NamesTheLineAndWhatIsWrong)
{
    const auto answer = answerLine(GetParam().line, 7);
    EXPECT_FALSE(answer.ok);
    const json parsed = json::parse(answer.json);
    ASSERT_TRUE(parsed.contains("error"));
    const std::string error = parsed["error"];
    EXPECT_EQ(error.rfind("line 7: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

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

// The tool over a file of input lines, its answers read back from a file.
struct ToolRun {
    int status;
    std::string out, errors;
};

ToolRun runTool(const std::string& input, const Options& options = {})
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);
    std::ostringstream errors;
    const int status = run(fileno(in), fileno(out), errors, options);
    std::string written;
    std::rewind(out);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, out)) > 0;) written.append(block, n);
    std::fclose(in);
    std::fclose(out);
    return {status, written, errors.str()};
}

TEST(Batch, GoesOnAfterARefusedLineAndExitsWithOne)
{
    const ToolRun tool =
        runTool("{\"sheet\": \"Form5\"}\nnot json\n{\"sheet\": \"Form2\", \"clicks\": [\"Command2\"]}\n");
    EXPECT_EQ(tool.status, 1);
    std::istringstream lines(tool.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const json parsed = json::parse(line);
        EXPECT_EQ(parsed.contains("error"), count == 1) << line;
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(Batch, QuotesOnlyAShortValidExcerptOfABadToken)
{
    const std::string line = "{\"sheet\": \"" + std::string(1'000'000, 'F') + "\xff\"}";
    const Answer answer = answerLine(line, 3);
    EXPECT_LT(answer.json.size(), 400u) << answer.json.substr(0, 400);
    EXPECT_TRUE(json::accept(answer.json));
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

TEST(Batch, ChecksComeOnlyWhenAskedFor)
{
    const std::string line =
        R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"}, "clicks": ["变位系数A"]})";
    EXPECT_FALSE(json::parse(answerLine(line, 1).json).contains("checks"));
    const json checks = json::parse(answerLine(line, 1, true).json)["checks"];
    // Every field of the contract's list, in its order.
    const auto ordered = nlohmann::ordered_json::parse(answerLine(line, 1, true).json)["checks"];
    const auto fields = externalCheckFields();
    ASSERT_EQ(ordered.size(), fields.size());
    auto field = fields.begin();
    for (const auto& [name, value] : ordered.items()) EXPECT_EQ(name, (field++)->name);
    EXPECT_EQ(checks["reference_diameter"], 40.0);
    EXPECT_EQ(checks["pin_contact"], "ok");
    EXPECT_EQ(checks["tip_assumed"], true);

    const json ring = json::parse(answerLine(R"({"sheet": "Form5"})", 1, true).json)["checks"];
    EXPECT_EQ(ring.size(), internalCheckFields().size());
    EXPECT_FALSE(ring.contains("undercut"));
    EXPECT_TRUE(ring["reference_diameter"].is_null());  // empty boxes: unknown
    EXPECT_EQ(ring["pin_contact"], "unknown");
}

TEST(Batch, TypedTipAndRootDiametersReplaceTheAssumedOnes)
{
    const std::string line = R"({"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"},)"
                             R"( "clicks": ["变位系数A"], "tip_diameter": "43.5", "root_diameter": "35.2"})";
    const json checks = json::parse(answerLine(line, 1, true).json)["checks"];
    EXPECT_EQ(checks["tip_diameter"], 43.5);
    EXPECT_EQ(checks["tip_assumed"], false);
    EXPECT_EQ(checks["root_diameter"], 35.2);
    const Answer notText = answerLine(R"({"sheet": "Form2", "tip_diameter": 43.5})", 2, true);
    EXPECT_FALSE(notText.ok);
    const std::string error = json::parse(notText.json)["error"];
    EXPECT_NE(error.find("\"tip_diameter\" is not a string"), std::string::npos) << error;
}

TEST(Batch, ExitsWithZeroWhenEveryLineIsTaken)
{
    const ToolRun tool = runTool("{\"sheet\": \"Form5\", \"clicks\": [\"Command1\"]}\r\n{\"sheet\": \"Form2\"}");
    EXPECT_EQ(tool.status, 0);
    EXPECT_EQ(std::count(tool.out.begin(), tool.out.end(), '\n'), 2);
}

}  // namespace
}  // namespace gear::batch
