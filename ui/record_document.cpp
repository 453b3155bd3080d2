#include "ui/record_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/number_text.h"
#include "ui/controls.h"
#include "ui/result_freshness.h"
#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "ui/measurement_painter.h"
#endif
#include "ui/sheet_table_copy.h"

namespace gear::ui {
namespace {

constexpr int drawingObject = QTextFormat::UserObject + 1;

// The checks' drawing as one object of the document, drawn by the check window's own painter
// function at the printer's resolution: a vector drawing, half as high as it is wide.
class DrawingObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    DrawingObject(const CheckContent& content, double width, QObject* parent)
        : QObject(parent), content_(content), width_(width)
    {
    }
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {width_, width_ * 0.5}; }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override
    {
        painter->save();
        painter->setFont(songFont(8));
        paintMeasurementPanels(*painter, rect, content_.drawing, content_.pinWarns, content_.spanWarns);
        painter->restore();
    }

private:
    CheckContent content_;
    double width_;
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Counts the digits that directly follow the first point and stops at the first other character:
// "-0.025" gives 3, "1.5e3" gives 1, and "12" or an empty text gives 0.
int decimalsOf(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int count = 0;
    for (qsizetype i = point + 1; i < t.size() && t.at(i).isDigit(); ++i) ++count;
    return count;
}

// The mode of the last run, or the mode on show while runMode is 0 or less. Row names, units and
// the pairing of deviations all depend on it, so one record must use a single mode throughout.
int recordMode(const SheetState& sheet) { return sheet.runMode > 0 ? sheet.runMode : sheet.shownMode; }

// A table of the record: the heading before it, its column headings and its rows. Laid out in
// parts that each fit on a page; every part starts with the column headings, and no row is cut.
struct RecordTable {
    struct Row {
        QStringList cells;
        bool warns = false;
    };
    QString title;
    QStringList headings;
    std::vector<Row> rows;
    std::vector<int> widths = {};  // per cent of the page, per column; none: as the texts ask
};

// The record in order: HTML before each table, the table, and HTML after the last.
struct RecordParts {
    std::vector<std::pair<QString, RecordTable>> tables;  // the HTML before it, the table
    QString end;
    // Per table, the rows that start a new page.
    std::vector<std::vector<std::size_t>> breaks;
};

QString cell(const QString& text, bool header = false)
{
    return header ? QStringLiteral("<th align=\"left\">%1</th>").arg(escaped(text))
                  : QStringLiteral("<td>%1</td>").arg(escaped(text));
}

QString tableStart(bool newPage)
{
    return QStringLiteral(
               "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
               "style=\"border-collapse: collapse; border-color: %1%2\">")
        .arg(colour::tableRule.name(), newPage ? QStringLiteral("; page-break-before: always") : QString());
}

QString tableHtml(const RecordTable& table, std::size_t from, std::size_t to, bool newPage)
{
    QString html = tableStart(newPage) + QStringLiteral("<tr>");
    // Fixed widths keep a table's parts alike on every page.
    for (qsizetype c = 0; c < table.headings.size(); ++c) {
        const auto column = static_cast<std::size_t>(c);
        html += column < table.widths.size() ? QStringLiteral("<th align=\"left\" width=\"%1%\">%2</th>")
                                                   .arg(table.widths[column])
                                                   .arg(escaped(table.headings[c]))
                                             : cell(table.headings[c], true);
    }
    html += QStringLiteral("</tr>");
    for (std::size_t r = from; r < to; ++r) {
        const RecordTable::Row& row = table.rows[r];
        html += row.warns ? QStringLiteral("<tr style=\"color: %1\">").arg(colour::warningText.name())
                          : QStringLiteral("<tr>");
        for (const QString& text : row.cells) html += cell(text);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString partsHtml(const RecordParts& parts)
{
    QString html;
    for (std::size_t t = 0; t < parts.tables.size(); ++t) {
        const auto& [before, table] = parts.tables[t];
        const std::vector<std::size_t>& breaks = parts.breaks[t];
        // A table whose first row starts a page takes its heading along.
        const bool headingOnNewPage = !breaks.empty() && breaks.front() == 0;
        html += before;
        html += QStringLiteral("<h3%1>%2</h3>")
                    .arg(headingOnNewPage ? QStringLiteral(" style=\"page-break-before: always\"") : QString(),
                         escaped(table.title));
        std::size_t from = 0;
        for (std::size_t b : breaks) {
            if (b == 0) continue;
            html += tableHtml(table, from, b, from > 0);
            from = b;
        }
        html += tableHtml(table, from, table.rows.size(), from > 0);
    }
    return html + parts.end;
}

// The top and bottom of a table row as laid out, in the document's coordinates.
std::pair<double, double> rowExtent(const QTextTable& table, int row, QAbstractTextDocumentLayout& layout)
{
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell c = table.cellAt(row, column);
        top = std::min(top, layout.blockBoundingRect(c.firstCursorPosition().block()).top());
        bottom = std::max(bottom, layout.blockBoundingRect(c.lastCursorPosition().block()).bottom());
    }
    return {top, bottom};
}

// The first row of the laid-out document that does not stand whole on the page of its table's
// headings, as its table and row; none when every part of every table stands on one page. `pad`:
// a cell's padding and border, which belong to the row.
std::optional<std::pair<std::size_t, std::size_t>> firstRowOffItsPage(QTextDocument& document, const RecordParts& parts,
                                                                      double pad)
{
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const double page = document.pageSize().height();
    std::vector<QTextTable*> laidOut;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) laidOut.push_back(table);
    }
    std::size_t next = 0;  // the laid-out tables in the order of the parts
    for (std::size_t t = 0; t < parts.tables.size(); ++t) {
        std::vector<std::size_t> starts{0};
        for (std::size_t b : parts.breaks[t]) {
            if (b != 0) starts.push_back(b);
        }
        for (std::size_t part = 0; part < starts.size(); ++part, ++next) {
            if (next >= laidOut.size()) return std::nullopt;
            const QTextTable& table = *laidOut[next];
            const auto [headingsTop, headingsBottom] = rowExtent(table, 0, layout);
            const double headingsPage = std::floor((headingsTop + headingsBottom) / 2 / page);
            for (int row = 0; row < table.rows(); ++row) {
                const auto [top, bottom] = rowExtent(table, row, layout);
                // The last row with the table's closing border, which must not spill onto the next page.
                const double end = row + 1 == table.rows()
                                       ? std::max(bottom + pad, layout.frameBoundingRect(laidOut[next]).bottom())
                                       : bottom + pad;
                if (std::floor(top / page) == headingsPage && std::floor(end / page) == headingsPage) continue;
                // The headings themselves off their page: the part starts on the next with its first row.
                return std::pair{t, starts[part] + static_cast<std::size_t>(std::max(row, 1)) - 1};
            }
        }
    }
    return std::nullopt;
}

