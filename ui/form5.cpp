#include "ui/form5.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "internal/runs.h"
#include "ui/line_edit_boxes.h"
#include "ui/controls.h"

namespace gear::ui {

Form5::Form5(QWidget* parent) : SheetWindow(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("高度变位内齿轮各项换算"));
    setClientSize(this, 8325, 4905);  // placed by the window system
    setFont(songFont(12));

    QGroupBox* frame1 = addFrame(this, "Frame1", {240, 120, 7935, 4575});
    // The option buttons keep the default font.
    const QFont defaultFont = songFont(9);
    QRadioButton* option1 = addOption(frame1, "Option1", QStringLiteral("已知X"), {240, 360, 1095, 255});
    QRadioButton* option2 = addOption(frame1, "Option2", QStringLiteral("已知E"), {1560, 360, 1095, 255});
    QRadioButton* option3 = addOption(frame1, "Option3", QStringLiteral("已知M"), {2880, 360, 975, 255});
    for (QRadioButton* option : {option1, option2, option3}) option->setFont(defaultFont);
    option1->setChecked(true);  // from the design; its Click does not run

    addLabel(frame1, "Label1", QStringLiteral("齿 数"), {480, 840, 615, 255});
    QLineEdit* text1 = addTextBox(frame1, "Text1", {1680, 840, 1215, 375}, inputColour);
    addLabel(frame1, "Label2", QStringLiteral("模 数"), {480, 1368, 615, 255});
    QLineEdit* text2 = addTextBox(frame1, "Text2", {1680, 1344, 1215, 375}, inputColour);
    addLabel(frame1, "Label3", QStringLiteral("压力角"), {480, 1890, 1095, 255});
    QLineEdit* text3 = addTextBox(frame1, "Text3", {1680, 1848, 1215, 375}, inputColour);
    variableLabels_[0] = addLabel(frame1, "Label4", QStringLiteral("变位系数"), {480, 2430, 1095, 255});
    variableBoxes_[0] = addTextBox(frame1, "Text4", {1680, 2352, 1215, 375}, inputColour);
    variableLabels_[1] = addLabel(frame1, "Label5", {}, {480, 2955, 1215, 255});
    variableBoxes_[1] = addTextBox(frame1, "Text5", {1680, 2856, 1215, 375}, inputColour);
    variableLabels_[2] = addLabel(frame1, "Label6", {}, {480, 3480, 1215, 255});
    variableBoxes_[2] = addTextBox(frame1, "Text6", {1680, 3360, 1215, 375}, inputColour);
    variableLabels_[3] = addLabel(frame1, "Label7", {}, {480, 3960, 1215, 255});
    variableBoxes_[3] = addTextBox(frame1, "Text7", {1680, 3840, 1215, 375}, inputColour);

    // x and the space width.
    QGroupBox* frame4 = addFrame(frame1, "Frame4", {3960, 120, 3735, 2055});
    addLabel(frame4, "Label8", QStringLiteral("变位系数"), {360, 240, 735, 255});
    QLineEdit* text8 = addTextBox(frame4, "Text8", {1440, 240, 1215, 375}, outputColour);
    addLabel(frame4, "Label9", QStringLiteral("齿槽宽"), {360, 720, 735, 255});
    QLineEdit* text9 = addTextBox(frame4, "Text9", {1440, 680, 1215, 375}, outputColour);
    addLabel(frame4, "Label10", QStringLiteral("上偏差"), {360, 1200, 735, 255});
    QLineEdit* text10 = addTextBox(frame4, "Text10", {1440, 1120, 1215, 375}, outputColour);
    addLabel(frame4, "Label11", QStringLiteral("下偏差"), {360, 1680, 735, 255});
    QLineEdit* text11 = addTextBox(frame4, "Text11", {1440, 1560, 1215, 375}, outputColour);
    // Three calculate buttons on one spot; created back first, so X lies in front.
    const Twips calculateSpot{3000, 360, 495, 1335};
    knownDimensionButton_ = addWrappingButton(frame4, "M1", QStringLiteral("计算"), calculateSpot);
    knownSpaceWidthButton_ = addWrappingButton(frame4, "S", QStringLiteral("计算"), calculateSpot);
    knownShiftButton_ = addWrappingButton(frame4, "X", QStringLiteral("计算"), calculateSpot);

