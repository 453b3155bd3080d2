/*
 * Translates the core's rows in two forms: strings cell by cell for lists, and a whole table with
 * its texts replaced for the drawings. Both take their notes from shownNote and their heads from
 * shownNoteHeads, so the wording agrees.
 */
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

QString shownNote(const accuracy::DataTableRow& row)
{
    // The template is translated before its numbers go in, since a filled sentence changes with
    // them and could not serve as the lookup text.
    if (row.noteTemplate.empty()) return accuracyText(row.note);
    return QString::fromStdString(
        accuracy::filledText(accuracyText(row.noteTemplate.source).toStdString(), row.noteTemplate.fills));
}

QStringList shownNotes(const accuracy::DataTable& table)
{
    QStringList notes;
    for (const accuracy::DataTableRow& row : table.rows) {
        const QString note = shownNote(row);
        // Compared after translation, so rows whose notes read the same share one.
        if (!note.isEmpty() && !notes.contains(note)) notes << note;
    }
    return notes;
}

accuracy::NoteHeads shownNoteHeads()
{
    return {accuracyText(accuracy::noteHead).toStdString(), accuracyText(accuracy::numberedNoteHead).toStdString()};
}

QString shownNoteLine(const QStringList& notes, qsizetype i)
{
    return QString::fromStdString(accuracy::noteLine(shownNoteHeads(), static_cast<std::size_t>(i),
                                                     static_cast<std::size_t>(notes.size()), notes[i].toStdString()));
}

TranslatedTable translatedTable(const accuracy::DataTable& table)
{
    TranslatedTable out;
    out.table = table;
    out.heads = shownNoteHeads();
    for (accuracy::DataTableRow& row : out.table.rows) {
        // A deque leaves its elements in place as it grows, so views held by earlier rows stay
        // good; a vector could move the strings.
        row.name = out.texts.emplace_back(accuracyText(row.name).toStdString());
        // Without deviations the nominal may be words, such as the hand.
        if (!row.value.hasDeviations()) row.value.nominal = accuracyText(row.value.nominal).toStdString();
        if (!row.note.empty()) row.note = shownNote(row).toStdString();
    }
    return out;
}

}  // namespace gear::ui
