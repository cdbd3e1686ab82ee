/*
 * Shows a standings table in a window and sends it out three ways: as a printed report, as a
 * printed scoresheet grid and as a CSV file. The report is read back from the rows on show, while
 * the scoresheet and the export read the database, so they cover the whole quiz even when the list
 * shows a single round. Both prints go through printOnChosen, which gets its printer from
 * chosenPrinter and turns the outcome into a status line or a message. The list is filled from
 * outside through AddRow, and Refill swaps its rows while keeping the user's place.
 */
#include "ui/results/frmViewResults.h"

#include "ui/results/PrinterSystem.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/TextFit.h"
#include "ui/widgets/Window.h"

#include "data/CsvExport.h"
#include "data/DBObject.h"
#include "data/ScoresheetDAO.h"
#include "support/Failure.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmViewResults";

void tell(const QString &prompt)
{
    support::MsgBox(prompt, support::MsgButtons::OK, support::MsgIcon::Exclamation,
                    frmViewResults::tr("Rankery Error"));
}

} // namespace

frmViewResults::frmViewResults(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , lvResults(new ListView(this))
    , lblPrintResults(new QLabel(tr("Print Results To:"), this))
    , cboPrinter(new QComboBox(this))
    , cmdPrint(new QPushButton(tr("Go"), this))
    , cmdExport(new QPushButton(tr("Export\u2026"), this))
    , cmdScoresheet(new QPushButton(tr("Print Scoresheet"), this))
    , lblStatus(new QLabel(this))
    , m_services(services)
{
    setObjectName(QStringLiteral("frmViewResults"));
    setWindowTitle(tr("View Results"));
    setFixedSize(Px(10080), Px(6510));

    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setGeometry(PxRect(120, 120, 9840, 5220));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(11.25);
    lvResults->setFont(listFont);
    // The four widths add up to 9480 of the list's 9840 units, which leaves 360 to spare beside
    // the columns.
    lvResults->addColumn(tr("Position"), 1000, Qt::AlignLeft);
    lvResults->addColumn(tr("Team Name"), 6440, Qt::AlignLeft);
    lvResults->addColumn(tr("Score"), 1040, Qt::AlignRight);
    lvResults->addColumn(tr("Joker"), 1000, Qt::AlignLeft);

    lblPrintResults->setObjectName(QStringLiteral("lblPrintResults"));
    lblPrintResults->setGeometry(PxRect(120, 5520, 1800, 315));
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter->setGeometry(PxRect(1980, 5460, 6360, 375));
    // A printer name may be typed; it is never added to the list.
    cboPrinter->setEditable(true);
    cboPrinter->setInsertPolicy(QComboBox::NoInsert);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(PxRect(8460, 5460, 1500, 375));
    // With auto-default off, Enter pressed elsewhere in the dialog, such as in the printer box,
    // does not set off a print.
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    // Below: the whole quiz to a spreadsheet file or on paper as a grid.
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setGeometry(PxRect(120, 5955, 1500, 375));
    cmdExport->setAutoDefault(false);
    cmdExport->setToolTip(tr("Write the whole quiz's results to a CSV file"));
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(PxRect(1740, 5985, 5700, 315));
    cmdScoresheet->setObjectName(QStringLiteral("cmdScoresheet"));
    cmdScoresheet->setGeometry(PxRect(7560, 5955, 2400, 375));
    cmdScoresheet->setAutoDefault(false);
    cmdScoresheet->setToolTip(
        tr("Print every team's score in every round, with totals and places"));
    connect(cmdScoresheet, &QPushButton::clicked, this, [this] { cmdScoresheet_Click(); });
    FitRow({lblPrintResults, cboPrinter, cmdPrint}, cboPrinter);
    FitRow({cmdExport, lblStatus, cmdScoresheet}, lblStatus);
    SetFirstControl(lvResults);

    // Comes last because it fills cboPrinter, which must be built by then.
    Form_Load();
}

void frmViewResults::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [this] {
        PrinterSystem &printers = m_services.printers;
        cboPrinter->addItems(printers.PrinterNames());
        // Adding names to an empty box selects the first one. Clearing that leaves the box blank
        // when no default printer matches, and chosenPrinter takes a blank box to mean the default
        // printer as it stands.
        cboPrinter->setCurrentIndex(-1);
        SelectComboText(*cboPrinter, printers.DefaultPrinter());
    });
}

void frmViewResults::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void frmViewResults::AddRow(const QString &position, const QString &teamName, const QString &score,
                            const QString &joker)
{
    // The position is the row's own text and the other three are sub-items 1 to 3; reportRows and
    // Refill read them back by these numbers.
    ListItem item = lvResults->listItems().Add(position);
    item.setSubItems(1, teamName);
    item.setSubItems(2, score);
    item.setSubItems(3, joker);
}

