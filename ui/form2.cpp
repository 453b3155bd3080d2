#include "ui/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "external/form2_sheet.h"
#include "ui/check_content.h"
#include "ui/controls.h"
#include "ui/line_edit_boxes.h"
#include "ui/pair_link.h"
#include "ui/sheet_controls.h"

namespace gear::ui {

using enum Form2Box;
using enum Form2Button;

Form2::Form2(QWidget* parent) : SheetWindow(parent)
{
    setObjectName(qtText(SheetLayout<Form2Box>::sheetName));
    content()->setObjectName(objectName());  // the designed controls' container, as the sheet's list names it
    setWindowTitle(qtText(SheetLayout<Form2Box>::title));
    setDesignedSize(5340, 6975);
    move(pixels(4605), pixels(1530));

    // Gear data and the known quantity, and the mode drawn over the top right of Frame1. Made in
    // this order, so that each frame lies over the ones before it.
    QGroupBox* frame1 = addFrame(content(), "Frame1", {120, 360, 5055, 2415});
    addLabel(frame1, "Label1", QStringLiteral("齿数"), {240, 240, 975, 255});
    addLabel(frame1, "Label2", QStringLiteral("模数"), {240, 576, 975, 255});
    addLabel(frame1, "Label3", QStringLiteral("压力角"), {240, 912, 975, 255});
    addLabel(frame1, "Label4", QStringLiteral("螺旋角"), {240, 1248, 975, 255});
    firstKnownLabel_ = addLabel(frame1, "变项1", {}, {240, 1584, 975, 255});
    secondKnownLabel_ = addLabel(frame1, "变项2", {}, {240, 1920, 975, 255});
    addLabel(frame1, "Label12(0)", QStringLiteral("上偏差"), {3000, 1560, 855, 255});
    addLabel(frame1, "Label13", QStringLiteral("下偏差"), {3000, 1920, 735, 255});
    addFrame(content(), "Frame2", {2880, 360, 2295, 1455});

    // The results: x and s, the pins, the span.
    QGroupBox* frame3 = addFrame(content(), "Frame3", {120, 3000, 5055, 3855});
    QGroupBox* frame4 = addFrame(frame3, "Frame4", {120, 240, 2295, 1575});
    addLabel(frame4, "Label5(0)", QStringLiteral("变位系数"), {120, 240, 735, 255});
    addLabel(frame4, "Label7", QStringLiteral("弧齿厚"), {120, 555, 735, 255});
    addLabel(frame4, "Label6", QStringLiteral("上偏差"), {120, 885, 735, 255});
    addLabel(frame4, "Label8", QStringLiteral("下偏差"), {120, 1200, 735, 255});
    QGroupBox* frame5 = addFrame(frame3, "Frame5", {120, 1920, 2295, 1575});
    addLabel(frame5, "Label12(1)", QStringLiteral("量棒直径"), {120, 240, 735, 255});
    addLabel(frame5, "Label10", QStringLiteral("跨棒距"), {120, 555, 735, 255});
    addLabel(frame5, "Label9", QStringLiteral("上偏差"), {120, 885, 735, 255});
    addLabel(frame5, "Label11", QStringLiteral("下偏差"), {120, 1200, 735, 255});
    QGroupBox* frame6 = addFrame(frame3, "Frame6", {2640, 1920, 2295, 1575});
    addLabel(frame6, "Label12(2)", QStringLiteral("跨齿数"), {120, 240, 735, 255});
    addLabel(frame6, "Label15", QStringLiteral("公法线"), {120, 555, 735, 255});
    addLabel(frame6, "Label14", QStringLiteral("上偏差"), {120, 885, 735, 255});
    addLabel(frame6, "Label16", QStringLiteral("下偏差"), {120, 1200, 735, 255});

    // The text boxes and buttons from the sheet's list; no option is selected when the sheet opens.
    controls_ = std::make_unique<SheetControls<Form2Box>>(content(), ButtonLook::Plain);
    const SheetControls<Form2Box>& c = *controls_;

    QWidget* const tabOrder[] = {
        c.button(Option1),  c.button(Option2), c.button(Option3), c.button(Option4),   c.box(齿数),
        c.box(模数),        c.box(压力角),     c.box(螺旋角),     c.button(变位系数A), c.button(齿厚A),
        c.button(公法线A),  c.button(跨棒距A), c.box(Text2),      c.box(Text1),        c.box(变项B),
        c.box(变项A),       c.box(Text3),      c.box(Text4),      c.box(Text5),        c.box(Text6),
        c.box(Text7),       c.box(Text8),      c.box(Text9),      c.box(Text10),       c.box(Text11),
        c.box(Text12),      c.box(Text13),     c.box(Text14),     c.button(Command1),  c.button(Command2),
        c.button(Command3),
        c.button(校核),  // not in the design: after every designed control
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    boxes_ = std::make_unique<LineEditBoxes<Form2Box>>(c.boxes(), freshness());
    SheetSetup setup;
    setup.gearName = QStringLiteral("外齿轮");
    setup.angleBoxes = {c.box(压力角), c.box(螺旋角)};
    setup.calculateFrame = frame3;
    setup.calculateSpot = pixels(SheetControls<Form2Box>::spec(变位系数A).place).center();
    setup.enterButtons = {{c.box(Text7), c.button(Command1)}, {c.box(Text11), c.button(Command2)}};
    setUpSheet(c, *boxes_, std::move(setup));
    setUpChecks(c.button(校核), [this](checks::TypedInputs typed, bool withDrawing) {
        return externalContent(checks::externalChecks(*boxes_, typed), withDrawing);
    });
    // 齿轮副, not in the design either: beside 校核, last in the tab order. Made after the runs'
    // buttons are connected, so that it hears of a run once the run is done.
    pairLink_ = addPairLink(this, c, content(), {2580, 4500, 645, 375}, [this] { return externalSheetGear(*boxes_); });
    setTabOrder(c.button(校核), pairLink_->button());
    for (const auto& [option, mode] :
         {std::pair{Option1, Mode::KnownShift}, std::pair{Option2, Mode::KnownThickness},
          std::pair{Option3, Mode::KnownBaseTangent}, std::pair{Option4, Mode::KnownDimensionOverPins}}) {
        connect(c.button(option), &QAbstractButton::clicked, this, [this, m = mode] { setMode(m); });
    }
    connect(c.button(Command3), &QAbstractButton::clicked, this, &Form2::helpRequested);
}

Form2::~Form2() = default;

// Captions, the second box, then the one visible calculate button; no box text changes.
void Form2::setMode(Mode mode)
{
    struct ModeLook {
        const char* firstCaption;
        const char* secondCaption;
        bool secondBoxShown;
    };
    static constexpr ModeLook looks[] = {
        {"变位系数", "", false},
        {"弧齿厚", "", false},
        {"跨齿数", "公法线尺寸", true},
        {"量棒直径", "跨棒距尺寸", true},
    };
    const ModeLook& look = looks[static_cast<int>(mode) - 1];
    firstKnownLabel_->setText(QString::fromUtf8(look.firstCaption));
    secondKnownLabel_->setText(QString::fromUtf8(look.secondCaption));
    controls_->box(变项B)->setVisible(look.secondBoxShown);
    controls_->button(变位系数A)->setVisible(mode == Mode::KnownShift);
    controls_->button(齿厚A)->setVisible(mode == Mode::KnownThickness);
    controls_->button(公法线A)->setVisible(mode == Mode::KnownBaseTangent);
    controls_->button(跨棒距A)->setVisible(mode == Mode::KnownDimensionOverPins);
}

}  // namespace gear::ui
