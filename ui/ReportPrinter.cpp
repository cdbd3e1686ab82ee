#include "ui/ReportPrinter.h"

#include "support/Failure.h"
#include "support/PadField.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace rankery::ui {

using support::PadField;

namespace {

constexpr qint32 LineWidth = 80;

// Courier New as asked for (fontconfig gives a fixed-pitch substitute); a
// face that is not fixed-pitch would break the columns.
QFont reportFont(QPaintDevice *device)
{
    QFont font(QStringLiteral("Courier New"), 11);
    if (QFontInfo(font).fixedPitch())
        return QFont(font, device);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(11);
    return QFont(fixed, device);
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
                support::raise(support::err::PrinterError);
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

QStringList ReportPrinter::BodyLines(const std::vector<ReportRow> &rows)
{
    QStringList lines;
    lines << PadField(QStringLiteral("Position"), 10) + PadField(QStringLiteral("Team Name"), 60)
                 + PadField(QStringLiteral("Total"), 10)
          << PadField(QString(LineWidth, QLatin1Char('-')), LineWidth) << QString();
    for (const ReportRow &row : rows)
        lines << PadField(row.Position, 10) + PadField(row.TeamName, 60) + PadField(row.Score, 10);
    return lines;
}

void ReportPrinter::Print(QPrinter &printer, const QString &title,
                          const std::vector<ReportRow> &rows)
{
    QPainter painter;
    if (!painter.begin(&printer))
        support::raise(support::err::PrinterError);
    LineWriter writer(painter, printer);
    writer.write(PadField(title, LineWidth));
    writer.write(QString());
    painter.setFont(reportFont(&printer));
    for (const QString &line : BodyLines(rows))
        writer.write(line);
    if (!painter.end())
        support::raise(support::err::PrinterError);
}

} // namespace rankery::ui
