#include "ui/pair/pair_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "geometry/basic_rack.h"
#include "kernel/number_text.h"
#include "pair/pair_drawing.h"
#include "pair/pair_fields.h"
#include "pair/pair_refusals.h"
#include "ui/common/job_title.h"
#include "ui/common/look.h"
#include "ui/common/screen_fit.h"
#include "ui/common/wrapped_rows.h"
#include "ui/pair/pair_content.h"
#include "ui/pair/pair_painter.h"
#include "ui/pair/pair_proposal.h"
#include "ui/pair/placeholder_room.h"

namespace gear::ui {
namespace {

const QKeySequence copyTableKeys(QStringLiteral("Ctrl+Shift+C"));
const char* const refusalName = QT_TRANSLATE_NOOP("gear::ui::PairWindow", "拒算");

// The value column's room: the widest number with its unit that a pair shows, and the cell's
// padding. A value in words (the kind, what is known) wraps in it rather than widen the list.
const char* const widestValue = "-00000.0000 mm";
int cellPadding(const QTableWidget& list)
{
    return 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 8;
}
int valueRoom(const QTableWidget& list)
{
    return list.fontMetrics().horizontalAdvance(QString::fromLatin1(widestValue)) + cellPadding(list);
}

// The list asks for the height of all its rows, the same for every pair (the core's fields are
// fixed; a refusal shows fewer, the inputs), so that the window opens showing every one.
class PairList final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override
    {
        static const int rows = static_cast<int>(pairRows(pair::PairResult{}).size());
        int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
        height += std::max(rows, rowCount()) * verticalHeader()->defaultSectionSize();
        return {widthFor(false), height};
    }
    // Narrower, the advice wraps onto more lines in the room it keeps.
    QSize minimumSizeHint() const override { return {widthFor(true), 150}; }

private:
    // As wide as the longest name, value, verdict and advice that any pair can show, or with the
    // advice's least room.
    int widthFor(bool leastAdvice) const
    {
        const QFontMetrics metrics(font());
        auto widest = [&](auto texts) {
            int w = 0;
            for (const std::string_view t : texts) w = std::max(w, metrics.horizontalAdvance(pairText(t)));
            return w;
        };
        std::vector<std::string_view> names, verdicts, advice;
        for (const pair::PairField& field : pair::pairFields) names.push_back(field.label);
        for (const pair::PairVerdictText& verdict : pair::pairVerdicts) {
            verdicts.push_back(verdict.text);
            advice.push_back(verdict.advice);
        }
        for (const pair::PairAdvice& entry : pair::pairAdvice) advice.push_back(entry.advice);
        verdicts.push_back(pair::contactByTransverseText);
        advice.push_back(pair::contactByTransverseAdvice);
        const int padding = cellPadding(*this);
        // At the least, a verdict keeps three characters' room and the advice five, wrapping beyond.
        const QTableWidgetItem* heading = horizontalHeaderItem(2);
        const int verdict = std::max(widest(verdicts), heading ? metrics.horizontalAdvance(heading->text()) : 0);
        const int columns[] = {widest(names), metrics.horizontalAdvance(QString::fromLatin1(widestValue)),
                               leastAdvice ? std::min(verdict, 3 * metrics.height()) : verdict,
                               leastAdvice ? std::min(widest(advice), 5 * metrics.height()) : widest(advice)};
        int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        for (const int column : columns) width += column + padding;
        return width;
    }

protected:
    // Narrower than its advice, the advice wraps: the rows as high as their lines.
    void resizeEvent(QResizeEvent* event) override
    {
        QTableWidget::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) fitRowsToWrappedText(*this);
    }
};

// The boxes' widest: a default in its placeholder whole, and the window narrow enough to stand
// beside either sheet on a 1366×768 screen.
constexpr int inputWidth = 84;

std::string text(const QLineEdit* box) { return box->isEnabled() ? box->text().toStdString() : std::string(); }

// The decimals the list shows a value with.
int decimalsOf(pair::Value pair::PairResult::*value)
{
    const auto field = std::ranges::find(pair::pairFields, value, &pair::PairField::number);
    return field != pair::pairFields.end() ? field->decimals : 4;
}

}  // namespace

QLineEdit* PairWindow::addInput(const char* name, const QString& caption, const QString& unit,
                                const QString& placeholder, const QString& tip)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(name));
    box->setPlaceholderText(placeholder);
    box->setToolTip(tip);
    box->setMinimumWidth(56);
    box->setMaximumWidth(inputWidth);
    connect(box, &QLineEdit::textChanged, this, &PairWindow::recompute);
    inputRows_.push_back({box, caption, unit});
    return box;
}

