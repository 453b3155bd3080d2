/*
 * Turns a sheet's state, and its checks where given, into a measurement record that can be printed
 * or saved. The inputs, results and checks first become plain RecordTable values, which
 * setRecordParts() lays out on pages; the drawing or the reason for its absence is appended
 * afterwards. One mode, chosen by recordMode(), selects row names, units and deviations
 * throughout. Values changed since the calculation are shown beside what it read, and results that
 * became stale carry a star explained by a note.
 */
#include "ui/record/record_document.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/number_text.h"
#include "ui/checks/measurement_painter.h"
#include "ui/common/controls.h"
#include "ui/common/result_freshness.h"
#include "ui/record/record_pages.h"
#include "ui/record/sheet_table_copy.h"

namespace gear::ui {
namespace {

// Gives the free functions here a tr() with a fixed context. Translations are looked up under that
// name, so changing it would lose them.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(gear::ui::SheetRecord)
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Counts the digits directly after the first point, trailing zeros included: "12.50" gives 2, "12"
// gives 0 and "1.5e3" gives 1.
int decimalsOf(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int count = 0;
    for (qsizetype i = point + 1; i < t.size() && t.at(i).isDigit(); ++i) ++count;
    return count;
}

// Once something has run, its mode counts even if the sheet now shows another one, so that names
// and units fit the computed values.
int recordMode(const SheetState& sheet) { return sheet.runMode > 0 ? sheet.runMode : sheet.shownMode; }

// A value as its box shows it, marked where the inputs changed after it was computed.
QString shown(const QLineEdit* box)
{
    // The star refers to the note that recordDocument() adds when anyMuted() is true.
    return ResultFreshness::isMuted(box) ? box->text() + QStringLiteral(" *") : box->text();
}

// Looks through all the sheet's boxes, not only those in the results table.
bool anyMuted(const SheetState& sheet)
{
    return std::any_of(sheet.boxes.begin(), sheet.boxes.end(),
                       [](const BoxView& view) { return ResultFreshness::isMuted(view.box); });
}

RecordTable inputsTable(const SheetState& sheet, int mode)
{
    // The last list holds the column widths in percent, one for each heading and 100 in total.
    RecordTable table{Text::tr("输入"), {Text::tr("项目"), Text::tr("数值"), Text::tr("单位")}, {}, {40, 40, 20}};
    for (const BoxView& view : sheet.boxes) {
        const Section section = view.spec->section;
        if (section != Section::GearData && section != Section::Known) continue;
        // What the runs read; before any run, what this mode's run would read.
        const bool used = sheet.runMode > 0 ? sheet.read.count(view.box) != 0 : view.spec->typedIn.contains(mode);
        if (!used) continue;
        // Changed since the calculation read it: what it read beside what stands now.
        const auto changed = sheet.changedSinceRun.find(view.box);
        // The two-argument arg() fills both places at once, so a "%2" typed into the box is not
        // taken for a placeholder. A box now at 25 that was read as 20 shows "25（计算时为 20）".
        const QString value = changed == sheet.changedSinceRun.end()
                                  ? view.box->text()
                                  : Text::tr("%1（计算时为 %2）").arg(view.box->text(), changed->second);
        table.rows.push_back({{rowName(view, mode), value, unitOf(view, mode)}});
    }
    return table;
}

RecordTable resultsTable(const SheetState& sheet, int mode)
{
    RecordTable table{Text::tr("结果"),
                      {Text::tr("项目"), Text::tr("名义值"), Text::tr("上偏差"), Text::tr("下偏差"), Text::tr("上极限"),
                       Text::tr("下极限"), Text::tr("单位")},
                      {},
                      {22, 14, 12, 12, 14, 14, 12}};
    // Finds the box holding the upper or lower deviation of a nominal, or null. The nominal's
    // index comes from its address, so the argument must be an element of sheet.boxes itself and
    // never a copy. The specs refer to nominals by that index: for the nominal at 7, the match is
    // the box whose spec says {bound, 7} in this mode.
    auto deviationOf = [&](const BoxView& nominal, Bound bound) -> const BoxView* {
        const Deviation<std::size_t> wanted{bound, static_cast<std::size_t>(&nominal - sheet.boxes.data())};
        for (const BoxView& view : sheet.boxes) {
            if (view.spec->deviationOf[mode] == wanted) return &view;
        }
        return nullptr;
    };
    for (const BoxView& view : sheet.boxes) {
        const Section section = view.spec->section;
        if (section != Section::Result && section != Section::Measurement) continue;
        if (view.spec->deviationOf[mode]) continue;  // in its nominal's row
        const BoxView* upper = deviationOf(view, Bound::upper);
        const BoxView* lower = deviationOf(view, Bound::lower);
        // The limits are computed from the plain box texts, since shown() may append a star.
        // Without a deviation box, both its cell and the matching limit stay empty.
        table.rows.push_back(
            {{rowName(view, mode), shown(view.box), upper ? shown(upper->box) : QString(),
              lower ? shown(lower->box) : QString(),
              upper ? limitText(view.box->text(), upper->box->text()) : QString(),
              lower ? limitText(view.box->text(), lower->box->text()) : QString(), unitOf(view, mode)}});
    }
    return table;
}

RecordTable checksTable(const CheckContent& checks)
{
    RecordTable table{Text::tr("测量校核"),
                      {Text::tr("项目"), Text::tr("数值"), Text::tr("单位"), Text::tr("结论"), Text::tr("建议")},
                      {},
                      {28, 13, 8, 12, 39}};  // the unit column as wide as its heading in English
    for (const CheckRow& row : checks.rows) {
        auto [value, unit] = splitUnit(row.value);
        // A unit given by the check itself takes precedence over the one split from the value's
        // text.
        if (const QString own = checkUnit(row); !own.isEmpty()) unit = own;
        // The flag after the cells makes the page layout colour the whole row as a warning.
        table.rows.push_back({{row.name, value, unit, row.verdict, row.advice}, row.warns});
    }
    return table;
}

}  // namespace

QString recordTitle(const SheetState& sheet) { return Text::tr("%1 测量记录").arg(sheet.title); }

QString limitText(const QString& nominal, const QString& deviation)
{
    // An empty box means no value rather than zero, so it yields no limit.
    if (nominal.trimmed().isEmpty() || deviation.trimmed().isEmpty()) return {};
    const auto n = numberInText(nominal.toStdString());
    const auto d = numberInText(deviation.toStdString());
    if (!n || !d) return {};
    const double sum = n->value() + d->value();
    // Two finite numbers can still overflow when added, and infinity is no limit to print.
    if (!std::isfinite(sum)) return {};
    // "12.50" with "-0.021" has 2 and 3 decimals, so the sum is printed with 3, as 12.479.
    QString text = QString::number(sum, 'f', std::max(decimalsOf(nominal), decimalsOf(deviation)));
    // Tests the text and not the sum, because rounding can leave only zeros: -0.0004 at three
    // decimals would keep its sign.
    if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);  // no "-0.000"
    return text;
}

