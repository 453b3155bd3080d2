// The data table in its sheet's copy and record, while its window is open: after the sheet's own
// rows (and the pair's), a table of its own under the window's title, with what the window says
// about its inputs and the pair, and its notes; in the record on pages of its own, with the table
// drawn at its sizes as it goes on the drawing.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#ifndef Q_MOC_RUN
#include "accuracy/data_table.h"
#endif

class QPagedPaintDevice;
class QTextDocument;

namespace gear::ui {

struct DataTablePart {
    QString title;  // the window's, e.g. 参数表 — 外齿轮
    accuracy::DataTable table;
    QStringList standing;  // inputs not taken, a sheet changed since its run: in the warning colour
    QString mateLine;      // where the mate comes from, or why it is not stated
};

// The table's column headings: 名称, 代号, 数值, 单位.
QStringList dataTableHeadings();

QString tableTextWithDataTable(const QString& sheetText, const DataTablePart& part);
QString tableHtmlWithDataTable(const QString& sheetHtml, const DataTablePart& part);

std::unique_ptr<QTextDocument> dataTablePartDocument(const DataTablePart& part, QPagedPaintDevice& device);

}  // namespace gear::ui