PairWindow::PairWindow() : answer_(pair::PairRefusal{})
{
    setObjectName(QStringLiteral("PairWindow"));
    setWindowTitle(tr("齿轮副"));

    source_ = new QLabel;
    source_->setObjectName(QStringLiteral("pairSource"));
    source_->setWordWrap(true);  // the sheets' titles and a note: never wider than the inputs
    takeMate_ = new QPushButton(tr("取另一页的齿轮(&T)"));
    takeMate_->setObjectName(QStringLiteral("takeMate"));
    takeMate_->setToolTip(tr("配对齿轮取自另一张已打开的齿轮页"));
    connect(takeMate_, &QPushButton::clicked, this, &PairWindow::takeMate);

    externalPair_ = new QRadioButton(tr("外啮合"));
    externalPair_->setObjectName(QStringLiteral("externalPair"));
    internalPair_ = new QRadioButton(tr("内啮合（外齿轮在内齿圈中）"));
    internalPair_->setObjectName(QStringLiteral("internalPair"));
    externalPair_->setChecked(true);
    kindGroup_ = new QButtonGroup(this);
    kindGroup_->addButton(externalPair_);
    kindGroup_->addButton(internalPair_);
    knownShifts_ = new QRadioButton(tr("已知 x1、x2"));
    knownShifts_->setObjectName(QStringLiteral("knownShifts"));
    knownCentreDistanceAndShift1_ = new QRadioButton(tr("已知 a 和 x1"));
    knownCentreDistanceAndShift1_->setObjectName(QStringLiteral("knownCentreDistanceAndShift1"));
    knownCentreDistance_ = new QRadioButton(tr("已知 a，按等滑动率分配 x1、x2"));
    knownCentreDistance_->setObjectName(QStringLiteral("knownCentreDistance"));
    knownShifts_->setChecked(true);
    knownGroup_ = new QButtonGroup(this);
    for (QRadioButton* b : {knownShifts_, knownCentreDistanceAndShift1_, knownCentreDistance_})
        knownGroup_->addButton(b);
    connect(kindGroup_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) showKind();
    });
    connect(knownGroup_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) showKind();
    });

    const QString mm = QStringLiteral("mm"), degrees = QStringLiteral("°");
    normalModule_ = addInput("normalModule", tr("法向模数 mn"), mm, {}, tr("法向模数 mn，mm"));
    pressureAngle_ = addInput("pressureAngle", tr("法向压力角 αn"), degrees, {}, tr("法向压力角 αn，°"));
    helixAngle_ =
        addInput("helixAngle", tr("螺旋角 β"), degrees, {}, tr("螺旋角 β，°；两齿轮旋向相反；内啮合只算直齿"));
    faceWidth_ =
        addInput("faceWidth", tr("齿宽 b"), mm, tr("不算 εβ"), tr("齿宽 b，mm；斜齿轮的纵向重合度 εβ 由它算出"));
    const geometry::BasicRack& rack = geometry::standardBasicRack;
    toolDedendum_ = addInput("toolDedendum", tr("齿根高系数 h*fP"), {}, {},
                             tr("基本齿条齿根高系数 h*fP；空着时取 %1").arg(rack.dedendum));
    toolTipRadius_ = addInput("toolTipRadius", tr("圆角系数 ρ*fP"), {}, {},
                              tr("基本齿条齿根圆角半径系数 ρ*fP；空着时取 %1").arg(rack.tipRadius));
    centreDistance_ = addInput("centreDistance", tr("中心距 a"), mm, {}, tr("中心距 a，mm"));
    centreDistanceUpper_ =
        addInput("centreDistanceUpper", tr("中心距上偏差"), mm, QStringLiteral("0"), tr("中心距上偏差，mm"));
    centreDistanceLower_ =
        addInput("centreDistanceLower", tr("中心距下偏差"), mm, QStringLiteral("0"), tr("中心距下偏差，mm"));
    // The defaults in words where the boxes have the room, else the number alone.
    fitPlaceholder(*helixAngle_, tr("0（直齿）"), QStringLiteral("0"));
    fitPlaceholder(*toolDedendum_, tr("%1（默认）").arg(rack.dedendum), QString::number(rack.dedendum));
    fitPlaceholder(*toolTipRadius_, tr("%1（默认）").arg(rack.tipRadius), QString::number(rack.tipRadius));

    auto* shared = new QGridLayout;
    shared->setHorizontalSpacing(4);
    shared->setVerticalSpacing(2);
    const std::pair<QLineEdit*, QString> sharedBoxes[] = {{normalModule_, tr("mn，mm")},
                                                          {pressureAngle_, tr("αn，°")},
                                                          {helixAngle_, tr("β，°")},
                                                          {faceWidth_, tr("齿宽 b，mm")},
                                                          {toolDedendum_, QStringLiteral("h*fP")},
                                                          {toolTipRadius_, tr("ρ*fP")},
                                                          {centreDistance_, tr("a，mm")},
                                                          {centreDistanceUpper_, tr("a 上偏差")},
                                                          {centreDistanceLower_, tr("a 下偏差")}};
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(sharedBoxes[i].second);
        label->setBuddy(sharedBoxes[i].first);
        shared->addWidget(label, i / 3, 2 * (i % 3));
        shared->addWidget(sharedBoxes[i].first, i / 3, 2 * (i % 3) + 1);
    }

    auto* perGear = new QGridLayout;
    perGear->setHorizontalSpacing(4);
    perGear->setVerticalSpacing(2);
    for (int g = 0; g < 2; ++g) {
        const QString n = QString::number(g + 1);
        auto name = [&](const char* base) { return QString::fromUtf8(base) + n; };
        GearBoxes& b = gears_[static_cast<std::size_t>(g)];
        b.z = addInput(name("z").toUtf8().constData(), tr("齿数 z%1").arg(n), {}, {}, tr("齿数 z%1").arg(n));
        b.x = addInput(name("x").toUtf8().constData(), tr("变位系数 x%1").arg(n), {}, {}, tr("变位系数 x%1").arg(n));
        b.upper = addInput(name("thicknessUpper").toUtf8().constData(), tr("齿厚上偏差 %1").arg(n), mm,
                           QStringLiteral("0"), tr("法向弧齿厚上偏差，mm（内齿圈：齿槽宽上偏差）"));
        b.lower = addInput(name("thicknessLower").toUtf8().constData(), tr("齿厚下偏差 %1").arg(n), mm,
                           QStringLiteral("0"), tr("法向弧齿厚下偏差，mm（内齿圈：齿槽宽下偏差）"));
        b.tip = addInput(name("tipDiameter").toUtf8().constData(), tr("齿顶圆直径 da%1").arg(n), mm, tr("按标准"),
                         tr("齿顶圆直径 da，mm；空着时保持标准顶隙"));
        b.root = addInput(name("rootDiameter").toUtf8().constData(), tr("齿根圆直径 df%1").arg(n), mm, tr("按 h*fP"),
                          tr("齿根圆直径 df，mm；空着时按 h*fP"));
        b.form =
            addInput(name("formDiameter").toUtf8().constData(), tr("齿根形成圆直径 dFf%1").arg(n), mm, tr("按基本齿条"),
                     tr("齿根形成圆直径 dFf，mm：渐开线的起点；空着时由基本齿条算出（内齿圈取 df）"));
        gearHeadings_[static_cast<std::size_t>(g)] = new QLabel;
        perGear->addWidget(gearHeadings_[static_cast<std::size_t>(g)], 0, g + 1);
    }
    thicknessUpperCaption_ = new QLabel;
    thicknessLowerCaption_ = new QLabel;
    QLabel* const captions[] = {new QLabel(tr("齿数 z")),
                                new QLabel(tr("变位系数 x")),
                                thicknessUpperCaption_,
                                thicknessLowerCaption_,
                                new QLabel(tr("齿顶圆直径 da，mm")),
                                new QLabel(tr("齿根圆直径 df，mm")),
                                new QLabel(tr("齿根形成圆直径 dFf，mm"))};
    for (int row = 0; row < 7; ++row) {
        perGear->addWidget(captions[row], row + 1, 0);
        for (int g = 0; g < 2; ++g) {
            const GearBoxes& b = gears_[static_cast<std::size_t>(g)];
            QLineEdit* const boxes[] = {b.z, b.x, b.upper, b.lower, b.tip, b.root, b.form};
            perGear->addWidget(boxes[row], row + 1, g + 1);
        }
    }
    perGear->setColumnStretch(3, 1);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("pairMessage"));
    message_->setWordWrap(true);
    QPalette warning = message_->palette();
    warning.setColor(QPalette::WindowText, colour::warningText);
    message_->setPalette(warning);
    message_->hide();

    view_ = new PairView;
    list_ = new PairList(0, 4);
    list_->setObjectName(QStringLiteral("pairList"));
    list_->setHorizontalHeaderLabels({tr("项目"), tr("数值"), tr("结论"), tr("建议")});
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    list_->setWordWrap(true);
    // Rows close together: each gear's own limits and the tip interference make the list long, and
    // at 1366×768 every row stays in view.
    list_->verticalHeader()->setMinimumSectionSize(list_->fontMetrics().height() + 1);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 1);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setTabKeyNavigation(false);

    auto* top = new QHBoxLayout;
    top->addWidget(source_, 1);
    top->addWidget(takeMate_);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(externalPair_);
    kinds->addWidget(internalPair_);
    kinds->addStretch(1);
    // What is known on two lines: the split's choice is long, in English the more.
    auto* knowns = new QGridLayout;
    knowns->addWidget(knownShifts_, 0, 0);
    knowns->addWidget(knownCentreDistanceAndShift1_, 0, 1);
    knowns->addWidget(knownCentreDistance_, 1, 0, 1, 3);
    knowns->setColumnStretch(2, 1);
    knowns->setVerticalSpacing(2);

    inputs_ = new QWidget;
    auto* left = new QVBoxLayout(inputs_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    left->addLayout(top);
    left->addLayout(kinds);
    left->addLayout(knowns);
    left->addLayout(shared);
    left->addLayout(perGear);
    left->addWidget(message_);
    left->addWidget(view_, 1);
    proposal_ = new PairProposal;  // below the drawing: nothing above it moves
    connect(proposal_, &PairProposal::adoptRequested, this, &PairWindow::adoptProposal);
    left->addWidget(proposal_);
    lower_ = new QTabWidget;
    lower_->setObjectName(QStringLiteral("drawingAndProposal"));
    lower_->setDocumentMode(true);
    lower_->hide();
    left->addWidget(lower_, 1);
    const auto bringProposalForward = [this](QWidget* control, bool press) {
        lower_->setCurrentWidget(proposal_);
        control->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && press) button->animateClick();
    };
    for (QLabel* caption : proposal_->findChildren<QLabel*>()) {
        const QKeySequence key = QKeySequence::mnemonic(caption->text());
        if (QWidget* buddy = caption->buddy(); buddy && !key.isEmpty()) {
            proposalKeys_.push_back(new QShortcut(key, this, [=] { bringProposalForward(buddy, false); }));
        }
    }
    for (QAbstractButton* button : proposal_->findChildren<QAbstractButton*>()) {
        if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty()) {
            proposalKeys_.push_back(new QShortcut(key, this, [=] { bringProposalForward(button, true); }));
        }
    }
    // Only while the proposal is out of sight: in sight, its own captions answer their keys.
    connect(lower_, &QTabWidget::currentChanged, this, &PairWindow::keepProposalKeysForItsTab);
    keepProposalKeysForItsTab();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(inputs_, 0);
    layout->addWidget(list_, 1);

    // Tab: the choices, the shared data, gear 1, gear 2, then the list.
    std::vector<QWidget*> order{
        takeMate_, externalPair_, internalPair_, knownShifts_, knownCentreDistanceAndShift1_, knownCentreDistance_};
    for (QLineEdit* box : {normalModule_, pressureAngle_, helixAngle_, faceWidth_, toolDedendum_, toolTipRadius_,
                           centreDistance_, centreDistanceUpper_, centreDistanceLower_})
        order.push_back(box);
    for (const GearBoxes& b : gears_) {
        for (QLineEdit* box : {b.z, b.x, b.upper, b.lower, b.tip, b.root, b.form}) order.push_back(box);
    }
    order.push_back(list_);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    givenBoxes_ = {{{centreDistance_, {}}, {gears_[0].x, {}}, {gears_[1].x, {}}}};

    auto* copy = new QShortcut(copyTableKeys, this);
    connect(copy, &QShortcut::activated, this, &PairWindow::copyTable);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, &PairWindow::print);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &PairWindow::helpPageRequested);

    showKind();
}

