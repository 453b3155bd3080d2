#include "ui/pair/pair_content.h"

#include <cmath>

#include "pair/pair_fields.h"

namespace gear::ui {
namespace {

using pair::PairResult;
using pair::PairVerdict;
using pair::Value;

// The value each verdict judges, whose row shows it.
struct VerdictRow {
    PairVerdict PairResult::*verdict;
    Value PairResult::*value;
};
constexpr VerdictRow verdictRows[] = {
    {&PairResult::clearance1, &PairResult::tipClearance1},
    {&PairResult::clearance2, &PairResult::tipClearance2},
    {&PairResult::continuousContact, &PairResult::totalContactRatio},
    {&PairResult::interference1, &PairResult::activeStartDiameter1},
    {&PairResult::interference2, &PairResult::activeStartDiameter2},
    {&PairResult::backlash, &PairResult::circumferentialBacklashMin},
    // The tips come nearest the mate's roots at the smaller tight-mesh centre distance.
    {&PairResult::tightMeshClearance, &PairResult::tightMeshCentreDistanceMin},
};

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void judge(PairRow& row, PairVerdict verdict)
{
    const pair::PairVerdictText& words = pair::verdictText(verdict);
    row.verdict = text(words.text);
    row.advice = text(words.advice);
    row.warns = pair::warns(verdict);
}

}  // namespace

QString pairValueText(const Value& value, int decimals)
{
    if (!value || !std::isfinite(*value)) return QStringLiteral("—");
    QString shown = QString::number(*value, 'f', decimals);
    if (shown.startsWith(QLatin1Char('-')) && shown.count(QLatin1Char('0')) == shown.size() - 2) shown.remove(0, 1);
    return shown;
}

std::vector<PairRow> pairRows(const PairResult& result)
{
    std::vector<PairRow> rows;
    for (const pair::PairField& field : pair::pairFields) {
        if (field.verdict) {
            bool shownWithValue = false;
            for (const VerdictRow& place : verdictRows)
                shownWithValue = shownWithValue || place.verdict == field.verdict;
            if (shownWithValue) continue;
            PairRow row{text(field.label), {}, {}, {}, {}, false};
            judge(row, result.*field.verdict);
            rows.push_back(row);
            continue;
        }
        PairRow row{
            text(field.label), pairValueText(result.*field.number, field.decimals), text(field.unit), {}, {}, false};
        for (const VerdictRow& place : verdictRows) {
            if (place.value == field.number) judge(row, result.*place.verdict);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace gear::ui
