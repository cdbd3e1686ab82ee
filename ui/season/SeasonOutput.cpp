/*
 * Puts finished season standings on the board, on the default printer or into a CSV file. The
 * lines and the rule come from the caller and are not worked out again, so each output matches
 * what the season window lists. Each of the three does its work inside a trap: Print and Export
 * turn the result into a sentence for the status line, taking the cause of a failure from the log,
 * while ShowOnBoard returns a bool and leaves the telling to its caller.
 */
#include "ui/season/SeasonOutput.h"

#include "ui/board/frmSummary.h"
#include "ui/results/PrinterSystem.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Window.h"

#include "data/DBObject.h"
#include "render/Render.h"
#include "support/Convert.h"
#include "support/Csv.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/PadField.h"
#include "support/SaveFile.h"
#include "support/Settings.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cmath>

namespace rankery::ui {

namespace {
// Failures are reported under the season window's name, to go with the procedure names of its
// buttons used below.
constexpr const char *Component = "frmSeason";
} // namespace

// The services and the lines are held by reference, so both must outlive this object. The season
// window makes one for a single call and drops it.
SeasonOutput::SeasonOutput(const Services &services, const std::vector<data::SeasonLine> &lines,
                           data::SeasonRule rule)
    : m_services(services)
    , m_lines(lines)
    , m_rule(rule)
{
}

bool SeasonOutput::ShowOnBoard(QDialog &window, bool showAll) const
{
    return support::trap({"cmdBoard_Click", Component}, false, [&] {
        support::ObjectList<data::Summary> lines;
        for (const data::SeasonLine &season : m_lines) {
            auto line = std::make_shared<data::Summary>();
            line->TeamName = season.TeamName;
            line->Position = season.Place;
            // Score is a whole number, so 12.5 points go in as 13; std::round takes halves away
            // from zero. The exact points travel as text in ScoreShown.
            line->Score = support::ToLong(std::round(season.Points));
            line->ScoreShown
                = data::PointsText(season.Points, m_rule, m_services.database.Quiz().rules.scale);
            // A refused line ends the attempt while the season window is still open, because it is
            // closed only once the list is complete.
            if (!lines.Add(line))
                return false;
        }
        // The board takes the keyboard for the reveal, which the season
        // window would keep from it while open: it closes first, as the main
        // window's keys do for the evening's board.
        window.done(QDialog::Accepted);
        // A board that is still loaded is dropped first, so that the standings are drawn on a
        // newly loaded one.
        m_services.windows.form<frmSummary>().unload();
        if (render::Render().RenderResults(
                m_services.windows.form<frmSummary>().load(), lines,
                data::SeasonReport::Heading(m_services.settings), showAll ? 0 : 4,
                render::BoardLookOf(m_services.settings, m_services.programFolder)))
            return true;
        // A board that could not be drawn is taken away again and not left standing unfinished.
        m_services.windows.form<frmSummary>().unload();
        return false;
    });
}

QStringList SeasonOutput::ReportLines(const std::vector<data::SeasonLine> &lines,
                                      data::SeasonRule rule, qint32 scale)
{
    using support::PadField;
    // The columns take 7 + 42 + 10 + 10 + 10 = 79 characters, just inside the rule of 80 dashes.
    // Headings and rows must use the same widths, or the numbers no longer stand under their
    // headings.
    QStringList report;
    // Each heading fits its column with a blank to spare.
    report << PadField(tr("Place", "6 characters at most"), 7)
                  + PadField(tr("Team", "41 characters at most"), 42)
                  + PadField(tr("Points", "9 characters at most"), 10)
                  + PadField(tr("Evenings", "9 characters at most"), 10)
                  + PadField(tr("Best place", "9 characters at most"), 10)
           << QString(80, QLatin1Char('-')) << QString();
    // PadField gives a text longer than its width one blank more; a name cut
    // to leave a blank keeps the numbers in their columns.
    for (const data::SeasonLine &line : lines)
        report << PadField(QString::number(line.Place), 7) + PadField(line.TeamName.left(41), 42)
                      + PadField(data::PointsText(line.Points, rule, scale, true), 10)
                      + PadField(QString::number(line.Played), 10)
                      + PadField(QString::number(line.BestPlace), 10);
    return report;
}

QString SeasonOutput::Print() const
{
    // Declared outside the trap because the sentence returned at the end needs the name.
    QString printerName;
    const bool printed = support::trap({"cmdPrint_Click", Component}, false, [&] {
        const std::unique_ptr<PrintJob> printer = m_services.printers.OpenDefaultPrinter();
        // Raising puts a missing printer on the same path as a print that fails: the trap gives
        // false and the reason is read from the log.
        if (!printer)
            support::raise(support::err::PrinterError, tr("There is no printer."));
        printerName = printer->PrinterName();
        printer->Lines(data::SeasonReport::Heading(m_services.settings),
                       ReportLines(m_lines, m_rule, m_services.database.Quiz().rules.scale));
        return true;
    });
    // The log's text is read straight after the trap, before another failure could take its place.
    return printed ? tr("The season's standings were sent to %1.").arg(printerName)
                   : tr("The season's standings could not be printed: %1")
                         .arg(m_services.log.MessageText());
}

QString SeasonOutput::Export(QWidget &window) const
{
    // Both values go into one arg call, which fills the places in a single pass; a heading that
    // itself held "%2" would be left as it is.
    const QString suggested
        = QDir::home().filePath(QStringLiteral("%1 %2.csv")
                                    .arg(data::SeasonReport::Heading(m_services.settings),
                                         QDate::currentDate().toString(Qt::ISODate)));
    const QString fileName = QFileDialog::getSaveFileName(&window, tr("Export Season"), suggested,
                                                          tr("CSV files (*.csv);;All files (*)"));
    // Done before the test for a cancelled dialog, so the season window gets the keyboard back in
    // either case.
    GiveKeyboardBack(&window);
    // An empty text tells the caller that there is nothing to report.
    if (fileName.isEmpty())
        return QString();
    // SaveWholeFile's result is not looked at: success means that neither building the records nor
    // saving raised a failure.
    const bool written = support::trap({"cmdExport_Click", Component}, false, [&] {
        support::SaveWholeFile(fileName,
                               support::csv::Document(data::SeasonReport::CsvRecords(
                                   m_lines, m_rule, m_services.database.Quiz().rules.scale)));
        return true;
    });
    // The number is filled in first and cannot contain a place marker, so the second arg puts the
    // file name where it belongs.
    return written ? tr("%1 teams written to %2")
                         .arg(m_lines.size())
                         .arg(QFileInfo(fileName).fileName())
                   : tr("The season could not be exported to %1: %2")
                         .arg(QDir::toNativeSeparators(fileName), m_services.log.MessageText());
}

} // namespace rankery::ui