PairWindow::~PairWindow() = default;

PairWindow::Known PairWindow::known() const
{
    if (knownCentreDistanceAndShift1_->isChecked()) return Known::CentreDistanceAndShift1;
    if (knownCentreDistance_->isChecked()) return Known::CentreDistanceSplit;
    return Known::Shifts;
}

// The captions of the kind, and the boxes that the known quantities use.
void PairWindow::showKind()
{
    const bool inside = internalPair_->isChecked();
    setWindowTitle(inside ? tr("齿轮副 — 内啮合") : tr("齿轮副 — 外啮合"));
    gearHeadings_[0]->setText(tr("齿轮1"));
    gearHeadings_[1]->setText(inside ? tr("齿轮2（内齿圈）") : tr("齿轮2"));
    thicknessUpperCaption_->setText(inside ? tr("齿厚/内齿圈齿槽宽 上偏差，mm") : tr("齿厚上偏差，mm"));
    thicknessLowerCaption_->setText(inside ? tr("齿厚/内齿圈齿槽宽 下偏差，mm") : tr("齿厚下偏差，mm"));
    const Known k = known();
    leaveToPair(givenBoxes_[0], k == Known::Shifts);
    leaveToPair(givenBoxes_[1], k == Known::CentreDistanceSplit);
    leaveToPair(givenBoxes_[2], k != Known::Shifts);
    recompute();
}

