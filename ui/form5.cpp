#include "ui/form5.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "internal/form5_sheet.h"
#include "ui/check_content.h"
#include "ui/controls.h"
#include "ui/line_edit_boxes.h"
#include "ui/pair_link.h"
#include "ui/sheet_controls.h"

namespace gear::ui {

using enum Form5Box;
using enum Form5Button;

namespace {
constexpr Form5Box variableBoxes[] = {Text4, Text5, Text6, Text7};
}

Form5::Form5(QWidget* parent) : SheetWindow(parent)
{
    setObjectName(qtText(SheetLayout<Form5Box>::sheetName));
    content()->setObjectName(objectName());  // the designed controls' container, as the sheet's list names it
    setWindowTitle(qtText(SheetLayout<Form5Box>::title));
    setDesignedSize(8325, 4905);  // placed by the window system
    setFont(songFont(12));

    QGroupBox* frame1 = addFrame(content(), "Frame1", {240, 120, 7935, 4575});
    addLabel(frame1, "Label1", QStringLiteral("齿 数"), {480, 840, 615, 255});
    addLabel(frame1, "Label2", QStringLiteral("模 数"), {480, 1368, 615, 255});
    addLabel(frame1, "Label3", QStringLiteral("压力角"), {480, 1890, 1095, 255});
    variableLabels_[0] = addLabel(frame1, "Label4", QStringLiteral("变位系数"), {480, 2430, 1095, 255});
    variableLabels_[1] = addLabel(frame1, "Label5", {}, {480, 2955, 1215, 255});
    variableLabels_[2] = addLabel(frame1, "Label6", {}, {480, 3480, 1215, 255});
    variableLabels_[3] = addLabel(frame1, "Label7", {}, {480, 3960, 1215, 255});

    // x and the space width.
    QGroupBox* frame4 = addFrame(frame1, "Frame4", {3960, 120, 3735, 2055});
    addLabel(frame4, "Label8", QStringLiteral("变位系数"), {360, 240, 735, 255});
    addLabel(frame4, "Label9", QStringLiteral("齿槽宽"), {360, 720, 735, 255});
    addLabel(frame4, "Label10", QStringLiteral("上偏差"), {360, 1200, 735, 255});
    addLabel(frame4, "Label11", QStringLiteral("下偏差"), {360, 1680, 735, 255});

    // The pin measurement.
    QGroupBox* frame5 = addFrame(frame1, "Frame5", {3960, 2280, 3735, 2175});
    addLabel(frame5, "Label13", QStringLiteral("量棒直径"), {360, 240, 855, 255});
    addLabel(frame5, "Label12", QStringLiteral("跨棒距"), {360, 720, 855, 255});
    addLabel(frame5, "Label14", QStringLiteral("上偏差"), {360, 1200, 855, 255});
    addLabel(frame5, "Label15", QStringLiteral("下偏差"), {360, 1680, 855, 255});

    // The text boxes and buttons from the sheet's list; the three calculate buttons are made back
    // first, so X lies in front.
    controls_ = std::make_unique<SheetControls<Form5Box>>(content(), ButtonLook::Wrapping);
    const SheetControls<Form5Box>& c = *controls_;
    // The option buttons keep the default font.
    for (Form5Button option : {Option1, Option2, Option3}) c.button(option)->setFont(songFont(9));
    c.button(Option1)->setChecked(true);  // from the design; its Click does not run

    QWidget* const tabOrder[] = {
        c.box(Text1),   c.box(Text2),  c.box(Text3),  c.box(Text4),      c.box(Text5),       c.box(Text6),
        c.box(Text11),  c.box(Text10), c.box(Text9),  c.box(Text8),      c.button(Command1), c.box(Text15),
        c.box(Text14),  c.box(Text13), c.box(Text12), c.button(Option1), c.button(Option2),  c.button(Option3),
        c.button(M1),   c.button(S),   c.button(X),   c.box(Text7),
        c.button(校核),  // not in the design: after every designed control
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    boxes_ = std::make_unique<LineEditBoxes<Form5Box>>(c.boxes(), freshness());
    SheetSetup setup;
    setup.gearName = QStringLiteral("内齿轮");
    setup.angleBoxes = {c.box(Text3)};
    setup.calculateFrame = frame4;
    setup.calculateSpot = pixels(SheetControls<Form5Box>::spec(X).place).center();
    setup.enterButtons = {{c.box(Text12), c.button(Command1)}};
    setUpSheet(c, *boxes_, std::move(setup));
    setUpChecks(c.button(校核), [this](checks::TypedInputs typed, bool withDrawing) {
        return internalContent(checks::internalChecks(*boxes_, typed), withDrawing);
    });
    // 齿轮副, not in the design either: below 校核, last in the tab order. Made after the runs'
    // buttons are connected, so that it hears of a run once the run is done.
    pairLink_ = addPairLink(this, c, frame1, {3000, 2856, 855, 375}, [this] { return internalSheetGear(*boxes_); });
    setTabOrder(c.button(校核), pairLink_->button());
    for (const auto& [option, mode] : {std::pair{Option1, Mode::KnownShift}, std::pair{Option2, Mode::KnownSpaceWidth},
                                       std::pair{Option3, Mode::KnownDimensionBetweenPins}}) {
        connect(c.button(option), &QAbstractButton::clicked, this, [this, m = mode] { setMode(m); });
    }
    load();
    c.box(Text1)->setFocus();
}

// Load: the sheet opens looking like the mode "已知X".
void Form5::load()
{
    controls_->box(Text5)->hide();
    controls_->box(Text6)->hide();
    controls_->box(Text7)->hide();
}

Form5::~Form5() = default;

// Captions of Label4 to Label7, which of Text4 to Text7 are shown, and the one calculate button.
// No box text changes; nothing hides Text4.
void Form5::setMode(Mode mode)
{
    struct ModeLook {
        std::array<const char*, 4> captions;
        std::size_t shownBoxes;  // Text4 onwards
    };
    static constexpr ModeLook looks[] = {
        {{"变位系数", "", "", ""}, 1},
        {{"齿槽宽", "上偏差", "下偏差", ""}, 3},
        {{"量棒直径", "跨棒距", "上偏差", "下偏差"}, 4},
    };
    const ModeLook& look = looks[static_cast<int>(mode) - 1];
    for (std::size_t i = 0; i < 4; ++i) variableLabels_[i]->setText(QString::fromUtf8(look.captions[i]));
    for (std::size_t i = 1; i < 4; ++i) controls_->box(variableBoxes[i])->setVisible(i < look.shownBoxes);
    if (mode != Mode::KnownShift) controls_->box(Text4)->show();
    controls_->button(X)->setVisible(mode == Mode::KnownShift);
    controls_->button(S)->setVisible(mode == Mode::KnownSpaceWidth);
    controls_->button(M1)->setVisible(mode == Mode::KnownDimensionBetweenPins);
}

}  // namespace gear::ui
