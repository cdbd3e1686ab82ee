#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include "data/Records.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

class ListItems;
class ListView;

// Adds, renames, deletes and reorders the rounds, and sets each round's
// maximum score and the quiz's tie-break round. Every change goes to the
// database at once and is mirrored in the list, which always shows the
// rounds as stored. The boxes below the list are for a new round (when the
// window opens and after an add) or show the selected round, as the frame's
// title says; the Tie-break tick belongs to that round. Ctrl+Z takes the last
// delete, rename or tie-break change back, Ctrl+Y does it again.
class frmRoundEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmRoundEntry(const Services &services, QWidget *parent = nullptr);

    // 0 add, 1 rename, 2 delete; roundId is empty for an add. True when done
    // or cancelled by the operator.
    bool FormOperation(qint32 operation, const QString &roundId);
    // The name box and the maximum before an add or rename: true when they
    // may be stored, otherwise the operator has been told why.
    bool EntryIsUsable(qint32 operation);
    // Takes the newest step back, or does the newest step taken back again.
    void UndoChange();
    void RedoChange();

    // The row of a round: its number, name and maximum (empty for no limit).
    static void AddRow(ListItems &items, const data::Round &round);

    ListView *lvRounds;
    QGroupBox *fraEntry; // titled with the round the boxes are for
    QLabel *lblRoundName;
    QLineEdit *txtRoundName;
    QLabel *lblMaxScore;
    QLineEdit *txtMaxScore; // the most a team can score in the round; 0 or empty: no limit
    // For the selected round, ticking stores at once that it is the quiz's
    // tie-break round (and unticks any other); for a new round, the add does.
    QCheckBox *chkTieBreak;
    QPushButton *cmdAdd;
    QPushButton *cmdEdit;
    QPushButton *cmdDelete;
    std::array<QPushButton *, 2> cmdMove; // 0 up, 1 down

public Q_SLOTS:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdMove_Click(qint16 index);
    void chkTieBreak_Click();

protected:
    bool KeyDown(QKeyEvent &event) override;
    bool KeyPress(int charCode) override;

private:
    void LayOut(); // the list above the boxes, in the order they are filled in
    void ConnectControls();
    void lvRounds_Click();
    void StepChange(bool undo);
    // The boxes for a new round, empty; or filled from the selected row.
    void ShowNewRound();
    void ShowSelectedRound();
    // Enter in the boxes: an add, or the selected round's rename once a box
    // was changed.
    void EnterInBoxes();
    bool BoxesChanged() const;
    // Makes roundId the tie-break round (or, when not wanted, none) in the
    // database and the list, as a step that Ctrl+Z takes back.
    bool SetTieBreak(const QString &roundId, bool wanted);
    QString TieBreakShown() const; // the round the list marks, empty for none
    std::optional<qint32> MaxScoreInBox() const; // nothing when the box holds no count

    QString m_shownRound; // the round the boxes show, empty for a new one
    QString m_shownName; // the texts put in the boxes, to tell what the operator changed
    QString m_shownMax;
    Services m_services;
};

} // namespace rankery::ui
