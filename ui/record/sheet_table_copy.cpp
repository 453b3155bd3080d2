/*
 * Turns the state of a gear sheet and its check results into one list of six-column rows, then
 * writes that list as tab-separated text or as an HTML table. tableRows gathers the rows, boxes
 * first and checks after them, and both writers take the same rows, so the two forms agree. The
 * naming, unit-splitting and warning-line helpers are also used by the printed record, so a change
 * to them shows there too. Nothing here alters the sheet: the functions read its widgets and
 * return new values.
 */
#include "ui/record/sheet_table_copy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "ui/common/controls.h"
#include "ui/common/core_texts.h"

namespace gear::ui {
namespace {
// Gives the free functions below a tr() with a translation context of its own, as they belong to
// no QObject.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(gear::ui::SheetTableCopy)
};

// A CJK caption's blanks spread its characters ("齿 数"); a Latin one's part its words.
bool spreadOut(const QString& caption)
{
    // One Latin letter anywhere keeps every blank of the caption.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return !caption.contains(latin);
}
}  // namespace

// Asks relative to the window, so a box still counts while the window itself is hidden; only a box
// or a parent hidden inside the window is left out.
bool SheetState::visible(const BoxView& view) const { return view.box->isVisibleTo(view.box->window()); }

// The table's name wins over the label; with neither, the result is empty.
QString rowName(const BoxView& view, int mode)
{
    const QString name = sheetRowText(view.spec->rowName[mode]);
    if (!name.isEmpty() || !view.label) return name;
    QString caption = view.label->text();
    return spreadOut(caption) ? caption.remove(QLatin1Char(' ')) : caption;
}

QString unitOf(const BoxView& view, int mode) { return qtText(unitText(view.spec->unit[mode])); }

QString sectionName(Section section)
{
    switch (section) {
    case Section::GearData:
    case Section::Known:
        return Text::tr("输入");
    case Section::Result:
        return Text::tr("结果");
    case Section::Measurement:
        break;
    }
    return Text::tr("测量");
}

QString changedSinceRunLine(const SheetState& sheet, const QString& what)
{
    QStringList changed;
    // Walks the boxes, not the map, whose order is that of pointers, so the names come in the
    // table's order.
    for (const BoxView& view : sheet.boxes) {
        if (sheet.changedSinceRun.count(view.box) != 0) changed << rowName(view, sheet.shownMode);
    }
    if (changed.isEmpty()) return {};
    // Both texts go in with one arg call, so a "%1" inside a box's name would not be taken for a
    // placeholder.
    return Text::tr("%1已过时：%2 在上次计算后已改动。按 计算（或 √）重新计算后才有结论；下列数值属于上次计算的齿轮。")
        .arg(what, changed.join(Text::tr("、")));
}

QStringList checksStandingLines(const SheetState& sheet)
{
    QStringList lines;
    if (const QString changed = changedSinceRunLine(sheet, Text::tr("校核")); !changed.isEmpty()) lines << changed;
    for (const QString& run : sheet.failedRuns) {
        lines << Text::tr("上次运行出错（%1）：已显示“数据有误”提示；出错的步骤没有写入结果，框中可能仍是以前的数值。")
                     .arg(run);
    }
    return lines;
}

// Works on its own copy, so the caller's content keeps its verdicts. Names and values stay; the
// drawing is emptied and carries `why` as its reason, which the record prints in the drawing's
// place.
CheckContent withoutVerdicts(CheckContent content, const QString& why)
{
    for (CheckRow& row : content.rows) {
        row.verdict = Text::tr("未判定");
        row.advice.clear();
        row.warns = false;
    }
    content.warns = content.pinWarns = content.spanWarns = false;
    content.drawing = {};
    content.drawing.drawable = false;
    content.drawing.reason = why.toStdString();
    return content;
}

std::pair<QString, QString> splitUnit(const QString& value)
{
    // The unit must follow a digit, blanks allowed between: "20°" gives "20" and "°", while "- mm"
    // stays whole with an empty unit.
    static const QRegularExpression withUnit(QStringLiteral("^(.*[0-9])\\s*(mm|°)$"));
    const auto match = withUnit.match(value);
    if (!match.hasMatch()) return {value, {}};
    return {match.captured(1), match.captured(2)};
}

std::vector<TableRow> tableRows(const SheetState& sheet, const std::vector<CheckRow>& checks)
{
    std::vector<TableRow> rows;
    // The copy follows the mode shown, whereas the record prefers the mode of the last run.
    const int mode = sheet.shownMode;
    for (const BoxView& view : sheet.boxes) {
        if (!sheet.visible(view)) continue;
        // A known-size box that this mode's run does not read (the deviations of a known x).
        if (view.spec->section == Section::Known && !view.spec->typedIn.contains(mode)) continue;
        rows.push_back({sectionName(view.spec->section),
                        rowName(view, mode),
                        view.box->text(),
                        unitOf(view, mode),
                        {},
                        {},
                        false});
    }
    for (const CheckRow& check : checks) {
        auto [value, unit] = splitUnit(check.value);
        // A unit given by the check itself replaces the one split from its value.
        if (const QString own = checkUnit(check); !own.isEmpty()) unit = own;
        rows.push_back({Text::tr("校核"), check.name, value, unit, check.verdict, check.advice, check.warns});
    }
    return rows;
}

namespace {
// In the reader's language: made when a table is copied, after the language is chosen.
QStringList headings()
{
    return {Text::tr("区"), Text::tr("项目"), Text::tr("数值"), Text::tr("单位"), Text::tr("结论"), Text::tr("建议")};
}

// The order must match headings(), as both writers pair cells with headings by position alone.
QStringList cells(const TableRow& row) { return {row.section, row.name, row.value, row.unit, row.verdict, row.advice}; }

// A cell of tab-separated text holds no tab or line break.
QString flat(QString cell)
{
    return cell.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
}  // namespace

QString tableText(const QString& title, const std::vector<TableRow>& rows)
{
    QString text = title + QLatin1Char('\n') + headings().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TableRow& row : rows) {
        QStringList line;
        // Empty cells are kept, so a box's row still has six fields and its columns stay in line.
        for (const QString& cell : cells(row)) line << flat(cell);
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString tableHtml(const QString& title, const std::vector<TableRow>& rows)
{
    QString html = QStringLiteral("<table>\n<caption>%1</caption>\n<tr>").arg(title.toHtmlEscaped());
    for (const QString& heading : headings()) html += QStringLiteral("<th>%1</th>").arg(heading);
    html += QStringLiteral("</tr>\n");
    for (const TableRow& row : rows) {
        html += QStringLiteral("<tr>");
        // Escaped so that a "<" in a box or an advice text shows as a character and does not open
        // a tag.
        for (const QString& cell : cells(row)) html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace gear::ui
