#include "ui/pair/sheet_pair.h"

#include <QCoreApplication>
#include <cmath>

#include "kernel/number_text.h"
#include "ui/record/sheet_table_copy.h"

namespace gear::ui {
namespace {

// The same value in two boxes: the same text, or the same number within `tolerance`.
bool sameValue(const QString& a, const QString& b, double tolerance)
{
    if (a.trimmed() == b.trimmed()) return true;
    const auto x = numberInText(a.trimmed().toStdString());
    const auto y = numberInText(b.trimmed().toStdString());
    return x && y && std::abs(x->value() - y->value()) <= tolerance;
}

QString shown(const QString& text)
{
    return text.trimmed().isEmpty() ? QCoreApplication::translate("SheetPair", "空") : text.trimmed();
}

// Like the checks of a changed sheet: the values stay, with no verdict and no drawing.
void withoutVerdicts(PairRecord& record, const QString& why)
{
    for (TableRow& row : record.rows) {
        if (row.verdict.isEmpty()) continue;
        row.verdict = QCoreApplication::translate("SheetPair", "未判定");
        row.advice.clear();
        row.warns = false;
    }
    record.drawing = {};
    record.drawing.drawable = false;
    record.drawing.reason = why.toStdString();
}

}  // namespace

SheetPairPart sheetPairPart(const PairInSheet& pair, const SheetState& sheet)
{
    SheetPairPart part{pair.record, {}, pair.mate, {}};
    // The pair took the gear after the sheet's last run: a box that run read and that changed since
    // makes it stale, as it does the checks.
    if (const QString changed = changedSinceRunLine(sheet, QCoreApplication::translate("SheetPair", "齿轮副"));
        !changed.isEmpty())
        part.standing << changed;
    // The pair window may hold other values for the gear: typed there, or a sheet's box changed by hand.
    QStringList differ;
    for (const PairInSheet::Held& held : pair.held) {
        const QString& own = pair.sheetGear.*held.field;
        if (sameValue(own, held.text, held.tolerance)) continue;
        differ << QCoreApplication::translate("SheetPair", "%1（齿轮副中为 %2，本页为 %3）")
                      .arg(held.name, shown(held.text), shown(own));
    }
    if (!differ.isEmpty()) {
        part.standing << QCoreApplication::translate("SheetPair",
                                                     "齿轮副中的齿轮与本页不同：%1。下列数值不属于本页的齿轮。")
                             .arg(differ.join(QCoreApplication::translate("SheetPair", "、")));
    }
    if (!part.standing.isEmpty()) {
        withoutVerdicts(part.record, QCoreApplication::translate("SheetPair", "齿轮副与本页现在的齿轮不符，不画。"));
    } else {
        part.tipDiameter = pair.tipDiameter;
    }
    return part;
}

QString tableTextWithPair(const QString& sheetText, const SheetPairPart& part)
{
    QString pairText = tableText(part.record.title, part.record.rows);
    // What stands against the pair, under its title.
    const qsizetype afterTitle = pairText.indexOf(QLatin1Char('\n')) + 1;
    for (qsizetype i = part.standing.size() - 1; i >= 0; --i)
        pairText.insert(afterTitle, part.standing[i] + QLatin1Char('\n'));
    return sheetText + QLatin1Char('\n') + pairText;
}

QString tableHtmlWithPair(const QString& sheetHtml, const SheetPairPart& part)
{
    QString html = sheetHtml;
    for (const QString& line : part.standing) html += QStringLiteral("<p>%1</p>\n").arg(line.toHtmlEscaped());
    return html + tableHtml(part.record.title, part.record.rows);
}

}  // namespace gear::ui
