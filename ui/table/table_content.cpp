#include "ui/table/table_content.h"

#include <algorithm>

namespace gear::ui {

std::vector<ShownRow> shownRows(const accuracy::DataTable& table)
{
    std::vector<ShownRow> rows;
    for (const accuracy::DataTableRow& row : table.rows) {
        rows.push_back({accuracyText(row.name), QString::fromStdString(row.symbol.plain()),
                        accuracyText(row.valueText()), QString::fromStdString(row.unit)});
    }
    return rows;
}

QStringList shownNotes(const accuracy::DataTable& table)
{
    QStringList notes;
    for (const std::string& note : table.notes()) notes << accuracyText(note);
    return notes;
}

TranslatedTable translatedTable(const accuracy::DataTable& table)
{
    TranslatedTable out;
    out.table = table;
    for (accuracy::DataTableRow& row : out.table.rows) {
        row.name = out.texts.emplace_back(accuracyText(row.name).toStdString());
        if (!row.value.hasDeviations()) row.value.nominal = accuracyText(row.value.nominal).toStdString();
        if (!row.note.empty()) row.note = accuracyText(row.note).toStdString();
    }
    return out;
}

}  // namespace gear::ui
