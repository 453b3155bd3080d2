#include "ui/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "external/runs.h"
#include "ui/line_edit_boxes.h"
#include "ui/controls.h"

namespace gear::ui {

Form2::Form2(QWidget* parent) : SheetWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("高度变位外齿轮参数换算"));
    setClientSize(this, 5340, 6975);
    move(pixels(4605), pixels(1530));

    // Gear data and the known quantity.
    QGroupBox* frame1 = addFrame(this, "Frame1", {120, 360, 5055, 2415});
    addLabel(frame1, "Label1", QStringLiteral("齿数"), {240, 240, 975, 255});
    addTextBox(frame1, "齿数", {1200, 240, 1095, 270}, inputColour);
    addLabel(frame1, "Label2", QStringLiteral("模数"), {240, 576, 975, 255});
    addTextBox(frame1, "模数", {1200, 576, 1095, 270}, inputColour);
    addLabel(frame1, "Label3", QStringLiteral("压力角"), {240, 912, 975, 255});
    addTextBox(frame1, "压力角", {1200, 912, 1095, 270}, inputColour);
    addLabel(frame1, "Label4", QStringLiteral("螺旋角"), {240, 1248, 975, 255});
    addTextBox(frame1, "螺旋角", {1200, 1248, 1095, 270}, inputColour, QStringLiteral("0"));
    firstKnownLabel_ = addLabel(frame1, "变项1", {}, {240, 1584, 975, 255});
    addTextBox(frame1, "变项A", {1200, 1584, 1095, 270}, inputColour);
    secondKnownLabel_ = addLabel(frame1, "变项2", {}, {240, 1920, 975, 255});
    secondKnownBox_ = addTextBox(frame1, "变项B", {1200, 1920, 1095, 270}, inputColour);
    addLabel(frame1, "Label12(0)", QStringLiteral("上偏差"), {3000, 1560, 855, 255});
    addTextBox(frame1, "Text1", {3720, 1560, 1095, 270}, inputColour, QStringLiteral("0"));
    addLabel(frame1, "Label13", QStringLiteral("下偏差"), {3000, 1920, 735, 255});
    addTextBox(frame1, "Text2", {3720, 1920, 1095, 270}, inputColour, QStringLiteral("0"));

    // The mode, drawn over the top right of Frame1; no option is selected when the sheet opens.
    QGroupBox* frame2 = addFrame(this, "Frame2", {2880, 360, 2295, 1455});
    QRadioButton* option1 = addOption(frame2, "Option1", QStringLiteral("已知变位系数"), {240, 240, 1815, 255});
    QRadioButton* option2 = addOption(frame2, "Option2", QStringLiteral("已知弧齿厚"), {240, 480, 1695, 255});
    QRadioButton* option3 = addOption(frame2, "Option3", QStringLiteral("已知公法线"), {240, 720, 1455, 255});
    QRadioButton* option4 = addOption(frame2, "Option4", QStringLiteral("已知跨棒距"), {240, 960, 1455, 255});

    // The results.
    QGroupBox* frame3 = addFrame(this, "Frame3", {120, 3000, 5055, 3855});
    QGroupBox* frame4 = addFrame(frame3, "Frame4", {120, 240, 2295, 1575});
    addLabel(frame4, "Label5(0)", QStringLiteral("变位系数"), {120, 240, 735, 255});
    QLineEdit* text3 = addTextBox(frame4, "Text3", {960, 240, 1095, 270}, outputColour);
    addLabel(frame4, "Label7", QStringLiteral("弧齿厚"), {120, 555, 735, 255});
    QLineEdit* text4 = addTextBox(frame4, "Text4", {960, 560, 1095, 270}, outputColour);
    addLabel(frame4, "Label6", QStringLiteral("上偏差"), {120, 885, 735, 255});
    QLineEdit* text5 = addTextBox(frame4, "Text5", {960, 880, 1095, 270}, outputColour);
    addLabel(frame4, "Label8", QStringLiteral("下偏差"), {120, 1200, 735, 255});
    QLineEdit* text6 = addTextBox(frame4, "Text6", {960, 1200, 1095, 270}, outputColour);

    // The pins; Text7 is input-coloured because the user may put another pin there.
    QGroupBox* frame5 = addFrame(frame3, "Frame5", {120, 1920, 2295, 1575});
    addLabel(frame5, "Label12(1)", QStringLiteral("量棒直径"), {120, 240, 735, 255});
    QLineEdit* text7 = addTextBox(frame5, "Text7", {960, 240, 735, 270}, inputColour);
    QPushButton* pinRecheck = addButton(frame5, "Command1", QStringLiteral("√"), {1800, 240, 255, 255});
    addLabel(frame5, "Label10", QStringLiteral("跨棒距"), {120, 555, 735, 255});
    QLineEdit* text8 = addTextBox(frame5, "Text8", {960, 555, 1095, 270}, outputColour);
    addLabel(frame5, "Label9", QStringLiteral("上偏差"), {120, 885, 735, 255});
    QLineEdit* text9 = addTextBox(frame5, "Text9", {960, 885, 1095, 270}, outputColour);
    addLabel(frame5, "Label11", QStringLiteral("下偏差"), {120, 1200, 735, 255});
    QLineEdit* text10 = addTextBox(frame5, "Text10", {960, 1200, 1095, 270}, outputColour);

    // The span; Text11 is input-coloured because the user may put another span there.
    QGroupBox* frame6 = addFrame(frame3, "Frame6", {2640, 1920, 2295, 1575});
    addLabel(frame6, "Label12(2)", QStringLiteral("跨齿数"), {120, 240, 735, 255});
    QLineEdit* text11 = addTextBox(frame6, "Text11", {960, 240, 735, 270}, inputColour);
    QPushButton* spanRecheck = addButton(frame6, "Command2", QStringLiteral("√"), {1800, 240, 255, 255});
    addLabel(frame6, "Label15", QStringLiteral("公法线"), {120, 555, 735, 255});
    QLineEdit* text12 = addTextBox(frame6, "Text12", {960, 555, 1095, 270}, outputColour);
    addLabel(frame6, "Label14", QStringLiteral("上偏差"), {120, 885, 735, 255});
    QLineEdit* text13 = addTextBox(frame6, "Text13", {960, 885, 1095, 270}, outputColour);
    addLabel(frame6, "Label16", QStringLiteral("下偏差"), {120, 1200, 735, 255});
    QLineEdit* text14 = addTextBox(frame6, "Text14", {960, 1200, 1095, 270}, outputColour);

    // Four calculate buttons on one spot; created bottom first, so 跨棒距A lies on top.
    const Twips calculateSpot{3120, 360, 1455, 375};
    knownShiftButton_ = addButton(frame3, "变位系数A", QStringLiteral("计算"), calculateSpot);
    knownThicknessButton_ = addButton(frame3, "齿厚A", QStringLiteral("计算"), calculateSpot);
    knownBaseTangentButton_ = addButton(frame3, "公法线A", QStringLiteral("计算"), calculateSpot);
    knownDimensionButton_ = addButton(frame3, "跨棒距A", QStringLiteral("计算"), calculateSpot);

    QPushButton* help = addButton(this, "Command3", QStringLiteral("帮助"), {3240, 4080, 1455, 375});

    auto box = [this](const char* name) { return findChild<QLineEdit*>(QString::fromUtf8(name)); };
    QWidget* const tabOrder[] = {
        option1, option2, option3, option4,
        box("齿数"), box("模数"), box("压力角"), box("螺旋角"),
        knownShiftButton_, knownThicknessButton_, knownBaseTangentButton_, knownDimensionButton_,
        box("Text2"), box("Text1"), secondKnownBox_, box("变项A"),
        text3, text4, text5, text6, text7, text8, text9, text10, text11, text12, text13, text14,
        pinRecheck, spanRecheck, help,
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    boxes_ = std::make_unique<LineEditBoxes<Form2Box>>(this);
    connect(option1, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownShift); });
    connect(option2, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownThickness); });
    connect(option3, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownBaseTangent); });
    connect(option4, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownDimensionOverPins); });
    connectRun(knownShiftButton_, external::knownProfileShift, *boxes_);
    connectRun(knownThicknessButton_, external::knownArcThickness, *boxes_);
    connectRun(knownBaseTangentButton_, external::knownBaseTangentLength, *boxes_);
    connectRun(knownDimensionButton_, external::knownDimensionOverPins, *boxes_);
    connectRun(pinRecheck, external::pinRecheck, *boxes_);
    connectRun(spanRecheck, external::spanRecheck, *boxes_);
    connect(help, &QPushButton::clicked, this, &Form2::helpRequested);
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
    secondKnownBox_->setVisible(look.secondBoxShown);
    knownShiftButton_->setVisible(mode == Mode::KnownShift);
    knownThicknessButton_->setVisible(mode == Mode::KnownThickness);
    knownBaseTangentButton_->setVisible(mode == Mode::KnownBaseTangent);
    knownDimensionButton_->setVisible(mode == Mode::KnownDimensionOverPins);
}

}  // namespace gear::ui
