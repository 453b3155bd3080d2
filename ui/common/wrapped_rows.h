// A list whose texts wrap where a column is narrower than they are: each row as high as its most
// lines, a row of one line as high as the list's default, so that no cell is cut.
#pragma once

class QTableWidget;

namespace gear::ui {

// The rows' heights for the columns' widths as they stand.
void fitRowsToWrappedText(QTableWidget& list);

// The lines that the text of the cell takes at its column's width.
int wrappedLines(const QTableWidget& list, int row, int column);

}  // namespace gear::ui
