#pragma once

#include "ui/EntryDialog.h"
#include "ui/ListView.h"
#include "ui/ReportPrinter.h"

#include "render/ResultsSurface.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace rankery::ui {

// A standings table as a list, and its printed report on a chosen printer.
// Filled by Render::ViewResults; each display loads a fresh window.
class frmViewResults : public EntryDialog, public render::ResultsSurface
{
    Q_OBJECT
public:
    explicit frmViewResults(QWidget *parent = nullptr);

    void SetCaption(const QString &caption) override;
    void AddRow(const QString &position, const QString &teamName, const QString &score,
                const QString &joker) override;
    void ShowModal() override;

    // Makes the named printer the default of every program; a name that is
    // not a printer changes nothing.
    void SetDefaultPrinterWinNT(const QString &printerName);

    ListView *lvResults;
    QLabel *lblPrintResults;
    QComboBox *cboPrinter;
    QPushButton *cmdPrint;

protected:
    bool KeyPress(int charCode) override; // Escape closes

private:
    void Form_Load();
    void cmdPrint_Click();
    std::vector<ReportRow> reportRows() const;
};

} // namespace rankery::ui
