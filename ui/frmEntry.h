#pragma once

#include "ui/EntryDialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

// One team's score for one round and whether it played its Joker. The dialog
// only checks that the score is a number and leaves the outcome in Tag:
// "OK" when confirmed, "CANCEL" when cancelled. It hides itself either way,
// which ends the caller's wait.
class frmEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmEntry(QWidget *parent = nullptr);

    QLabel *lblScore;
    QLineEdit *txtScore;
    QCheckBox *chkJoker;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QString Tag;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool KeyDown(QKeyEvent &event) override;
    bool KeyUp(QKeyEvent &event) override;
    void reject() override;
};

} // namespace rankery::ui