void PairWindow::leaveToPair(GivenBox& given, bool byPair)
{
    if (byPair == !given.box->isEnabled()) return;
    const QSignalBlocker quiet(given.box);
    if (byPair) {
        given.typed = given.box->text();
        given.box->setEnabled(false);  // the pair's value in it once the pair is computed
    } else {
        given.box->setEnabled(true);
        given.box->setText(given.typed);
    }
}

// The boxes left to the pair show the values it uses, at the list's decimals; "—" where it has none.
void PairWindow::showGivenValues()
{
    const auto* result = std::get_if<pair::PairResult>(&answer_);
    constexpr pair::Value pair::PairResult::*values[] = {&pair::PairResult::centreDistance, &pair::PairResult::shift1,
                                                         &pair::PairResult::shift2};
    for (std::size_t i = 0; i < givenBoxes_.size(); ++i) {
        QLineEdit* box = givenBoxes_[i].box;
        if (box->isEnabled()) continue;
        const QSignalBlocker quiet(box);
        box->setText(result ? pairValueText(result->*values[i], decimalsOf(values[i])) : pairValueText({}, 0));
        box->setCursorPosition(0);
    }
}

pair::PairTexts PairWindow::texts() const
{
    pair::PairTexts t;
    t.kind = internalPair_->isChecked() ? pair::PairKind::Internal : pair::PairKind::External;
    t.normalModule = text(normalModule_);
    t.pressureAngle = text(pressureAngle_);
    t.helixAngle = text(helixAngle_);
    t.faceWidth = text(faceWidth_);
    t.centreDistance = text(centreDistance_);
    t.centreDistanceUpper = text(centreDistanceUpper_);
    t.centreDistanceLower = text(centreDistanceLower_);
    t.splitBySliding = known() == Known::CentreDistanceSplit;
    t.toolDedendum = text(toolDedendum_);
    t.toolTipRadius = text(toolTipRadius_);
    pair::GearTexts* const out[] = {&t.gear1, &t.gear2};
    for (std::size_t g = 0; g < 2; ++g) {
        const GearBoxes& b = gears_[g];
        *out[g] = {text(b.z), text(b.x), text(b.upper), text(b.lower), text(b.tip), text(b.root), text(b.form)};
    }
    return t;
}

