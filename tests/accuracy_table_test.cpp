// The data table: its deviations written as drawings write them, its rows from both sheets in the
// table's order, the span the checks recommend where the sheet's cannot be measured, the pair's
// rows, and its layout and DXF where they can go wrong (a text's width, a note's lines, a file that
// cannot be written).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accuracy/dxf_table.h"
#include "kernel/run.h"

namespace gear::accuracy {
namespace {

struct LimitsRow {
    const char* name;
    std::optional<double> upper, lower;
    const char* plain;
};

const LimitsRow limitsRows[] = {
    {"both_below", -0.047, -0.094, "22.220 -0.047/-0.094"},
    {"both_above", 0.12, 0.05, "22.220 +0.120/+0.050"},
    {"zero_upper", 0, -0.05, "22.220 0/-0.050"},
    {"zero_lower", 0.02, 0, "22.220 +0.020/0"},
    {"symmetric", 0.023, -0.023, "22.220 ±0.023"},
    {"rounding_to_zero_is_zero", -0.0004, -0.05, "22.220 0/-0.050"},
    {"both_zero_no_deviations", 0, 0, "22.220"},
    {"not_given", std::nullopt, std::nullopt, "22.220"},
    {"one_given", std::nullopt, -0.03, "22.220 0/-0.030"},
};

class Deviations : public testing::TestWithParam<LimitsRow> {};

TEST_P(Deviations, AsDrawingsWriteThem)
{
    EXPECT_EQ(limitsText("22.220", GetParam().upper, GetParam().lower, 3).plain(), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Accuracy, Deviations, testing::ValuesIn(limitsRows),
                         [](const testing::TestParamInfo<LimitsRow>& p) { return std::string(p.param.name); });

BoxModel<Form2Box> externalSheet(const char* helix, const char* span)
{
    using enum Form2Box;
    BoxModel<Form2Box> sheet;
    for (const auto& [box, text] : {std::pair{齿数, "20"},
                                    {模数, "2"},
                                    {压力角, "20"},
                                    {螺旋角, helix},
                                    {变项A, "3.3"},
                                    {Text1, "-0.05"},
                                    {Text2, "-0.1"}})
        sheet.setText(box, text);
    EXPECT_FALSE(external::knownArcThickness(sheet));
    if (span) {
        sheet.setText(Text11, span);
        EXPECT_FALSE(external::spanRecheck(sheet));
    }
    return sheet;
}

std::vector<std::string> plainRows(const DataTable& table)
{
    std::vector<std::string> rows;
    for (const DataTableRow& row : table.rows)
        rows.push_back(std::string(row.name) + "|" + row.symbol.plain() + "|" + row.valueText() + "|" + row.unit);
    return rows;
}

TEST(DataTable, ExternalHelicalGearInTheTablesOrder)
{
    DataTableInput input;
    input.grade = 6;
    input.faceWidth = 30;
    input.hand = Hand::Left;
    input.inspected = {Tolerance::TotalCumulativePitch, Tolerance::ProfileSlope, Tolerance::RadialCompositeTotal};
    input.mate = MateData{"41", "2", 62.5, 0.023, -0.023};
    const DataTable table = externalDataTable(externalSheet("15", nullptr), input);
    const std::vector<std::string> expected{
        "法向模数|mn|2|mm",
        "齿数|z|20|",
        "齿形角|αn|20|°",
        "齿顶高系数|ha*|1|",
        "螺旋角|β|15|°",
        "旋向||左旋|",
        "径向变位系数|x|0.1088|",
        "精度等级||6 GB/T 10095.1-2008|",
        "齿距累积总偏差|Fp|0.020|mm",
        "齿廓倾斜偏差|±fHα|±0.0046|mm",
        "径向综合总偏差|Fi″|0.026|mm",
        "公法线长度|W|15.528 -0.047/-0.094|mm",
        "跨齿数|k|3|",
        "跨棒距|M|46.559 -0.111/-0.223|mm",
        "量棒直径|dp|3.456|mm",
        "配对齿轮齿数|z2|41|",
        "中心距|a|62.5 ±0.023|mm",
    };
    EXPECT_EQ(plainRows(table), expected);
    EXPECT_TRUE(table.notes().empty());
    // The symbol as a drawing sets it: its letter, the rest lower, the prime after.
    EXPECT_EQ(table.rows[9].symbol.base, "±f");
    EXPECT_EQ(table.rows[9].symbol.subscript, "Hα");
    EXPECT_EQ(table.rows[10].symbol.mark, "″");
}

// The window lists what is ticked in the order of its boxes, the batch tool the defaults: the
// same table either way.
TEST(DataTable, ToleranceRowsInTheTablesOrderHoweverListed)
{
    DataTableInput input;
    input.grade = 7;
    input.inspected = {Tolerance::Runout, Tolerance::SinglePitch, Tolerance::TotalCumulativePitch};
    std::vector<std::string> symbols;
    for (const DataTableRow& row : externalDataTable(externalSheet("0", nullptr), input).rows)
        if (row.unit == "mm" && row.symbol.base.find_first_of("Ff") != std::string::npos)
            symbols.push_back(row.symbol.plain());
    EXPECT_EQ(symbols, (std::vector<std::string>{"Fp", "±fpt", "Fr"}));
}

TEST(DataTable, TakesTheRecommendedSpanWhereTheSheetsCannotBeMeasured)
{
    const DataTable table = externalDataTable(externalSheet("15", "9"), {});
    const auto k = std::find_if(table.rows.begin(), table.rows.end(), [](const auto& r) { return r.name == "跨齿数"; });
    ASSERT_NE(k, table.rows.end());
    EXPECT_EQ(k->valueText(), "3");
    EXPECT_EQ(k->note, "跨齿数 k = 9 时量爪不在渐开线上接触，表中取校核推荐的 k = 3");
    // W over the recommended span, as the sheet's own re-check gives it.
    EXPECT_EQ((k - 1)->valueText(), "15.528 -0.047/-0.094");
    EXPECT_EQ(table.notes(), std::vector<std::string>{k->note});
    // A span that touches stays, with no note.
    const DataTable measurable = externalDataTable(externalSheet("15", "4"), {});
    for (const DataTableRow& row : measurable.rows) EXPECT_TRUE(row.note.empty()) << row.name;
}

TEST(DataTable, InternalSheetHasMBetweenPinsAndNoW)
{
    using enum Form5Box;
    BoxModel<Form5Box> sheet;
    for (const auto& [box, text] : {std::pair{Text1, "60"}, {Text2, "2"}, {Text3, "20"}, {Text4, "0.3"}})
        sheet.setText(box, text);
    ASSERT_FALSE(internal::knownProfileShift(sheet));
    DataTableInput input;
    input.grade = 8;
    const DataTable table = internalDataTable(sheet, input);
    std::vector<std::string> names;
    for (const DataTableRow& row : table.rows) names.emplace_back(row.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "公法线长度"), 0);
    EXPECT_EQ(names.end()[-2], "棒间距");
    EXPECT_EQ(names.end()[-1], "量棒直径");
    // The ring takes its reference diameter 120 mm; without b the helix row says why.
    EXPECT_EQ(table.notes(), std::vector<std::string>{"Fβ 需要齿宽 b"});
    // A sheet with nothing calculated has no M row.
    const DataTable empty = internalDataTable(BoxModel<Form5Box>{}, {});
    for (const DataTableRow& row : empty.rows) EXPECT_NE(row.name, "棒间距");
}

TEST(DataTable, TheMateAndTheCentreDistanceFromThePair)
{
    pair::PairTexts texts;
    texts.normalModule = "3";
    texts.pressureAngle = "20";
    texts.centreDistanceUpper = "0.027";
    texts.centreDistanceLower = "-0.027";
    texts.gear1 = {"17", "0.3", "", "", "", "", ""};
    texts.gear2 = {" 40", "0.1", "", "", "", "", ""};
    const pair::PairResult result = std::get<pair::PairResult>(pair::computePair(texts));
    DataTableInput input;
    input.mate = mateOf(texts, result, 1);
    const DataTable table = externalDataTable(externalSheet("0", nullptr), input);
    EXPECT_EQ(table.rows.end()[-2].valueText(), "40");
    EXPECT_EQ(table.rows.end()[-2].symbol.plain(), "z2");
    EXPECT_EQ(table.rows.end()[-1].valueText(), "86.645 ±0.027");
    EXPECT_EQ(mateOf(texts, result, 2).mateTeeth, "17");
}

TEST(TableLayout, RowsColumnsAndTextsToTheDrawingsSizes)
{
    DataTableInput input;
    input.grade = 7;
    const DataTable table = externalDataTable(externalSheet("0", nullptr), input);
    const TableSizes sizes;
    const TableLayout layout = tableLayout(table, sizes);
    EXPECT_DOUBLE_EQ(layout.width, 112);
    EXPECT_DOUBLE_EQ(layout.height, 8.0 * static_cast<double>(table.rows.size()));
    // The frame, a line between each two rows and three between the columns.
    EXPECT_EQ(layout.lines.size(), 4 + (table.rows.size() - 1) + 3);
    for (const TableText& text : layout.texts) {
        EXPECT_TRUE(text.height == 3.5 || text.height == 2.5) << text.text;
        EXPECT_GE(text.x, 0) << text.text;
        EXPECT_LT(text.x, layout.width) << text.text;
    }
    // Every row's name at 3.5 mm, its baseline in its row.
    EXPECT_EQ(layout.texts[0].text, "法向模数");
    EXPECT_DOUBLE_EQ(layout.texts[0].y, 5.75);
}

TEST(TableLayout, BreaksANoteAtTheTablesWidthBetweenWholeCharacters)
{
    DataTable table;
    DataTableRow row;
    row.name = "齿数";
    row.note = std::string(60, 'x') + "齿距累积总偏差齿距累积总偏差齿距累积总偏差齿距累积总偏差";
    table.rows.push_back(row);
    const TableLayout layout = tableLayout(table);
    std::string joined;
    int lines = 0;
    for (const TableText& text : layout.texts) {
        if (text.y <= layout.height) continue;
        ++lines;
        EXPECT_LE(textWidth(text.text, text.height, 0.7), layout.width) << text.text;
        joined += text.text;
    }
    EXPECT_GE(lines, 2);
    EXPECT_EQ(joined, "注：" + row.note);
}

// A table in another language: a name longer than its column widens the column (the frame with
// it); a note without Chinese breaks between words, "k = 3" kept together, each line within the
// table with room for a wider font, under the heads given.
TEST(TableLayout, ALatinNameWidensItsColumnAndALatinNoteBreaksBetweenWords)
{
    DataTable table;
    DataTableRow row;
    row.name = "Tooth-to-tooth radial composite deviation";
    row.note =
        "Over k = 9 teeth the anvils do not touch on the involute; the table takes k = 3, which the "
        "checks recommend, and this note runs on over a third line of the notes below";
    table.rows.push_back(row);
    const TableSizes sizes;
    const TableLayout layout = tableLayout(table, sizes, {"Note: ", "Note {1}: "});
    const double nameWidth = layout.width - sizes.symbolWidth - sizes.valueWidth - sizes.unitWidth;
    EXPECT_GT(nameWidth, sizes.nameWidth);
    EXPECT_GT(nameWidth, textWidth(std::string(row.name), sizes.textHeight, sizes.widthFactor) + 2 * sizes.padding);
    EXPECT_DOUBLE_EQ(layout.lines[0].x2, layout.width);
    std::vector<std::string> lines;
    for (const TableText& text : layout.texts) {
        if (text.y <= layout.height) continue;
        lines.push_back(text.text);
        EXPECT_LE(textWidth(text.text, text.height, sizes.widthFactor), layout.width) << text.text;
        EXPECT_FALSE(text.text.starts_with(' ') || text.text.ends_with(' ')) << text.text;
        EXPECT_FALSE(text.text.starts_with("= ") || text.text.ends_with(" =") || text.text.ends_with(" k"))
            << text.text;
    }
    ASSERT_GE(lines.size(), 3u);
    std::string joined = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) joined += " " + lines[i];
    EXPECT_EQ(joined, "Note: " + row.note);
    // Each line but the last was full: the next word would not have fitted after it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(textWidth(lines[i] + " " + next, sizes.textHeight, sizes.widthFactor) * 1.12, layout.width)
            << lines[i];
    }
}

TEST(Dxf, TextsInGbkOrEscaped)
{
    EXPECT_EQ(dxfText("W 15.528"), "W 15.528");
    EXPECT_EQ(dxfText("齿"), "\xB3\xDD");  // GBK
    EXPECT_EQ(dxfText("±αβ°"), "\xA1\xC0\xA6\xC1\xA6\xC2\xA1\xE3");
    EXPECT_EQ(dxfText("\xF0\x9F\x98\x80"), "\\U+D83D\\U+DE00");  // not in GBK
    EXPECT_EQ(dxfText("a\xFFz"), "a?z");
    EXPECT_EQ(dxfText("\xE9\xBD"), "??");  // cut short
}

TEST(Dxf, AFileThatCannotBeWrittenIsSaid)
{
    EXPECT_FALSE(writeTableDxf(tableLayout({}), "/nonexistent-folder/table.dxf"));
}

}  // namespace
}  // namespace gear::accuracy
