#include "ui/common/wrapped_rows.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace gear::ui {

int wrappedLines(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* item = list.item(row, column);
    if (!item || item->text().isEmpty()) return 1;
    // The room the item's text has: the cell less the style's text margins and the grid line. A
    // text that wraps is counted at two pixels less, so that the view never breaks a line that
    // this count keeps whole.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.columnWidth(column) - 2 * margin - 1;
    const QFontMetrics metrics(item->data(Qt::FontRole).isValid() ? item->font() : list.font());
    if (metrics.horizontalAdvance(item->text()) <= room + 1) return 1;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, std::max(1, room - 2), 1 << 20), Qt::TextWordWrap, item->text());
    return std::max(1, (needed.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
}

void fitRowsToWrappedText(QTableWidget& list)
{
    const int single = list.verticalHeader()->defaultSectionSize();
    const int lineSpacing = list.fontMetrics().lineSpacing();
    for (int r = 0; r < list.rowCount(); ++r) {
        int lines = 1;
        for (int c = 0; c < list.columnCount(); ++c) lines = std::max(lines, wrappedLines(list, r, c));
        list.setRowHeight(r, single + (lines - 1) * lineSpacing);
    }
}

}  // namespace gear::ui
