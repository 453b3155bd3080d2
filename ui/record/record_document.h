// The measurement record, printed or saved as a PDF: a document laid out by Qt's text engine from
// the sheet's table, on as many pages as it needs; a table breaks between rows, closed on the page
// it leaves and with its headings again on the next, and each page has its number. It holds the
// title, date and time, what the run did, the inputs that run read (the deviations it used, and no
// others), every result with its deviations and limits at the decimals its boxes show, the
// measurement checks with their verdicts (none where the sheet changed since, and why), and their
// drawing.
#pragma once

#include <QString>
#include <memory>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "ui/checks/check_content.h"
#endif
#include "ui/record/record_pages.h"
#include "ui/record/sheet_state.h"

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace gear::ui {

// Sets A4, the margins and the document's title; the print dialog may change them after.
void preparePrinter(QPrinter& printer, const SheetState& sheet);

// The record laid out for `device`'s pages; `checks` is null for a sheet without checks.
std::unique_ptr<QTextDocument> recordDocument(const SheetState& sheet, const CheckContent* checks,
                                              QPagedPaintDevice& device);

void printRecord(QPrinter& printer, const SheetState& sheet, const CheckContent* checks);

// The record's title, e.g. "高度变位外齿轮参数换算 测量记录".
QString recordTitle(const SheetState& sheet);
// Where the save dialog proposes to put it: 外齿轮_z20_m2_x0.25_β15.pdf in the documents folder, or
// home, named by the values the results were computed from; only characters a file name may hold
// on every system.
QString recordFilePath(const SheetState& sheet);

// nominal + deviation at the decimals of the two texts, the larger; empty where either holds no
// number.
QString limitText(const QString& nominal, const QString& deviation);

}  // namespace gear::ui
