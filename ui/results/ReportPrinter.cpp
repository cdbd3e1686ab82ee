#include "ui/results/ReportPrinter.h"

#include "ui/results/PrintPage.h"

#include "support/Failure.h"
#include "support/PadField.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace rankery::ui {

using support::PadField;

namespace {

constexpr qint32 LineWidth = 80;

// Courier New as asked for (fontconfig gives a fixed-pitch substitute); a
// face that is not fixed-pitch would break the columns. 11 pt, unless the
// longest line would then run past the printable width (a narrow paper or a
// printer with wide margins): then as large as fits.
QFont reportFont(QPaintDevice *device, const QStringList &lines, int width)
{
    QFont font(QStringLiteral("Courier New"), 11);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(11);
    }
    font = QFont(font, device);
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    const int needed = QFontMetrics(font, device).horizontalAdvance(QString(longest, u'M'));
    // A little to spare: glyphs are placed on whole device pixels.
    if (needed > width && width > 0)
        font.setPointSizeF(std::floor(font.pointSizeF() * width / needed * 0.98 * 10) / 10);
    return font;
}

// Lines written one under the other, a new page when the page is full.
class LineWriter
{
public:
    LineWriter(QPainter &painter, QPrinter &printer)
        : m_painter(painter)
        , m_printer(printer)
    {
    }

    void write(const QString &text)
    {
        const QFontMetrics metrics = m_painter.fontMetrics();
        // The page's height in the painter's own coordinates, the ones the
        // lines are drawn in.
        if (m_y > 0 && m_y + metrics.height() > m_painter.window().height()) {
            if (!m_printer.newPage())
                support::raise(
                    support::err::PrinterError,
                    QCoreApplication::translate("ReportPrinter", "The printer refused a new page"));
            m_y = 0;
        }
        m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
        m_y += metrics.lineSpacing();
    }

private:
    QPainter &m_painter;
    QPrinter &m_printer;
    int m_y = 0;
};

} // namespace

QStringList ReportPrinter::BodyLines(const std::vector<ReportRow> &rows, Standings standings)
{
    // One round's scores are scores, as the list heads them; the whole
    // quiz's are totals.
    const QString scores = standings == Standings::Round
                               ? QCoreApplication::translate("ReportPrinter", "Score")
                               : QCoreApplication::translate("ReportPrinter", "Total");
    QStringList lines;
    lines << PadField(QCoreApplication::translate("ReportPrinter", "Position"), 10)
                 + PadField(QCoreApplication::translate("ReportPrinter", "Team Name"), 60)
                 + PadField(scores, 10)
          << PadField(QString(LineWidth, QLatin1Char('-')), LineWidth) << QString();
    for (const ReportRow &row : rows)
        lines << PadField(row.Position, 10) + PadField(row.TeamName, 60) + PadField(row.Score, 10);
    return lines;
}

void ReportPrinter::Print(QPrinter &printer, const QString &title,
                          const std::vector<ReportRow> &rows, Standings standings)
{
    PrintLines(printer, title, BodyLines(rows, standings));
}

void ReportPrinter::PrintLines(QPrinter &printer, const QString &title, const QStringList &lines)
{
    SetSafePage(printer, QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        support::raise(
            support::err::PrinterError,
            QCoreApplication::translate("ReportPrinter", "The printer could not start the report"));
    LineWriter writer(painter, printer);
    writer.write(PadField(title, LineWidth));
    writer.write(QString());
    painter.setFont(reportFont(&printer, lines, painter.window().width()));
    for (const QString &line : lines)
        writer.write(line);
    if (!painter.end())
        support::raise(support::err::PrinterError,
                       QCoreApplication::translate("ReportPrinter",
                                                   "The printer could not finish the report"));
}

} // namespace rankery::ui