// A value as its box shows it, marked where the inputs changed after it was computed.
QString shown(const QLineEdit* box)
{
    return ResultFreshness::isMuted(box) ? box->text() + QStringLiteral(" *") : box->text();
}

// Decides whether the note explaining the star has to be printed.
bool anyMuted(const SheetState& sheet)
{
    return std::any_of(sheet.boxes.begin(), sheet.boxes.end(),
                       [](const BoxView& view) { return ResultFreshness::isMuted(view.box); });
}

RecordTable inputsTable(const SheetState& sheet, int mode)
{
    // The widths are per cent in the order of the headings and add up to 100. A new column needs
    // an entry in the headings, in the widths and in every row.
    RecordTable table{QStringLiteral("输入"),
                      {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位")},
                      {},
                      {40, 40, 20}};
    for (const BoxView& view : sheet.boxes) {
        const Section section = view.spec->section;
        if (section != Section::GearData && section != Section::Known) continue;
        // What the runs read; before any run, what this mode's run would read.
        const bool used = sheet.runMode > 0 ? sheet.read.count(view.box) != 0 : view.spec->typedIn.contains(mode);
        if (!used) continue;
        // Changed since the calculation read it: what it read beside what stands now.
        const auto changed = sheet.changedSinceRun.find(view.box);
        // A box that held 20 when the run read it and holds 21 now prints as "21（计算时为 20）". Both
        // texts go into one arg call, so a per cent sign typed in the first is not taken for a
        // place marker.
        const QString value = changed == sheet.changedSinceRun.end()
                                  ? view.box->text()
                                  : QStringLiteral("%1（计算时为 %2）").arg(view.box->text(), changed->second);
        table.rows.push_back({{rowName(view, mode), value, unitOf(view, mode)}});
    }
    return table;
}

// One row per nominal value. Its deviations are looked up among the other boxes and put in the
// same row, and cells without a deviation stay empty.
RecordTable resultsTable(const SheetState& sheet, int mode)
{
    RecordTable table{QStringLiteral("结果"), {}, {}, {22, 14, 12, 12, 14, 14, 12}};
    for (const char* heading : {"项目", "名义值", "上偏差", "下偏差", "上极限", "下极限", "单位"})
        table.headings << QString::fromUtf8(heading);
    auto deviationOf = [&](const BoxView& nominal, Bound bound) -> const BoxView* {
        // A deviation names its nominal by index, which is worked out here from the element's
        // address. The argument must therefore be a reference into sheet.boxes; a copy would give
        // a meaningless index.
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
        // The limits are computed from the bare box texts, not from shown(), so the star stands
        // only beside the values and deviations themselves.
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
    RecordTable table{QStringLiteral("测量校核"), {}, {}, {28, 14, 6, 12, 40}};
    for (const char* heading : {"项目", "数值", "单位", "结论", "建议"}) table.headings << QString::fromUtf8(heading);
    for (const CheckRow& row : checks.rows) {
        auto [value, unit] = splitUnit(row.value);
        // A unit given by checkUnit takes precedence over the one split off the value's text.
        if (const QString own = checkUnit(row); !own.isEmpty()) unit = own;
        table.rows.push_back({{row.name, value, unit, row.verdict, row.advice}, row.warns});
    }
    return table;
}

QString warningParagraphs(const QStringList& lines)
{
    QString html;
    for (const QString& line : lines)
        html += QStringLiteral("<p style=\"color: %1\">%2</p>").arg(colour::warningText.name(), escaped(line));
    return html;
}

// The page number in the foot of each page: its height on `device`, in the document's units.
double footHeight(QPaintDevice& device) { return 2 * QFontMetricsF(songFont(8), &device).height(); }

}  // namespace

QString recordTitle(const SheetState& sheet) { return sheet.title + QStringLiteral(" 测量记录"); }

QString limitText(const QString& nominal, const QString& deviation)
{
    // A blank text means there is no value, so the limit is left empty instead of counting the
    // blank as zero.
    if (nominal.trimmed().isEmpty() || deviation.trimmed().isEmpty()) return {};
    const auto n = numberInText(nominal.toStdString());
    const auto d = numberInText(deviation.toStdString());
    if (!n || !d) return {};
    const double sum = n->value() + d->value();
    // Two finite numbers can still overflow when added, and "inf" must not be printed as a limit.
    if (!std::isfinite(sum)) return {};
    // With "10.50" and "-0.025" the decimals are 2 and 3, so the sum is written with 3: "10.475".
    QString text = QString::number(sum, 'f', std::max(decimalsOf(nominal), decimalsOf(deviation)));
    // The sign goes only when no digit from 1 to 9 is left after rounding: "-0.010" keeps it.
    if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);  // no "-0.000"
    return text;
}

