/*
 * Shows a gear's data table in a window of its own and hands it on as text, HTML, DXF or SVG. A
 * change to an input box, a tick or the hand leads to refresh(), which gathers the inputs, asks
 * the table callback for a new table and keeps the answer in shown_. The list, the notices, the
 * copy, the exports and the part given to others read that stored answer and do not compute again,
 * so they are as current as the last refresh. The sheet serves as the source of the table's data
 * through the callback and as the place beside which the window first opens.
 */
#include "ui/table/data_table_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "accuracy/dxf_table.h"
#include "accuracy/table_layout.h"
#include "geometry/basic_rack.h"
#include "ui/common/look.h"
#include "ui/table/table_content.h"
#include "ui/table/table_drawing.h"

namespace gear::ui {
namespace {

const QKeySequence copyTableKeys(QStringLiteral("Ctrl+Shift+C"));

// A number typed as a plain decimal, in any locale; none for anything else.
std::optional<double> typedNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The box is made without a parent; it gets one, and with it an owner, when the grid that holds it
// joins the window's layout.
QLineEdit* inputBox(const char* name, const QString& placeholder, const QString& tip)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(name));
    box->setPlaceholderText(placeholder);
    box->setToolTip(tip);
    box->setMinimumWidth(64);
    box->setMaximumWidth(120);
    return box;
}

bool inspectedByDefault(accuracy::Tolerance tolerance)
{
    return std::find(accuracy::defaultInspected.begin(), accuracy::defaultInspected.end(), tolerance) !=
           accuracy::defaultInspected.end();
}

}  // namespace