    // The pin measurement; Text12 is input-coloured because the user may put another pin there.
    QGroupBox* frame5 = addFrame(frame1, "Frame5", {3960, 2280, 3735, 2175});
    addLabel(frame5, "Label13", QStringLiteral("量棒直径"), {360, 240, 855, 255});
    QLineEdit* text12 = addTextBox(frame5, "Text12", {1440, 240, 1215, 375}, inputColour);
    addLabel(frame5, "Label12", QStringLiteral("跨棒距"), {360, 720, 855, 255});
    QLineEdit* text13 = addTextBox(frame5, "Text13", {1440, 720, 1215, 375}, outputColour);
    addLabel(frame5, "Label14", QStringLiteral("上偏差"), {360, 1200, 855, 255});
    QLineEdit* text14 = addTextBox(frame5, "Text14", {1440, 1200, 1215, 375}, outputColour);
    addLabel(frame5, "Label15", QStringLiteral("下偏差"), {360, 1680, 855, 255});
    QLineEdit* text15 = addTextBox(frame5, "Text15", {1440, 1680, 1215, 375}, outputColour);
    QPushButton* pinMeasurement = addWrappingButton(frame5, "Command1", QStringLiteral("计 算"), {3000, 360, 495, 1455});

    QWidget* const tabOrder[] = {
        text1, text2, text3, variableBoxes_[0], variableBoxes_[1], variableBoxes_[2],
        text11, text10, text9, text8, pinMeasurement, text15, text14, text13, text12,
        option1, option2, option3, knownDimensionButton_, knownSpaceWidthButton_, knownShiftButton_,
        variableBoxes_[3],
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    boxes_ = std::make_unique<LineEditBoxes<Form5Box>>(this);
    connect(option1, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownShift); });
    connect(option2, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownSpaceWidth); });
    connect(option3, &QRadioButton::clicked, this, [this] { setMode(Mode::KnownDimensionBetweenPins); });
    connectRun(knownShiftButton_, internal::knownProfileShift, *boxes_);
    connectRun(knownSpaceWidthButton_, internal::knownSpaceWidth, *boxes_);
    connectRun(knownDimensionButton_, internal::knownDimensionBetweenPins, *boxes_);
    connectRun(pinMeasurement, internal::pinMeasurement, *boxes_);
    load();
    text1->setFocus();
}

// Load: the sheet opens looking like the mode "已知X".
void Form5::load()
{
    variableBoxes_[1]->hide();
    variableBoxes_[2]->hide();
    variableBoxes_[3]->hide();
}

Form5::~Form5() = default;

// Captions of Label4 to Label7, which of Text4 to Text7 are shown, and the one calculate button.
// No box text changes; nothing hides Text4.
void Form5::setMode(Mode mode)
{
    struct ModeLook {
        std::array<const char*, 4> captions;
        int shownBoxes;  // Text4 onwards
    };
    static constexpr ModeLook looks[] = {
        {{"变位系数", "", "", ""}, 1},
        {{"齿槽宽", "上偏差", "下偏差", ""}, 3},
        {{"量棒直径", "跨棒距", "上偏差", "下偏差"}, 4},
    };
    const ModeLook& look = looks[static_cast<int>(mode) - 1];
    for (std::size_t i = 0; i < 4; ++i) variableLabels_[i]->setText(QString::fromUtf8(look.captions[i]));
    for (std::size_t i = 1; i < 4; ++i) variableBoxes_[i]->setVisible(static_cast<int>(i) < look.shownBoxes);
    if (mode != Mode::KnownShift) variableBoxes_[0]->show();
    knownShiftButton_->setVisible(mode == Mode::KnownShift);
    knownSpaceWidthButton_->setVisible(mode == Mode::KnownSpaceWidth);
    knownDimensionButton_->setVisible(mode == Mode::KnownDimensionBetweenPins);
}

}  // namespace gear::ui
