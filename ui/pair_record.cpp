/*
 * Lays out a gear pair's record as a paginated QTextDocument, prints it and proposes a PDF path
 * for it. The text is built as one HTML string, with table() picking the rows of one section at a
 * time; the drawing is then appended through a cursor as a custom text object. The printer must be
 * prepared before the document is built, because the layout takes its page size and resolution
 * from that device. A message in the record takes the place of both the results table and the
 * drawing.
 */
#include "ui/pair_record.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <cmath>

#include "ui/look.h"
#include "ui/pair_painter.h"
#include "ui/record_document.h"

namespace gear::ui {
namespace {

// The handler registration and the inserted character must carry this same number, or the layout
// finds no painter for the drawing. Qt leaves numbers from UserObject upwards to applications.
constexpr int pairDrawingObject = QTextFormat::UserObject + 2;

// The pair's drawing as one object of the document, painted at the printer's resolution.
class PairDrawingObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Takes copies of the drawing and the length instead of a reference to the record. `width` is
    // in the device's pixels, and `parent` owns the handler.
    PairDrawingObject(const PairRecord& record, double width, QObject* parent)
        : QObject(parent), drawing_(record.drawing), lengthOfAction_(record.lengthOfAction), width_(width)
    {
    }
    // The layout reserves this space in the line: a width of 1000 gives a height of 550.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {width_, width_ * 0.55}; }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override
    {
        // The layout goes on using this painter for the rest of the page, so the font change must
        // not leak out.
        painter->save();
        painter->setFont(songFont(8));
        paintPairPanels(*painter, rect, drawing_, lengthOfAction_);
        painter->restore();
    }

private:
    pair::PairDrawing drawing_;
    pair::Value lengthOfAction_;
    double width_;
};

// Escaping keeps a text such as "a<b" from being read as markup when the HTML is parsed.
QString cell(const QString& text, bool header = false)
{
    return header ? QStringLiteral("<th align=\"left\">%1</th>").arg(text.toHtmlEscaped())
                  : QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// `judged` adds two columns, five instead of three. The heading row and the body rows test it
// separately, so a change to the columns must be made in both places.
QString table(const std::vector<TableRow>& rows, const QString& section, bool judged)
{
    // arg() replaces only a % followed by a digit, so the "100%" in the markup stays as it is.
    QString html = QStringLiteral(
                       "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                       "style=\"border-collapse: collapse; border-color: %1\"><tr>")
                       .arg(colour::tableRule.name());
    html +=
        cell(QStringLiteral("项目"), true) + cell(QStringLiteral("数值"), true) + cell(QStringLiteral("单位"), true);
    if (judged) html += cell(QStringLiteral("判定"), true) + cell(QStringLiteral("建议"), true);
    html += QStringLiteral("</tr>");
    for (const TableRow& row : rows) {
        // Sections are matched by their exact text. A section without rows still gives a table
        // with its heading row.
        if (row.section != section) continue;
        // The colour is set on the row, so a warning tints all its cells; otherwise the attribute
        // is empty.
        const QString style =
            row.warns ? QStringLiteral(" style=\"color: %1\"").arg(colour::warningText.name()) : QString();
        html += QStringLiteral("<tr%1>").arg(style) + cell(row.name) + cell(row.value) + cell(row.unit);
        if (judged) html += cell(row.verdict) + cell(row.advice);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

// Call this before pairRecordDocument(): the paper size and margins set here decide the device
// width and height that the layout reads.
void preparePairPrinter(QPrinter& printer, const PairRecord& record)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(recordMarginMm, recordMarginMm, recordMarginMm, recordMarginMm),
                           QPageLayout::Millimeter);
    printer.setDocName(record.title + QStringLiteral(" 记录"));
    printer.setCreator(QStringLiteral("gearcalc"));
}

// The layout keeps a pointer to `device`, which must therefore stay alive as long as the document
// is laid out or drawn.
std::unique_ptr<QTextDocument> pairRecordDocument(const PairRecord& record, QPagedPaintDevice& device)
{
    auto document = std::make_unique<QTextDocument>();
    // Set first, so that fonts given in points are measured at the device's resolution and not the
    // screen's.
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(songFont(10));
    // The printer's own margins already surround the page, so a document margin would add to them.
    document->setDocumentMargin(0);
    // A finite page height is what makes Qt split the document into pages.
    document->setPageSize(QSizeF(device.width(), device.height()));
    document->setMetaInformation(QTextDocument::DocumentTitle, record.title + QStringLiteral(" 记录"));

    QString html = QStringLiteral("<h2>%1 记录</h2>").arg(record.title.toHtmlEscaped());
    html +=
        QStringLiteral("<p>日期 %1</p>").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    html += QStringLiteral("<h3>输入</h3>") + table(record.rows, QStringLiteral("输入"), false);
    html += QStringLiteral("<h3>结果</h3>");
    if (!record.message.isEmpty()) {
        html += QStringLiteral("<p style=\"color: %1\">%2</p>")
                    .arg(colour::warningText.name(), record.message.toHtmlEscaped());
    } else {
        html += table(record.rows, QStringLiteral("结果"), true);
    }
    // setHtml() replaces the whole content, so the drawing can only be appended after it.
    document->setHtml(html);

    if (record.message.isEmpty() && record.drawing.drawable) {
        // The layout does not own its handlers. As a child of the document, this one lives as long
        // as the layout that calls it and is deleted with it.
        auto* handler = new PairDrawingObject(record, device.width(), document.get());
        document->documentLayout()->registerHandler(pairDrawingObject, handler);
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat heading;
        heading.setTopMargin(QFontMetricsF(songFont(10), &device).height());
        QTextCharFormat headingFont;
        headingFont.setFont(songFont(12, true));
        cursor.insertBlock(heading, headingFont);
        cursor.insertText(QStringLiteral("啮合示意"));
        // Kept now, because the next insertBlock() moves the cursor on to the drawing's block.
        const QTextBlock headingBlock = cursor.block();
        // Fresh formats, as a plain insertBlock() would carry the heading's margin and font over
        // to the drawing.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat object;
        object.setObjectType(pairDrawingObject);
        // The character is a placeholder: its format's object type leads the layout to the handler
        // for size and painting.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        // The heading and the drawing on one page: where they would cross its end, both start the next.
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        (void)document->pageCount();
        const double top = layout->blockBoundingRect(headingBlock).top();
        const double bottom = layout->blockBoundingRect(cursor.block()).bottom();
        const double page = document->pageSize().height();
        // Layout coordinates run on through the pages, so dividing by the page height gives the
        // page index. With a page of 1000, a top of 900 and a bottom of 1400 give 0 and 1, so a
        // break is set. A bottom of exactly 1000 counts as 999 and still fits.
        if (std::floor(top / page) != std::floor((bottom - 1) / page)) {
            QTextCursor before(headingBlock);
            // Starts from the block's present format, so that adding the break keeps its top
            // margin.
            QTextBlockFormat breaking = headingBlock.blockFormat();
            breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            before.setBlockFormat(breaking);
        }
    }
    return document;
}

void printPairRecord(QPrinter& printer, const PairRecord& record)
{
    // The temporary document lives until the end of the statement, so it outlasts the printing.
    // Its explicit page size makes print() keep the pages as laid out.
    pairRecordDocument(record, printer)->print(&printer);
}

// Only composes a path and creates nothing: "20" and "35" give 齿轮副_z20_z35.pdf.
QString pairRecordFilePath(const QString& z1, const QString& z2)
{
    // Takes its text by value because remove() edits in place. " 1/2 " becomes "12".
    auto part = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("[\\s/\\\\:*?\"<>|]"))); };
    QString name = QStringLiteral("齿轮副");
    // A number that is empty after stripping is left out together with its "_z".
    if (const QString z = part(z1); !z.isEmpty()) name += QStringLiteral("_z") + z;
    if (const QString z = part(z2); !z.isEmpty()) name += QStringLiteral("_z") + z;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, hence the second test before falling
    // back to home.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

}  // namespace gear::ui

#include "pair_record.moc"