QString recordFilePath(const SheetState& sheet)
{
    auto textOf = [&](std::string_view name, Section section = Section::GearData) {
        for (const BoxView& view : sheet.boxes) {
            if (view.spec->section == section && view.spec->rowName == name) return view.box->text();
        }
        return QString();
    };
    // Only what a file name may hold on every system.
    auto part = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("[\\s/\\\\:*?\"<>|\\x00-\\x1f]"))).left(24);
    };
    QString name = sheet.gearName;
    if (const QString z = part(textOf("齿数")); !z.isEmpty()) name += QStringLiteral("_z") + z;
    if (const QString m = part(textOf("模数")); !m.isEmpty()) name += QStringLiteral("_m") + m;
    // The shift and the helix angle tell two gears of one z and m apart.
    if (const QString x = part(textOf("变位系数", Section::Result)); !x.isEmpty()) name += QStringLiteral("_x") + x;
    if (const QString beta = part(textOf("螺旋角")); !beta.isEmpty()) name += QStringLiteral("_β") + beta;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void preparePrinter(QPrinter& printer, const SheetState& sheet)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(recordMarginMm, recordMarginMm, recordMarginMm, recordMarginMm),
                           QPageLayout::Millimeter);
    printer.setDocName(recordTitle(sheet));
    printer.setCreator(QStringLiteral("gearcalc"));
}

