// The external gear sheet, Form2: its frames, text boxes with their labels, and buttons, each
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
#define GEARCALC_FORM2_FRAMES(ENTRY) \
    ENTRY(Form2) ENTRY(Frame1) ENTRY(Frame2) ENTRY(Frame3) ENTRY(Frame4) ENTRY(Frame5) ENTRY(Frame6)
// Each name is handed to the macro passed as ENTRY, so one list can serve several expansions. 变项A
// and 变项B have no fixed quantity: with the modes 1 to 4, 变项A holds x, s, k or dp, and 变项B holds W
// in mode 3 and M in mode 4. Code that reads either must know the mode. Text7 and Text11 stand
// among the results but are inputs, the pin diameter and the span that the rechecks use.
#define GEARCALC_FORM2_BOXES(ENTRY) \
    ENTRY(齿数) ENTRY(模数) ENTRY(压力角) ENTRY(螺旋角) ENTRY(变项A) ENTRY(变项B) ENTRY(Text1) ENTRY(Text2) \
    ENTRY(Text3) ENTRY(Text4) ENTRY(Text5) ENTRY(Text6) ENTRY(Text7) ENTRY(Text8) ENTRY(Text9) \
    ENTRY(Text10) ENTRY(Text11) ENTRY(Text12) ENTRY(Text13) ENTRY(Text14)
// The four options set the modes 1 to 4, and the next four names are the runs for those modes in
// the same order, so Option3 goes with 公法线A. A caption does not tell the buttons apart: all four
// runs show 计算, and Command1 and Command2 both show √. Address a button by its name here.
#define GEARCALC_FORM2_BUTTONS(ENTRY) \
    ENTRY(Option1) ENTRY(Option2) ENTRY(Option3) ENTRY(Option4) ENTRY(变位系数A) ENTRY(齿厚A) ENTRY(公法线A) \
    ENTRY(跨棒距A) ENTRY(Command1) ENTRY(Command2) ENTRY(Command3) ENTRY(校核) \
    ENTRY(齿轮副) ENTRY(参数表)
// clang-format on

