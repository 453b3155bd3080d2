/*
 * Ties a sheet's boxes to their actions and puts their contents out as a copied table or a painted
 * record. setUpSheet stores the setup that Enter, the table and the record read, so it has to come
 * before them; setUpChecks adds the checks, and without it the record leaves that section out.
 * tableRows feeds both the plain and the HTML table, which copyTable offers together, while print
 * and savePdf both end in printRecord. Captions are not stored with the boxes but found by
 * position on the sheet.
 */
#include "ui/sheet_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStringList>
#include <cmath>

#include "kernel/angle_text.h"
#include "kernel/number_text.h"
#include "ui/controls.h"

namespace gear::ui {
namespace {
// Shared by the shortcut and the menu entry, so that the menu shows the keys that really work.
const QKeySequence copyTableKeys(QStringLiteral("Ctrl+Shift+C"));
}  // namespace

// freshness_ is a member and also a QObject child of the window. Members are destroyed before the
// QWidget base, and a QObject leaves its parent when destroyed, so the window does not delete it a
// second time.
SheetWindow::SheetWindow(QWidget* parent) : QWidget(parent), freshness_(this) {}

SheetWindow::~SheetWindow() = default;

void SheetWindow::setUpChecks(QAbstractButton* button, ChecksOf checksOf)
{
    checksButton_ = button;
    checksOf_ = std::move(checksOf);
    // The palette's Button colour that refreshChecks sets is to fill the button's background.
    button->setAutoFillBackground(true);
    connect(button, &QAbstractButton::clicked, this, &SheetWindow::showChecks);
}

CheckContent SheetWindow::checkContent(bool withDrawing) const
{
    // Until the check window exists nothing can have been typed, so both texts are empty.
    // checksOf_ must be set by now: calling an empty std::function throws, which is why
    // refreshChecks and printRecord test it first.
    const std::string tip = checkWindow_ ? checkWindow_->typedTip().toStdString() : std::string();
    const std::string root = checkWindow_ ? checkWindow_->typedRoot().toStdString() : std::string();
    return checksOf_(checks::TypedInputs{tip, root}, withDrawing);
}

// After a run and after a typed diameter: the window's list and drawing, and the button's mark.
void SheetWindow::refreshChecks()
{
    if (!checksOf_) return;
    // After a run with the window closed only the button's mark is due: no drawing.
    const CheckContent content = checkContent(checkWindow_ != nullptr);
    if (checkWindow_) checkWindow_->setContent(content);
    checksButton_->setText(content.warns ? QStringLiteral("校核 !") : QStringLiteral("校核"));
    QPalette palette = checksButton_->palette();
    // The normal colour comes from the application's palette, because the button's own may still
    // hold the warning colour from an earlier refresh.
    palette.setColor(QPalette::Button,
                     content.warns ? colour::warning : QApplication::palette().color(QPalette::Button));
    checksButton_->setPalette(palette);
    QStringList warnings;
    for (const CheckRow& row : content.rows) {
        if (row.warns) warnings << row.name + QStringLiteral("：") + row.verdict;
    }
    checksButton_->setToolTip(warnings.isEmpty() ? QStringLiteral("测量校核") : warnings.join(QLatin1Char('\n')));
}

void SheetWindow::showChecks()
{
    // Made at the first call and reused after it, so the signal is connected once. The window must
    // exist before refreshChecks runs, which otherwise asks for no drawing and has nowhere to put
    // the content.
    if (!checkWindow_) {
        checkWindow_ = std::make_unique<CheckWindow>();
        connect(checkWindow_.get(), &CheckWindow::typedDiametersChanged, this, &SheetWindow::refreshChecks);
    }
    refreshChecks();
    bringToFront(checkWindow_.get());
}

void SheetWindow::setUpSheet(SheetSetup setup)
{
    // Call once per window: a second call would connect the boxes again and add the same shortcuts
    // twice. The lambda below copies the box pointer, not the loop's row.
    setup_ = std::move(setup);
    for (const SheetBox& row : setup_.boxes) {
        row.box->setToolTip(row.quantity);
        freshness_.watch(row.box);
        connect(row.box, &QLineEdit::returnPressed, this, [this, box = row.box] { enterPressed(box); });
    }
    for (QLineEdit* angle : setup_.angleBoxes) angle->installEventFilter(this);

    auto* copy = new QShortcut(copyTableKeys, this);
    connect(copy, &QShortcut::activated, this, &SheetWindow::copyTable);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, &SheetWindow::print);
}

namespace {

// Rewrites a degrees-minutes-seconds text into decimal degrees; any other text stays as typed.
void normaliseAngle(QLineEdit* box)
{
    // setText emits no textEdited, so rewriting an angle does not count as a user's edit and mutes
    // no results.
    if (const auto decimal = decimalDegreesText(box->text().toStdString()))
        box->setText(QString::fromStdString(*decimal));
}

}  // namespace

bool SheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because setUpSheet installs this filter on line edits only. The event still
    // goes on to the box, which has its own work to do when it loses the focus.
    if (event->type() == QEvent::FocusOut) normaliseAngle(static_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, event);
}