void frmViewResults::ShowModal()
{
    exec();
}

void frmViewResults::Refill(const std::function<void()> &fill)
{
    ListItems &rows = lvResults->listItems();
    // The team chosen, by name and, for a name that two teams share, which
    // of them; and whether the row was marked or only had the keyboard.
    QTreeWidgetItem *current = lvResults->currentItem();
    const bool chose = current != nullptr;
    const bool marked = chose && current->isSelected();
    // The name is copied out before the rows are cleared, and current is not used after that
    // point.
    const QString chosen = chose ? ListItem(current).SubItems(1) : QString();
    // Counts the rows above the chosen one that carry the same name. With "Foxes" in rows 2 and 5
    // and row 5 chosen, twin is 1, so the second "Foxes" is looked for after the refill.
    qint32 twin = 0;
    for (qint32 i = 1; chose && i < ListItem(current).Index(); ++i)
        twin += rows.Item(i).SubItems(1) == chosen ? 1 : 0;
    // The item at the viewport's corner is the first row in sight; an empty list has none, and 0
    // is used.
    QTreeWidgetItem *top = lvResults->itemAt(0, 0);
    const int topRow = top ? lvResults->indexOfTopLevelItem(top) : 0;

    rows.Clear();
    fill();
    if (!marked)
        lvResults->clearSelection(); // the first row added became the marked one

    // A shorter list is scrolled to its last row at most: with topRow 12 and 10 new rows the index
    // is 9. With no rows it is -1, for which topLevelItem gives null, and nothing is scrolled.
    if (QTreeWidgetItem *first = lvResults->topLevelItem(std::min(topRow, rows.Count() - 1)))
        lvResults->scrollToItem(first, QAbstractItemView::PositionAtTop);
    for (qint32 i = 1; chose && i <= rows.Count(); ++i) {
        // The name is tested first, so twin counts down only on rows of that name. With twin at 1
        // the first match is passed over and the second, finding 0, is taken. If the team is gone,
        // the loop ends with nothing chosen.
        if (rows.Item(i).SubItems(1) != chosen || twin-- > 0)
            continue;
        if (marked) {
            rows.Item(i).setSelected(true);
            // A team that moved past the rows in sight is followed, no further.
            lvResults->scrollToItem(rows.Item(i).item(), QAbstractItemView::EnsureVisible);
        } else {
            // NoUpdate moves the keyboard position alone; the usual setCurrentItem would also mark
            // a row that was not marked before.
            lvResults->setCurrentItem(rows.Item(i).item(), 0, QItemSelectionModel::NoUpdate);
        }
        break;
    }
}

// Closed by any means, the window is unloaded: the next display starts with
// an empty list.
bool frmViewResults::KeyPress(int charCode)
{
    // 27 is the Escape character. Other keys are reported as not handled.
    if (charCode != 27)
        return false;
    reject();
    return true;
}

void frmViewResults::SetDefaultPrinterWinNT(const QString &printerName)
{
    // A failure is swallowed here, so a caller that needs the change must check it, as
    // chosenPrinter does by asking for the default printer again.
    support::quietly(false, [&] { return m_services.printers.MakeDefault(printerName); });
}

std::vector<ReportRow> frmViewResults::reportRows() const
{
    // Rows are counted from 1 and taken in the order shown. Position, team name and score go into
    // the report; the Joker column does not.
    std::vector<ReportRow> rows;
    const ListItems &items = lvResults->listItems();
    for (qint32 i = 1; i <= items.Count(); ++i) {
        const ListItem item = items.Item(i);
        rows.push_back({item.Text(), item.SubItems(1), item.SubItems(2)});
    }
    return rows;
}

