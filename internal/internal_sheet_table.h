// The internal gear sheet, Form5: its frames, text boxes with their labels, and buttons, each
// described once with its designed place, colour and text. The window is built from these tables,
// the batch tool and the tests address boxes and buttons by these names, and the runs below are what
// the buttons start.
#pragma once

#include <array>
#include <string_view>

#include "kernel/sheet.h"
#include "kernel/translatable.h"

// The controls' names, in the order of their tables below.
// clang-format off
#define GEARCALC_FORM5_FRAMES(ENTRY) \
    ENTRY(Form5) ENTRY(Frame1) ENTRY(Frame4) ENTRY(Frame5)
#define GEARCALC_FORM5_BOXES(ENTRY) \
    ENTRY(Text1) ENTRY(Text2) ENTRY(Text3) ENTRY(Text4) ENTRY(Text5) ENTRY(Text6) ENTRY(Text7) \
    ENTRY(Text8) ENTRY(Text9) ENTRY(Text10) ENTRY(Text11) ENTRY(Text12) ENTRY(Text13) ENTRY(Text14) \
    ENTRY(Text15)
#define GEARCALC_FORM5_BUTTONS(ENTRY) \
    ENTRY(Option1) ENTRY(Option2) ENTRY(Option3) ENTRY(M1) ENTRY(S) ENTRY(X) ENTRY(Command1) \
    ENTRY(校核) ENTRY(齿轮副) ENTRY(参数表)
// clang-format on

namespace gear {

GEARCALC_CONTROLS(Form5Frame, GEARCALC_FORM5_FRAMES);
GEARCALC_CONTROLS(Form5Box, GEARCALC_FORM5_BOXES);
GEARCALC_CONTROLS(Form5Button, GEARCALC_FORM5_BUTTONS);

template <>
struct SheetParts<Form5Box> {
    using Button = Form5Button;
    using Frame = Form5Frame;
};

namespace internal {

using Form5Boxes = TextBoxes<Form5Box>;

// The decimals the runs show the space width e in Text9 to: from a known x, and from a known M.
// From a known e, Text9 holds e as typed.
inline constexpr int spaceWidthDecimalsFromShift = 4;
inline constexpr int spaceWidthDecimalsFromMeasurement = 3;

// The runs; each returns whether the error box is due, which the caller shows.
[[nodiscard]] bool knownProfileShift(Form5Boxes& boxes);
[[nodiscard]] bool knownSpaceWidth(Form5Boxes& boxes);
[[nodiscard]] bool pinMeasurement(Form5Boxes& boxes);
[[nodiscard]] bool knownDimensionBetweenPins(Form5Boxes& boxes);

}  // namespace internal

template <>
struct SheetLayout<Form5Box> {
    using Button = Form5Button;
    using Frame = Form5Frame;
    using enum Form5Frame;
    using enum Form5Box;
    using enum Form5Button;

    static constexpr std::string_view sheetName = "Form5";
    static constexpr std::string_view title = QT_TRANSLATE_NOOP("sheet", "高度变位内齿轮各项换算");
    // The record's file name starts with it.
    static constexpr std::string_view gearName = QT_TRANSLATE_NOOP("sheet", "内齿轮");
    // The sheet opens with 已知X chosen and looking like its mode; the option's click does not run.
    static constexpr int openingMode = 1;

    // The gear data and the known quantity; inside it x and the space width, and the pin
    // measurement.
    static constexpr auto frames = std::to_array<FrameSpec<Frame>>({
        {.frame = Frame1, .parent = Form5, .place = {240, 120, 7935, 4575}},
        {.frame = Frame4, .parent = Frame1, .place = {3960, 120, 3735, 2055}},
        {.frame = Frame5, .parent = Frame1, .place = {3960, 2280, 3735, 2175}},
    });

