// The pair's record, printed or saved as a PDF, and its copy as a table: the inputs as typed, every
// answer with its unit, verdict and advice (or the refusal's message), and the drawing, from the same
// rows the window lists, on numbered pages (ui/record/record_pages.h).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#ifndef Q_MOC_RUN
#include "pair/pair_drawing.h"
#endif
#include "ui/record/sheet_table_copy.h"

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace gear::ui {

struct PairRecord {
    QString title;               // the window's, e.g. 齿轮副 — 外啮合
    std::vector<TableRow> rows;  // 输入, then 结果
    QString message;             // a refusal's, or empty
    pair::PairDrawing drawing;
    pair::Value lengthOfAction;
};

// The sections of the pair's copy and record: the typed inputs, the pair's results.
QString pairInputSection();
QString pairResultSection();

void preparePairPrinter(QPrinter& printer, const PairRecord& record);
std::unique_ptr<QTextDocument> pairRecordDocument(const PairRecord& record, QPagedPaintDevice& device);
// The pair as a part of a gear sheet's record, after its pages: the window's title as the part's
// heading, `standing` in the warning colour under it (where the pair is not that of the sheet's gear
// as it stands), then the same tables and drawing as the pair's own record, or why there is no
// drawing.
std::unique_ptr<QTextDocument> pairPartDocument(const PairRecord& record, const QStringList& standing,
                                                QPagedPaintDevice& device);
void printPairRecord(QPrinter& printer, const PairRecord& record);
// 齿轮副_z20_z40.pdf in the documents folder, or home.
QString pairRecordFilePath(const QString& z1, const QString& z2);

}  // namespace gear::ui
