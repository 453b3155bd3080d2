// The sheet copied as a table: a section column (输入, 结果, 测量, 校核), each row's name, value and
// unit, and for the checks their verdict and advice; as tab-separated text and as an HTML table.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "ui/checks/check_content.h"
#endif
#include "ui/record/sheet_state.h"

namespace gear::ui {

struct TableRow {
    QString section, name, value, unit, verdict, advice;
    bool warns = false;
};

// The boxes that mean something in the mode shown, in the table's order, then the checks.
std::vector<TableRow> tableRows(const SheetState& sheet, const std::vector<CheckRow>& checks);

QString sectionName(Section section);

// "40.012 mm" as its number and its unit; a text without a unit stays whole.
std::pair<QString, QString> splitUnit(const QString& value);  // 输入 for the gear data and the known size

// Where boxes that the sheet's last calculation read have changed since: that `what` (校核, 齿轮副)
// is out of date, naming the boxes; empty when none has changed.
QString changedSinceRunLine(const SheetState& sheet, const QString& what);

// What the checks say before their list, in the window, the copy and the record, where they cannot
// judge the gear as it stands: the boxes changed since the runs they belong to were read, and the
// runs that ended with the error box. Empty when there is nothing to say.
QStringList checksStandingLines(const SheetState& sheet);
// The checks of the last calculation without their verdicts: for a sheet changed since.
CheckContent withoutVerdicts(CheckContent content, const QString& why);

QString tableText(const QString& title, const std::vector<TableRow>& rows);
QString tableHtml(const QString& title, const std::vector<TableRow>& rows);

// The unit of a check row, where the check content gives one.
template <class Row>
QString checkUnit(const Row& row)
{
    if constexpr (requires { row.unit; }) {
        return row.unit;
    } else {
        return {};
    }
}

}  // namespace gear::ui
