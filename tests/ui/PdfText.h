#pragma once

#include "support/Convert.h"

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace rankery::test {

// Sends a printer's output to a PDF file. No page margins: pdftotext counts
// its fixed-pitch columns from the paper's edge, and a margin that is not a
// whole number of characters wide shifts words by a column here and there.
inline void UsePdfFile(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// The text of a PDF file, line by line, as pdftotext lays it out for a fixed
// pitch of 6.6 pt (the width of one character of an 11 pt Courier face), with
// trailing blanks removed. Pages are separated by a form feed in the output.
inline QStringList PdfLines(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("6.6"),
                     path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext did not finish";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QStringList lines
        = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        while (!line.isEmpty() && line.back().isSpace() && line.back() != QLatin1Char('\f'))
            line.chop(1);
    }
    return lines;
}

// The number of pages of a PDF file, from pdfinfo.
inline int PdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(pdfinfo.waitForFinished(30000));
    for (const QString &line :
         QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return support::ToLong(line.mid(6));
    }
    return 0;
}

} // namespace rankery::test
