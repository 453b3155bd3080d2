// The external gear sheet, Form2: its text boxes and buttons, each listed once with its designed
// place, colour and text. The windows build the sheet from this list, the batch tool and the tests
// address boxes and buttons by these names, and the runs below are what the buttons start.
#pragma once

#include <array>
#include <string_view>

#include "kernel/sheet.h"

// clang-format off
// BOX(control name, container, left, top, width, height in twips, role, designed text, quantity)
#define GEARCALC_FORM2_BOXES(BOX) \
    BOX(齿数,   "Frame1", 1200,  240, 1095, 270, Input,  "",  "齿数 z") \
    BOX(模数,   "Frame1", 1200,  576, 1095, 270, Input,  "",  "法向模数 mn，mm") \
    BOX(压力角, "Frame1", 1200,  912, 1095, 270, Input,  "",  "法向压力角 αn，°") \
    BOX(螺旋角, "Frame1", 1200, 1248, 1095, 270, Input,  "0", "螺旋角 β，°") \
    BOX(变项A,  "Frame1", 1200, 1584, 1095, 270, Input,  "",  "已知量：变位系数 x、弧齿厚 s，mm、跨齿数 k 或量棒直径 dp，mm") \
    BOX(变项B,  "Frame1", 1200, 1920, 1095, 270, Input,  "",  "已知量：公法线 W 或跨棒距 M，mm") \
    BOX(Text1,  "Frame1", 3720, 1560, 1095, 270, Input,  "0", "已知尺寸的上偏差，mm") \
    BOX(Text2,  "Frame1", 3720, 1920, 1095, 270, Input,  "0", "已知尺寸的下偏差，mm") \
    BOX(Text3,  "Frame4",  960,  240, 1095, 270, Output, "",  "变位系数 x") \
    BOX(Text4,  "Frame4",  960,  560, 1095, 270, Output, "",  "法向弧齿厚 s，mm") \
    BOX(Text5,  "Frame4",  960,  880, 1095, 270, Output, "",  "弧齿厚上偏差，mm") \
    BOX(Text6,  "Frame4",  960, 1200, 1095, 270, Output, "",  "弧齿厚下偏差，mm") \
    BOX(Text7,  "Frame5",  960,  240,  735, 270, Input,  "",  "量棒（球）直径 dp，mm") \
    BOX(Text8,  "Frame5",  960,  555, 1095, 270, Output, "",  "跨棒距 M，mm") \
    BOX(Text9,  "Frame5",  960,  885, 1095, 270, Output, "",  "跨棒距上偏差，mm") \
    BOX(Text10, "Frame5",  960, 1200, 1095, 270, Output, "",  "跨棒距下偏差，mm") \
    BOX(Text11, "Frame6",  960,  240,  735, 270, Input,  "",  "跨齿数 k") \
    BOX(Text12, "Frame6",  960,  555, 1095, 270, Output, "",  "公法线 W，mm") \
    BOX(Text13, "Frame6",  960,  885, 1095, 270, Output, "",  "公法线上偏差，mm") \
    BOX(Text14, "Frame6",  960, 1200, 1095, 270, Output, "",  "公法线下偏差，mm")

// BUTTON(control name, kind, caption, container, left, top, width, height in twips, run, action),
// in the order they are made: the four calculate buttons share one spot, 跨棒距A on top.
#define GEARCALC_FORM2_BUTTONS(BUTTON) \
    BUTTON(Option1,   Option, "已知变位系数", "Frame2",  240,  240, 1815, 255, nullptr, "mode: known profile shift") \
    BUTTON(Option2,   Option, "已知弧齿厚",   "Frame2",  240,  480, 1695, 255, nullptr, "mode: known arc tooth thickness") \
    BUTTON(Option3,   Option, "已知公法线",   "Frame2",  240,  720, 1455, 255, nullptr, "mode: known base tangent length") \
    BUTTON(Option4,   Option, "已知跨棒距",   "Frame2",  240,  960, 1455, 255, nullptr, "mode: known dimension over pins") \
    BUTTON(变位系数A, Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownProfileShift, \
           "from a known profile shift x in 变项A") \
    BUTTON(齿厚A,     Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownArcThickness, \
           "from a known arc tooth thickness s in 变项A, deviations Text1/Text2") \
    BUTTON(公法线A,   Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownBaseTangentLength, \
           "from W (变项B) over the span in 变项A, deviations Text1/Text2") \
    BUTTON(跨棒距A,   Run,    "计算",         "Frame3", 3120,  360, 1455, 375, external::knownDimensionOverPins, \
           "from M (变项B) over pins of diameter 变项A, deviations Text1/Text2") \
    BUTTON(Command1,  Run,    "√",            "Frame5", 1800,  240,  255, 255, external::pinRecheck, \
           "M over the pin diameter in Text7, from s in Text4 to Text6") \
    BUTTON(Command2,  Run,    "√",            "Frame6", 1800,  240,  255, 255, external::spanRecheck, \
           "W over the span in Text11, from s in Text4 to Text6") \
    BUTTON(Command3,  Help,   "帮助",         "Form2",  3240, 4080, 1455, 375, nullptr, "shows the notice window") \
    BUTTON(校核,      Checks, "校核",         "Form2",  3240, 4500, 1455, 375, nullptr, "shows the measurement checks")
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