namespace gear {

// Form2 is the window itself and has no row in the frames table. It is in the list so that a row
// can give it as parent, as Frame1 to Frame3 do, or as the frame of a button, as Command3 does. So
// there are seven names but six rows.
GEARCALC_CONTROLS(Form2Frame, GEARCALC_FORM2_FRAMES);
// This type is also the key of the whole sheet: TextBoxes, SheetParts, SheetLayout and the row
// types are all chosen by it. It therefore has to be made before the specializations below.
GEARCALC_CONTROLS(Form2Box, GEARCALC_FORM2_BOXES);
// SheetLayout brings the names of all three enums into one scope with `using enum`, so a name may
// stand in only one of the three lists. A button called 齿厚 is possible, but one called 模数 would
// clash with the box and not compile.
GEARCALC_CONTROLS(Form2Button, GEARCALC_FORM2_BUTTONS);

// Leads from the box type to the sheet's button and frame types, for templates that are given only
// the box type. It stands apart from SheetLayout because that class is still incomplete while its
// own tables are being built, and another template could not look the types up in it then. The
// same two aliases are repeated in SheetLayout and must agree with these.
template <>
struct SheetParts<Form2Box> {
    using Button = Form2Button;
    using Frame = Form2Frame;
};

namespace external {

using Form2Boxes = TextBoxes<Form2Box>;

// The decimals the runs show the arc tooth thickness s in Text4 to: from a known x, and from a known
// W or M. From a known s, Text4 holds s as typed.
inline constexpr int thicknessDecimalsFromShift = 4;
// The rechecks start from s as it stands in Text4, so these decimals also limit how closely M and
// W can be recalculated. Rounded to nearest, 3 decimals leave s up to 0.0005 mm off, against
// 0.00005 mm with 4: an s of 3.14159 reads 3.142 here, and 3.1416 when it comes from x.
inline constexpr int thicknessDecimalsFromMeasurement = 3;

// The runs; each returns whether the error box is due, which the caller shows.
[[nodiscard]] bool knownProfileShift(Form2Boxes& boxes);
// Started by Command1, or by Enter in Text7. It takes the thickness and its deviations from Text4
// to Text6 instead of working them out from the known quantity again, so one of the four mode runs
// has to have filled those boxes first. Its results are M and its deviations, in Text8 to Text10.
[[nodiscard]] bool pinRecheck(Form2Boxes& boxes);
// The counterpart of pinRecheck for the span, started by Command2 or by Enter in Text11. It too
// rests on Text4 to Text6 from an earlier run, and gives W and its deviations in Text12 to Text14
// for the k now in Text11.
[[nodiscard]] bool spanRecheck(Form2Boxes& boxes);
// The run for mode 2. Here Text1 and Text2 are the deviations of the s in 变项A, while in modes 3
// and 4 the same two boxes belong to 变项B. The deviationOf lists of Text1 and Text2 record this
// change, and have to be kept in step with what the runs read.
[[nodiscard]] bool knownArcThickness(Form2Boxes& boxes);
// The run for mode 3. The k in 变项A is the span over which the known W in 变项B was measured. Text11
// is a separate box for the span of the resulting W, so a k typed there for a recheck does not
// alter the known measurement.
[[nodiscard]] bool knownBaseTangentLength(Form2Boxes& boxes);
// The run for mode 4, with M in 变项B over pins of the diameter in 变项A. By the boxes table the
// diameter proposed in Text7 depends on 模数 alone, so it need not equal the dp in 变项A, and the M in
// Text8 may then differ from the one typed.
[[nodiscard]] bool knownDimensionOverPins(Form2Boxes& boxes);

}  // namespace external

// A place is left, top, width and height, measured from the control's own frame. 公法线A at 3120, 360
// in Frame3, itself at 120, 3000, thus lies at 3240, 3360 on the window. Command3 lines up with it
// at left 3240 because it is placed on Form2 directly, though it appears within Frame3's area.
// Moving a control to another frame means recalculating its place. Where a field lists four
// values, they go by mode from 1 to 4: the units of 变项A are none, mm, none, mm.
template <>
struct SheetLayout<Form2Box> {
    using Button = Form2Button;
    using Frame = Form2Frame;
    using enum Form2Frame;
    using enum Form2Box;
    using enum Form2Button;

    // Not marked for translation, unlike the title and the gear name, so it stays the same in
    // every language and can serve as an identifier. It matches the name of the window in the
    // frames list.
    static constexpr std::string_view sheetName = "Form2";
    // QT_TRANSLATE_NOOP only marks the text and leaves the literal as it is, which is why it can
    // stand in a constexpr table; the translation is looked up later, when the text is shown. The
    // Chinese text is the key for that, so rewording it loses its translations until they are
    // updated. Row names have their own context, "sheet row", so 弧齿厚 can be translated one way as
    // a label and another way as a row name.
    static constexpr std::string_view title = QT_TRANSLATE_NOOP("sheet", "高度变位外齿轮参数换算");
    // The record's file name starts with it.
    static constexpr std::string_view gearName = QT_TRANSLATE_NOOP("sheet", "外齿轮");
    // This state needs its own entries in the table. 变项A has an empty label for it through
    // BeforeAnyMode, ahead of its four mode texts, and 变项B names it in shownIn, so that box is
    // visible at opening, disappears in modes 1 and 2, and returns in 3 and 4.
    static constexpr int openingMode = noModeChosen;  // no option is chosen when the sheet opens

