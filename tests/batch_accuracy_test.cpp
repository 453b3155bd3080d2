// The batch tool's accuracy fields: a sheet line's "accuracy" and "drawing_table", a pair line's
// "accuracy_grade" and "minimum_backlash"; what they answer, what they refuse and that lines
// without them answer as before.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/batch.h"

namespace gear::batch {
namespace {

using nlohmann::json;

// Only the inside of a JSON object, without braces or a final comma: a test adds its own fields
// after a comma and closes the object. The gear has d = 20 · 2 = 40 mm.
const std::string spurSheet =
    R"("sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "3.3", "Text1": "-0.05",)"
    R"( "Text2": "-0.1"}, "clicks": ["齿厚A"])";
// Also a fragment without braces. The gears are left out because the grades under test stand
// inside them.
const std::string spurPair =
    R"("pair": "external", "normal_module": 3, "pressure_angle": 20, "centre_distance_upper": 0.02,)"
    R"( "centre_distance_lower": -0.01)";

// Parses the answer to a line that should succeed. The check is EXPECT and not ASSERT because
// GoogleTest's fatal assertions need a function returning void; a refused line is therefore
// reported with its message and the test runs on.
json answered(const std::string& line)
{
    const Answer answer = answerLine(line, 1);
    EXPECT_TRUE(answer.ok) << answer.json;
    return json::parse(answer.json);
}

struct RefusedRow {
    const char* name;
    // A std::string because the rows are joined at run time from spurSheet and spurPair. Those
    // must stay defined above the table, since objects in one file are initialized in order of
    // definition.
    std::string line;
    const char* says;
};

// The two kinds of line differ in what they take: a sheet's grade must be a JSON number, so "7" is
// refused, while a pair's grade may be a string, so "6.5" is refused for its value and true for
// its type. A repeated key has to be caught during parsing, because a parsed object holds a key
// only once.
const RefusedRow refusedRows[] = {
    {"grade_not_whole", "{" + spurSheet + R"(, "accuracy": {"grade": 7.5}})",
     R"("grade" in "accuracy" is not a whole number from 0 to 12)"},
    {"grade_above_12", "{" + spurSheet + R"(, "accuracy": {"grade": 13}})", "not a whole number from 0 to 12"},
    {"grade_below_0", "{" + spurSheet + R"(, "accuracy": {"grade": -1}})", "not a whole number from 0 to 12"},
    {"grade_as_text", "{" + spurSheet + R"(, "accuracy": {"grade": "7"}})", "not a whole number from 0 to 12"},
    {"grade_missing", "{" + spurSheet + R"(, "accuracy": {"face_width": 20}})",
     R"("grade" in "accuracy" is not given)"},
    {"face_width_zero", "{" + spurSheet + R"(, "accuracy": {"grade": 7, "face_width": 0}})",
     R"("face_width" in "accuracy" is not a number above 0)"},
    {"face_width_text", "{" + spurSheet + R"(, "accuracy": {"grade": 7, "face_width": "20"}})", "not a number above 0"},
    {"hand_unknown", "{" + spurSheet + R"(, "accuracy": {"grade": 7, "hand": "up"}})",
     R"("hand" in "accuracy" is neither "left" nor "right")"},
    {"unknown_key_in_accuracy", "{" + spurSheet + R"(, "accuracy": {"grade": 7, "b": 20}})",
     R"(an unknown key "b" in "accuracy")"},
    {"accuracy_not_an_object", "{" + spurSheet + R"(, "accuracy": 7})", R"("accuracy" is not an object)"},
    {"grade_twice", "{" + spurSheet + R"(, "accuracy": {"grade": 7, "grade": 8}})", R"("grade" appears twice)"},
    {"drawing_table_not_boolean", "{" + spurSheet + R"(, "drawing_table": "yes"})",
     R"("drawing_table" is not true or false)"},
    // The sheet's own rules come first.
    {"sheet_first", R"({"sheet": "Form9", "accuracy": {"grade": 70}})", "unknown sheet"},
    {"pair_grade_above_12",
     "{" + spurPair + R"(, "gear1": {"z": 17, "x": 0.3, "accuracy_grade": 13}, "gear2": {"z": 40, "x": 0.1}})",
     R"("accuracy_grade" in "gear1" is not a whole number from 0 to 12)"},
    {"pair_grade_not_whole",
     "{" + spurPair + R"(, "gear1": {"z": 17, "x": 0.3}, "gear2": {"z": 40, "x": 0.1, "accuracy_grade": "6.5"}})",
     R"("accuracy_grade" in "gear2" is not a whole number from 0 to 12)"},
    {"pair_grade_not_a_number",
     "{" + spurPair + R"(, "gear1": {"z": 17, "x": 0.3, "accuracy_grade": true}, "gear2": {"z": 40, "x": 0.1}})",
     R"("accuracy_grade" in "gear1" is not a number or a string)"},
    {"minimum_backlash_below_0",
     "{" + spurPair + R"(, "minimum_backlash": -0.01, "gear1": {"z": 17, "x": 0.3}, "gear2": {"z": 40, "x": 0.1}})",
     R"("minimum_backlash" is below 0)"},
    {"minimum_backlash_no_number",
     "{" + spurPair + R"(, "minimum_backlash": "a", "gear1": {"z": 17, "x": 0.3}, "gear2": {"z": 40, "x": 0.1}})",
     R"("minimum_backlash" holds no number)"},
};

class AccuracyRefused : public testing::TestWithParam<RefusedRow> {};

TEST_P(AccuracyRefused, NamesTheField)
{
    const Answer answer = answerLine(GetParam().line, 3);
    // ASSERT, because the lines below read the "error" key, which belongs to a refusal.
    ASSERT_FALSE(answer.ok) << answer.json;
    const std::string error = json::parse(answer.json)["error"];
    // rfind with position 0 matches only at the start, so this tests for the prefix. The number is
    // the one passed to answerLine.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Batch, AccuracyRefused, testing::ValuesIn(refusedRows),
                         [](const testing::TestParamInfo<RefusedRow>& p) { return std::string(p.param.name); });

TEST(BatchAccuracy, SheetLineAnswersTheTolerancesInMicrometres)
{
    const json a = answered("{" + spurSheet + R"(, "accuracy": {"grade": 7}})");
    const json& t = a["tolerances"];
    EXPECT_EQ(t["standard"], "GB/T 10095.1-2008");
    // d = 40 mm (20 < d ≤ 50), mn = 2 (0.5 ≤ mn ≤ 2): the printed grade 7 values.
    EXPECT_EQ(t["single_pitch"], 10);
    EXPECT_EQ(t["total_cumulative_pitch"], 29);
    EXPECT_EQ(t["total_profile"], 10);
    EXPECT_EQ(t["runout"], 23);
    EXPECT_TRUE(t["total_helix"].is_null());  // no face width
    // The count includes "standard" and the null entries: a tolerance that cannot be given keeps
    // its key, so a reader finds the same keys whatever the grade and face width.
    EXPECT_EQ(t.size(), 12u);
    EXPECT_FALSE(a.contains("drawing_table"));

    const json b = answered("{" + spurSheet + R"(, "accuracy": {"grade": 7, "face_width": 20}})");
    EXPECT_EQ(b["tolerances"]["total_helix"], 14);
    // The radial composite rows are given from grade 4.
    const json c = answered("{" + spurSheet + R"(, "accuracy": {"grade": 3}})");
    EXPECT_TRUE(c["tolerances"]["radial_composite_total"].is_null());
    // Grade 3 empties only the rows that do not reach down to it, not the whole set.
    EXPECT_FALSE(c["tolerances"]["single_pitch"].is_null());
}

TEST(BatchAccuracy, DrawingTableRowsInTheTablesOrder)
{
    const json a = answered("{" + spurSheet + R"(, "accuracy": {"grade": 8}, "drawing_table": true})");
    const json& rows = a["drawing_table"];
    ASSERT_TRUE(rows.is_array());
    std::vector<std::string> names;
    for (const json& row : rows) {
        names.push_back(row["name"]);
        for (const char* key : {"name", "symbol", "value", "unit"}) EXPECT_TRUE(row[key].is_string()) << key;
    }
    // The line names no tolerances, so the default five appear after the grade row. Those six rows
    // are what falls away without a grade: 16 - 6 leaves the 10 asked for below.
    const std::vector<std::string> expected{"法向模数",     "齿数",         "齿形角",       "齿顶高系数",
                                            "螺旋角",       "径向变位系数", "精度等级",     "齿距累积总偏差",
                                            "单个齿距偏差", "齿廓总偏差",   "螺旋线总偏差", "径向跳动公差",
                                            "公法线长度",   "跨齿数",       "跨棒距",       "量棒直径"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(rows[6]["value"], "8 GB/T 10095.1-2008");
    // The table writes millimetres with three decimals, while "tolerances" gives micrometres:
    // ±0.014 here is 14 µm.
    EXPECT_EQ(rows[8]["value"], "±0.014");
    EXPECT_EQ(rows[10]["value"], "—");  // Fβ needs b
    EXPECT_EQ(rows[10]["note"], "Fβ 需要齿宽 b");
    // The deviations of W are those of the tooth thickness times cos 20°: -0.05 · 0.9397 = -0.047
    // and -0.1 · 0.9397 = -0.094.
    EXPECT_EQ(rows[12]["value"], "15.470 -0.047/-0.094");
    EXPECT_FALSE(rows[12].contains("note"));
    // Without a grade: no accuracy rows; the internal sheet: no W.
    EXPECT_EQ(answered("{" + spurSheet + R"(, "drawing_table": true})")["drawing_table"].size(), 10u);
    const json ring = answered(
        R"({"sheet": "Form5", "boxes": {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.3"}, "clicks": ["X"], "drawing_table": true})");
    EXPECT_EQ(ring["drawing_table"].back()["name"], "量棒直径");
    EXPECT_EQ(ring["drawing_table"][ring["drawing_table"].size() - 2]["name"], "棒间距");
    EXPECT_FALSE(answered("{" + spurSheet + R"(, "drawing_table": false})").contains("drawing_table"));
}

