// The words of a PDF with their places, read back by poppler's pdftotext, for tests of what a
// printed record holds and where.
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cmath>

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

// Page `page` of `pages` (from 0) has its number, "第 n 页，共 N 页", below every other word on it.
inline void verifyPageFoot(const QList<PdfWord>& words, qsizetype page, qsizetype pages)
{
    QStringList texts;
    for (const PdfWord& w : words) texts << w.text;
    const QString number = QStringLiteral("第 %1 页，共 %2 页").arg(page + 1).arg(pages);
    QVERIFY2(texts.join(QLatin1Char(' ')).contains(number), qPrintable(number));
    const qsizetype foot = texts.indexOf(QStringLiteral("页，共"));
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (std::abs(words[i].top - words[foot].top) > 1)
            QVERIFY2(words[i].bottom < words[foot].top, qPrintable(texts[i]));
    }
}
