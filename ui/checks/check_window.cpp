#include "ui/checks/check_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/common/look.h"
#include "ui/common/screen_fit.h"
#include "ui/common/wrapped_rows.h"

namespace gear::ui {
namespace {

// The drawing's width where the window has it: the list's advice column and the inputs' second
// column give way first.
constexpr int comfortableDrawing = 340;
// The inputs take two columns from this width beside the drawing on.
constexpr int twoColumnWidth = 470;
// The least width of a window that scrolls to show the rest.
constexpr int scrollingWidth = 200;

// The advice column's room: what it asks for at most, and the least it keeps. Narrower than its
// text, the advice wraps onto more lines; no cell is cut.
constexpr int adviceWidest = 320, adviceLeast = 120;

// The list shows every row: it is as high as its rows, and as wide as its first three columns and
// the advice's room. Once the window has placed it, it keeps its width (the split between the
// drawing and the list stays where it was) unless a later list needs more.
class CheckList final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override
    {
        return {held_ > 0 ? std::max(held_, leastWidth()) : widthFor(adviceWidest), allRowsHeight()};
    }
    QSize minimumSizeHint() const override { return {leastWidth(), allRowsHeight()}; }

    int allRowsHeight() const
    {
        int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
        for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
        return height;
    }
    // The width it asks for from now on: what it asks for now; a later list that needs more than
    // that, as much as it would ask for.
    void holdWidth() { held_ = std::max(held_, sizeHint().width()); }
    // The rows as high as their wrapped texts at the columns' widths, the list as high as its rows.
    void fitRows()
    {
        fitRowsToWrappedText(*this);
        setFixedHeight(allRowsHeight());
        // A list that needs more than it holds takes the room it would ask for afresh.
        if (held_ > 0 && leastWidth() > held_) held_ = widthFor(adviceWidest);
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableWidget::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) fitRows();
    }

private:
    int leastWidth() const { return widthFor(adviceLeast); }
    int widthFor(int advice) const
    {
        int width = 2 * frameWidth();
        for (int column = 0; column < 3; ++column) width += columnWidth(column);
        int asked = 0;
        for (int r = 0; r < rowCount(); ++r) {
            if (const QTableWidgetItem* it = item(r, 3))
                asked = std::max(asked, fontMetrics().horizontalAdvance(it->text()) + 12);
        }
        return width + std::clamp(asked, adviceLeast, advice);
    }

    int held_ = 0;
};

// A notice of a few wrapped lines, as high as its lines at the width it has: a wrapped label would
// otherwise ask for the height of a narrow column, and the window would scroll for it.
class NoticeLine final : public QLabel {
public:
    NoticeLine()
    {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {0, heightForWidth(std::max(width(), 200))}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Its height is its own: the window's layout asks for no height for its width, which would be
    // the drawing's wish rather than what the screen holds.
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) updateGeometry();
    }
};

// The box and its caption as the table's row gives them.
QLineEdit* typedBox(const TypedInput& input)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(input.name));
    QString placeholder = CheckWindow::tr(input.placeholder), tip = CheckWindow::tr(input.tooltip);
    if (input.standard) {
        placeholder = placeholder.arg(*input.standard);
        tip = tip.arg(*input.standard);
    }
    box->setPlaceholderText(placeholder);
    box->setToolTip(tip);
    box->setMinimumWidth(64);  // a diameter's few digits; the font's widest glyph would ask for more
    return box;
}

// Between the symbols of a list in a notice: "da、df".
QString listSeparator() { return CheckWindow::tr("、"); }