// Order matters here: widgets are made and given their opening state, the layout adopts them, the
// inputs are connected, and refresh() comes last because it writes to nearly all of them. tableOf
// must be callable by then, since that refresh calls it. The sheet is kept as a pointer and not
// made the parent, so this window does not belong to it in Qt's sense and whoever creates it has
// to delete it.
DataTableWindow::DataTableWindow(QWidget* sheet, bool internal, TableOf tableOf)
    : sheet_(sheet), internal_(internal), tableOf_(std::move(tableOf))
{
    setObjectName(QStringLiteral("DataTableWindow"));
    setWindowTitle(internal ? tr("参数表 — 内齿轮") : tr("参数表 — 外齿轮"));
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &DataTableWindow::helpPageRequested);

    grade_ = inputBox("accuracyGrade", tr("不列精度"),
                      tr("精度等级，0 至 12 的整数（GB/T 10095.1-2008）；空着时表中不列精度和公差"));
    faceWidth_ = inputBox("faceWidth", tr("不列 Fβ"), tr("齿宽 b，mm：螺旋线公差 Fβ、ffβ、fHβ 由它算出"));
    addendum_ = inputBox("addendumCoefficient", tr("%1（默认）").arg(geometry::standardBasicRack.addendum),
                         tr("齿顶高系数 ha*；空着时按标准基本齿条取 %1").arg(geometry::standardBasicRack.addendum));
    right_ = new QRadioButton(accuracyText(accuracy::handText(accuracy::Hand::Right)));
    right_->setObjectName(QStringLiteral("rightHand"));
    left_ = new QRadioButton(accuracyText(accuracy::handText(accuracy::Hand::Left)));
    left_->setObjectName(QStringLiteral("leftHand"));
    right_->setChecked(true);
    hand_ = new QButtonGroup(this);
    hand_->addButton(right_);
    hand_->addButton(left_);
    handNote_ = new QLabel;
    handNote_->setObjectName(QStringLiteral("handNote"));

    auto* inputs = new QGridLayout;
    // Setting the buddy makes the letter after & in the caption a shortcut that moves the focus to
    // the box.
    auto addRow = [&](int row, int column, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        inputs->addWidget(label, row, column);
        inputs->addWidget(box, row, column + 1);
    };
    addRow(0, 0, tr("精度等级(&G)"), grade_);
    addRow(0, 2, tr("齿宽 b，mm(&B)"), faceWidth_);
    addRow(1, 0, tr("齿顶高系数 ha*(&H)"), addendum_);
    auto* hands = new QHBoxLayout;
    hands->addWidget(right_);
    hands->addWidget(left_);
    hands->addWidget(handNote_, 1);
    auto* handCaption = new QLabel(tr("旋向"));
    handCaption->setBuddy(right_);
    inputs->addWidget(handCaption, 1, 2);
    inputs->addLayout(hands, 1, 3);
    inputs->setColumnStretch(3, 1);

    // The tolerances for inspection, in the formula table's order.
    auto* inspected = new QGridLayout;
    inspected->setContentsMargins(0, 0, 0, 0);
    inspected->addWidget(new QLabel(tr("检验项目")), 0, 0);
    constexpr int perRow = 6;
    for (std::size_t i = 0; i < accuracy::toleranceFormulas.size(); ++i) {
        const accuracy::ToleranceFormula& formula = accuracy::toleranceFormulas[i];
        // Symbol, batch name and standard are passed with their lengths, so the conversion does
        // not depend on a terminating zero.
        const QString symbol = (formula.plusMinus ? QStringLiteral("±") : QString()) +
                               QString::fromUtf8(formula.symbol.data(), static_cast<qsizetype>(formula.symbol.size()));
        auto* box = new QCheckBox(symbol);
        box->setObjectName(
            QStringLiteral("inspect_") +
            QString::fromUtf8(formula.batchName.data(), static_cast<qsizetype>(formula.batchName.size())));
        // {1}: the tolerance's name, {2}: its standard.
        box->setToolTip(tr("%1，%2").arg(
            accuracyText(formula.name),
            QString::fromUtf8(formula.standard.data(), static_cast<qsizetype>(formula.standard.size()))));
        // Set before the connection below: a toggled signal at this point would run refresh()
        // while the notice, the list and the later check boxes do not exist yet.
        box->setChecked(inspectedByDefault(formula.tolerance));
        // Six boxes to a row, beginning in column 1 because column 0 holds the caption: the box
        // with i = 7 goes to row 7 / 6 = 1, column 1 + 7 % 6 = 2. The empty column 7 takes the
        // spare width.
        const int n = static_cast<int>(i);
        inspected->addWidget(box, n / perRow, 1 + n % perRow);
        inspected_[i] = box;
        connect(box, &QCheckBox::toggled, this, &DataTableWindow::refresh);
    }
    inspected->setColumnStretch(perRow + 1, 1);

    QPalette warning = palette();
    warning.setColor(QPalette::WindowText, colour::warningText);
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setWordWrap(true);
    notice_->setPalette(warning);
    notice_->hide();
    QPalette quiet = palette();
    quiet.setColor(QPalette::WindowText, colour::quietText);
    mate_ = new QLabel;
    mate_->setObjectName(QStringLiteral("mateSource"));
    mate_->setWordWrap(true);
    mate_->setPalette(quiet);

    // The four columns are name, symbol, value and unit, in the order in which refresh() fills
    // them. The value column stretches; the other three are fitted to their contents after a
    // refresh.
    rows_ = new QTableWidget(0, 4);
    rows_->setObjectName(QStringLiteral("tableRows"));
    rows_->setHorizontalHeaderLabels(dataTableHeadings());
    rows_->verticalHeader()->hide();
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    rows_->setWordWrap(false);
    // One fixed height for the rows, which placeBesideSheet() multiplies by the row count to find
    // how tall the list should be.
    rows_->verticalHeader()->setDefaultSectionSize(rows_->fontMetrics().height() + 4);
    // Otherwise Tab would step from cell to cell and the tab order set below would stop at the
    // list.
    rows_->setTabKeyNavigation(false);
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("tableNotes"));
    notes_->setWordWrap(true);

    copy_ = new QPushButton(tr("复制表格(&C)"));
    copy_->setObjectName(QStringLiteral("copyTable"));
    copy_->setToolTip(tr("复制参数表（文字和 HTML 表格），Ctrl+Shift+C"));
    dxf_ = new QPushButton(tr("导出 DXF(&D)…"));
    dxf_->setObjectName(QStringLiteral("exportDxf"));
    dxf_->setToolTip(tr("参数表按图样尺寸（mm，字高 3.5 mm）存为 DXF，可插入图纸的标题栏旁"));
    svg_ = new QPushButton(tr("导出 SVG(&S)…"));
    svg_->setObjectName(QStringLiteral("exportSvg"));
    svg_->setToolTip(tr("参数表按图样尺寸（mm，字高 3.5 mm）存为 SVG"));
    connect(copy_, &QPushButton::clicked, this, &DataTableWindow::copyTable);
    connect(dxf_, &QPushButton::clicked, this, [this] { exportAs(QStringLiteral("dxf")); });
    connect(svg_, &QPushButton::clicked, this, [this] { exportAs(QStringLiteral("svg")); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(dxf_);
    buttons->addWidget(svg_);

    // Installing the layout on the window makes it the parent of the widgets above. Both
    // setTabOrder, which needs its two widgets in the same window, and the setVisible(true) calls
    // in refresh() rely on that: a label without a parent would open as a window of its own.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(inputs);
    layout->addLayout(inspected);
    layout->addWidget(notice_);
    layout->addWidget(mate_);
    layout->addWidget(rows_, 1);
    layout->addWidget(notes_);
    layout->addLayout(buttons);

    for (QLineEdit* box : {grade_, faceWidth_, addendum_})
        connect(box, &QLineEdit::textChanged, this, &DataTableWindow::refresh);
    // Changing the hand toggles two buttons, one off and one on; reacting to the one switched on
    // gives a single refresh.
    connect(hand_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) refresh();
    });
    auto* copy = new QShortcut(copyTableKeys, this);
    connect(copy, &QShortcut::activated, this, &DataTableWindow::copyTable);

    // Tab: the inputs, the choices, the list, the buttons.
    std::vector<QWidget*> order{grade_, faceWidth_, addendum_, right_, left_};
    for (QCheckBox* box : inspected_) order.push_back(box);
    for (QWidget* w : std::initializer_list<QWidget*>{rows_, copy_, dxf_, svg_}) order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    grade_->setFocus();  // what is left to type: the grade first
    refresh();
}

