#pragma once

#include "support/Convert.h"

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
// trailing blanks and the page's left margin removed. Pages are separated by
// a form feed in the output.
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
    // The margin: the blanks that every line with text begins with.
    qsizetype margin = -1;
    for (const QString &line : lines) {
        const QString text = QString(line).remove(QLatin1Char('\f'));
        if (text.isEmpty())
            continue;
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
            ++blanks;
        margin = margin < 0 ? blanks : std::min(margin, blanks);
    }
    if (margin > 0) {
        for (QString &line : lines) {
            const bool page = line.startsWith(QLatin1Char('\f'));
            const qsizetype at = page ? 1 : 0;
            if (line.size() > at)
                line.remove(at, margin);
        }
    }
    return lines;
}

// One word of a PDF page with its box in points from the page's top left,
// as pdftotext -bbox reports it.
struct PdfWord
{
    QString text;
    int page = 0; // from 1
    double pageWidth = 0;
    double pageHeight = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext did not finish";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    std::vector<PdfWord> words;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    int page = 0;
    double width = 0;
    double height = 0;
    const auto number
        = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            width = number("width");
            height = number("height");
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word{{},
                         page,
                         width,
                         height,
                         number("xMin"),
                         number("yMin"),
                         number("xMax"),
                         number("yMax")};
            word.text = xml.readElementText();
            words.push_back(word);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

// The sizes in points of the fonts a PDF file's text is set in, as pdftohtml
// reads them from the file.
inline std::vector<double> PdfFontSizes(const QString &path)
{
    QProcess pdftohtml;
    pdftohtml.start(QStringLiteral("pdftohtml"),
                    {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                     QStringLiteral("-zoom"), QStringLiteral("1"), path});
    EXPECT_TRUE(pdftohtml.waitForFinished(30000)) << "pdftohtml did not finish";
    EXPECT_EQ(pdftohtml.exitCode(), 0) << pdftohtml.readAllStandardError().toStdString();
    std::vector<double> sizes;
    QXmlStreamReader xml(pdftohtml.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("fontspec"))
            sizes.push_back(xml.attributes().value(QLatin1String("size")).toDouble());
    }
    return sizes;
}

// The font names pdffonts lists for a PDF file.
inline QStringList PdfFonts(const QString &path)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(pdffonts.waitForFinished(30000));
    QStringList names;
    const QStringList lines = QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the heading and its rule
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names << name;
    }
    return names;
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
