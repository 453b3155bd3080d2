// The words of a PDF with their places, read back by poppler's pdftotext, for tests of what a
// printed record holds and where.
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

struct PdfWord {
    double top, bottom;
    QString text;
};

// The words of each page of a PDF, in reading order, from pdftotext's boxes; empty without
// poppler-utils.
inline QList<QList<PdfWord>> pdfPages(const QString& pdf)
{
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!boxes.waitForFinished(20000) || boxes.exitCode() != 0) return {};
    QList<QList<PdfWord>> pages;
    const QRegularExpression item(
        QStringLiteral("<page |yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)<"));
    for (auto it = item.globalMatch(QString::fromUtf8(boxes.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<PdfWord>());
        } else if (!pages.isEmpty()) {
            pages.last().append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
    }
    return pages;
}
