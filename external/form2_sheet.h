// The external gear sheet, Form2: its text boxes and buttons, each listed once with its designed
// place, colour and text. The windows build the sheet from this list, the batch tool and the tests
// address boxes and buttons by these names, and the runs below are what the buttons start.
#pragma once

#include <array>
#include <string_view>

#include "kernel/sheet.h"

// clang-format off
// BOX(control name, container, left, top, width, height in twips, role, designed text, quantity,
//     label, section, unit, modes in which it is typed, name in the record and copy, deviation of,
//     what a run may compute it from: boxes, "gear" for the gear data, "known" for the known size)
// A column with '|' holds one entry per mode, Option1 to Option4.
#define GEARCALC_FORM2_BOXES(BOX) \
    BOX(齿数,   "Frame1", 1200,  240, 1095, 270, Input,  "",  "齿数 z", \
        "Label1", GearData, "", "1234", "齿数", "", "") \
    BOX(模数,   "Frame1", 1200,  576, 1095, 270, Input,  "",  "法向模数 mn，mm", \
        "Label2", GearData, "mm", "1234", "模数", "", "") \
    BOX(压力角, "Frame1", 1200,  912, 1095, 270, Input,  "",  "法向压力角 αn，°", \
        "Label3", GearData, "°", "1234", "压力角", "", "") \
    BOX(螺旋角, "Frame1", 1200, 1248, 1095, 270, Input,  "0", "螺旋角 β，°", \
        "Label4", GearData, "°", "1234", "螺旋角", "", "") \
    BOX(变项A,  "Frame1", 1200, 1584, 1095, 270, Input,  "",  "已知量：变位系数 x、弧齿厚 s，mm、跨齿数 k 或量棒直径 dp，mm", \
        "变项1", Known, "|mm||mm", "1234", "变位系数|弧齿厚|跨齿数|量棒直径", "", "") \
    BOX(变项B,  "Frame1", 1200, 1920, 1095, 270, Input,  "",  "已知量：公法线 W 或跨棒距 M，mm", \
        "变项2", Known, "||mm|mm", "34", "||公法线尺寸|跨棒距尺寸", "", "") \
    BOX(Text1,  "Frame1", 3720, 1560, 1095, 270, Input,  "0", "已知尺寸的上偏差，mm", \
        "Label12(0)", Known, "mm", "234", "|弧齿厚 上偏差|公法线 上偏差|跨棒距 上偏差", "|+变项A|+变项B|+变项B", "") \
    BOX(Text2,  "Frame1", 3720, 1920, 1095, 270, Input,  "0", "已知尺寸的下偏差，mm", \
        "Label13", Known, "mm", "234", "|弧齿厚 下偏差|公法线 下偏差|跨棒距 下偏差", "|-变项A|-变项B|-变项B", "") \
    BOX(Text3,  "Frame4",  960,  240, 1095, 270, Output, "",  "变位系数 x", \
        "Label5(0)", Result, "", "", "变位系数", "", "gear known") \
    BOX(Text4,  "Frame4",  960,  560, 1095, 270, Output, "",  "法向弧齿厚 s，mm", \
        "Label7", Result, "mm", "", "弧齿厚", "", "gear known") \
    BOX(Text5,  "Frame4",  960,  880, 1095, 270, Output, "",  "弧齿厚上偏差，mm", \
        "Label6", Result, "mm", "", "弧齿厚 上偏差", "+Text4", "gear known") \
    BOX(Text6,  "Frame4",  960, 1200, 1095, 270, Output, "",  "弧齿厚下偏差，mm", \
        "Label8", Result, "mm", "", "弧齿厚 下偏差", "-Text4", "gear known") \
    BOX(Text7,  "Frame5",  960,  240,  735, 270, Input,  "",  "量棒（球）直径 dp，mm", \
        "Label12(1)", Measurement, "mm", "", "量棒直径", "", "模数") \
    BOX(Text8,  "Frame5",  960,  555, 1095, 270, Output, "",  "跨棒距 M，mm", \
        "Label10", Measurement, "mm", "", "跨棒距", "", "gear known Text4 Text5 Text6 Text7") \
    BOX(Text9,  "Frame5",  960,  885, 1095, 270, Output, "",  "跨棒距上偏差，mm", \
        "Label9", Measurement, "mm", "", "跨棒距 上偏差", "+Text8", "gear known Text4 Text5 Text6 Text7") \
    BOX(Text10, "Frame5",  960, 1200, 1095, 270, Output, "",  "跨棒距下偏差，mm", \
        "Label11", Measurement, "mm", "", "跨棒距 下偏差", "-Text8", "gear known Text4 Text5 Text6 Text7") \
    BOX(Text11, "Frame6",  960,  240,  735, 270, Input,  "",  "跨齿数 k", \
        "Label12(2)", Measurement, "", "", "跨齿数", "", "gear known") \
    BOX(Text12, "Frame6",  960,  555, 1095, 270, Output, "",  "公法线 W，mm", \
        "Label15", Measurement, "mm", "", "公法线", "", "gear known Text4 Text5 Text6 Text11") \
    BOX(Text13, "Frame6",  960,  885, 1095, 270, Output, "",  "公法线上偏差，mm", \
        "Label14", Measurement, "mm", "", "公法线 上偏差", "+Text12", "gear known Text4 Text5 Text6 Text11") \
    BOX(Text14, "Frame6",  960, 1200, 1095, 270, Output, "",  "公法线下偏差，mm", \
        "Label16", Measurement, "mm", "", "公法线 下偏差", "-Text12", "gear known Text4 Text5 Text6 Text11")