    // In the order they are made, so that each frame lies over the ones before it: the gear data
    // and the known quantity, the mode drawn over the top right of Frame1, and the results (x and
    // s, the pins, the span).
    static constexpr auto frames = std::to_array<FrameSpec<Frame>>({
        {.frame = Frame1, .parent = Form2, .place = {120, 360, 5055, 2415}},
        {.frame = Frame2, .parent = Form2, .place = {2880, 360, 2295, 1455}},
        {.frame = Frame3, .parent = Form2, .place = {120, 3000, 5055, 3855}},
        {.frame = Frame4, .parent = Frame3, .place = {120, 240, 2295, 1575}},
        {.frame = Frame5, .parent = Frame3, .place = {120, 1920, 2295, 1575}},
        {.frame = Frame6, .parent = Frame3, .place = {2640, 1920, 2295, 1575}},
    });

    // clang-format off
    static constexpr auto boxes = std::to_array<BoxSpec<Form2Box>>({
        // The gear data.
        {.box = 齿数, .frame = Frame1, .place = {1200, 240, 1095, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "齿数 z"),
         .label = {"Label1", {240, 240, 975, 255}, QT_TRANSLATE_NOOP("sheet", "齿数")},
         .section = Section::GearData, .typedIn = {1, 2, 3, 4}, .rowName = QT_TRANSLATE_NOOP("sheet row", "齿数")},
        {.box = 模数, .frame = Frame1, .place = {1200, 576, 1095, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "法向模数 mn，mm"),
         .label = {"Label2", {240, 576, 975, 255}, QT_TRANSLATE_NOOP("sheet", "模数")},
         .section = Section::GearData, .unit = Unit::mm, .typedIn = {1, 2, 3, 4},
         .rowName = QT_TRANSLATE_NOOP("sheet row", "模数")},
        {.box = 压力角, .frame = Frame1, .place = {1200, 912, 1095, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "法向压力角 αn，°"),
         .label = {"Label3", {240, 912, 975, 255}, QT_TRANSLATE_NOOP("sheet", "压力角")},
         .section = Section::GearData, .unit = Unit::degree, .typedIn = {1, 2, 3, 4},
         .rowName = QT_TRANSLATE_NOOP("sheet row", "压力角")},
        {.box = 螺旋角, .frame = Frame1, .place = {1200, 1248, 1095, 270}, .role = BoxRole::Input,
         .designedText = "0", .quantity = QT_TRANSLATE_NOOP("sheet", "螺旋角 β，°"),
         .label = {"Label4", {240, 1248, 975, 255}, QT_TRANSLATE_NOOP("sheet", "螺旋角")},
         .section = Section::GearData, .unit = Unit::degree, .typedIn = {1, 2, 3, 4},
         .rowName = QT_TRANSLATE_NOOP("sheet row", "螺旋角")},

        // The known quantity, one for each mode, and its deviations.
        {.box = 变项A, .frame = Frame1, .place = {1200, 1584, 1095, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "已知量：变位系数 x、弧齿厚 s，mm、跨齿数 k 或量棒直径 dp，mm"),
         .label = {"变项1", {240, 1584, 975, 255},
                   {BeforeAnyMode{""}, QT_TRANSLATE_NOOP("sheet", "变位系数"), QT_TRANSLATE_NOOP("sheet", "弧齿厚"),
                    QT_TRANSLATE_NOOP("sheet", "跨齿数"), QT_TRANSLATE_NOOP("sheet", "量棒直径")}},
         .section = Section::Known, .unit = {Unit::none, Unit::mm, Unit::none, Unit::mm}, .typedIn = {1, 2, 3, 4},
         .rowName = {QT_TRANSLATE_NOOP("sheet row", "变位系数"), QT_TRANSLATE_NOOP("sheet row", "弧齿厚"),
                     QT_TRANSLATE_NOOP("sheet row", "跨齿数"), QT_TRANSLATE_NOOP("sheet row", "量棒直径")}},
        {.box = 变项B, .frame = Frame1, .place = {1200, 1920, 1095, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "已知量：公法线 W 或跨棒距 M，mm"),
         .label = {"变项2", {240, 1920, 975, 255}, {"", "", QT_TRANSLATE_NOOP("sheet", "公法线尺寸"),
                                                  QT_TRANSLATE_NOOP("sheet", "跨棒距尺寸")}},
         .section = Section::Known, .unit = {Unit::none, Unit::none, Unit::mm, Unit::mm}, .typedIn = {3, 4},
         .shownIn = {noModeChosen, 3, 4},
         .rowName = {"", "", QT_TRANSLATE_NOOP("sheet row", "公法线尺寸"), QT_TRANSLATE_NOOP("sheet row", "跨棒距尺寸")}},
        {.box = Text1, .frame = Frame1, .place = {3720, 1560, 1095, 270}, .role = BoxRole::Input,
         .designedText = "0", .quantity = QT_TRANSLATE_NOOP("sheet", "已知尺寸的上偏差，mm"),
         .label = {"Label12(0)", {3000, 1560, 855, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Known, .unit = Unit::mm, .typedIn = {2, 3, 4},
         .rowName = {"", QT_TRANSLATE_NOOP("sheet row", "弧齿厚 上偏差"), QT_TRANSLATE_NOOP("sheet row", "公法线 上偏差"),
                     QT_TRANSLATE_NOOP("sheet row", "跨棒距 上偏差")},
         .deviationOf = {{}, upperOf(变项A), upperOf(变项B), upperOf(变项B)}},
        {.box = Text2, .frame = Frame1, .place = {3720, 1920, 1095, 270}, .role = BoxRole::Input,
         .designedText = "0", .quantity = QT_TRANSLATE_NOOP("sheet", "已知尺寸的下偏差，mm"),
         .label = {"Label13", {3000, 1920, 735, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Known, .unit = Unit::mm, .typedIn = {2, 3, 4},
         .rowName = {"", QT_TRANSLATE_NOOP("sheet row", "弧齿厚 下偏差"), QT_TRANSLATE_NOOP("sheet row", "公法线 下偏差"),
                     QT_TRANSLATE_NOOP("sheet row", "跨棒距 下偏差")},
         .deviationOf = {{}, lowerOf(变项A), lowerOf(变项B), lowerOf(变项B)}},

        // What the calculation gives: x, and the arc tooth thickness s with its deviations.
        {.box = Text3, .frame = Frame4, .place = {960, 240, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "变位系数 x"),
         .label = {"Label5(0)", {120, 240, 735, 255}, QT_TRANSLATE_NOOP("sheet", "变位系数")},
         .section = Section::Result, .rowName = QT_TRANSLATE_NOOP("sheet row", "变位系数"),
         .reads = {.gearData = true, .known = true}},
        {.box = Text4, .frame = Frame4, .place = {960, 560, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "法向弧齿厚 s，mm"),
         .label = {"Label7", {120, 555, 735, 255}, QT_TRANSLATE_NOOP("sheet", "弧齿厚")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "弧齿厚"),
         .reads = {.gearData = true, .known = true}},
        {.box = Text5, .frame = Frame4, .place = {960, 880, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "弧齿厚上偏差，mm"),
         .label = {"Label6", {120, 885, 735, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "弧齿厚 上偏差"),
         .deviationOf = upperOf(Text4),
         .reads = {.gearData = true, .known = true}},
        {.box = Text6, .frame = Frame4, .place = {960, 1200, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "弧齿厚下偏差，mm"),
         .label = {"Label8", {120, 1200, 735, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Result, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "弧齿厚 下偏差"),
         .deviationOf = lowerOf(Text4),
         .reads = {.gearData = true, .known = true}},

        // The dimension over pins M, over the pin diameter typed or proposed from the module.
        {.box = Text7, .frame = Frame5, .place = {960, 240, 735, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "量棒（球）直径 dp，mm"),
         .label = {"Label12(1)", {120, 240, 735, 255}, QT_TRANSLATE_NOOP("sheet", "量棒直径")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "量棒直径"),
         .reads = {.boxes = {模数}}},
        {.box = Text8, .frame = Frame5, .place = {960, 555, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距 M，mm"),
         .label = {"Label10", {120, 555, 735, 255}, QT_TRANSLATE_NOOP("sheet", "跨棒距")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距"),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text7}}},
        {.box = Text9, .frame = Frame5, .place = {960, 885, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距上偏差，mm"),
         .label = {"Label9", {120, 885, 735, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距 上偏差"),
         .deviationOf = upperOf(Text8),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text7}}},
        {.box = Text10, .frame = Frame5, .place = {960, 1200, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨棒距下偏差，mm"),
         .label = {"Label11", {120, 1200, 735, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨棒距 下偏差"),
         .deviationOf = lowerOf(Text8),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text7}}},

        // The base tangent length W over the span typed or proposed from the gear.
        {.box = Text11, .frame = Frame6, .place = {960, 240, 735, 270}, .role = BoxRole::Input,
         .quantity = QT_TRANSLATE_NOOP("sheet", "跨齿数 k"),
         .label = {"Label12(2)", {120, 240, 735, 255}, QT_TRANSLATE_NOOP("sheet", "跨齿数")},
         .section = Section::Measurement, .rowName = QT_TRANSLATE_NOOP("sheet row", "跨齿数"),
         .reads = {.gearData = true, .known = true}},
        {.box = Text12, .frame = Frame6, .place = {960, 555, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "公法线 W，mm"),
         .label = {"Label15", {120, 555, 735, 255}, QT_TRANSLATE_NOOP("sheet", "公法线")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "公法线"),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text11}}},
        {.box = Text13, .frame = Frame6, .place = {960, 885, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "公法线上偏差，mm"),
         .label = {"Label14", {120, 885, 735, 255}, QT_TRANSLATE_NOOP("sheet", "上偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "公法线 上偏差"),
         .deviationOf = upperOf(Text12),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text11}}},
        {.box = Text14, .frame = Frame6, .place = {960, 1200, 1095, 270}, .role = BoxRole::Output,
         .quantity = QT_TRANSLATE_NOOP("sheet", "公法线下偏差，mm"),
         .label = {"Label16", {120, 1200, 735, 255}, QT_TRANSLATE_NOOP("sheet", "下偏差")},
         .section = Section::Measurement, .unit = Unit::mm, .rowName = QT_TRANSLATE_NOOP("sheet row", "公法线 下偏差"),
         .deviationOf = lowerOf(Text12),
         .reads = {.gearData = true, .known = true, .boxes = {Text4, Text5, Text6, Text11}}},
    });

    // In the order they are made: the four calculate buttons share one spot, 跨棒距A on top.
    static constexpr auto buttons = std::to_array<ButtonSpec<Form2Box>>({
        {.button = Option1, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知变位系数"),
         .frame = Frame2, .place = {240, 240, 1815, 255}, .action = "mode: known profile shift", .mode = 1},
        {.button = Option2, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知弧齿厚"),
         .frame = Frame2, .place = {240, 480, 1695, 255}, .action = "mode: known arc tooth thickness", .mode = 2},
        {.button = Option3, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知公法线"),
         .frame = Frame2, .place = {240, 720, 1455, 255}, .action = "mode: known base tangent length", .mode = 3},
        {.button = Option4, .kind = ButtonKind::Option, .caption = QT_TRANSLATE_NOOP("sheet", "已知跨棒距"),
         .frame = Frame2, .place = {240, 960, 1455, 255}, .action = "mode: known dimension over pins", .mode = 4},
        {.button = 变位系数A, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame3, .place = {3120, 360, 1455, 375}, .run = external::knownProfileShift,
         .action = "from a known profile shift x in 变项A", .mode = 1,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知变位系数 x 求弧齿厚、公法线和跨棒距")},
        {.button = 齿厚A, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame3, .place = {3120, 360, 1455, 375}, .run = external::knownArcThickness,
         .action = "from a known arc tooth thickness s in 变项A, deviations Text1/Text2", .mode = 2,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知弧齿厚 s 及其偏差求变位系数、公法线和跨棒距")},
        {.button = 公法线A, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame3, .place = {3120, 360, 1455, 375}, .run = external::knownBaseTangentLength,
         .action = "from W (变项B) over the span in 变项A, deviations Text1/Text2", .mode = 3,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知跨齿数 k 的公法线 W 及其偏差求变位系数、弧齿厚和跨棒距")},
        {.button = 跨棒距A, .kind = ButtonKind::Run, .caption = QT_TRANSLATE_NOOP("sheet", "计算"),
         .frame = Frame3, .place = {3120, 360, 1455, 375}, .run = external::knownDimensionOverPins,
         .action = "from M (变项B) over pins of diameter 变项A, deviations Text1/Text2", .mode = 4,
         .description = QT_TRANSLATE_NOOP("sheet", "由已知量棒直径 dp 的跨棒距 M 及其偏差求变位系数、弧齿厚和公法线")},
        {.button = Command1, .kind = ButtonKind::Run, .caption = "√",
         .frame = Frame5, .place = {1800, 240, 255, 255}, .run = external::pinRecheck,
         .action = "M over the pin diameter in Text7, from s in Text4 to Text6",
         .description = QT_TRANSLATE_NOOP("sheet", "按量棒直径重算跨棒距及其偏差"), .enterIn = Text7},
        {.button = Command2, .kind = ButtonKind::Run, .caption = "√",
         .frame = Frame6, .place = {1800, 240, 255, 255}, .run = external::spanRecheck,
         .action = "W over the span in Text11, from s in Text4 to Text6",
         .description = QT_TRANSLATE_NOOP("sheet", "按跨齿数重算公法线及其偏差"), .enterIn = Text11},
        {.button = Command3, .kind = ButtonKind::Help, .caption = QT_TRANSLATE_NOOP("sheet", "帮助"),
         .frame = Form2, .place = {3240, 4080, 1455, 375}, .action = "shows the notice window"},
        {.button = 校核, .kind = ButtonKind::Checks, .caption = QT_TRANSLATE_NOOP("sheet", "校核"),
         .frame = Form2, .place = {3240, 4500, 1455, 375}, .action = "shows the measurement checks"},
        {.button = 齿轮副, .kind = ButtonKind::Pair, .caption = QT_TRANSLATE_NOOP("sheet", "齿轮副"),
         .frame = Form2, .place = {2580, 4500, 645, 375}, .action = "opens the gear pair with this gear"},
        // Not in the design: above 齿轮副, beside 帮助, where the sheet has room.
        {.button = 参数表, .kind = ButtonKind::Table, .caption = QT_TRANSLATE_NOOP("sheet", "参数表"),
         .frame = Form2, .place = {2580, 4080, 645, 375}, .action = "opens the gear's data table for its drawing"},
    });

    // Boxes and buttons share this one list, and each of the 20 boxes and 14 buttons stands in it
    // once; frames are left out. The order is not that of the tables: Text2 comes before Text1,
    // and 变项B before 变项A. A new control needs a stop here as well as its name and its row.
    static constexpr auto tabOrder = std::to_array<TabStop<Form2Box>>({
        Option1, Option2, Option3, Option4, 齿数, 模数, 压力角, 螺旋角, 变位系数A, 齿厚A, 公法线A, 跨棒距A,
        Text2, Text1, 变项B, 变项A, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
        Text12, Text13, Text14, Command1, Command2, Command3,
        校核, 齿轮副, 参数表,  // not in the design: after every designed control
    });
    // clang-format on
};

// Checked at compile time, so a table that breaks the rules stops the build of each source that
// includes this header. It has to follow the closed SheetLayout, whose members cannot be used this
// way while the class is incomplete. It also needs the tables to stay constexpr; the runs fit in
// because the address of a function is a constant even where the function is only declared.
static_assert(wellFormed<Form2Box>());

}  // namespace gear
