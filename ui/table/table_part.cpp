/*
 * Adds the data table to a sheet's plain text and HTML, and builds a paged document of it for the
 * record. The three outputs keep one order: title, standing lines, mate line, headings, rows,
 * notes. They draw on shownRows and shownNotes, so they list the same content. The document then
 * also gets the table drawn at its sizes, from the translated table's layout.
 */
#include "ui/table/table_part.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include "accuracy/table_layout.h"
#include "ui/common/look.h"
#include "ui/record/record_pages.h"
#include "ui/table/table_content.h"
#include "ui/table/table_drawing.h"

namespace gear::ui {
namespace {

// lupdate cannot see a literal passed through this wrapper, so callers mark theirs with
// QT_TRANSLATE_NOOP under the same context.
QString tableTr(const char* text) { return QCoreApplication::translate("DataTable", text); }

}  // namespace

QStringList dataTableHeadings()
{
    return {QCoreApplication::translate("DataTable", "名称"), QCoreApplication::translate("DataTable", "代号"),
            QCoreApplication::translate("DataTable", "数值"), QCoreApplication::translate("DataTable", "单位")};
}

QString tableTextWithDataTable(const QString& sheetText, const DataTablePart& part)
{
    // The first line break ends the sheet's last line; a sheet text that already ends in one gets
    // a blank line before the title.
    QString text = sheetText + QLatin1Char('\n') + part.title + QLatin1Char('\n');
    for (const QString& line : part.standing) text += line + QLatin1Char('\n');
    if (!part.mateLine.isEmpty()) text += part.mateLine + QLatin1Char('\n');
    text += dataTableHeadings().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const ShownRow& row : shownRows(part.table))
        text += QStringList{row.name, row.symbol, row.value, row.unit}.join(QLatin1Char('\t')) + QLatin1Char('\n');
    const QStringList notes = shownNotes(part.table);
    for (qsizetype i = 0; i < notes.size(); ++i) text += shownNoteLine(notes, i) + QLatin1Char('\n');
    return text;
}

QString tableHtmlWithDataTable(const QString& sheetHtml, const DataTablePart& part)
{
    // Texts are escaped before they go in, and each arg call fills its string once, so a "%1"
    // inside a title or note is not replaced again.
    QString html = sheetHtml + QStringLiteral("<h3>%1</h3>\n").arg(part.title.toHtmlEscaped());
    for (const QString& line : part.standing) html += QStringLiteral("<p>%1</p>\n").arg(line.toHtmlEscaped());
    if (!part.mateLine.isEmpty()) html += QStringLiteral("<p>%1</p>\n").arg(part.mateLine.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& heading : dataTableHeadings())
        html += QStringLiteral("<th>%1</th>").arg(heading.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const ShownRow& row : shownRows(part.table)) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : {row.name, row.symbol, row.value, row.unit})
            html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    const QStringList notes = shownNotes(part.table);
    for (qsizetype i = 0; i < notes.size(); ++i)
        html += QStringLiteral("<p>%1</p>\n").arg(shownNoteLine(notes, i).toHtmlEscaped());
    return html;
}

std::unique_ptr<QTextDocument> dataTablePartDocument(const DataTablePart& part, QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> document = recordPagesDocument(device, part.title);
    // The four widths follow the order of dataTableHeadings and add up to 100; a new column needs
    // its width here and its cell in the rows below.
    RecordTable table{tableTr(QT_TRANSLATE_NOOP("DataTable", "参数表")), dataTableHeadings(), {}, {40, 15, 35, 10}};
    for (const ShownRow& row : shownRows(part.table))
        table.rows.push_back({{row.name, row.symbol, row.value, row.unit}});
    RecordParts parts;
    // The mate line's colour and text go in through one arg call, so a percent sign in the text
    // cannot be taken for a placeholder.
    parts.tables.emplace_back(
        QStringLiteral("<h2>%1</h2>").arg(part.title.toHtmlEscaped()) + warningParagraphs(part.standing) +
            (part.mateLine.isEmpty() ? QString()
                                     : QStringLiteral("<p style=\"color: %1\">%2</p>")
                                           .arg(colour::quietText.name(), part.mateLine.toHtmlEscaped())),
        table);
    const QStringList notes = shownNotes(part.table);
    for (qsizetype i = 0; i < notes.size(); ++i)
        parts.end += QStringLiteral("<p>%1</p>").arg(shownNoteLine(notes, i).toHtmlEscaped());
    setRecordParts(*document, std::move(parts));

    // As it goes on the drawing: at its sizes in mm, from the page's left margin.
    const accuracy::TableLayout layout = translatedTable(part.table).layout();
    constexpr double pageWidthMm = 210 - 2 * recordMarginMm;  // A4 as the record sets it
    // The height is given as a share of the page width, with 1 mm added for the half millimetre
    // left above and below. On a 170 mm wide page, an 84 mm table gives 85 / 170 = 0.5. The layout
    // is captured by value, so the painting does not depend on this function's locals.
    appendRecordDrawing(*document, tableTr(QT_TRANSLATE_NOOP("DataTable", "参数表（图样上的尺寸，mm）")),
                        (drawnHeight(layout) + 1) / pageWidthMm, [layout](QPainter& painter, const QRectF& rect) {
                            const QPaintDevice* paper = painter.device();
                            // The device's own resolution keeps the drawing true to size; without
                            // a device the scale comes from the rectangle, so 1700 units across
                            // 170 mm give 10 to a millimetre.
                            const double unitsPerMm = paper ? pixelsPerMm(*paper) : rect.width() / pageWidthMm;
                            painter.save();
                            // The outer frame is stroked along the layout's edge, so without this
                            // shift half its line would fall outside the rectangle.
                            painter.translate(rect.topLeft() + QPointF(unitsPerMm * 0.5, unitsPerMm * 0.5));
                            paintDataTable(painter, layout, unitsPerMm);
                            painter.restore();
                        });
    return document;
}

}  // namespace gear::ui
