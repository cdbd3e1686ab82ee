#pragma once

#include "ui/results/PrintJob.h"
#include "ui/results/ReportPrinter.h"
#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Services.h"

#include "render/ResultsSurface.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace rankery::ui {

// A standings table as a list, its printed report and the quiz's scoresheet
// on a chosen printer, and the quiz's results exported to a CSV file. Filled
// by Render::ViewResults; each display loads a fresh window.
class frmViewResults : public EntryDialog, public render::ResultsSurface
{
    Q_OBJECT
public:
    explicit frmViewResults(const Services &services, QWidget *parent = nullptr);

    void SetCaption(const QString &caption) override;
    void AddRow(const QString &position, const QString &teamName, const QString &score,
                const QString &joker) override;
    void ShowModal() override;

    // What the list shows: one round's standings (the report heads their
    // scores "Score") or the whole quiz's (the default, "Total"); roundId
    // names the round.
    void SetStandings(ReportPrinter::Standings standings, const QString &roundId = QString())
    {
        m_standings = standings;
        m_roundId = roundId;
    }
    ReportPrinter::Standings ShownStandings() const { return m_standings; }
    QString ShownRound() const { return m_roundId; }

    // Empties the list and fills it again with fill (the same standings, new
    // scores), keeping the team chosen and the rows in sight; the chosen
    // team stays in sight when it moved past them.
    void Refill(const std::function<void()> &fill);

    // Makes the named printer the default of every program; a name that is
    // not a printer changes nothing.
    void SetDefaultPrinterWinNT(const QString &printerName);

    ListView *lvResults;
    QLabel *lblPrintResults;
    QComboBox *cboPrinter;
    QPushButton *cmdPrint;
    QPushButton *cmdExport;
    QPushButton *cmdScoresheet;
    QLabel *lblStatus; // what the last print or export did

protected:
    bool KeyPress(int charCode) override; // Escape closes

private:
    void Form_Load();
    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdScoresheet_Click();
    std::vector<ReportRow> reportRows() const;
    // Makes the chosen printer the default and opens it. Nothing, after a
    // message that says why, when the name typed is no printer, the printer
    // cannot be made the default or there is no printer at all. printerName
    // is where the print will go.
    std::unique_ptr<PrintJob> chosenPrinter(QString &printerName);
    // Runs a print on the chosen printer; the status line or a message then
    // says how it went: sent, refused before anything was printed, or failed
    // while printing (reported under procedure; failed names the printer
    // as %1 and the cause as %2).
    enum class Printed { Sent, Refused, Failed };
    Printed printOnChosen(const char *procedure, const QString &failed,
                          const std::function<void(PrintJob &)> &print);

    ReportPrinter::Standings m_standings = ReportPrinter::Standings::Quiz;
    QString m_roundId;
    Services m_services;
};

} // namespace rankery::ui
