#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rankery::ui {

// "New Evening": keeps this evening in Evenings/ and starts the next one,
// with the teams and the rounds unless the host unticks them. A failure is
// told in a box and leaves the evening as it was.
class frmNewEvening : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmNewEvening(const Services &services, QWidget *parent = nullptr);

    QLabel *lblWhat;
    QCheckBox *chkKeepTeams;
    QCheckBox *chkKeepRounds;
    QPushButton *cmdStart;
    QPushButton *cmdCancel;

    // Where the evening was archived once the new one has started; empty
    // until then. Read after exec(), before the event loop deletes the window.
    QString ArchivePath() const { return m_archivePath; }

protected:
    bool KeyPress(int charCode) override; // Escape cancels

private:
    void cmdStart_Click();

    QString m_archivePath;
    Services m_services;
};

} // namespace rankery::ui