QLabel* caption(const TypedInput& input, QLineEdit* buddy)
{
    auto* label = new QLabel(CheckWindow::tr(input.caption));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

CheckWindow::CheckWindow(QWidget* sheet) : sheet_(sheet)
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(tr("测量校核"));
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &CheckWindow::helpPageRequested);

    view_ = new MeasurementView;
    table_ = new CheckList(0, 4);
    table_->setObjectName(QStringLiteral("checkList"));
    table_->setHorizontalHeaderLabels({tr("项目"), tr("数值"), tr("结论"), tr("建议")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    table_->setWordWrap(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setTabKeyNavigation(false);  // Tab leaves the list for the typed inputs

    inputs_ = new QGridLayout;
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        boxes_[i] = typedBox(typedInputs[i]);
        captions_[i] = caption(typedInputs[i], boxes_[i]);
    }
    arrangeInputs(true);
    notice_ = new NoticeLine;
    notice_->setObjectName(QStringLiteral("notice"));
    QPalette warning = notice_->palette();
    warning.setColor(QPalette::WindowText, colour::warningText);
    notice_->setPalette(warning);
    notice_->hide();
    standing_ = new NoticeLine;
    standing_->setObjectName(QStringLiteral("runStanding"));
    standing_->setPalette(warning);
    standing_->hide();

    // The drawing to the left, as large as the window allows; to the right the typed inputs, the
    // notices and the whole list. Nothing above the inputs changes, so a notice never moves them.
    // Where the window is smaller than the least of both, it scrolls.
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->addWidget(view_, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(inputs_);
    side->addWidget(notice_);
    side->addWidget(standing_);
    side->addWidget(table_);
    side->addStretch(1);
    columns->addLayout(side, 0);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("checkScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(body);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    table_->setFocus();  // the list first, Tab leads from it to the inputs
    QWidget* previous = table_;
    for (QLineEdit* box : boxes_) {
        setTabOrder(previous, box);
        previous = box;
        connect(box, &QLineEdit::textEdited, this, &CheckWindow::typedEdited);
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (signalsBlocked()) return;
            emit typedDiametersChanged();
        });
    }
}

QLineEdit* CheckWindow::boxSetting(std::string TypedTexts::*text) const
{
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        if (typedInputs[i].sets == text) return boxes_[i];
    }
    return nullptr;  // every text has its row
}

void CheckWindow::typedEdited()
{
    // The user types again: what a change of gear cleared is history.
    cleared_.clear();
}

bool CheckWindow::refusesTip() const
{
    const checks::Length typedTip = checks::readNumber(boxSetting(&TypedTexts::tip)->text().toStdString());
    const checks::Length typedRoot = checks::readNumber(boxSetting(&TypedTexts::root)->text().toStdString());
    if (!typedTip && !typedRoot) return false;
    const checks::Length tip = typedTip ? typedTip : assumedTip_;
    const checks::Length root = typedRoot ? typedRoot : assumedRoot_;
    if (!tip || !root) return false;
    // Outside the tip circle lies beyond the root circle, inside within it.
    return internal_ ? *tip >= *root : *tip <= *root;
}

TypedTexts CheckWindow::typedTexts() const
{
    TypedTexts typed;
    for (std::size_t i = 0; i < typedInputs.size(); ++i) typed.*typedInputs[i].sets = boxes_[i]->text().toStdString();
    lastRefused_ = refusesTip();
    if (lastRefused_) typed.tip = typed.root = {};
    return typed;
}

QString CheckWindow::typedTip() const { return boxSetting(&TypedTexts::tip)->text(); }
QString CheckWindow::typedRoot() const { return boxSetting(&TypedTexts::root)->text(); }
QString CheckWindow::notice() const { return notice_->isHidden() ? QString() : notice_->text(); }
QString CheckWindow::standing() const { return standing_->isHidden() ? QString() : standing_->text(); }