std::unique_ptr<PrintJob> frmViewResults::chosenPrinter(QString &printerName)
{
    PrinterSystem &printers = m_services.printers;
    // A blank box skips both the name check and the change of default printer, and the print goes
    // to the current default.
    const QString chosen = cboPrinter->currentText();
    if (!chosen.isEmpty()) {
        // A typed name that is no printer would print on another one.
        const QStringList names = printers.PrinterNames();
        const bool known = std::any_of(names.begin(), names.end(), [&](const QString &name) {
            return name.compare(chosen, Qt::CaseInsensitive) == 0;
        });
        if (!known) {
            tell(tr("There is no printer named %1").arg(chosen));
            return nullptr;
        }
        SetDefaultPrinterWinNT(chosen);
        QCoreApplication::processEvents();
        // This comparison is what notices a failed change, since SetDefaultPrinterWinNT reports
        // none. Without it the job would go to whichever printer was still the default.
        if (printers.DefaultPrinter().compare(chosen, Qt::CaseInsensitive) != 0) {
            tell(tr("%1 could not be made the default printer, so nothing was "
                    "printed.")
                     .arg(chosen));
            return nullptr;
        }
    }
    // The name is set before the printer is opened, so that a failure while opening can still be
    // told with the printer's name.
    printerName = printers.DefaultPrinter();
    std::unique_ptr<PrintJob> printer = printers.OpenDefaultPrinter();
    if (!printer || printerName.isEmpty()) {
        tell(tr("There is no printer to print on."));
        return nullptr;
    }
    return printer;
}

frmViewResults::Printed frmViewResults::printOnChosen(const char *procedure, const QString &failed,
                                                      const std::function<void(PrintJob &)> &print)
{
    // Clears what an earlier print or export said, so that it cannot be read as the result of this
    // one.
    lblStatus->clear();
    QString printerName;
    QString failure;
    // The lambda's value is the outcome when nothing is raised, and Failed is the fallback when
    // something is. The last argument keeps the description of the failure, so that the message
    // can be shown once the trap is over.
    const Printed printed = support::trap(
        {procedure, Component}, Printed::Failed,
        [&] {
            const std::unique_ptr<PrintJob> printer = chosenPrinter(printerName);
            // chosenPrinter has already told the user why, which is why Refused gets no further
            // message below.
            if (!printer)
                return Printed::Refused;
            print(*printer);
            return Printed::Sent;
        },
        [&](const QString &description) {
            failure = description;
            return description;
        });
    if (printed == Printed::Sent)
        lblStatus->setText(tr("Sent to %1").arg(printerName));
    else if (printed == Printed::Failed)
        tell(failed.arg(printerName.isEmpty() ? tr("the printer") : printerName, failure));
    return printed;
}

// "Go" is greyed while it prints, so that an impatient second click cannot
// start a second copy, and can be pressed again once the list was sent or
// refused.
void frmViewResults::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    // Lets the greyed button be drawn before the print keeps the event loop waiting.
    QCoreApplication::processEvents();
    printOnChosen(
        "cmdPrint_Click", tr("The results could not be printed on %1: %2."),
        [&](PrintJob &printer) { printer.Report(windowTitle(), reportRows(), m_standings); });
    // Reached after a failed print too, because printOnChosen traps failures and returns.
    cmdPrint->setEnabled(true);
}

void frmViewResults::cmdScoresheet_Click()
{
    // The sheet is read before a printer is chosen, so a failed read leaves the default printer as
    // it was.
    const auto sheet = data::ScoresheetDAO(m_services.database)
                           .GetScoresheet(data::ScoresheetDAO::Order::Tables);
    if (!sheet) {
        tell(tr("The scoresheet could not be printed: %1")
                 .arg(m_services.database.LastFailureCause().isEmpty()
                          ? tr("the results could not be read.")
                          : m_services.database.LastFailureCause()));
        return;
    }
    printOnChosen("cmdScoresheet_Click", tr("The scoresheet could not be printed on %1: %2."),
                  [&](PrintJob &printer) {
                      printer.Scoresheet(*sheet, m_services.settings.QuizTitle,
                                         QDate::currentDate());
                  });
}

void frmViewResults::cmdExport_Click()
{
    // The ISO form of the date has hyphens and no slashes, so it can be part of a file name.
    const QString suggested = QDir::home().filePath(
        tr("Rankery Results %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Export Results"), suggested,
                                                          tr("CSV files (*.csv);;All files (*)"));
    // Without a window manager nothing gives the keyboard back after the dialog.
    GiveKeyboardBack(this);
    // Cancelling leaves the status line with what it last said.
    if (fileName.isEmpty())
        return;
    QString reason;
    const auto written = data::CsvExport::ExportQuiz(m_services.database, fileName, &reason);
    if (!written) {
        // An earlier success must not stay in sight beside the message about this failure.
        lblStatus->clear();
        tell(tr("The results could not be exported to\n%1\n\n%2.")
                 .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    QString done = data::CsvExport::WrittenText(*written);
    done.chop(1); // the full stop: the file follows
    lblStatus->setText(tr("%1 to %2").arg(done, QFileInfo(fileName).fileName()));
    // The line shows only the file's name; the tool tip gives the full path.
    lblStatus->setToolTip(QDir::toNativeSeparators(fileName));
}

} // namespace rankery::ui