// Turns the boxes into the callback's input. Text that cannot be used is not an error here: the
// field stays as if nothing had been typed, and refresh() tells the user.
accuracy::DataTableInput DataTableWindow::input() const
{
    accuracy::DataTableInput in;
    // The floor test lets "8" and "8.0" through as 8 and turns away "8.5", which the cast would
    // otherwise cut to 8.
    if (const auto grade = typedNumber(grade_->text());
        grade && *grade == std::floor(*grade) && *grade >= accuracy::lowestGrade && *grade <= accuracy::highestGrade)
        in.grade = static_cast<int>(*grade);
    if (const auto b = typedNumber(faceWidth_->text()); b && *b > 0) in.faceWidth = *b;
    // The standard value goes in first and a positive typed number replaces it, so the coefficient
    // is set in either case.
    in.addendumCoefficient = geometry::standardBasicRack.addendum;
    if (const auto ha = typedNumber(addendum_->text()); ha && *ha > 0) in.addendumCoefficient = *ha;
    // For a spur gear the two buttons are disabled but keep their state, so a hand is passed on
    // all the same, and the user's choice is back when the gear is helical again.
    in.hand = left_->isChecked() ? accuracy::Hand::Left : accuracy::Hand::Right;
    // The ticks alone decide the list, whatever a fresh input starts with. Box i stands for
    // formula i because the constructor made the boxes in that order.
    in.inspected.clear();
    for (std::size_t i = 0; i < inspected_.size(); ++i) {
        if (inspected_[i]->isChecked()) in.inspected.push_back(accuracy::toleranceFormulas[i].tolerance);
    }
    return in;
}

// The notices now on show, one per entry, split at the line breaks with which refresh() joined
// them. isHidden() tells whether the label itself was hidden; isVisible() would also be false
// while the whole window is closed, and the notices would be lost from the copy and the record.
QStringList DataTableWindow::standing() const
{
    return notice_->isHidden() ? QStringList() : notice_->text().split(QLatin1Char('\n'));
}

