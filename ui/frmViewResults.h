#pragma once

#include "ui/ListView.h"
#include "ui/ReportPrinter.h"

#include "render/ResultsSurface.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace rankery::ui {

// A standings table as a list, and its printed report on a chosen printer.
// Filled by Render::ViewResults; each display loads a fresh window.
class frmViewResults : public QDialog, public render::ResultsSurface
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

public Q_SLOTS:
    void done(int result) override;

private:
    void Form_Load();
    bool Form_KeyPress(int keyAscii); // true when the key was consumed
    void cmdPrint_Click();
    std::vector<ReportRow> reportRows() const;
};

} // namespace rankery::ui