void CheckWindow::showNotice()
{
    QStringList lines;
    if (!cleared_.isEmpty()) lines << cleared_;
    if (refusedTip_) {
        lines << (internal_ ? tr("内齿轮的齿顶圆直径须小于齿根圆直径：输入的 da、df 未采用，按假定值校核")
                            : tr("齿顶圆直径须大于齿根圆直径：输入的 da、df 未采用，按假定值校核"));
    }
    // A text that holds no number counts as not typed: say so, the box would otherwise look used.
    QStringList unread;
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        const QString text = boxes_[i]->text();
        if (!text.trimmed().isEmpty() && !checks::readNumber(text.toStdString()))
            unread << QString::fromUtf8(typedInputs[i].symbol);
    }
    if (!unread.isEmpty()) lines << tr("%1 的输入不是数字：按默认或假定值").arg(unread.join(listSeparator()));
    notice_->setText(lines.join(QLatin1Char('\n')));
    notice_->setVisible(!lines.isEmpty());
}

// The tip box, left empty, says where the tip diameter comes from: the pair's while the sheet's gear
// is in the pair window (with the pair's tip shortening), else the standard's.
void CheckWindow::showTipSource(const CheckContent& content)
{
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        if (typedInputs[i].sets != &TypedTexts::tip) continue;
        const bool fromPair = content.tipFromPair && content.tip;
        boxes_[i]->setPlaceholderText(fromPair ? tr("按齿轮副 %1").arg(QString::number(*content.tip, 'f', 3))
                                               : tr(typedInputs[i].placeholder));
        boxes_[i]->setToolTip(fromPair ? tr("齿顶圆直径 da，mm；空着时取齿轮副中的 da") : tr(typedInputs[i].tooltip));
    }
}

void CheckWindow::setContent(const CheckContent& content, const QStringList& standing)
{
    standing_->setText(standing.join(QLatin1Char('\n')));
    standing_->setVisible(!standing.isEmpty());
    internal_ = content.internal;
    setWindowTitle(content.internal ? tr("测量校核 — 内齿轮") : tr("测量校核 — 外齿轮"));
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    // The typed inputs belong to the gear they were typed for: another gear clears them, and the
    // sheet is asked for checks without them once this content is shown.
    bool askAgain = false;
    if (haveGear_ && content.gear != gear_) {
        QStringList had;
        for (std::size_t i = 0; i < typedInputs.size(); ++i) {
            if (!boxes_[i]->text().isEmpty()) had << QString::fromUtf8(typedInputs[i].symbol);
        }
        if (had.isEmpty()) cleared_.clear();  // what an earlier gear's change cleared is history
        if (!had.isEmpty()) {
            for (QLineEdit* box : boxes_) {
                const QSignalBlocker quiet(box);
                box->clear();
            }
            cleared_ = tr("齿轮数据（z、m、α、β）已改变：已清除为上一齿轮输入的 %1").arg(had.join(listSeparator()));
            assumedTip_.reset();
            assumedRoot_.reset();
            askAgain = true;
        }
    }
    gear_ = content.gear;
    haveGear_ = true;
    if (content.tipAssumed || content.tipFromPair) assumedTip_ = content.tip;
    if (content.rootAssumed) assumedRoot_ = content.root;
    showTipSource(content);
    // The typed tip was judged against the circles known when the checks were asked for; with this
    // content's circles the judgement may differ.
    refusedTip_ = refusesTip();
    if (refusedTip_ != lastRefused_) askAgain = true;
    showNotice();

    table_->setRowCount(static_cast<int>(content.rows.size()));
    for (int i = 0; i < static_cast<int>(content.rows.size()); ++i) {
        const CheckRow& row = content.rows[static_cast<std::size_t>(i)];
        const QString value = row.unit.isEmpty() ? row.value : row.value + QLatin1Char(' ') + row.unit;
        const QString cells[] = {row.name, value, row.verdict, row.advice};
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = table_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(i, column, item);
            }
            item->setText(cells[column]);
            if (row.warns) {
                item->setForeground(colour::warningText);
            } else {
                item->setData(Qt::ForegroundRole, QVariant());  // the palette's text colour
            }
            item->setToolTip(cells[column]);
        }
    }
    // The first three columns as wide as their texts, the advice in the rest.
    for (int column = 0; column < 3; ++column) table_->resizeColumnToContents(column);
    fitList();
    // A list that now needs more than the room it was given (longer verdicts) takes it: the window
    // scrolls rather than squeeze the advice out of sight.
    if (placed_) fitSide(width());
    view_->setDrawing(content.drawing, content.pinWarns, content.spanWarns);
    if (askAgain && depth_ == 1) emit typedDiametersChanged();
}

