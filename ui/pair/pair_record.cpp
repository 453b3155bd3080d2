/*
 * Turns a PairRecord into a paginated text document, prints it, and forms the path its PDF is
 * saved under. The rows arrive as one flat list, and each table picks out its own by section name.
 * The pair's own record and the part added to a gear sheet's record share one builder and differ
 * in their heading and in whether a missing drawing is explained. A refusal's message takes the
 * place of both the results table and the drawing, while the inputs and any proposal rows still
 * appear.
 */
#include "ui/pair/pair_record.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/common/look.h"
#include "ui/pair/pair_content.h"
#include "ui/pair/pair_painter.h"
#include "ui/pair/pair_proposal.h"
#include "ui/record/record_pages.h"

namespace gear::ui {
namespace {

// The record's rows of one section, with the columns it shows: a result also has its verdict and
// advice, and a warning row stands in the warning colour.
RecordTable sectionTable(const std::vector<TableRow>& rows, const QString& section, bool judged)
{
    RecordTable table{
        section,
        {QCoreApplication::translate("PairRecord", "项目"), QCoreApplication::translate("PairRecord", "数值"),
         QCoreApplication::translate("PairRecord", "单位")},
        {},
        {}};
    if (judged) {
        table.headings << QCoreApplication::translate("PairRecord", "判定")
                       << QCoreApplication::translate("PairRecord", "建议");
        // One width for each heading, adding up to 100 as the three below do; a column added here
        // needs a heading, a width and a cell in each row.
        table.widths = {26, 16, 9, 13, 36};
    } else {
        table.widths = {40, 40, 20};
    }
    for (const TableRow& row : rows) {
        // Rows keep their order in the record. A section without rows would still give a table
        // with headings alone, which is why the proposal's is added only after a check.
        if (row.section != section) continue;
        RecordTable::Row cells{{row.name, row.value, row.unit}, row.warns};
        if (judged) cells.cells << row.verdict << row.advice;
        table.rows.push_back(std::move(cells));
    }
    return table;
}

QString recordTitle(const PairRecord& record)
{
    return QCoreApplication::translate("PairRecord", "%1 记录").arg(record.title);
}

}  // namespace

// These texts are keys as well as headings: PairWindow::record() puts them on its rows and
// sectionTable compares them, so a row under a differing text drops out silently.
QString pairInputSection() { return QCoreApplication::translate("PairRecord", "输入"); }
QString pairResultSection() { return QCoreApplication::translate("PairRecord", "结果"); }

void preparePairPrinter(QPrinter& printer, const PairRecord& record)
{
    prepareRecordPrinter(printer, recordTitle(record));
}

namespace {

// The record's tables under `head`, and the drawing; `whyNoDrawing`: a line saying why where a
// computed pair has none.
std::unique_ptr<QTextDocument> pairDocument(const PairRecord& record, const QString& title, const QString& head,
                                            bool whyNoDrawing, QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> document = recordPagesDocument(device, title);
    RecordParts parts;
    parts.tables.emplace_back(head, sectionTable(record.rows, pairInputSection(), false));
    if (!record.message.isEmpty()) {
        // Refused: the message stands in place of the results.
        parts.end = QStringLiteral("<h3>%1</h3>").arg(pairResultSection()) + warningParagraphs({record.message});
    } else {
        parts.tables.emplace_back(QString(), sectionTable(record.rows, pairResultSection(), true));
    }
    // The proposed deviations, where the window has them.
    if (std::any_of(record.rows.begin(), record.rows.end(),
                    [](const TableRow& row) { return row.section == proposalSection(); }))
        parts.tables.emplace_back(QString(), sectionTable(record.rows, proposalSection(), false));
    // The tables go in before the drawing or the line on its absence, which is placed at the
    // document's end.
    setRecordParts(*document, std::move(parts));
    if (record.message.isEmpty() && record.drawing.drawable) {
        // The painter callback holds copies of the drawing and the length of action, as the
        // returned document may outlive `record`.
        appendRecordDrawing(
            *document, QCoreApplication::translate("PairRecord", "啮合示意"), 0.55,
            [drawing = record.drawing, lengthOfAction = record.lengthOfAction](QPainter& painter, const QRectF& rect) {
                paintPairPanels(painter, rect, drawing, lengthOfAction);
            });
    } else if (record.message.isEmpty() && whyNoDrawing) {
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat quiet;
        quiet.setForeground(colour::quietText);
        cursor.insertBlock(QTextBlockFormat(), quiet);
        cursor.insertText(
            QCoreApplication::translate("PairRecord", "啮合示意：%1").arg(pairText(record.drawing.reason)));
    }
    return document;
}

}  // namespace

std::unique_ptr<QTextDocument> pairRecordDocument(const PairRecord& record, QPagedPaintDevice& device)
{
    return pairDocument(record, recordTitle(record), recordHeadHtml(recordTitle(record)), false, device);
}

std::unique_ptr<QTextDocument> pairPartDocument(const PairRecord& record, const QStringList& standing,
                                                QPagedPaintDevice& device)
{
    // The title goes into HTML, so characters such as < and & are escaped first.
    const QString head = QStringLiteral("<h2>%1</h2>").arg(record.title.toHtmlEscaped()) + warningParagraphs(standing);
    return pairDocument(record, recordTitle(record), head, true, device);
}

void printPairRecord(QPrinter& printer, const PairRecord& record)
{
    // The temporary document lives until the end of this statement, so it outlasts the printing.
    printRecordPages(printer, *pairRecordDocument(record, printer));
}

QString pairRecordFilePath(const QString& z1, const QString& z2)
{
    QString name = QCoreApplication::translate("PairRecord", "齿轮副");
    // A tooth count that leaves no usable text adds nothing, not even its "_z": with z1 empty and
    // z2 = 40 the name is 齿轮副_z40.
    if (const QString z = fileNamePart(z1); !z.isEmpty()) name += QStringLiteral("_z") + z;
    if (const QString z = fileNamePart(z2); !z.isEmpty()) name += QStringLiteral("_z") + z;
    return recordPathFor(name);
}

}  // namespace gear::ui