// BUTTON(control name, kind, caption, container, left, top, width, height in twips, run, action, mode,
//        what the record says the run did),
// in the order they are made: the four calculate buttons share one spot, 跨棒距A on top.
#define GEARCALC_FORM2_BUTTONS(BUTTON) \
    BUTTON(Option1,   Option, "已知变位系数", "Frame2",  240,  240, 1815, 255, nullptr, "mode: known profile shift", 1, "") \
    BUTTON(Option2,   Option, "已知弧齿厚",   "Frame2",  240,  480, 1695, 255, nullptr, "mode: known arc tooth thickness", 2, "") \
    BUTTON(Option3,   Option, "已知公法线",   "Frame2",  240,  720, 1455, 255, nullptr, "mode: known base tangent length", 3, "") \
    BUTTON(Option4,   Option, "已知跨棒距",   "Frame2",  240,  960, 1455, 255, nullptr, "mode: known dimension over pins", 4, "") \
    BUTTON(变位系数A, Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownProfileShift, \
           "from a known profile shift x in 变项A", 1, "由已知变位系数 x 求弧齿厚、公法线和跨棒距") \
    BUTTON(齿厚A,     Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownArcThickness, \
           "from a known arc tooth thickness s in 变项A, deviations Text1/Text2", 2, "由已知弧齿厚 s 及其偏差求变位系数、公法线和跨棒距") \
    BUTTON(公法线A,   Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownBaseTangentLength, \
           "from W (变项B) over the span in 变项A, deviations Text1/Text2", 3, "由已知跨齿数 k 的公法线 W 及其偏差求变位系数、弧齿厚和跨棒距") \
    BUTTON(跨棒距A,   Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownDimensionOverPins, \
           "from M (变项B) over pins of diameter 变项A, deviations Text1/Text2", 4, "由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数、弧齿厚和公法线") \
    BUTTON(Command1,  Run,    "√",            "Frame5", 1800,  240,  255, 255, external::pinRecheck, \
           "M over the pin diameter in Text7, from s in Text4 to Text6", 0, "按量棒直径重算跨棒距及其偏差") \
    BUTTON(Command2,  Run,    "√",            "Frame6", 1800,  240,  255, 255, external::spanRecheck, \
           "W over the span in Text11, from s in Text4 to Text6", 0, "按跨齿数重算公法线及其偏差") \
    BUTTON(Command3,  Help,   "帮助",         "Form2",  3240, 4080, 1455, 375, nullptr, "shows the notice window", 0, "") \
    BUTTON(校核,      Checks, "校核",         "Form2",  3240, 4500, 1455, 375, nullptr, "shows the measurement checks", 0, "")
// clang-format on

namespace gear {

enum class Form2Box { GEARCALC_FORM2_BOXES(GEARCALC_ENUMERATOR) };
enum class Form2Button { GEARCALC_FORM2_BUTTONS(GEARCALC_ENUMERATOR) };

namespace external {

using Form2Boxes = TextBoxes<Form2Box>;

// The runs; each returns whether the error box is due, which the caller shows.
[[nodiscard]] bool knownProfileShift(Form2Boxes& boxes);
[[nodiscard]] bool pinRecheck(Form2Boxes& boxes);
[[nodiscard]] bool spanRecheck(Form2Boxes& boxes);
[[nodiscard]] bool knownArcThickness(Form2Boxes& boxes);
[[nodiscard]] bool knownBaseTangentLength(Form2Boxes& boxes);
[[nodiscard]] bool knownDimensionOverPins(Form2Boxes& boxes);

}  // namespace external

template <>
struct SheetLayout<Form2Box> {
    using Button = Form2Button;
    static constexpr std::string_view sheetName = "Form2";
    static constexpr std::string_view title = "高度变位外齿轮参数换算";
    using SheetBox = Form2Box;
    static constexpr std::array boxes{GEARCALC_FORM2_BOXES(GEARCALC_BOX_SPEC)};
    static constexpr std::array buttons{GEARCALC_FORM2_BUTTONS(GEARCALC_BUTTON_SPEC)};
};

}  // namespace gear
