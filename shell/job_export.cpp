/*
 * Writes one job out as a PDF, DXF or SVG file by opening it in the shell's windows and letting
 * those windows draw it. The extension of the output name picks a writer from a table; the job is
 * then read, opened in the session, and the output path is tried before the writer runs. The
 * writers take their content from the windows and not from the file, so the job has to be open
 * before they are called. They return false on failure, which becomes an exit status, with
 * messages on standard error.
 */
#include "shell/job_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <cstdio>
#include <memory>
#include <vector>

#include "job/job_file.h"
#include "shell/job_session.h"
#include "shell/shell.h"
#include "ui/record/record_document.h"
#include "ui/record/record_pages.h"
#include "ui/table/data_table_window.h"

namespace gear::shell {
namespace {

// The text is passed as an argument to "%s", so a percent sign in a path is printed and not read
// as a format.
void say(const QString& text) { std::fprintf(stderr, "gearcalc: %s\n", qPrintable(text)); }

// The messages' texts, in the language the windows speak.
QString exportText(const char* source) { return QCoreApplication::translate("gear::shell::Export", source); }

// The record of every open sheet, each with the pair's part where the pair holds its gear; the
// pair's own record where the job has a pair but no sheet.
bool writeRecord(Shell& shell, const QString& out)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    std::vector<std::unique_ptr<QTextDocument>> documents;
    // The printer is prepared once, from the first open sheet, and before that sheet's documents
    // are made, since they are built for this printer. A second sheet shares the setup.
    bool prepared = false;
    // The casts give both sheets one pointer type for the list. The external sheet's documents
    // come first in the record.
    for (ui::SheetWindow* sheet :
         {static_cast<ui::SheetWindow*>(shell.externalSheet()), static_cast<ui::SheetWindow*>(shell.internalSheet())}) {
        if (!sheet) continue;
        if (!prepared) ui::preparePrinter(printer, sheet->state());
        prepared = true;
        for (auto& document : sheet->recordDocuments(printer)) documents.push_back(std::move(document));
    }
    if (documents.empty()) {
        ui::PairWindow* pair = shell.pairWindow();
        if (pair && pair->isVisible()) return pair->saveRecordPdf(out) && QFileInfo(out).size() > 0;
        say(exportText(
                QT_TRANSLATE_NOOP("gear::shell::Export", "%1：齿轮文件中既没有齿轮页也没有齿轮副，没有可写的记录"))
                .arg(out));
        return false;
    }
    // The page printer takes plain pointers; `documents` keeps ownership and has to outlive the
    // call.
    std::vector<QTextDocument*> pages;
    for (const auto& document : documents) pages.push_back(document.get());
    ui::printRecordPages(printer, pages);
    // A missing file has size 0, so it counts as a failure just like an empty one.
    return QFileInfo(out).size() > 0;
}

// The data table (参数表) of the first sheet whose data table window the job has, else of the
// first sheet, as its window draws it.
ui::DataTableWindow* dataTableOf(Shell& shell, const QString& out)
{
    ui::SheetWindow* sheets[] = {shell.externalSheet(), shell.internalSheet()};
    ui::SheetWindow* chosen = nullptr;
    for (ui::SheetWindow* sheet : sheets) {
        // The first pass prefers a sheet that already has a data table window, even if it is the
        // second sheet; the next pass falls back to the first open sheet.
        if (sheet && !chosen && sheet->dataTableWindow()) chosen = sheet;
    }
    for (ui::SheetWindow* sheet : sheets) {
        if (sheet && !chosen) chosen = sheet;
    }
    if (!chosen) {
        say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：齿轮文件中没有齿轮页，没有可写的参数表"))
                .arg(out));
        return nullptr;
    }
    // The window is created on demand, so a job saved without a data table can still export one.
    if (!chosen->dataTableWindow()) chosen->showDataTable();
    return chosen->dataTableWindow();
}

bool writeDxf(Shell& shell, const QString& out)
{
    const ui::DataTableWindow* table = dataTableOf(shell, out);
    // A null table has already been reported by dataTableOf, so here it just ends the export as
    // failed.
    return table && table->saveDxf(out);
}

bool writeSvg(Shell& shell, const QString& out)
{
    const ui::DataTableWindow* table = dataTableOf(shell, out);
    return table && table->saveSvg(out);
}

struct Exporter {
    const char* extension;
    // Returns true when the file was written; the job is already open in the shell by then.
    bool (*write)(Shell&, const QString&);
};
// The row order is the order in which exportExtensions lists the formats. A new row is enough to
// add a format both there and in exportJob.
constexpr Exporter exporters[] = {
    {".pdf", writeRecord},
    {".dxf", writeDxf},
    {".svg", writeSvg},
};

}  // namespace

QStringList exportExtensions()
{
    QStringList extensions;
    for (const Exporter& exporter : exporters) extensions << QString::fromLatin1(exporter.extension);
    return extensions;
}

int exportJob(Shell& shell, const QString& out, const QString& jobPath)
{
    // The offscreen platform's notes on raising and sizing windows that are never seen.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // The handler stays installed after the export. Critical and fatal messages still reach
        // standard error.
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg) say(message);
    });
    const Exporter* exporter = nullptr;
    for (const Exporter& candidate : exporters) {
        // Case does not matter, so "gear.PDF" picks the PDF writer.
        if (out.endsWith(QLatin1String(candidate.extension), Qt::CaseInsensitive)) exporter = &candidate;
    }
    if (!exporter) {
        say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：要写的文件须以 %2 之一结尾"))
                .arg(out, exportExtensions().join(QStringLiteral(", "))));
        return exportUsage;
    }
    // The session reads the file again when it opens it. Reading it here first lets a bad file be
    // reported with the path as given, before any window is touched.
    const job::ReadResult read = job::readJobFile(QFileInfo(jobPath).absoluteFilePath().toStdString());
    if (!read.job) {
        say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：%2"))
                .arg(jobPath, JobSession::readErrorText(*read.error)));
        return exportFailed;
    }
    QString error;
    // The last argument asks for quiet, so no message box waits for an answer that nobody can
    // give.
    if (!shell.session()->openWithoutAsking(jobPath, &error, true)) {
        say(error);
        return exportFailed;
    }
    // A name that cannot be written is found before the printer, which says nothing, tries.
    {
        QFile probe(out);
        const bool existed = probe.exists();
        // Append keeps the content of an existing file; WriteOnly alone would empty it.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：无法写入：%2")).arg(out, probe.errorString()));
            return exportFailed;
        }
        probe.close();
        // A file that the probe itself created is taken away again.
        if (!existed) probe.remove();
    }
    if (!exporter->write(shell, out)) {
        say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：未能写成")).arg(out));
        return exportFailed;
    }
    // Differences are reported, but the file is written, so the status stays exportWritten.
    for (const QString& line : shell.session()->differingAfterOpen())
        say(exportText(QT_TRANSLATE_NOOP("gear::shell::Export", "%1：重新计算后，文本框与文件中的不同：%2"))
                .arg(jobPath, line));
    return exportWritten;
}

}  // namespace gear::shell
