#include "tools/batch.h"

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
    const char* line;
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
        RefusedRow{"InvalidUtf8", "{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"\xff\"}}", "not valid JSON"}),
    [](const testing::TestParamInfo<RefusedRow>& row) { return std::string(row.param.name); });

TEST(Batch, GoesOnAfterARefusedLineAndExitsWithOne)
{
    std::istringstream in("{\"sheet\": \"Form5\"}\nnot json\n{\"sheet\": \"Form2\", \"clicks\": [\"Command2\"]}\n");
    std::ostringstream out;
    EXPECT_EQ(run(in, out), 1);
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const json parsed = json::parse(line);
        EXPECT_EQ(parsed.contains("error"), count == 1) << line;
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(Batch, ExitsWithZeroWhenEveryLineIsTaken)
{
    std::istringstream in("{\"sheet\": \"Form5\", \"clicks\": [\"Command1\"]}\r\n{\"sheet\": \"Form2\"}");
    std::ostringstream out;
    EXPECT_EQ(run(in, out), 0);
}

}  // namespace
}  // namespace gear::batch
