// The data table drawn to a drawing's sizes, in mm: its columns and rows, lines and texts, for
// the title block corner of a drawing. The DXF writer (accuracy/dxf_table.h) and the windows' SVG
// painter draw the same layout. The origin is the table's top left corner, x to the right and y
// downward, as on a page; a CAD drawing turns y up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "accuracy/data_table.h"
#include "kernel/translatable.h"

namespace gear::accuracy {

// The heads of the notes below the table, marked for translation; {1}: the note's number.
inline constexpr std::string_view noteHead = QT_TRANSLATE_NOOP("accuracy", "注：");
inline constexpr std::string_view numberedNoteHead = QT_TRANSLATE_NOOP("accuracy", "注 {1}：");

// The heads as the table writes them: the core's, or a window's translation of them.
struct NoteHeads {
    std::string single{noteHead}, numbered{numberedNoteHead};
};

// The drawing's sizes: 3.5 mm text (GB/T 14691), 2.5 mm for the deviations and the subscripts,
// in the long FangSong of the drawing standard, 0.7 as wide as it is high.
struct TableSizes {
    double nameWidth = 45, symbolWidth = 15, valueWidth = 40, unitWidth = 12;  // columns, mm
    double rowHeight = 8;
    double textHeight = 3.5, smallTextHeight = 2.5;
    double padding = 2;        // from a cell's left edge to a left-aligned text
    double noteSpacing = 6;    // from one note's baseline to the next, below the table
    double widthFactor = 0.7;  // a glyph's width over its height, as the text style states it
};

struct TableLine {
    double x1, y1, x2, y2;
    bool outline;  // the table's outer frame (drawn wider), or a line inside it
};

enum class TextAlign { Left, Centre };

// A text at its baseline: x is its left end (Left) or its middle (Centre).
struct TableText {
    double x, y, height;
    TextAlign align;
    std::string text;
};

struct TableLayout {
    double width = 0, height = 0;  // the table's frame, without the notes below it
    std::vector<TableLine> lines;
    std::vector<TableText> texts;
};

// How wide a text comes out in the table's font, as CAD readers scale TrueType text (an estimate,
// for placing a size's deviations and a symbol's subscript after it and for breaking the notes).
double textWidth(const std::string& text, double height, double widthFactor);

// The names' column is as wide as `sizes` says, or wider where a name needs it (a translated one).
TableLayout tableLayout(const DataTable& table, const TableSizes& sizes = {}, const NoteHeads& heads = {});

// Note `i` of `count` with its head: "注：" before the only one, "注 2：" before the second.
std::string noteLine(const NoteHeads& heads, std::size_t i, std::size_t count, const std::string& note);

}  // namespace gear::accuracy