void SheetWindow::enterPressed(QLineEdit* box)
{
    // Enter leaves the focus in the box, so no FocusOut has rewritten the angle yet. It has to be
    // decimal before the click below starts a run.
    for (QLineEdit* angle : setup_.angleBoxes) {
        if (angle == box) normaliseAngle(box);
    }
    // A box with its own button stops here; going on would click the calculate button as well.
    for (const auto& [reCheckBox, button] : setup_.enterButtons) {
        if (reCheckBox == box) {
            button->click();
            return;
        }
    }
    // The stacked calculate buttons: the one a mouse click on their spot would hit in this mode.
    if (auto* button = qobject_cast<QAbstractButton*>(setup_.calculateFrame->childAt(setup_.calculateSpot))) {
        button->click();
    }
}

QString SheetWindow::quantityOf(const QLineEdit* box) const
{
    for (const SheetBox& row : setup_.boxes) {
        if (row.box == box) return row.quantity;
    }
    // A box that is not in the setup has an empty quantity, not an error.
    return {};
}

// The label on the box's row, to its left in the same frame.
QString SheetWindow::labelOf(const QLineEdit* box) const
{
    const QLabel* best = nullptr;
    int bestDistance = 0;
    for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A label may reach under its box (上偏差 in Frame1 does): what counts is where it starts.
        const QRect g = label->geometry();
        // The label must start left of the box and overlap its height, widened by 4 pixels each
        // way. For a box at y 50 and 20 high, whose bottom is 69, the label's bottom must be at
        // least 46 and its top at most 73.
        if (g.left() >= box->x() || g.bottom() < box->y() - 4 || g.top() > box->geometry().bottom() + 4) continue;
        const int distance = box->x() - g.left();
        // The nearest start wins: for a box at x 100, a label at 60 (distance 40) beats one at 20
        // (distance 80). At equal distance the first found stays.
        if (!best || distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    return best ? best->text() : QString();
}

namespace {

QString rowLabel(const QString& label, const QString& quantity) { return label.isEmpty() ? quantity : label; }

// nominal + deviation, as the record shows a limit; empty where either is not a number.
QString limit(const QLineEdit* nominal, const QLineEdit* deviation)
{
    // Result rows may have no deviation box, hence the null test. With nominal 10.5 and deviation
    // -0.25 the sum is 10.25.
    if (!nominal || !deviation || nominal->text().trimmed().isEmpty()) return {};
    try {
        const double sum = numberFromText(nominal->text().toStdString()).value() +
                           numberFromText(deviation->text().toStdString()).value();
        // Two finite numbers can still overflow: 1e308 + 1e308 is infinite and leaves the cell
        // empty.
        if (!std::isfinite(sum)) return {};
        return QString::fromStdString(numberToText(sum));
    } catch (const StepFailed&) {
        return {};
    }
}

}  // namespace

// The visible boxes in the sheet's order: label (or, without one, the quantity) and text.
std::vector<std::pair<QString, QString>> SheetWindow::tableRows() const
{
    std::vector<std::pair<QString, QString>> rows;
    for (const SheetBox& row : setup_.boxes) {
        // Visibility is asked relative to this window, so a box in a hidden frame is left out,
        // while the table is still complete when the window itself is not shown.
        if (row.box->isVisibleTo(this)) rows.emplace_back(rowLabel(labelOf(row.box), row.quantity), row.box->text());
    }
    return rows;
}

QString SheetWindow::tableText() const
{
    QString text = windowTitle() + QLatin1Char('\n');
    for (const auto& [label, value] : tableRows()) text += label + QLatin1Char('\t') + value + QLatin1Char('\n');
    return text;
}

QString SheetWindow::tableHtml() const
{
    QString html = QStringLiteral("<table>\n<caption>%1</caption>\n").arg(windowTitle().toHtmlEscaped());
    for (const auto& [label, value] : tableRows()) {
        // Escaping keeps a < in a text from being read as a tag. Passing both texts to one arg
        // call fills the places in a single pass, so a %2 inside a label is not replaced by the
        // value.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>\n");
}

void SheetWindow::copyTable() const
{
    auto* mime = new QMimeData;
    mime->setText(tableText());
    mime->setHtml(tableHtml());
    // The clipboard takes ownership of mime; do not delete it here. The receiving program picks
    // whichever of the two formats it can use.
    QApplication::clipboard()->setMimeData(mime);
}

void SheetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // A text box keeps its own edit menu; it takes the event before the window sees it.
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("复制表格"), this, &SheetWindow::copyTable);
    copy->setShortcut(copyTableKeys);
    QAction* print = menu.addAction(QStringLiteral("打印测量记录…"), this, &SheetWindow::print);
    print->setShortcut(QKeySequence::Print);
    menu.addAction(QStringLiteral("保存测量记录为 PDF…"), this, &SheetWindow::savePdf);
    menu.exec(event->globalPos());
}

void SheetWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印测量记录"));
    // The dialog writes the user's choices into printer, so painting starts only once it is
    // accepted.
    if (dialog.exec() == QDialog::Accepted) printRecord(printer);
}