QString PairWindow::message() const
{
    if (const auto* refusal = std::get_if<pair::PairRefusal>(&answer_)) return pairRefusalMessage(*refusal);
    return {};
}

void PairWindow::recompute()
{
    answer_ = pair::computePair(texts());
    if (proposal_) proposal_->setPair(texts());
    if (const auto* refusal = std::get_if<pair::PairRefusal>(&answer_)) {
        const QString why = pairRefusalMessage(*refusal);
        message_->setText(tr("无法计算：%1").arg(why));
        message_->show();
        // The list keeps the inputs in view, as the record has them, and the refusal after them.
        std::vector<PairRow> rows;
        for (const TableRow& row : record().rows) {
            if (row.section == pairInputSection()) rows.push_back({row.name, row.value, row.unit, {}, {}, false});
        }
        rows.push_back({tr(refusalName), {}, {}, tr("无法计算"), why, true});
        showRows(rows);
        pair::PairDrawing none;
        none.reason = tr("未能计算齿轮副，无图").toStdString();
        view_->setDrawing(none, {});
        showGivenValues();
        emit answerChanged();
        return;
    }
    message_->hide();
    const auto& result = std::get<pair::PairResult>(answer_);
    showGivenValues();
    showRows(pairRows(result));
    view_->setDrawing(pair::pairDrawing(result), result.lengthOfAction);
    emit answerChanged();
}

void PairWindow::showRows(const std::vector<PairRow>& rows)
{
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const PairRow& row = rows[static_cast<std::size_t>(i)];
        const QString value = row.unit.isEmpty() ? row.value : row.value + QLatin1Char(' ') + row.unit;
        const QString cells[] = {row.name, value, row.verdict, row.advice};
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = list_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                list_->setItem(i, column, item);
            }
            item->setText(cells[column]);
            if (column == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row.warns) {
                item->setForeground(colour::warningText);
            } else {
                item->setData(Qt::ForegroundRole, QVariant());
            }
            item->setToolTip(cells[column]);
        }
    }
    for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
    list_->setColumnWidth(1, std::min(list_->columnWidth(1), valueRoom(*list_)));
    fitRowsToWrappedText(*list_);
    list_->updateGeometry();
}

// The sheet's gear into its column; `shared`: also the data both gears share.
void PairWindow::fillFrom(const SheetGear& gear, bool shared)
{
    const GearBoxes& b = gears_[gear.ring ? 1 : 0];
    std::vector<std::pair<QLineEdit*, QString>> texts{
        {b.z, gear.z}, {b.x, gear.shift}, {b.upper, gear.upper}, {b.lower, gear.lower}};
    if (shared) {
        texts.insert(
            texts.end(),
            {{normalModule_, gear.module}, {pressureAngle_, gear.pressureAngle}, {helixAngle_, gear.helixAngle}});
    }
    for (const auto& [box, value] : texts) {
        // A box left to the pair keeps the sheet's text for when it is typed into again.
        const auto given = std::ranges::find(givenBoxes_, box, &GivenBox::box);
        if (given != givenBoxes_.end() && !box->isEnabled()) {
            given->typed = value;
            continue;
        }
        const QSignalBlocker quiet(box);
        box->setText(value);
    }
    if (gear.ring) {
        const QSignalBlocker quiet(internalPair_);
        internalPair_->setChecked(true);
    }
}

