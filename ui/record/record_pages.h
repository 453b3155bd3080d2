// A record on paper or in a PDF, laid out by Qt's text engine for a paged device: tables in parts
// that each stand on one page with their column headings, a drawing under its heading on one page,
// and each page printed from its own part of the document with its number in the foot.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;

namespace gear::ui {

// The record's margins on every side of the page, in millimetres.
inline constexpr double recordMarginMm = 18;

// A table of a record: the heading before it, its column headings and its rows. Laid out in parts
// that each fit on a page; every part starts with the column headings, and no row is cut.
struct RecordTable {
    struct Row {
        QStringList cells;
        bool warns = false;  // in the warning colour
    };
    QString title;
    QStringList headings;
    std::vector<Row> rows;
    std::vector<int> widths = {};  // per cent of the page, per column; none: as the texts ask
};

// A record's text in order: HTML before each table, the table, and HTML after the last.
struct RecordParts {
    std::vector<std::pair<QString, RecordTable>> tables;  // the HTML before it, the table
    QString end;
};

// Sets A4, the margins and the document's title; the print dialog may change them after.
void prepareRecordPrinter(QPrinter& printer, const QString& title);

// An empty document laid out for `device`'s pages, each with room for its number in the foot.
std::unique_ptr<QTextDocument> recordPagesDocument(QPagedPaintDevice& device, const QString& title);

// The record's title as its first heading, and the date and time.
QString recordHeadHtml(const QString& title);
// Lines in the warning colour, a paragraph each.
QString warningParagraphs(const QStringList& lines);

// Sets the document's text from `parts`, with a page break before each row a page's end would cut.
void setRecordParts(QTextDocument& document, RecordParts parts);

// Paints a drawing into its place on the page.
using RecordPainting = std::function<void(QPainter& painter, const QRectF& rect)>;
// Appends a drawing as wide as the page and `heightPerWidth` of that high, under `heading`; where
// the two would cross a page's end, both start the next page.
void appendRecordDrawing(QTextDocument& document, const QString& heading, double heightPerWidth, RecordPainting paint);

// Prints the pages in the printer's range, each drawn from its own part of the document only (a PDF
// keeps clipped text in its text layer), with "第 n 页，共 N 页" in its foot.
void printRecordPages(QPrinter& printer, QTextDocument& document);
// The same for a record in several documents, each laid out for the printer and starting a page of
// its own: the pages are numbered through all of them.
void printRecordPages(QPrinter& printer, const std::vector<QTextDocument*>& documents);

// `name`.pdf in the documents folder, or home.
QString recordPathFor(const QString& name);
// A text with only what a file name may hold on every system.
QString fileNamePart(QString text);

}  // namespace gear::ui