// Rebuilds what the window shows from the inputs. It changes no input's text or tick, so it does
// not set itself off again. Call it as well when the data behind the callback has changed, since
// nothing here notices that.
void DataTableWindow::refresh()
{
    const accuracy::DataTableInput in = input();
    shown_ = tableOf_(in);

    // What was typed and not taken.
    QStringList notice;
    // An empty or blank box means the value was left out on purpose and gives no notice; text that
    // input() did not take, such as "8.5", does.
    if (!grade_->text().trimmed().isEmpty() && !in.grade)
        notice << tr("精度等级须为 %1 至 %2 的整数：未采用").arg(accuracy::lowestGrade).arg(accuracy::highestGrade);
    if (!faceWidth_->text().trimmed().isEmpty() && !in.faceWidth) notice << tr("齿宽 b 须为大于 0 的数：未采用");
    // The coefficient is parsed a second time because input() fills in the standard value, which
    // hides a refusal. value_or(0) lets "abc" fail the same test as "-1".
    if (!addendum_->text().trimmed().isEmpty() && !(typedNumber(addendum_->text()).value_or(0) > 0))
        notice << tr("齿顶高系数 ha* 须为大于 0 的数：按 %1").arg(geometry::standardBasicRack.addendum);
    notice << shown_.standing;
    notice_->setText(notice.join(QLatin1Char('\n')));
    notice_->setVisible(!notice.isEmpty());
    mate_->setText(shown_.mateLine);
    mate_->setVisible(!shown_.mateLine.isEmpty());

    // The hand belongs to a helical gear; the mate's is the other.
    right_->setEnabled(shown_.helical);
    left_->setEnabled(shown_.helical);
    handNote_->setText(shown_.helical
                           ? tr("配对齿轮为%1").arg(accuracyText(accuracy::handText(accuracy::mateHand(in.hand))))
                           : tr("直齿轮无旋向"));

    // Entry i here must belong to row i of shown_.table: the texts come from the one and the note
    // for the tooltip from the other.
    const std::vector<ShownRow> rows = shownRows(shown_.table);
    rows_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ShownRow& row = rows[static_cast<std::size_t>(i)];
        const QString cells[] = {row.name, row.symbol, row.value, row.unit};
        for (int column = 0; column < 4; ++column) {
            // Cells from the last refresh are reused, and a row that is new has none yet. setItem
            // hands the item to the list, which deletes it when the row count shrinks.
            QTableWidgetItem* item = rows_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                rows_->setItem(i, column, item);
            }
            item->setText(cells[column]);
            const accuracy::DataTableRow& shownRow = shown_.table.rows[static_cast<std::size_t>(i)];
            // Without a note the tooltip repeats the cell's text, so that a value cut short by a
            // narrow column can still be read in full.
            item->setToolTip(shownRow.note.empty() ? cells[column] : shownNote(shownRow));
        }
    }
    for (int column : {0, 1, 3}) rows_->resizeColumnToContents(column);
    const QStringList notes = shownNotes(shown_.table);
    QStringList noteLines;
    for (qsizetype i = 0; i < notes.size(); ++i) noteLines << shownNoteLine(notes, i);
    notes_->setText(noteLines.join(QLatin1Char('\n')));
    notes_->setVisible(!noteLines.isEmpty());
    // A table without rows cannot be exported, while copying stays possible.
    const bool any = !shown_.table.rows.empty();
    dxf_->setEnabled(any);
    svg_->setEnabled(any);
}

DataTablePart DataTableWindow::part() const { return {windowTitle(), shown_.table, standing(), shown_.mateLine}; }

// The helper is meant to append to a sheet's text; given an empty one it returns the part by
// itself. mid(1) then drops the first character, so a change in how the helper begins its output
// has to be matched here.
QString DataTableWindow::tableText() const { return tableTextWithDataTable(QString(), part()).mid(1); }
QString DataTableWindow::tableHtml() const { return tableHtmlWithDataTable(QString(), part()); }

void DataTableWindow::copyTable() const
{
    // No delete is needed: the clipboard takes ownership of the data. Both forms go in together,
    // and the program pasted into picks the one it can use.
    auto* mime = new QMimeData;
    mime->setText(tableText());
    mime->setHtml(tableHtml());
    QApplication::clipboard()->setMimeData(mime);
}

bool DataTableWindow::saveDxf(const QString& path) const
{
    // The writer takes the path as bytes, so encodeName converts it to the encoding the system
    // uses for file names. A false result reaches the user through exportAs().
    return accuracy::writeTableDxf(translatedTable(shown_.table).layout(), QFile::encodeName(path).toStdString());
}

bool DataTableWindow::saveSvg(const QString& path) const
{
    return writeTableSvg(translatedTable(shown_.table).layout(), path, windowTitle());
}