void PairWindow::setSheets(std::optional<SheetGear> external, std::optional<SheetGear> ring)
{
    external_ = std::move(external);
    ring_ = std::move(ring);
    const std::optional<SheetGear>& own = fromRing_ ? ring_ : external_;
    const std::optional<SheetGear>& mate = fromRing_ ? external_ : ring_;
    if (own && own != shownOwn_) {
        fillFrom(*own, true);
        shownOwn_ = own;
    }
    if (mateTaken_ && mate && mate != shownMate_) {
        fillFrom(*mate, false);
        shownMate_ = mate;
    }
    takeMate_->setEnabled(mate.has_value());
    const QString sheetTitle = own ? own->title : tr("（该页已关闭）");
    QString source = (fromRing_ ? tr("齿轮2（内齿圈）取自：%1") : tr("齿轮1取自：%1")).arg(sheetTitle);
    if (mateTaken_ && mate) {
        source += tr("；配对齿轮取自：%1").arg(mate->title);
        // The pair shares one module and pressure angle: those of the sheet it was opened from.
        if (own && (own->module.trimmed() != mate->module.trimmed() ||
                    own->pressureAngle.trimmed() != mate->pressureAngle.trimmed()))
            source +=
                fromRing_ ? tr("（两页的模数或压力角不同：按内齿圈页）") : tr("（两页的模数或压力角不同：按齿轮1页）");
    }
    source_->setText(source);
    showKind();
}

void PairWindow::openFrom(QWidget* sheet, bool fromRing)
{
    if (fromRing != fromRing_ || !sheet_) {
        mateTaken_ = false;
        shownMate_.reset();
    }
    const bool otherSheet = sheet != sheet_;
    fromRing_ = fromRing;
    sheet_ = sheet;
    // A closed window opens again beside the sheet it is opened from; a shown one stays put unless
    // it is opened from the other sheet, which it would cover: then it moves beside that one.
    if (!isVisible()) {
        placed_ = false;
    } else if (otherSheet) {
        placeBesideSheet();
    }
    shownOwn_.reset();
    {
        const QSignalBlocker quiet(kindGroup_);
        (fromRing ? internalPair_ : externalPair_)->setChecked(true);
    }
    setSheets(external_, ring_);
    // The mate is what is left to type: its number of teeth first, once the window is shown.
    QTimer::singleShot(0, this, [box = gears_[fromRing ? 0 : 1].z] {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    });
}

void PairWindow::takeMate()
{
    mateTaken_ = true;
    shownMate_.reset();
    setSheets(external_, ring_);
}

PairRecord PairWindow::record() const
{
    PairRecord r;
    r.title = plainTitle(this);
    const QString in = pairInputSection();
    r.rows.push_back({in,
                      tr("类型"),
                      internalPair_->isChecked() ? internalPair_->text() : externalPair_->text(),
                      {},
                      {},
                      {},
                      false});
    r.rows.push_back({in, tr("已知"), knownGroup_->checkedButton()->text(), {}, {}, {}, false});
    for (const InputRow& row : inputRows_) {
        if (!row.box->isEnabled() || row.box->text().trimmed().isEmpty()) continue;
        r.rows.push_back({in, row.name, row.box->text(), row.unit, {}, {}, false});
    }
    if (const auto* result = std::get_if<pair::PairResult>(&answer_)) {
        for (const PairRow& row : pairRows(*result))
            r.rows.push_back({pairResultSection(), row.name, row.value, row.unit, row.verdict, row.advice, row.warns});
        r.drawing = pair::pairDrawing(*result);
        r.lengthOfAction = result->lengthOfAction;
    } else {
        r.message = message();
        r.rows.push_back({pairResultSection(), tr(refusalName), r.message, {}, {}, {}, true});
    }
    // The proposal after the pair's results, in its own section.
    for (TableRow& row : proposal_->rows()) r.rows.push_back(std::move(row));
    return r;
}