    // clang-format off
    static constexpr auto boxes = std::to_array<BoxSpec<Form5Box>>({
        // The gear data.
        {.box = Text1, .frame = Frame1, .place = {1680, 840, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿数 z"),
         .label = {"Label1", {480, 840, 615, 255}, QT_TRANSLATE_NOOP("sheet", "齿 数")},
         .section = Section::GearData, .typedIn = {1, 2, 3}, .rowName = QT_TRANSLATE_NOOP("sheet row", "齿数")},
        {.box = Text2, .frame = Frame1, .place = {1680, 1344, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "模数 m，mm"),
         .label = {"Label2", {480, 1368, 615, 255}, QT_TRANSLATE_NOOP("sheet", "模 数")},
         .section = Section::GearData, .unit = Unit::mm, .typedIn = {1, 2, 3},
         .rowName = QT_TRANSLATE_NOOP("sheet row", "模数")},
        {.box = Text3, .frame = Frame1, .place = {1680, 1848, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "压力角 α，°"),
         .label = {"Label3", {480, 1890, 1095, 255}, QT_TRANSLATE_NOOP("sheet", "压力角")},
         .section = Section::GearData, .unit = Unit::degree, .typedIn = {1, 2, 3},
         .rowName = QT_TRANSLATE_NOOP("sheet row", "压力角")},

        // The known quantity of each mode: x; e and its deviations; or the pin diameter, M and its
        // deviations. Nothing hides Text4.
        {.box = Text4, .frame = Frame1, .place = {1680, 2352, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "已知量：变位系数 x、齿槽宽 e，mm 或量棒直径 dp，mm"),
         .label = {"Label4", {480, 2430, 1095, 255}, {QT_TRANSLATE_NOOP("sheet", "变位系数"),
                                                      QT_TRANSLATE_NOOP("sheet", "齿槽宽"),
QT_TRANSLATE_NOOP("sheet", "量棒直径")}},
         .section = Section::Known, .unit = {Unit::none, Unit::mm, Unit::mm}, .typedIn = {1, 2, 3},
         .rowName = {QT_TRANSLATE_NOOP("sheet row", "变位系数"), QT_TRANSLATE_NOOP("sheet row", "齿槽宽"),
                     QT_TRANSLATE_NOOP("sheet row", "量棒直径")}},
        {.box = Text5, .frame = Frame1, .place = {1680, 2856, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿槽宽上偏差或跨棒距 M，mm"),
         .label = {"Label5", {480, 2955, 1215, 255}, {"", QT_TRANSLATE_NOOP("sheet", "上偏差"),
                                                      QT_TRANSLATE_NOOP("sheet", "跨棒距")}},
         .section = Section::Known, .unit = {Unit::none, Unit::mm, Unit::mm}, .typedIn = {2, 3},
         .shownIn = {2, 3},
         .rowName = {"", QT_TRANSLATE_NOOP("sheet row", "齿槽宽 上偏差"), QT_TRANSLATE_NOOP("sheet row", "跨棒距")},
         .deviationOf = {{}, upperOf(Text4), {}}},
        {.box = Text6, .frame = Frame1, .place = {1680, 3360, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿槽宽下偏差或跨棒距上偏差，mm"),
         .label = {"Label6", {480, 3480, 1215, 255}, {"", QT_TRANSLATE_NOOP("sheet", "下偏差"),
                                                      QT_TRANSLATE_NOOP("sheet", "上偏差")}},
         .section = Section::Known, .unit = {Unit::none, Unit::mm, Unit::mm}, .typedIn = {2, 3},
         .shownIn = {2, 3},
         .rowName = {"", QT_TRANSLATE_NOOP("sheet row", "齿槽宽 下偏差"), QT_TRANSLATE_NOOP("sheet row", "跨棒距 上偏差")},
         .deviationOf = {{}, lowerOf(Text4), upperOf(Text5)}},
        {.box = Text7, .frame = Frame1, .place = {1680, 3840, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距下偏差，mm"),
         .label = {"Label7", {480, 3960, 1215, 255}, {"", "", QT_TRANSLATE_NOOP("sheet", "下偏差")}},
         .section = Section::Known, .unit = {Unit::none, Unit::none, Unit::mm}, .typedIn = {3},
         .shownIn = {3}, .rowName = {"", "", QT_TRANSLATE_NOOP("sheet row", "跨棒距 下偏差")},
         .deviationOf = {{}, {}, lowerOf(Text5)}},

        // What the calculation gives: x, and the space width e with its deviations.
        {.box = Text8, .frame = Frame4, .place = {1440, 240, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "变位系数 x"),
         .label = {"Label8", {360, 240, 735, 255}, QT_TRANSLATE_NOOP("sheet", "变位系数")},
         .section = Section::Result, .rowName = QT_TRANSLATE_NOOP("sheet row", "变位系数"),
         .reads = {.gearData = true, .known = true}},
        {.box = Text9, .frame = Frame4, .place = {1440, 680, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿槽宽 e，mm"),
         .label = {"Label9", {360, 720, 735, 255}, QT_TRANSLATE_NOOP("sheet", "齿槽宽")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "齿槽宽"),
         .reads = {.gearData = true, .known = true}},
        {.box = Text10, .frame = Frame4, .place = {1440, 1120, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿槽宽上偏差，mm"),
         .label = {"Label10", {360, 1200, 735, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "齿槽宽 上偏差"),
         .deviationOf = upperOf(Text9),
         .reads = {.gearData = true, .known = true}},
        {.box = Text11, .frame = Frame4, .place = {1440, 1560, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿槽宽下偏差，mm"),
         .label = {"Label11", {360, 1680, 735, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "齿槽宽 下偏差"),
         .deviationOf = lowerOf(Text9),
         .reads = {.gearData = true, .known = true}},

        // The dimension between pins M, over the pin diameter typed or proposed from the module.
        {.box = Text12, .frame = Frame5, .place = {1440, 240, 1215, 375}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "量棒直径 dp，mm"),
         .label = {"Label13", {360, 240, 855, 255}, QT_TRANSLATE_NOOP("sheet", "量棒直径")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "量棒直径"),
         .reads = {.boxes = {Text2}}},
        {.box = Text13, .frame = Frame5, .place = {1440, 720, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距 M，mm"),
         .label = {"Label12", {360, 720, 855, 255}, QT_TRANSLATE_NOOP("sheet", "跨棒距")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距"),
         .reads = {.gearData = true, .known = true, .boxes = {Text9, Text10, Text11, Text12}}},
        {.box = Text14, .frame = Frame5, .place = {1440, 1200, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距上偏差，mm"),
         .label = {"Label14", {360, 1200, 855, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距 上偏差"),
         .deviationOf = upperOf(Text13),
         .reads = {.gearData = true, .known = true, .boxes = {Text9, Text10, Text11, Text12}}},
        {.box = Text15, .frame = Frame5, .place = {1440, 1680, 1215, 375}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距下偏差，mm"),
         .label = {"Label15", {360, 1680, 855, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距 下偏差"),
         .deviationOf = lowerOf(Text13),
         .reads = {.gearData = true, .known = true, .boxes = {Text9, Text10, Text11, Text12}}},
    });

    // In the order they are made: the three calculate buttons share one spot, X in front.
    static constexpr auto buttons = std::to_array<ButtonSpec<Form5Box>>({
        {.button = Option1, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知X"),
         .frame = Frame1, .place = {240, 360, 1095, 255}, .action = "mode: known profile shift", .mode = 1},
        {.button = Option2, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知E"),
         .frame = Frame1, .place = {1560, 360, 1095, 255}, .action = "mode: known space width", .mode = 2},
        {.button = Option3, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知M"),
         .frame = Frame1, .place = {2880, 360, 975, 255}, .action = "mode: known dimension between pins", .mode = 3},
        {.button = M1, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame4, .place = {3000, 360, 495, 1335}, .run = internal::knownDimensionBetweenPins,
         .action = "from M between pins (Text5) of diameter Text4, deviations Text6/Text7", .mode = 3,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数和齿槽宽")},
        {.button = S, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame4, .place = {3000, 360, 495, 1335}, .run = internal::knownSpaceWidth,
         .action = "from a known space width e in Text4, deviations Text5/Text6", .mode = 2,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知齿槽宽 e 及其偏差求变位系数和跨棒距")},
        {.button = X, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame4, .place = {3000, 360, 495, 1335}, .run = internal::knownProfileShift,
         .action = "from a known profile shift x in Text4", .mode = 1,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知变位系数 x 求齿槽宽和跨棒距")},
        {.button = Command1, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计 算"),
         .frame = Frame5, .place = {3000, 360, 495, 1455}, .run = internal::pinMeasurement,
         .action = "M between pins of the diameter in Text12, from e in Text9 to Text11",
         .description = QT_TRANSLATE_NOOP("sheet", "按量棒直径重算跨棒距及其偏差"), .enterIn = Text12},
        {.button = 校核, .kind = ButtonKind::Checks, .caption = QT_TRANSLATE_NOOP("sheet", "校核"),
         .frame = Frame1, .place = {3000, 2352, 855, 375}, .action = "shows the measurement checks"},
        {.button = 齿轮副, .kind = ButtonKind::Pair, .caption = QT_TRANSLATE_NOOP("sheet", "齿轮副"),
         .frame = Frame1, .place = {3000, 2856, 855, 375}, .action = "opens the gear pair with this gear as the ring"},
        // Not in the design: below 齿轮副, beside the lower deviation's box.
        {.button = 参数表, .kind = ButtonKind::Table, .caption = QT_TRANSLATE_NOOP("sheet", "参数表"),
         .frame = Frame1, .place = {3000, 3360, 855, 375}, .action = "opens the gear's data table for its drawing"},
    });

    static constexpr auto tabOrder = std::to_array<TabStop<Form5Box>>({
        Text1, Text2, Text3, Text4, Text5, Text6, Text11, Text10, Text9, Text8, Command1, Text15,
        Text14, Text13, Text12, Option1, Option2, Option3, M1, S, X, Text7,
        校核, 齿轮副, 参数表,  // not in the design: after every designed control
    });
    // clang-format on
};

static_assert(wellFormed<Form5Box>());

}  // namespace gear