QString recordFilePath(const SheetState& sheet)
{
    // The record holds the results: a box changed since the calculation read it names the gear by
    // the text that calculation read.
    auto textOf = [&](std::string_view name, Section section = Section::GearData) {
        for (const BoxView& view : sheet.boxes) {
            // Both section and row name must match, and the first such box is used. The name is
            // compared with the spec's own text, so translation does not affect it.
            if (view.spec->section != section || view.spec->rowName != name) continue;
            const auto changed = sheet.changedSinceRun.find(view.box);
            return changed == sheet.changedSinceRun.end() ? view.box->text() : changed->second;
        }
        // A sheet without such a row gives an empty text, which drops that part from the file
        // name.
        return QString();
    };
    // Only what a file name may hold on every system.
    const auto part = fileNamePart;
    QString name = sheet.gearName;
    if (const QString z = part(textOf("齿数")); !z.isEmpty()) name += QStringLiteral("_z") + z;
    if (const QString m = part(textOf("模数")); !m.isEmpty()) name += QStringLiteral("_m") + m;
    // The shift and the helix angle tell two gears of one z and m apart.
    if (const QString x = part(textOf("变位系数", Section::Result)); !x.isEmpty()) name += QStringLiteral("_x") + x;
    if (const QString beta = part(textOf("螺旋角")); !beta.isEmpty()) name += QStringLiteral("_β") + beta;
    return recordPathFor(name);
}