std::unique_ptr<QTextDocument> recordDocument(const SheetState& sheet, const CheckContent* checks,
                                              QPagedPaintDevice& device)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(songFont(10));
    document->setDocumentMargin(0);
    // The foot of each page holds its number.
    document->setPageSize(QSizeF(device.width(), device.height() - footHeight(device)));
    document->setMetaInformation(QTextDocument::DocumentTitle, recordTitle(sheet));

    const int mode = recordMode(sheet);
    QString head = QStringLiteral("<h2>%1</h2>").arg(escaped(recordTitle(sheet)));
    head +=
        QStringLiteral("<p>日期 %1</p>").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    head += QStringLiteral("<h3>计算</h3>");
    if (sheet.runs.isEmpty()) head += QStringLiteral("<p>尚未计算。</p>");
    for (qsizetype i = 0; i < sheet.runs.size(); ++i) {
        head +=
            QStringLiteral("<p>%1%2</p>").arg(i == 0 ? QString() : QStringLiteral("随后："), escaped(sheet.runs[i]));
    }
    const QStringList standing = checksStandingLines(sheet);
    RecordParts parts;
    parts.tables.emplace_back(head, inputsTable(sheet, mode));
    parts.tables.emplace_back(QString(), resultsTable(sheet, mode));
    const QString muted = anyMuted(sheet) ? QStringLiteral("<p>* 其输入在计算后已改动，须重新计算。</p>") : QString();
    if (checks) {
        parts.tables.emplace_back(muted + warningParagraphs(standing), checksTable(*checks));
    } else {
        parts.end = muted;
    }
    parts.breaks.resize(parts.tables.size());

    // Laid out again with a page break before each row that a page's end would cut, one at a time,
    // as each break moves the rows after it.
    const double pad = 4 * device.logicalDpiY() / 96.0;
    for (int tries = 0; tries < 64; ++tries) {
        document->setHtml(partsHtml(parts));
        (void)document->pageCount();  // lays the whole document out
        const auto cut = firstRowOffItsPage(*document, parts, pad);
        if (!cut) break;
        std::vector<std::size_t>& breaks = parts.breaks[cut->first];
        if (std::find(breaks.begin(), breaks.end(), cut->second) != breaks.end()) break;  // a row taller than a page
        // The breaks after it were found for rows that now move: they are found again.
        std::erase_if(breaks, [&](std::size_t b) { return b > cut->second; });
        breaks.push_back(cut->second);
        std::sort(breaks.begin(), breaks.end());
    }

    if (checks && !checks->drawing.drawable) {
        // Nothing to draw: why, in a line of its own.
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat quiet;
        quiet.setForeground(colour::quietText);
        cursor.insertBlock(QTextBlockFormat(), quiet);
        cursor.insertText(QStringLiteral("测量示意：") + QString::fromStdString(checks->drawing.reason));
    } else if (checks) {
        auto* handler = new DrawingObject(*checks, device.width(), document.get());
        document->documentLayout()->registerHandler(drawingObject, handler);
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        // A paragraph's space before the heading: block margins are in pixels at 96 dpi, which the
        // layout scales to the device itself.
        QTextBlockFormat spaced;
        spaced.setTopMargin(QFontMetricsF(songFont(10)).height() * 96.0 / QFontMetricsF(songFont(10)).fontDpi());
        QTextCharFormat heading;
        heading.setFont(songFont(12, true));
        cursor.insertBlock(spaced, heading);
        cursor.insertText(QStringLiteral("测量示意"));
        const QTextBlock headingBlock = cursor.block();
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat object;
        object.setObjectType(drawingObject);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        // The heading and the drawing on one page: where they would cross its end, both start the next.
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        (void)document->pageCount();  // lays the whole document out
        const double top = layout->blockBoundingRect(headingBlock).top();
        const double bottom = layout->blockBoundingRect(cursor.block()).bottom();
        const double page = document->pageSize().height();
        if (std::floor(top / page) != std::floor((bottom - 1) / page)) {
            QTextCursor before(headingBlock);
            QTextBlockFormat breaking = headingBlock.blockFormat();
            breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            before.setBlockFormat(breaking);
        }
    }
    return document;
}

// Each page drawn from its own part of the document only, so that a page holds no text of
// another (a PDF keeps clipped text in its text layer), with its number in its foot.
void printRecord(QPrinter& printer, const SheetState& sheet, const CheckContent* checks)
{
    const std::unique_ptr<QTextDocument> document = recordDocument(sheet, checks, printer);
    const QSizeF page = document->pageSize();
    const int pages = document->pageCount();
    int first = 1, last = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pages, std::max(first, printer.toPage()));
    }
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    for (int number = first; number <= last; ++number) {
        if (number > first) printer.newPage();
        const QRectF part(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -part.top());
        painter.setClipRect(part);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = part;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(songFont(8));
        painter.setPen(colour::quietText);
        painter.drawText(QRectF(0, page.height(), page.width(), footHeight(printer)),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("第 %1 页，共 %2 页").arg(number).arg(pages));
    }
}

}  // namespace gear::ui

#include "record_document.moc"
