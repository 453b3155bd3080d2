/*
 * Turns a computed pair result into rows of text, and a refusal into a message. pairRows walks the
 * core's field table and makes a row for each value, searching the table again for verdicts that
 * judge it; a verdict with no value of its own to judge gets a separate row. Nothing is kept
 * between calls.
 */
#include "ui/pair/pair_content.h"

#include <QCoreApplication>
#include <cmath>
#include <string>

#include "pair/pair_fields.h"
#include "pair/pair_refusals.h"

namespace gear::ui {
namespace {

using pair::PairResult;
using pair::Value;

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void judge(PairRow& row, const pair::PairJudgement& judged)
{
    row.verdict = pairText(judged.text);
    row.advice = pairText(judged.advice);
    row.warns = judged.warns;
}

}  // namespace

QString pairRefusalMessage(const pair::PairRefusal& refusal)
{
    return QString::fromStdString(
        pair::pairRefusalText(refusal, [](std::string_view text) { return pairText(text).toStdString(); }));
}

QString pairValueText(const Value& value, int decimals)
{
    if (!value || !std::isfinite(*value)) return QStringLiteral("—");
    QString shown = QString::number(*value, 'f', decimals);
    // A small negative value can round to zeros: -0.0004 at three decimals prints "-0.000", six
    // characters of which four are zeros, the other two being sign and point. The sign is dropped
    // then, while "-0.010" keeps it.
    if (shown.startsWith(QLatin1Char('-')) && shown.count(QLatin1Char('0')) == shown.size() - 2) shown.remove(0, 1);
    return shown;
}

std::vector<PairRow> pairRows(const PairResult& result)
{
    std::vector<PairRow> rows;
    for (const pair::PairField& field : pair::pairFields) {
        if (field.verdict) {
            const pair::PairJudgement judged = pair::judgement(result, field.verdict);
            if (judged.judges) continue;  // on its value's row
            PairRow row{pairText(field.label), {}, {}, {}, {}, false};
            judge(row, judged);
            rows.push_back(row);
            continue;
        }
        PairRow row{pairText(field.label),
                    pairValueText(result.*field.number, field.decimals),
                    text(field.unit),
                    {},
                    {},
                    false};
        for (const pair::PairField& other : pair::pairFields) {
            if (!other.verdict) continue;
            const pair::PairJudgement judged = pair::judgement(result, other.verdict);
            // Should two verdicts judge the same number, the later one in the table replaces the
            // earlier.
            if (judged.judges == field.number) judge(row, judged);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace gear::ui
