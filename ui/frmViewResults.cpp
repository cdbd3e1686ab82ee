/*
 * Shows a table of results in a list and prints the same rows on a printer picked or typed in a
 * combo box. The constructor builds the controls and fills the printer choice; a caller then sets
 * the caption, adds rows and calls ShowModal, which returns once the window closes. The list view
 * is the store of the rows: printing reads them back from it and takes the report's title from the
 * window title.
 */
#include "ui/frmViewResults.h"

#include "ui/Controls.h"
#include "ui/PrinterSystem.h"
#include "ui/Screen.h"

#include "support/Failure.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmViewResults";

} // namespace

frmViewResults::frmViewResults(QWidget *parent)
    : EntryDialog(parent)
    , lvResults(new ListView(this))
    , lblPrintResults(new QLabel(QStringLiteral("Print Results To:"), this))
    , cboPrinter(new QComboBox(this))
    , cmdPrint(new QPushButton(QStringLiteral("Go"), this))
{
    setObjectName(QStringLiteral("frmViewResults"));
    setWindowTitle(QStringLiteral("View Results"));
    setFixedSize(Px(10080), Px(6060));

    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setGeometry(PxRect(120, 120, 9840, 5220));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(11.25);
    lvResults->setFont(listFont);
    lvResults->addColumn(QStringLiteral("Position"), 1000, Qt::AlignLeft);
    lvResults->addColumn(QStringLiteral("Team Name"), 6440, Qt::AlignLeft);
    lvResults->addColumn(QStringLiteral("Score"), 1040, Qt::AlignRight);
    lvResults->addColumn(QStringLiteral("Joker"), 1000, Qt::AlignLeft);

    lblPrintResults->setObjectName(QStringLiteral("lblPrintResults"));
    lblPrintResults->setGeometry(PxRect(120, 5520, 1800, 315));
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter->setGeometry(PxRect(1980, 5460, 6360, 375));
    // A printer name may be typed; it is never added to the list.
    cboPrinter->setEditable(true);
    cboPrinter->setInsertPolicy(QComboBox::NoInsert);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(PxRect(8460, 5460, 1500, 375));
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    SetFirstControl(lvResults);

    Form_Load();
}

void frmViewResults::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [this] {
        PrinterSystem &printers = Printers();
        cboPrinter->addItems(printers.PrinterNames());
        // Qt selects the first item when an empty combo box is filled. Clearing that keeps the
        // first printer from looking like the chosen one.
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
    // The position is the item's own text, the first column; sub-items count from 1, so sub-item 1
    // is the second column.
    ListItem item = lvResults->listItems().Add(position);
    item.setSubItems(1, teamName);
    item.setSubItems(2, score);
    item.setSubItems(3, joker);
}

void frmViewResults::ShowModal()
{
    exec();
}

// Closed by any means, the window is unloaded: the next display starts with
// an empty list and an enabled "Go".
bool frmViewResults::KeyPress(int charCode)
{
    // 27 is the character code of Escape; other characters are reported as not handled.
    if (charCode != 27)
        return false;
    reject();
    return true;
}

void frmViewResults::SetDefaultPrinterWinNT(const QString &printerName)
{
    // The result of MakeDefault is dropped, so the caller is not told when the default stayed as
    // it was.
    support::quietly(false, [&] { return Printers().MakeDefault(printerName); });
}

std::vector<ReportRow> frmViewResults::reportRows() const
{
    std::vector<ReportRow> rows;
    const ListItems &items = lvResults->listItems();
    // Items count from 1 to Count() inclusive, and an empty list gives no rows. Sub-item 3, the
    // joker, is on the screen but not in the report.
    for (qint32 i = 1; i <= items.Count(); ++i) {
        const ListItem item = items.Item(i);
        rows.push_back({item.Text(), item.SubItems(1), item.SubItems(2)});
    }
    return rows;
}

// "Go" prints once; printing again needs the window to be opened again.
void frmViewResults::cmdPrint_Click()
{
    support::trapVoid({"cmdPrint_Click", Component}, [this] {
        // Disabled before events are processed; otherwise a second click waiting in the queue
        // could start another print inside this one.
        cmdPrint->setEnabled(false);
        QCoreApplication::processEvents();
        // This must come before OpenDefaultPrinter, which is given no name: the system default is
        // what carries the choice over to it.
        SetDefaultPrinterWinNT(cboPrinter->currentText());
        QCoreApplication::processEvents();
        const std::unique_ptr<QPrinter> printer = Printers().OpenDefaultPrinter();
        if (!printer)
            support::raise(support::err::ObjectNotSet);
        ReportPrinter::Print(*printer, windowTitle(), reportRows());
    });
}

} // namespace rankery::ui
