// The core's texts that a person reads, marked there with QT_TRANSLATE_NOOP(context, ...), in the
// reader's language: the windows translate them with the context they were marked with.
#pragma once

#include <QString>
#include <string_view>

namespace gear::ui {

// A text of the sheets' tables (external/external_sheet_table.h, internal/internal_sheet_table.h):
// a title, a caption, a tooltip or what a run did; and a box's name in the record and the copy,
// which is marked apart because it names the box in full where its caption is short.
QString sheetText(std::string_view text);
QString sheetRowText(std::string_view text);

// A text of accuracy/ (tolerances, the proposal's reasons, the data table's rows).
QString accuracyText(std::string_view text);

// A text of checks/ (the verdicts and their advice, the drawing's reasons and notes).
QString checksText(std::string_view text);

// A text of pair/ (its fields, verdicts, advice, refusals and the drawing's reasons).
QString pairText(std::string_view text);

// A text of job/ (the reader's refusals and their parts).
QString jobText(std::string_view text);

}  // namespace gear::ui
