// The data table as the windows show, copy and record it: the core's rows (accuracy/data_table.h)
// with the core's texts translated where a person reads them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "accuracy/data_table.h"
#include "accuracy/table_layout.h"
#endif
#include "ui/common/core_texts.h"

namespace gear::ui {

// One row as the window lists it and the copy writes it: the symbol and the value on one line each.
struct ShownRow {
    QString name, symbol, value, unit;
};

std::vector<ShownRow> shownRows(const accuracy::DataTable& table);
// A row's note translated: its template translated and filled with the same symbol and numbers.
QString shownNote(const accuracy::DataTableRow& row);
// The notes below the table, each once, in the order of their rows.
QStringList shownNotes(const accuracy::DataTable& table);
// The heads of the notes ("注：", "注 {1}：") translated.
accuracy::NoteHeads shownNoteHeads();
// Note `i` of `notes` with its head, as the window, the copy and the record write it.
QString shownNoteLine(const QStringList& notes, qsizetype i);

// The table with its names, hand and notes translated, for the drawings (DXF, SVG and the
// record's): the rows name their texts by view, so the translated texts live beside them.
struct TranslatedTable {
    std::deque<std::string> texts;
    accuracy::DataTable table;
    accuracy::NoteHeads heads;
    accuracy::TableLayout layout() const { return accuracy::tableLayout(table, {}, heads); }
};
TranslatedTable translatedTable(const accuracy::DataTable& table);

}  // namespace gear::ui