std::optional<PairInSheet> PairWindow::pairOfSheet(bool ringSheet) const
{
    if (!isVisible()) return std::nullopt;
    const bool own = ringSheet == fromRing_;
    if (own ? !shownOwn_ : !(mateTaken_ && shownMate_)) return std::nullopt;
    PairInSheet pair;
    pair.record = record();
    // The ring is gear 2, the external sheet's gear gear 1, whichever sheet the window was opened from.
    const GearBoxes& b = gears_[ringSheet ? 1 : 0];
    auto nameOf = [&](const QLineEdit* box) {
        for (const InputRow& row : inputRows_) {
            if (row.box == box) return row.name;
        }
        return QString();
    };
    auto hold = [&](QLineEdit* box, QString SheetGear::*field) {
        pair.held.push_back({nameOf(box), field, box->text()});
    };
    hold(normalModule_, &SheetGear::module);
    hold(pressureAngle_, &SheetGear::pressureAngle);
    hold(helixAngle_, &SheetGear::helixAngle);
    hold(b.z, &SheetGear::z);
    if (b.x->isEnabled()) {
        hold(b.x, &SheetGear::shift);
    } else if (const auto* result = std::get_if<pair::PairResult>(&answer_)) {
        // The pair gives this shift from the centre distance: the same gear where it is the sheet's
        // x to its four decimals.
        const pair::Value& shift = ringSheet ? result->shift2 : result->shift1;
        pair.held.push_back({nameOf(b.x), &SheetGear::shift, pairValueText(shift, 4), 0.5e-4 + 1e-12});
    }
    hold(b.upper, &SheetGear::upper);
    hold(b.lower, &SheetGear::lower);
    pair.mate = mateInPair(texts(), answer_, ringSheet);
    // The ring's tip where the pair has it as a ring.
    const auto* result = std::get_if<pair::PairResult>(&answer_);
    if (result && (!ringSheet || result->kind == pair::PairKind::Internal))
        pair.tipDiameter = ringSheet ? result->tipDiameter2 : result->tipDiameter1;
    return pair;
}

QString PairWindow::tableText() const { return ui::tableText(plainTitle(this), record().rows); }
QString PairWindow::tableHtml() const { return ui::tableHtml(plainTitle(this), record().rows); }
// Gear `g` is its sheet's gear as the sheet gave it: taken from it, and not typed over here since.
bool PairWindow::holdsSheetGear(std::size_t g) const
{
    const bool own = (g == 1) == fromRing_;
    const std::optional<SheetGear>& gear = own ? shownOwn_ : shownMate_;
    if (!gear || (!own && !mateTaken_)) return false;
    const GearBoxes& b = gears_[g];
    auto same = [](const QLineEdit* box, const QString& text) { return box->text().trimmed() == text.trimmed(); };
    if (!same(b.z, gear->z) || !same(normalModule_, gear->module) || !same(pressureAngle_, gear->pressureAngle) ||
        (!gear->ring && !same(helixAngle_, gear->helixAngle)))
        return false;
    if (b.x->isEnabled()) return same(b.x, gear->shift);
    // The shift the pair gives from the centre distance: the sheet's where it is that to four decimals.
    const auto* result = std::get_if<pair::PairResult>(&answer_);
    const pair::Value& shift = !result ? pair::Value{} : g == 0 ? result->shift1 : result->shift2;
    const auto typed = numberInText(gear->shift.trimmed().toStdString());
    return shift && typed && !typed->failed() && std::abs(*shift - typed->value()) <= 0.5e-4 + 1e-12;
}

// Each gear's proposal where the gear comes from: the sheet it was taken from (gear 1 from the
// external sheet, the ring from the internal one), else, or where this window holds the gear
// otherwise than its sheet, this window's own boxes.
void PairWindow::adoptProposal()
{
    const std::optional<TypedDeviations> typed[] = {proposal_->typed(0), proposal_->typed(1)};
    const bool fromSheet[] = {holdsSheetGear(0), holdsSheetGear(1)};
    for (std::size_t g = 0; g < 2; ++g) {
        if (!typed[g]) continue;
        if (fromSheet[g]) {
            emit deviationsAdopted(g == 1, typed[g]->upper, typed[g]->lower);
        } else {
            gears_[g].upper->setText(typed[g]->upper);
            gears_[g].lower->setText(typed[g]->lower);
        }
    }
}

void PairWindow::copyTable() const
{
    auto* mime = new QMimeData;
    mime->setText(tableText());
    mime->setHtml(tableHtml());
    QApplication::clipboard()->setMimeData(mime);
}

QString PairWindow::recordFilePath() const { return pairRecordFilePath(gears_[0].z->text(), gears_[1].z->text()); }

bool PairWindow::saveRecordPdf(const QString& path) const
{
    const PairRecord r = record();
    QPrinter printer(QPrinter::HighResolution);
    preparePairPrinter(printer, r);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printPairRecord(printer, r);
    return QFileInfo::exists(path);
}

void PairWindow::print()
{
    const PairRecord r = record();
    QPrinter printer(QPrinter::HighResolution);
    preparePairPrinter(printer, r);
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFileName(recordFilePath());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印齿轮副记录"));
    if (dialog.exec() == QDialog::Accepted) printPairRecord(printer, r);
}

void PairWindow::savePdf()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("保存齿轮副记录为 PDF"), recordFilePath(), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty()) saveRecordPdf(path);
}

void PairWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (menuExtension_) menuExtension_(menu);
    QAction* copy = menu.addAction(tr("复制表格"), this, &PairWindow::copyTable);
    copy->setShortcut(copyTableKeys);
    QAction* print = menu.addAction(tr("打印齿轮副记录…"), this, &PairWindow::print);
    print->setShortcut(QKeySequence::Print);
    menu.addAction(tr("保存齿轮副记录为 PDF…"), this, &PairWindow::savePdf);
    menu.addSeparator();
    QAction* help = menu.addAction(tr("使用说明"), this, &PairWindow::helpPageRequested);
    help->setShortcut(QKeySequence::HelpContents);
    menu.exec(event->globalPos());
}

void PairWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        placeBesideSheet();
    }
    QWidget::showEvent(event);
    emit answerChanged();
}

void PairWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit answerChanged();
}

// Narrower than the inputs and the list ask for, the list gives way first, down to its least (its
// advice wraps), then the inputs, down to theirs (a box's default then shows as its number alone):
// the drawing keeps the inputs' width for as long as it can.
void PairWindow::resizeEvent(QResizeEvent* event)
{
    QLayout* columns = layout();
    const QMargins margins = columns->contentsMargins();
    const int inner = event->size().width() - margins.left() - margins.right() - columns->spacing();
    const int inputsWanted = inputs_->sizeHint().width(), inputsLeast = inputs_->minimumSizeHint().width();
    const int listLeast = list_->minimumSizeHint().width();
    const int inputs = std::clamp(inner - listLeast, inputsLeast, std::max(inputsLeast, inputsWanted));
    inputs_->setMaximumWidth(inputs);
    list_->setMaximumWidth(std::max(listLeast, inner - inputs));
    // Room enough for both panels of the drawing and their names, else the drawing and the
    // proposal take turns in the room below the inputs.
    constexpr int comfortableDrawingHeight = 260;
    stackDrawingAndProposal(event->size().height() - heightBesideDrawing() < comfortableDrawingHeight);
    QWidget::resizeEvent(event);
}

int PairWindow::heightBesideDrawing() const
{
    const auto* left = static_cast<const QVBoxLayout*>(inputs_->layout());
    const QMargins margins = layout()->contentsMargins();
    int height = margins.top() + margins.bottom();
    for (int i = 0; i < left->count(); ++i) {
        QLayoutItem* item = left->itemAt(i);
        const QWidget* widget = item->widget();
        if (widget == view_ || widget == proposal_ || widget == lower_ || (widget && widget->isHidden())) continue;
        height += item->sizeHint().height() + left->spacing();
    }
    return height + proposal_->sizeHint().height() + left->spacing();
}

void PairWindow::stackDrawingAndProposal(bool asTabs)
{
    if (asTabs == (lower_->count() > 0)) return;
    auto* left = static_cast<QVBoxLayout*>(inputs_->layout());
    if (asTabs) {
        left->removeWidget(view_);
        left->removeWidget(proposal_);
        lower_->addTab(view_, tr("啮合示意"));
        lower_->addTab(proposal_, proposalSection());
        lower_->show();
    } else {
        lower_->hide();
        lower_->removeTab(1);
        lower_->removeTab(0);
        const int at = left->indexOf(lower_);
        left->insertWidget(at, view_, 1);
        left->insertWidget(at + 1, proposal_);
        view_->show();
        proposal_->show();
    }
    keepProposalKeysForItsTab();
}

// Only while the proposal is out of sight: in sight, its own captions answer their keys.
void PairWindow::keepProposalKeysForItsTab()
{
    const bool hidden = lower_->count() > 0 && lower_->currentWidget() != proposal_;
    for (QShortcut* key : proposalKeys_) key->setEnabled(hidden);
}

// As large as the list with all its rows and the inputs ask for, inside the screen's available
// area, beside the sheet on the side with more room: where that side is narrower, the sheet moves to
// the screen's edge and the window takes the room beside it, its list's advice wrapping, so that
// the sheet's boxes stay in view.
void PairWindow::placeBesideSheet()
{
    QScreen* screen = sheet_ ? sheet_->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const bool besideSheet = sheet_ && sheet_->isVisible();
    const QMargins frame = besideSheet ? frameMargins(*sheet_) : QMargins();
    // Both as wide as they ask for, until the window is resized.
    inputs_->setMaximumWidth(QWIDGETSIZE_MAX);
    list_->setMaximumWidth(QWIDGETSIZE_MAX);
    layout()->activate();
    const QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    const int width = std::min(wanted.width(), avail.width() - frame.left() - frame.right());
    // Taller where the screen allows, for the drawing.
    const int maxHeight = avail.height() - frame.top() - frame.bottom();
    const int height = std::min(std::max(wanted.height(), maxHeight * 5 / 6), maxHeight);
    const SidePlace place = besideSheet ? ui::besideSheet(*sheet_, avail, frame, width, minimumSizeHint().width())
                                        : SidePlace{width, avail.topLeft()};
    placeWindow(*this, avail, frame, place, height);
}

}  // namespace gear::ui
