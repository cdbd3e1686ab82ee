#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QString>

class QLabel;
class QPushButton;

namespace rankery::ui {

// Names the program and its version. Serves as the About window (Close
// button shown) and as the start-up splash (Close button hidden).
class frmAbout : public EntryDialog
{
    Q_OBJECT

public:
    explicit frmAbout(const Services &services, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(frmAbout)

    // Major, minor and revision of the build, in decimal, joined by ".".
    static QString VersionText();

    QLabel *imgIcon;
    QLabel *lblProductName;
    QLabel *lblVersion;
    QLabel *lblCopyRight;
    QLabel *lblDataFolder; // where the database and settings are
    QPushButton *cmdClose;

    void Form_Load();
    void cmdClose_Click();

    // Escape closes the About window; the splash stays until it is unloaded.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Services m_services;
};

} // namespace rankery::ui