// The suggested name comes from the record's path, in the same folder. completeBaseName() cuts at
// the last dot: "gear.v2.pdf" with suffix "dxf" becomes "gear.v2_参数表.dxf".
QString DataTableWindow::exportPath(const QString& suffix) const
{
    const QFileInfo record(shown_.filePath);
    return record.dir().filePath(record.completeBaseName() + tr("_参数表") + QLatin1Char('.') + suffix);
}

void DataTableWindow::exportAs(const QString& suffix)
{
    // Any suffix other than "dxf" is treated as SVG.
    const bool dxf = suffix == QLatin1String("dxf");
    const QString path =
        QFileDialog::getSaveFileName(this, dxf ? tr("导出参数表为 DXF") : tr("导出参数表为 SVG"), exportPath(suffix),
                                     dxf ? QStringLiteral("DXF (*.dxf)") : QStringLiteral("SVG (*.svg)"));
    // The path is empty when the dialog was cancelled; that ends the export without a message.
    if (path.isEmpty()) return;
    if (!(dxf ? saveDxf(path) : saveSvg(path)))
        QMessageBox::warning(this, windowTitle(), tr("无法写入文件：%1").arg(path));
}

void DataTableWindow::showEvent(QShowEvent* event)
{
    // Placed at the first showing and not again, so a window the user has moved or resized stays
    // as it was when it is closed and reopened.
    if (!placed_) {
        placed_ = true;
        placeBesideSheet();
    }
    QWidget::showEvent(event);
}

// Beside the sheet on the side with more room, inside the screen's available area, as large as
// the list with all its rows asks for where the screen holds it.
void DataTableWindow::placeBesideSheet()
{
    QScreen* screen = sheet_ ? sheet_->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    QMargins frame(0, 0, 0, 0);
    const bool besideSheet = sheet_ && sheet_->isVisible();
    if (besideSheet) {
        const QRect outer = sheet_->frameGeometry(), inner = sheet_->geometry();
        // This window's own frame cannot be measured reliably before it is on screen, so the
        // sheet's is used in its place: an outer left edge at 100 and an inner one at 108 give a
        // margin of 8. With the sheet hidden the margins stay 0.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // Brings the layout up to date with the latest texts before the size hints below are read.
    layout()->activate();
    int rowsHeight = rows_->horizontalHeader()->sizeHint().height() + 2 * rows_->frameWidth();
    // Room for at least 22 rows, so a short table opens in a window that can take a longer one: 10
    // rows count as 22, 30 rows as 30.
    for (int r = 0; r < std::max(rows_->rowCount(), 22); ++r)
        rowsHeight += rows_->verticalHeader()->defaultSectionSize();
    // The list's own size hint does not grow with its rows, so the difference is added: rows
    // needing 600 pixels against a hint of 192 add 408.
    const QSize wanted =
        sizeHint().expandedTo(minimumSizeHint()) + QSize(0, std::max(0, rowsHeight - rows_->sizeHint().height()));
    // At least 460 wide, but the screen has the last word: 1920 available pixels with margins of 8
    // and 8 allow 1904.
    const int width = std::min(std::max(wanted.width(), 460), avail.width() - frame.left() - frame.right());
    const int height = std::min(wanted.height(), avail.height() - frame.top() - frame.bottom());
    const int outerWidth = width + frame.left() + frame.right(), outerHeight = height + frame.top() + frame.bottom();
    int x = avail.left(), y = avail.top();
    if (besideSheet) {
        const QRect s = sheet_->frameGeometry();
        // QRect's right() is the last pixel inside, hence the + 1 further down. On a screen 0 to
        // 1919 with the sheet at 200 to 1199 there are 720 pixels to the right and 200 to the
        // left, so x = 1199 + 1 + 4 = 1204.
        const int right = avail.right() - s.right(), left = s.left() - avail.left();
        const int gap = 4;
        x = right >= left ? s.right() + 1 + gap : s.left() - outerWidth - gap;
        y = s.top();
    }
    // Pulls the window back onto the screen, over the sheet if need be: an outer width of 800
    // moves x from 1204 to 1920 - 800 = 1120. The inner max keeps the upper bound from falling
    // below the lower one, for which std::clamp is undefined.
    x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - outerWidth));
    y = std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - outerHeight));
    resize(width, height);
    move(x, y);
    // Where the native window already exists, it is told that the point is the corner of the frame
    // and not of the client area.
    if (QWindow* window = windowHandle()) window->setFramePosition(QPoint(x, y));
}

}  // namespace gear::ui
