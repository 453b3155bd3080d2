// The internal gear sheet, Form5: its text boxes and buttons, each listed once with its designed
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
// A column with '|' holds one entry per mode, Option1 to Option3.
#define GEARCALC_FORM5_BOXES(BOX) \
    BOX(Text1,  "Frame1", 1680,  840, 1215, 375, Input,  "", "齿数 z", \
        "Label1", GearData, "", "123", "齿数", "", "") \
    BOX(Text2,  "Frame1", 1680, 1344, 1215, 375, Input,  "", "模数 m，mm", \
        "Label2", GearData, "mm", "123", "模数", "", "") \
    BOX(Text3,  "Frame1", 1680, 1848, 1215, 375, Input,  "", "压力角 α，°", \
        "Label3", GearData, "°", "123", "压力角", "", "") \
    BOX(Text4,  "Frame1", 1680, 2352, 1215, 375, Input,  "", "已知量：变位系数 x、齿槽宽 e，mm 或量棒直径 dp，mm", \
        "Label4", Known, "|mm|mm", "123", "变位系数|齿槽宽|量棒直径", "", "") \
    BOX(Text5,  "Frame1", 1680, 2856, 1215, 375, Input,  "", "齿槽宽上偏差或跨棒距 M，mm", \
        "Label5", Known, "|mm|mm", "23", "|齿槽宽 上偏差|跨棒距", "|+Text4|", "") \
    BOX(Text6,  "Frame1", 1680, 3360, 1215, 375, Input,  "", "齿槽宽下偏差或跨棒距上偏差，mm", \
        "Label6", Known, "|mm|mm", "23", "|齿槽宽 下偏差|跨棒距 上偏差", "|-Text4|+Text5", "") \
    BOX(Text7,  "Frame1", 1680, 3840, 1215, 375, Input,  "", "跨棒距下偏差，mm", \
        "Label7", Known, "||mm", "3", "||跨棒距 下偏差", "||-Text5", "") \
    BOX(Text8,  "Frame4", 1440,  240, 1215, 375, Output, "", "变位系数 x", \
        "Label8", Result, "", "", "变位系数", "", "gear known") \
    BOX(Text9,  "Frame4", 1440,  680, 1215, 375, Output, "", "齿槽宽 e，mm", \
        "Label9", Result, "mm", "", "齿槽宽", "", "gear known") \
    BOX(Text10, "Frame4", 1440, 1120, 1215, 375, Output, "", "齿槽宽上偏差，mm", \
        "Label10", Result, "mm", "", "齿槽宽 上偏差", "+Text9", "gear known") \
    BOX(Text11, "Frame4", 1440, 1560, 1215, 375, Output, "", "齿槽宽下偏差，mm", \
        "Label11", Result, "mm", "", "齿槽宽 下偏差", "-Text9", "gear known") \
    BOX(Text12, "Frame5", 1440,  240, 1215, 375, Input,  "", "量棒直径 dp，mm", \
        "Label13", Measurement, "mm", "", "量棒直径", "", "Text2") \
    BOX(Text13, "Frame5", 1440,  720, 1215, 375, Output, "", "跨棒距 M，mm", \
        "Label12", Measurement, "mm", "", "跨棒距", "", "gear known Text9 Text10 Text11 Text12") \
    BOX(Text14, "Frame5", 1440, 1200, 1215, 375, Output, "", "跨棒距上偏差，mm", \
        "Label14", Measurement, "mm", "", "跨棒距 上偏差", "+Text13", "gear known Text9 Text10 Text11 Text12") \
    BOX(Text15, "Frame5", 1440, 1680, 1215, 375, Output, "", "跨棒距下偏差，mm", \
        "Label15", Measurement, "mm", "", "跨棒距 下偏差", "-Text13", "gear known Text9 Text10 Text11 Text12")

// BUTTON(control name, kind, caption, container, left, top, width, height in twips, run, action, mode,
//        what the record says the run did),
// in the order they are made: the three calculate buttons share one spot, X in front.
#define GEARCALC_FORM5_BUTTONS(BUTTON) \
    BUTTON(Option1,  Option, "已知X", "Frame1",  240,  360, 1095,  255, nullptr, "mode: known profile shift", 1, "") \
    BUTTON(Option2,  Option, "已知E", "Frame1", 1560,  360, 1095,  255, nullptr, "mode: known space width", 2, "") \
    BUTTON(Option3,  Option, "已知M", "Frame1", 2880,  360,  975,  255, nullptr, "mode: known dimension between pins", 3, "") \
    BUTTON(M1,       Run,    "计算",  "Frame4", 3000,  360,  495, 1335, internal::knownDimensionBetweenPins, \
           "from M between pins (Text5) of diameter Text4, deviations Text6/Text7", 3, "由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数和齿槽宽") \
    BUTTON(S,        Run,    "计算",  "Frame4", 3000,  360,  495, 1335, internal::knownSpaceWidth, \
           "from a known space width e in Text4, deviations Text5/Text6", 2, "由已知齿槽宽 e 及其偏差求变位系数和跨棒距") \
    BUTTON(X,        Run,    "计算",  "Frame4", 3000,  360,  495, 1335, internal::knownProfileShift, \
           "from a known profile shift x in Text4", 1, "由已知变位系数 x 求齿槽宽和跨棒距") \
    BUTTON(Command1, Run,    "计 算", "Frame5", 3000,  360,  495, 1455, internal::pinMeasurement, \
           "M between pins of the diameter in Text12, from e in Text9 to Text11", 0, "按量棒直径重算跨棒距及其偏差") \
    BUTTON(校核,     Checks, "校核",  "Frame1", 3000, 2352,  855,  375, nullptr, "shows the measurement checks", 0, "")
// clang-format on

namespace gear {

enum class Form5Box { GEARCALC_FORM5_BOXES(GEARCALC_ENUMERATOR) };
enum class Form5Button { GEARCALC_FORM5_BUTTONS(GEARCALC_ENUMERATOR) };

namespace internal {

using Form5Boxes = TextBoxes<Form5Box>;

// The runs; each returns whether the error box is due, which the caller shows.
[[nodiscard]] bool knownProfileShift(Form5Boxes& boxes);
[[nodiscard]] bool knownSpaceWidth(Form5Boxes& boxes);
[[nodiscard]] bool pinMeasurement(Form5Boxes& boxes);
[[nodiscard]] bool knownDimensionBetweenPins(Form5Boxes& boxes);

}  // namespace internal

template <>
struct SheetLayout<Form5Box> {
    using Button = Form5Button;
    static constexpr std::string_view sheetName = "Form5";
    static constexpr std::string_view title = "高度变位内齿轮各项换算";
    using SheetBox = Form5Box;
    static constexpr std::array boxes{GEARCALC_FORM5_BOXES(GEARCALC_BOX_SPEC)};
    static constexpr std::array buttons{GEARCALC_FORM5_BUTTONS(GEARCALC_BUTTON_SPEC)};
};

}  // namespace gear
