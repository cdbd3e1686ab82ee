#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace rankery::ui {

class ImageCombo;
class ListView;

// Every team with its score and Joker mark for the round chosen at the top.
// A double-click or Enter on a team opens the score dialog, and so does a
// digit, "-" or "." typed on it, which starts the score. What the operator
// confirms is saved at once, and the selection moves on to the next team
// still without a score. Ctrl+Z takes saved entries back, Ctrl+Y (or
// Ctrl+Shift+Z) does them again. Ctrl+F, or "/" on the list, opens a box that
// finds a team by its name, digits included.
class frmResultEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmResultEntry(const Services &services, QWidget *parent = nullptr);

    // Shows the round's results in the rows the launcher made, one per team.
    bool GetResultsForRound(const QString &roundId);
    // Rows with an entered result; each of them gets the tick.
    qint32 CountEntries();
    // The round shown as stored now, the selection kept: after a marker's entry.
    void ShowStoredScores();
    // Take back the newest saved entry of the evening, or do it again.
    void UndoEntry();
    void RedoEntry();

    QGroupBox *fraRound;
    QLabel *lblRound;
    ImageCombo *cboRounds;
    ListView *lvTeams;
    QLabel *lblOutOf;
    QLineEdit *txtOutOf;
    QLabel *lblEntered;
    QLineEdit *txtEntered;
    QLabel *lblFind;
    QLineEdit *txtFind; // shown while a team is being looked for
    QIcon imgList; // the tick of an entered result

protected:
    bool KeyDown(QKeyEvent &event) override;
    bool KeyPress(int charCode) override;

private:
    void createTeamList();
    QHBoxLayout *createCounts();
    // typed: the key that opened the dialog, empty for Enter or a double-click.
    bool UpdateResult(const QString &roundId, const QString &teamId, const QString &typed);
    void EnterResult(const QString &typed = QString()); // a double-click, Enter or a typed key
    void SelectNextTeam();
    void ShowRound(const QString &roundId, const QString &teamId); // after an undo or redo
    void cboRounds_Click();
    // The find box: opened, closed with the keyboard back on the list, and
    // the first team whose name starts with (or else holds) its text.
    void StartFind();
    void EndFind();
    void FindTeam(const QString &text);
    Services m_services;
};

} // namespace rankery::ui