// The list as high as all its rows: the drawing beside it takes what the list leaves of the
// window's width.
void CheckWindow::fitList() { static_cast<CheckList*>(table_)->fitRows(); }

// The five inputs in two columns, or in one where the window is narrow (a small screen at 2x).
void CheckWindow::arrangeInputs(bool twoColumns)
{
    twoColumns_ = twoColumns;
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        inputs_->removeWidget(captions_[i]);
        inputs_->removeWidget(boxes_[i]);
    }
    const int perColumn = (static_cast<int>(typedInputs.size()) + 1) / 2;
    for (std::size_t i = 0; i < typedInputs.size(); ++i) {
        const int n = static_cast<int>(i);
        const int row = twoColumns ? n % perColumn : n, column = twoColumns ? 2 * (n / perColumn) : 0;
        inputs_->addWidget(captions_[i], row, column);
        inputs_->addWidget(boxes_[i], row, column + 1);
    }
    for (int column = 0; column < 4; ++column)
        inputs_->setColumnStretch(column, column % 2 == 1 && (twoColumns || column == 1) ? 1 : 0);
}

void CheckWindow::resizeEvent(QResizeEvent* event)
{
    fitSide(event->size().width());
    QWidget::resizeEvent(event);
}

// What the drawing leaves to the inputs and the list in a window `width` wide.
void CheckWindow::fitSide(int width)
{
    const int side = width - comfortableDrawing - 24;  // the margins and the spacing between
    const bool wide = side >= twoColumnWidth;
    if (wide != twoColumns_) arrangeInputs(wide);
    table_->setMaximumWidth(std::max(table_->minimumSizeHint().width(), side));
}

void CheckWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        placeBesideSheet();
    }
    QWidget::showEvent(event);
}

// Beside the sheet on the side with more room, inside the screen's available area, as large as the
// drawing and the list ask for where the screen holds it. Where that side has less room than the
// window asks for, the sheet first moves to the screen's other edge. On a screen too small for the
// least of the window it scrolls; only on the smallest it covers a part of the sheet.
void CheckWindow::placeBesideSheet()
{
    QScreen* screen = sheet_ ? sheet_->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const bool besideSheet = sheet_ && sheet_->isVisible();
    // The window manager's frame is not known before the window is shown: the sheet's is the best guess.
    const QMargins frame = besideSheet ? frameMargins(*sheet_) : QMargins();
    arrangeInputs(true);
    QWidget* body = scroll_->widget();
    body->layout()->activate();
    const QSize wanted = body->sizeHint(), least = body->minimumSizeHint();
    const int maxWidth = avail.width() - frame.left() - frame.right();
    const int maxHeight = avail.height() - frame.top() - frame.bottom();
    // On a large screen the drawing grows with the window: most of the screen's height, and the
    // width that suits its two panels one above the other.
    const int height = std::min(std::max({wanted.height(), least.height(), maxHeight * 9 / 10}), maxHeight);
    const int taller = std::max(0, height * 4 / 5 - view_->sizeHint().width());
    const int width = std::min(wanted.width() + taller, maxWidth);
    // Narrower than its least, it scrolls rather than cover the sheet, down to a width where
    // scrolling would show too little at a time.
    const SidePlace place = besideSheet
                                ? ui::besideSheet(*sheet_, avail, frame, width, std::min(scrollingWidth, maxWidth))
                                : SidePlace{width, avail.topLeft()};
    fitSide(place.width);
    placeWindow(*this, avail, frame, place, height);
    static_cast<CheckList*>(table_)->holdWidth();
}

}  // namespace gear::ui
