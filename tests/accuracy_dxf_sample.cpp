// Writes the data tables of two gears as DXF, each beside the layout it was drawn from as JSON, for
// tests/accuracy/dxf_check.py to read back with ezdxf: a helical gear whose typed span cannot be
// measured (a note below the table), and a ring in a pair.
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "accuracy/dxf_table.h"
#include "kernel/run.h"

namespace {

using namespace gear;

// Writes stem.dxf first and stem.json only once that has succeeded, so a failed DXF returns false
// before the JSON is touched. With the stem "out/external" the pair is out/external.dxf and
// out/external.json.
bool write(const accuracy::DataTable& table, const std::string& stem)
{
    // One layout feeds both files: the JSON holds the very coordinates the DXF was drawn from, so
    // a difference found on reading back does not come from laying the table out twice.
    const accuracy::TableLayout layout = accuracy::tableLayout(table);
    if (!accuracy::writeTableDxf(layout, stem + ".dxf")) return false;
    nlohmann::json lines = nlohmann::json::array(), texts = nlohmann::json::array();
    for (const accuracy::TableLine& l : layout.lines)
        lines.push_back({{"x1", l.x1}, {"y1", l.y1}, {"x2", l.x2}, {"y2", l.y2}, {"outline", l.outline}});
    // The alignment is reduced to a flag: true for Centre, false for whatever else TextAlign
    // holds.
    for (const accuracy::TableText& t : layout.texts)
        texts.push_back({{"x", t.x},
                         {"y", t.y},
                         {"height", t.height},
                         {"centre", t.align == accuracy::TextAlign::Centre},
                         {"text", t.text}});
    // Style, font and width factor are taken from the accuracy code, so the expected values follow
    // a change made there.
    const nlohmann::json expected{{"lines", lines},
                                  {"texts", texts},
                                  {"width", layout.width},
                                  {"height", layout.height},
                                  {"style", accuracy::dxfTextStyle},
                                  {"font", accuracy::dxfFontFile},
                                  {"width_factor", accuracy::TableSizes{}.widthFactor}};
    std::ofstream(stem + ".json") << expected.dump(1) << '\n';
    return true;
}

}  // namespace

// Exits with 2 unless given exactly one argument, with 1 as soon as a gear's write fails, and with
// 0 otherwise. The folder must already exist, as ofstream creates no directories.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: accuracy_dxf_sample OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    {
        using enum Form2Box;
        // Both box enums have a Text1 and a Text2, so each gear keeps its using enum in a block of
        // its own; in one scope the names would clash.
        BoxModel<Form2Box> sheet;
        // The first element spells out std::pair to fix the list's type; the bare braces after it
        // convert to that.
        for (const auto& [box, text] : {std::pair{齿数, "20"},
                                        {模数, "2"},
                                        {压力角, "20"},
                                        {螺旋角, "15"},
                                        {变项A, "3.3"},
                                        {Text1, "-0.05"},
                                        {Text2, "-0.1"}})
            sheet.setText(box, text);
        (void)external::knownArcThickness(sheet);
        // Typed between the two runs, on the same sheet, so the recheck works with 9.
        sheet.setText(Text11, "9");  // a span whose anvils touch beyond the tip
        (void)external::spanRecheck(sheet);
        accuracy::DataTableInput input;
        input.grade = 7;
        input.faceWidth = 20;
        input.hand = accuracy::Hand::Left;
        input.mate = accuracy::MateData{"40", "2", 62.5, 0.023, -0.023};
        // A failure here ends the program before the ring is calculated.
        if (!write(accuracy::externalDataTable(sheet, input), folder + "/external")) return 1;
    }
    {
        using enum Form5Box;
        BoxModel<Form5Box> sheet;
        for (const auto& [box, text] : {std::pair{Text1, "60"}, {Text2, "2"}, {Text3, "20"}, {Text4, "0.3"}})
            sheet.setText(box, text);
        (void)internal::knownProfileShift(sheet);
        // Face width and hand are not set for the ring and stay as DataTableInput starts them.
        accuracy::DataTableInput input;
        input.grade = 8;
        input.mate = accuracy::MateData{"20", "1", 40.6, 0.02, 0};
        if (!write(accuracy::internalDataTable(sheet, input), folder + "/internal")) return 1;
    }
    return 0;
}