// Call this before recordDocument() with the same printer, which lays its pages out to the size
// set here.
void preparePrinter(QPrinter& printer, const SheetState& sheet) { prepareRecordPrinter(printer, recordTitle(sheet)); }

std::unique_ptr<QTextDocument> recordDocument(const SheetState& sheet, const CheckContent* checks,
                                              QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> document = recordPagesDocument(device, recordTitle(sheet));
    const int mode = recordMode(sheet);
    QString head = recordHeadHtml(recordTitle(sheet));
    head += QStringLiteral("<h3>%1</h3>").arg(escaped(Text::tr("计算")));
    if (sheet.runs.isEmpty()) head += QStringLiteral("<p>%1</p>").arg(escaped(Text::tr("尚未计算。")));
    for (qsizetype i = 0; i < sheet.runs.size(); ++i) {
        // The first run stands alone and later ones are introduced as following it, so the order
        // of sheet.runs is the order told.
        const QString run = i == 0 ? sheet.runs[i] : Text::tr("随后：%1").arg(sheet.runs[i]);
        head += QStringLiteral("<p>%1</p>").arg(escaped(run));
    }
    const QStringList standing = checksStandingLines(sheet);
    RecordParts parts;
    // Each entry pairs a table with the HTML that goes before it, so the head lands above the
    // inputs.
    parts.tables.emplace_back(head, inputsTable(sheet, mode));
    parts.tables.emplace_back(QString(), resultsTable(sheet, mode));
    // The star's note belongs under the results table. With checks it goes in front of the next
    // table; without them nothing follows, so it becomes the end of the text.
    const QString muted =
        anyMuted(sheet) ? QStringLiteral("<p>%1</p>").arg(escaped(Text::tr("* 其输入在计算后已改动，须重新计算。")))
                        : QString();
    if (checks) {
        parts.tables.emplace_back(muted + warningParagraphs(standing), checksTable(*checks));
    } else {
        parts.end = muted;
    }
    // This sets the document's whole HTML, possibly several times while searching for page breaks,
    // so anything added by cursor must come after it.
    setRecordParts(*document, std::move(parts));

    if (checks && !checks->drawing.drawable) {
        // Nothing to draw: why, in a line of its own.
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat quiet;
        quiet.setForeground(colour::quietText);
        // A default block format and the quiet colour keep this line from inheriting the look of
        // the text before it.
        cursor.insertBlock(QTextBlockFormat(), quiet);
        cursor.insertText(Text::tr("测量示意：%1").arg(QString::fromStdString(checks->drawing.reason)));
    } else if (checks) {
        // Drawn by the check window's own painter function, half as high as it is wide.
        appendRecordDrawing(
            *document, Text::tr("测量示意"), 0.5, [content = *checks](QPainter& painter, const QRectF& rect) {
                // Painting happens when the document is drawn, after this function has returned,
                // so the lambda holds its own copy of the checks instead of the caller's pointer.
                paintMeasurementPanels(painter, rect, content.drawing, content.pinWarns, content.spanWarns);
            });
    }
    return document;
}

void printRecord(QPrinter& printer, const SheetState& sheet, const CheckContent* checks)
{
    // The same printer serves for layout and output, so the page sizes agree. The temporary
    // document lives until printing is done.
    printRecordPages(printer, *recordDocument(sheet, checks, printer));
}

}  // namespace gear::ui
