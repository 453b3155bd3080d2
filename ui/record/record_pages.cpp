#include "ui/record/record_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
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

#include "ui/common/controls.h"

namespace gear::ui {
namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(gear::ui::RecordPages)
};

// A drawing as one object of the document, painted at the device's resolution: a vector drawing.
class DrawingObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    DrawingObject(RecordPainting paint, QSizeF size, QObject* parent)
        : QObject(parent), paint_(std::move(paint)), size_(size)
    {
    }
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return size_; }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override
    {
        painter->save();
        painter->setFont(songFont(8));
        paint_(*painter, rect);
        painter->restore();
    }

private:
    RecordPainting paint_;
    QSizeF size_;
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Per table, the rows that start a new page.
using Breaks = std::vector<std::vector<std::size_t>>;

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

// A cell's padding and border, which belong to its row, in pixels at 96 dpi.
constexpr double cellPad = 4;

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

QString partsHtml(const RecordParts& parts, const Breaks& allBreaks)
{
    QString html;
    for (std::size_t t = 0; t < parts.tables.size(); ++t) {
        const auto& [before, table] = parts.tables[t];
        const std::vector<std::size_t>& breaks = allBreaks[t];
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
// a cell's padding and border, in the document's units.
std::optional<std::pair<std::size_t, std::size_t>> firstRowOffItsPage(QTextDocument& document, const RecordParts& parts,
                                                                      const Breaks& breaks, double pad)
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
        for (std::size_t b : breaks[t]) {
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
                double end = row + 1 == table.rows()
                                 ? std::max(bottom + pad, layout.frameBoundingRect(laidOut[next]).bottom())
                                 : bottom + pad;
                // Where the table goes on from a new page, the empty line the layout keeps between its
                // parts stays on this one too: past its end, it would make a page of its own.
                if (row + 1 == table.rows() && part + 1 < starts.size()) {
                    const QTextBlock between = document.findBlock(laidOut[next]->lastPosition() + 1);
                    if (between.isValid()) end = std::max(end, layout.blockBoundingRect(between).bottom());
                }
                if (std::floor(top / page) == headingsPage && std::floor(end / page) == headingsPage) continue;
                // The headings themselves off their page: the part starts on the next with its first row.
                return std::pair{t, starts[part] + static_cast<std::size_t>(std::max(row, 1)) - 1};
            }
        }
    }
    return std::nullopt;
}

// The page number in the foot of each page: its height on `device`, in the document's units.
double footHeight(QPaintDevice& device) { return 2 * QFontMetricsF(songFont(8), &device).height(); }

}  // namespace

void prepareRecordPrinter(QPrinter& printer, const QString& title)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(recordMarginMm, recordMarginMm, recordMarginMm, recordMarginMm),
                           QPageLayout::Millimeter);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("gearcalc"));
}

std::unique_ptr<QTextDocument> recordPagesDocument(QPagedPaintDevice& device, const QString& title)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(songFont(10));
    document->setDocumentMargin(0);
    // The foot of each page holds its number.
    document->setPageSize(QSizeF(device.width(), device.height() - footHeight(device)));
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    return document;
}

QString recordHeadHtml(const QString& title)
{
    return QStringLiteral("<h2>%1</h2>").arg(escaped(title)) +
           QStringLiteral("<p>%1</p>")
               .arg(escaped(
                   Text::tr("日期 %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))));
}

QString warningParagraphs(const QStringList& lines)
{
    QString html;
    for (const QString& line : lines)
        html += QStringLiteral("<p style=\"color: %1\">%2</p>").arg(colour::warningText.name(), escaped(line));
    return html;
}

void setRecordParts(QTextDocument& document, RecordParts parts)
{
    Breaks breaks(parts.tables.size());
    QPaintDevice* device = document.documentLayout()->paintDevice();
    const double pad = cellPad * (device ? device->logicalDpiY() : 96) / 96.0;
    // Laid out again with a page break before each row that a page's end would cut, one at a time,
    // as each break moves the rows after it.
    for (int tries = 0; tries < 64; ++tries) {
        document.setHtml(partsHtml(parts, breaks));
        (void)document.pageCount();  // lays the whole document out
        const auto cut = firstRowOffItsPage(document, parts, breaks, pad);
        if (!cut) break;
        std::vector<std::size_t>& tableBreaks = breaks[cut->first];
        if (std::find(tableBreaks.begin(), tableBreaks.end(), cut->second) != tableBreaks.end())
            break;  // a row taller than a page
        // The breaks after it were found for rows that now move: they are found again.
        std::erase_if(tableBreaks, [&](std::size_t b) { return b > cut->second; });
        tableBreaks.push_back(cut->second);
        std::sort(tableBreaks.begin(), tableBreaks.end());
    }
}

void appendRecordDrawing(QTextDocument& document, const QString& heading, double heightPerWidth, RecordPainting paint)
{
    // One object type per drawing of the document.
    const int objectType =
        QTextFormat::UserObject + 1 + static_cast<int>(document.findChildren<DrawingObject*>().size());
    const double width = document.pageSize().width();
    auto* handler = new DrawingObject(std::move(paint), QSizeF(width, width * heightPerWidth), &document);
    document.documentLayout()->registerHandler(objectType, handler);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // A paragraph's space before the heading: block margins are in pixels at 96 dpi, which the
    // layout scales to the device itself.
    QTextBlockFormat spaced;
    spaced.setTopMargin(QFontMetricsF(songFont(10)).height() * 96.0 / QFontMetricsF(songFont(10)).fontDpi());
    QTextCharFormat headingFormat;
    headingFormat.setFont(songFont(12, true));
    cursor.insertBlock(spaced, headingFormat);
    cursor.insertText(heading);
    const QTextBlock headingBlock = cursor.block();
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCharFormat object;
    object.setObjectType(objectType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    // The heading and the drawing on one page: where they would cross its end, both start the next.
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    (void)document.pageCount();  // lays the whole document out
    const double top = layout->blockBoundingRect(headingBlock).top();
    const double bottom = layout->blockBoundingRect(cursor.block()).bottom();
    const double page = document.pageSize().height();
    if (std::floor(top / page) != std::floor((bottom - 1) / page)) {
        QTextCursor before(headingBlock);
        QTextBlockFormat breaking = headingBlock.blockFormat();
        breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        before.setBlockFormat(breaking);
    }
}

void printRecordPages(QPrinter& printer, QTextDocument& document) { printRecordPages(printer, {&document}); }

void printRecordPages(QPrinter& printer, const std::vector<QTextDocument*>& documents)
{
    // Each page as its document and its page there, in the order printed.
    std::vector<std::pair<QTextDocument*, int>> sheets;
    for (QTextDocument* document : documents) {
        for (int page = 0, count = document->pageCount(); page < count; ++page) sheets.emplace_back(document, page);
    }
    const int pages = static_cast<int>(sheets.size());
    int first = 1, last = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pages, std::max(first, printer.toPage()));
    }
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    for (int number = first; number <= last; ++number) {
        if (number > first) printer.newPage();
        const auto [document, index] = sheets[static_cast<std::size_t>(number - 1)];
        const QSizeF page = document->pageSize();
        const QRectF part(0, index * page.height(), page.width(), page.height());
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
                         Qt::AlignHCenter | Qt::AlignBottom, Text::tr("第 %1 页，共 %2 页").arg(number).arg(pages));
    }
}

QString recordPathFor(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString fileNamePart(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[\\s/\\\\:*?\"<>|\\x00-\\x1f]"))).left(24);
}

}  // namespace gear::ui

#include "record_pages.moc"