TEST(BatchAccuracy, PairLineProposesTheDeviationsThatGiveTheLeastBacklash)
{
    // The subscript after the call works on a temporary, so the result is kept by value; a
    // reference would dangle.
    const json a = answered(
        "{" + spurPair +
        R"(, "gear1": {"z": 17, "x": 0.3, "accuracy_grade": 7}, "gear2": {"z": 40, "x": 0.1, "accuracy_grade": 8}})")
        ["pair"];
    const double jbn = a["minimum_backlash"];
    // With mn = 3 and a centre distance near 86.645 mm this is 2/3 · (0.06 + 0.0433 + 0.09), about
    // 0.129 mm.
    EXPECT_DOUBLE_EQ(jbn, (2.0 / 3) * (0.06 + 0.0005 * a["centre_distance"].get<double>() + 0.03 * 3));
    EXPECT_NEAR(a["normal_backlash_min_proposed"].get<double>(), jbn, 1e-12);
    EXPECT_DOUBLE_EQ(a["thickness_upper_proposed_1"].get<double>(), a["thickness_upper_proposed_2"].get<double>());
    // An outside tooth's tolerance runs downwards from the upper deviation, towards less material.
    EXPECT_DOUBLE_EQ(a["thickness_lower_proposed_1"].get<double>(),
                     a["thickness_upper_proposed_1"].get<double>() - a["thickness_tolerance_1"].get<double>());
    EXPECT_EQ(a["tolerances_1"]["runout"], 30);
    EXPECT_EQ(a["tolerances_2"]["runout"], 43);

    // The proposal typed back into the line: the pair's own least backlash is jbn,min.
    const json fed = answered(
        "{" + spurPair + R"(, "gear1": {"z": 17, "x": 0.3, "thickness_upper": )" +
        a["thickness_upper_proposed_1"].dump() + R"(, "thickness_lower": )" + a["thickness_lower_proposed_1"].dump() +
        R"(}, "gear2": {"z": 40, "x": 0.1, "thickness_upper": )" + a["thickness_upper_proposed_2"].dump() +
        R"(, "thickness_lower": )" + a["thickness_lower_proposed_2"].dump() + "}}")["pair"];
    // dump() writes a double with enough digits to read back the same value, so feeding the
    // deviations through text loses nothing and the margin can stay this tight.
    EXPECT_NEAR(fed["normal_backlash_min"].get<double>(), jbn, 1e-12);
    EXPECT_DOUBLE_EQ(fed["normal_backlash_max"].get<double>(), a["normal_backlash_max_proposed"].get<double>());
    EXPECT_FALSE(fed.contains("minimum_backlash"));  // a line without the accuracy keys answers as before

    // The ring: its lower space width deviation sets the least backlash; a given jbn,min is used.
    const json ring = answered(
        R"({"pair": "internal", "normal_module": 2, "pressure_angle": 20, "minimum_backlash": "0.1", "gear1": {"z": 20, "x": 0.2, "accuracy_grade": 11}, "gear2": {"z": 60, "x": 0.3, "accuracy_grade": 6}})")
        ["pair"];
    // Given as the string "0.1" but answered as a number, and used in place of the value worked
    // out from centre distance and module.
    EXPECT_EQ(ring["minimum_backlash"], 0.1);
    EXPECT_NEAR(ring["normal_backlash_min_proposed"].get<double>(), 0.1, 1e-12);
    // The signs are opposite because the ring's figure is a space width: a tooth 0.05 thinner and
    // a space 0.05 wider open the mesh alike.
    EXPECT_DOUBLE_EQ(ring["thickness_lower_proposed_2"].get<double>(),
                     -ring["thickness_upper_proposed_1"].get<double>());
    // For the ring the tolerance is added, since a wider space means less material.
    EXPECT_DOUBLE_EQ(ring["thickness_upper_proposed_2"].get<double>(),
                     ring["thickness_lower_proposed_2"].get<double>() + ring["thickness_tolerance_2"].get<double>());
    // Grade 11 is outside 4 to 9: only the deviation that sets the least backlash.
    EXPECT_TRUE(ring["thickness_lower_proposed_1"].is_null());
    EXPECT_TRUE(ring["thickness_tolerance_1"].is_null());
    // One gear without a thickness tolerance is enough to leave the most backlash open, even
    // though the ring has its own.
    EXPECT_TRUE(ring["normal_backlash_max_proposed"].is_null());
    // The tooth deviations still exist at grade 11. The gear has the sheet's d = 40 and mn = 2,
    // where grade 7 gave 10 µm; four grades more make it 4 times that.
    EXPECT_EQ(ring["tolerances_1"]["single_pitch"], 40);
}

}  // namespace
}  // namespace gear::batch