void SheetWindow::savePdf()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存测量记录为 PDF"), windowTitle() + QStringLiteral(".pdf"),
                                     QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the user cancelled.
    if (!path.isEmpty()) saveRecordPdf(path);
}

bool SheetWindow::saveRecordPdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The page size must be set before printRecord, which takes its whole scale from the page.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    printRecord(printer);
    return QFileInfo::exists(path);
}

void SheetWindow::printRecord(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // The printable part of the page, in the painter's coordinates.
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // All positions below are in these units: on a page 1800 pixels wide a unit is 10 pixels, and
    // the column at 40 starts at pixel 400.
    const double unit = page.width() / 180.0;  // the page is about 180 mm wide inside its margins
    auto font = [&](double size, bool bold = false) {
        QFont f = songFont(size, bold);
        // The pixel size replaces the one songFont set, so text scales with the page like the
        // columns: size 10 at 10 pixels a unit gives 42 pixels.
        f.setPixelSize(static_cast<int>(size * unit * 0.42));
        return f;
    };
    // The baseline of the current line, shared by the lambdas. line sets the font and moves y
    // down, so it has to come before the textAt calls of its row.
    int y = 0;
    auto line = [&](const QFont& f, double gap) {
        painter.setFont(f);
        y += static_cast<int>(QFontMetrics(f, &printer).height() * gap);
    };
    auto textAt = [&](double xMm, const QString& text) {
        painter.drawText(QPoint(static_cast<int>(xMm * unit), y), text);
    };

    line(font(16, true), 1.2);
    textAt(0, windowTitle() + QStringLiteral("  测量记录"));
    line(font(10), 1.4);
    textAt(0, QStringLiteral("日期 ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));

    auto section = [&](const QString& heading, const std::vector<QLineEdit*>& boxes) {
        line(font(11, true), 2.0);
        textAt(0, heading);
        for (QLineEdit* box : boxes) {
            if (!box->isVisibleTo(this)) continue;
            const QString quantity = quantityOf(box);
            line(font(10), 1.3);
            textAt(4, rowLabel(labelOf(box), quantity));
            textAt(40, box->text());
            // The quantity is cut with an ellipsis at the page's right edge: 1800 - 750 leaves
            // 1050 pixels.
            const int room = page.width() - static_cast<int>(75 * unit);
            textAt(75, QFontMetrics(painter.font(), &printer).elidedText(quantity, Qt::ElideRight, room));
        }
    };
    section(QStringLiteral("齿轮参数"), setup_.gearData);
    section(QStringLiteral("已知尺寸"), setup_.knownSize);

    line(font(11, true), 2.0);
    textAt(0, QStringLiteral("结果"));
    line(font(9, true), 1.4);
    const double columns[] = {4, 40, 70, 95, 120, 150};
    const QString headings[] = {QStringLiteral("项目"),   QStringLiteral("名义值"), QStringLiteral("上偏差"),
                                QStringLiteral("下偏差"), QStringLiteral("上极限"), QStringLiteral("下极限")};
    for (int i = 0; i < 6; ++i) textAt(columns[i], headings[i]);
    for (const ResultRow& row : setup_.results) {
        line(font(10), 1.3);
        // The nominal box is required, since labelOf and text() use it unchecked; a missing upper
        // or lower box leaves its cells empty.
        const QString cells[] = {labelOf(row.nominal),
                                 row.nominal->text(),
                                 row.upper ? row.upper->text() : QString(),
                                 row.lower ? row.lower->text() : QString(),
                                 limit(row.nominal, row.upper),
                                 limit(row.nominal, row.lower)};
        for (int i = 0; i < 6; ++i) textAt(columns[i], cells[i]);
    }

    // The measurement checks with their drawing, where the sheet has them.
    if (checksOf_) {
        const CheckContent content = checkContent();
        line(font(11, true), 2.0);
        textAt(0, QStringLiteral("测量校核"));
        for (const CheckRow& row : content.rows) {
            line(font(9), 1.25);
            painter.setPen(row.warns ? colour::warningText : colour::text);
            textAt(4, row.name);
            textAt(60, row.value);
            textAt(85, row.verdict);
            textAt(105, QFontMetrics(painter.font(), &printer)
                            .elidedText(row.advice, Qt::ElideRight, page.width() - static_cast<int>(105 * unit)));
        }
        // Back to the normal colour, or a warning in the last row would carry over into what is
        // painted next.
        painter.setPen(colour::text);
        const int top = y + static_cast<int>(4 * unit);
        const QRectF area(0, top, page.width(),
                          std::max(0, std::min(page.bottom() - top, static_cast<int>(90 * unit))));
        // The drawing gets what is left of the page, at most 90 units, and is dropped at 20 or
        // less. At 10 pixels a unit, 299 pixels left are used in full, while 149 are too few and
        // only the rows are printed.
        if (area.height() > 20 * unit) {
            painter.setFont(font(9));
            paintMeasurementPanels(painter, area, content.drawing, content.pinWarns, content.spanWarns);
        }
    }
    painter.end();
}

}  // namespace gear::ui
