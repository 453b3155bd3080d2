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
#include <algorithm>
#include <cmath>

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

int decimalsOf(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int count = 0;
    for (qsizetype i = point + 1; i < t.size() && t.at(i).isDigit(); ++i) ++count;
    return count;
}

int recordMode(const SheetState& sheet) { return sheet.runMode > 0 ? sheet.runMode : sheet.shownMode; }

QString cell(const QString& text, bool header = false)
{
    return header ? QStringLiteral("<th align=\"left\">%1</th>").arg(escaped(text))
                  : QStringLiteral("<td>%1</td>").arg(escaped(text));
}

QString tableStart()
{
    return QStringLiteral(
               "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
               "style=\"border-collapse: collapse; border-color: %1\">")
        .arg(colour::tableRule.name());
}

// A value as its box shows it, marked where the inputs changed after it was computed.
QString shown(const QLineEdit* box)
{
    return ResultFreshness::isMuted(box) ? box->text() + QStringLiteral(" *") : box->text();
}

bool anyMuted(const SheetState& sheet)
{
    return std::any_of(sheet.boxes.begin(), sheet.boxes.end(),
                       [](const BoxView& view) { return ResultFreshness::isMuted(view.box); });
}

QString inputsTable(const SheetState& sheet, int mode)
{
    QString html = tableStart() + QStringLiteral("<tr>") + cell(QStringLiteral("项目"), true) +
                   cell(QStringLiteral("数值"), true) + cell(QStringLiteral("单位"), true) + QStringLiteral("</tr>");
    for (const BoxView& view : sheet.boxes) {
        const Section section = view.spec->section;
        if (section != Section::GearData && section != Section::Known) continue;
        // What the runs read; before any run, what this mode's run would read.
        const bool used = sheet.runMode > 0 ? sheet.read.count(view.box) != 0 : isInputIn(*view.spec, mode);
        if (!used) continue;
        html += QStringLiteral("<tr>") + cell(rowName(view, mode)) + cell(view.box->text()) + cell(unitOf(view, mode)) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString resultsTable(const SheetState& sheet, int mode)
{
    QString html = tableStart() + QStringLiteral("<tr>");
    for (const char* heading : {"项目", "名义值", "上偏差", "下偏差", "上极限", "下极限", "单位"})
        html += cell(QString::fromUtf8(heading), true);
    html += QStringLiteral("</tr>");
    auto deviationOf = [&](const BoxView& nominal, char sign) -> const BoxView* {
        const std::string wanted = std::string(1, sign) + std::string(nominal.spec->name);
        for (const BoxView& view : sheet.boxes) {
            if (entryForMode(view.spec->deviation, mode) == wanted) return &view;
        }
        return nullptr;
    };
    for (const BoxView& view : sheet.boxes) {
        const Section section = view.spec->section;
        if (section != Section::Result && section != Section::Measurement) continue;
        if (!entryForMode(view.spec->deviation, mode).empty()) continue;  // in its nominal's row
        const BoxView* upper = deviationOf(view, '+');
        const BoxView* lower = deviationOf(view, '-');
        html += QStringLiteral("<tr>") + cell(rowName(view, mode)) + cell(shown(view.box)) +
                cell(upper ? shown(upper->box) : QString()) + cell(lower ? shown(lower->box) : QString()) +
                cell(upper ? limitText(view.box->text(), upper->box->text()) : QString()) +
                cell(lower ? limitText(view.box->text(), lower->box->text()) : QString()) + cell(unitOf(view, mode)) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString checksTable(const CheckContent& checks)
{
    QString html = tableStart() + QStringLiteral("<tr>");
    for (const char* heading : {"项目", "数值", "单位", "判定", "建议"}) html += cell(QString::fromUtf8(heading), true);
    html += QStringLiteral("</tr>");
    for (const CheckRow& row : checks.rows) {
        const QString style =
            row.warns ? QStringLiteral(" style=\"color: %1\"").arg(colour::warningText.name()) : QString();
        auto [value, unit] = splitUnit(row.value);
        if (const QString own = checkUnit(row); !own.isEmpty()) unit = own;
        html += QStringLiteral("<tr%1>").arg(style) + cell(row.name) + cell(value) + cell(unit) + cell(row.verdict) +
                cell(row.advice) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString recordTitle(const SheetState& sheet) { return sheet.title + QStringLiteral(" 测量记录"); }

QString limitText(const QString& nominal, const QString& deviation)
{
    if (nominal.trimmed().isEmpty() || deviation.trimmed().isEmpty()) return {};
    const auto n = numberInText(nominal.toStdString());
    const auto d = numberInText(deviation.toStdString());
    if (!n || !d) return {};
    const double sum = n->value() + d->value();
    if (!std::isfinite(sum)) return {};
    QString text = QString::number(sum, 'f', std::max(decimalsOf(nominal), decimalsOf(deviation)));
    if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);  // no "-0.000"
    return text;
}

QString recordFilePath(const SheetState& sheet)
{
    auto textOf = [&](std::string_view name) {
        for (const BoxView& view : sheet.boxes) {
            if (view.spec->section == Section::GearData && view.spec->rowName == name) return view.box->text();
        }
        return QString();
    };
    // Only what a file name may hold on every system.
    auto part = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("[\\s/\\\\:*?\"<>|]"))); };
    QString name = sheet.gearName;
    if (const QString z = part(textOf("齿数")); !z.isEmpty()) name += QStringLiteral("_z") + z;
    if (const QString m = part(textOf("模数")); !m.isEmpty()) name += QStringLiteral("_m") + m;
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
    document->setPageSize(QSizeF(device.width(), device.height()));
    document->setMetaInformation(QTextDocument::DocumentTitle, recordTitle(sheet));

    const int mode = recordMode(sheet);
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(recordTitle(sheet)));
    html +=
        QStringLiteral("<p>日期 %1</p>").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    html += QStringLiteral("<h3>计算</h3>");
    if (sheet.runs.isEmpty()) html += QStringLiteral("<p>尚未计算。</p>");
    for (qsizetype i = 0; i < sheet.runs.size(); ++i) {
        html +=
            QStringLiteral("<p>%1%2</p>").arg(i == 0 ? QString() : QStringLiteral("随后："), escaped(sheet.runs[i]));
    }
    html += QStringLiteral("<h3>输入</h3>") + inputsTable(sheet, mode);
    html += QStringLiteral("<h3>结果</h3>") + resultsTable(sheet, mode);
    if (anyMuted(sheet)) html += QStringLiteral("<p>* 其输入在计算后已改动，须重新计算。</p>");
    if (checks) html += QStringLiteral("<h3>测量校核</h3>") + checksTable(*checks);
    document->setHtml(html);

    if (checks) {
        auto* handler = new DrawingObject(*checks, device.width(), document.get());
        document->documentLayout()->registerHandler(drawingObject, handler);
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat spaced;
        spaced.setTopMargin(QFontMetricsF(songFont(10), &device).height());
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

void printRecord(QPrinter& printer, const SheetState& sheet, const CheckContent* checks)
{
    recordDocument(sheet, checks, printer)->print(&printer);
}

}  // namespace gear::ui

#include "record_document.moc"
