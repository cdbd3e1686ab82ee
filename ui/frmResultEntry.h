#pragma once

#include "ui/EntryDialog.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace rankery::ui {

class ImageCombo;
class ListView;

// Every team with its score and Joker mark for the round chosen at the top.
// A double-click or Enter on a team opens the score dialog; what the operator
// confirms is saved at once.
class frmResultEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmResultEntry(QWidget *parent = nullptr);

    // Shows the round's results in the rows the launcher made, one per team.
    bool GetResultsForRound(const QString &roundId);
    // Rows with an entered result; each of them gets the tick.
    qint32 CountEntries();

    QGroupBox *fraRound;
    QLabel *lblRound;
    ImageCombo *cboRounds;
    ListView *lvTeams;
    QLabel *lblOutOf;
    QLineEdit *txtOutOf;
    QLabel *lblEntered;
    QLineEdit *txtEntered;
    QIcon imgList; // the tick of an entered result

protected:
    bool KeyPress(int charCode) override;

private:
    bool UpdateResult(const QString &roundId, const QString &teamId);
    void EnterResult(); // a double-click or Enter on a team
    void cboRounds_Click();
};

} // namespace rankery::ui
