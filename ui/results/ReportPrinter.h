#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;

namespace rankery::ui {

// One row of the printed report, as the results list shows it.
struct ReportRow
{
    QString Position;
    QString TeamName;
    QString Score;
};

// Writes the standings report: the title in the printer's own font, then
// fixed-width lines of 80 characters in Courier New 11 pt, inside the
// printable area. The Joker is not printed.
class ReportPrinter
{
public:
    // One round's standings head their scores "Score", the whole quiz's "Total".
    enum class Standings { Round, Quiz };

    // The lines from the header on: header, rule, empty line, one per row.
    static QStringList BodyLines(const std::vector<ReportRow> &rows, Standings standings);

    // Prints one document on printer and ends it, which sends it off.
    // Raises a failure when the printer cannot be opened.
    static void Print(QPrinter &printer, const QString &title, const std::vector<ReportRow> &rows,
                      Standings standings);
    // The same for lines laid out by the caller, up to 80 characters each.
    static void PrintLines(QPrinter &printer, const QString &title, const QStringList &lines);
};

} // namespace rankery::ui
