// What the pair window lists, copies and records: the core's fields in their order, each with its
// value, unit, and the verdict that judges it with advice in words. A verdict is shown on the row of
// the value it judges (顶隙 c1 carries 齿轮1齿顶), so that the list stays short enough to be seen
// whole; the verdicts that judge no single value keep rows of their own.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

#ifndef Q_MOC_RUN
#include "pair/pair.h"
#include "ui/common/core_texts.h"  // pairText
#endif

namespace gear::ui {

struct PairRow {
    QString name, value, unit, verdict, advice;
    bool warns = false;
};

std::vector<PairRow> pairRows(const pair::PairResult& result);

// The refusal's message in the reader's language, its numbers put in.
QString pairRefusalMessage(const pair::PairRefusal& refusal);

// A value at its field's decimals, "—" where it cannot be had.
QString pairValueText(const pair::Value& value, int decimals);

}  // namespace gear::ui
