#pragma once

#include "ui/EntryDialog.h"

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
// maximum score. Every change goes to the database at once and is mirrored in
// the list, which always shows the rounds as stored. Ctrl+Z brings back the
// last deleted round, or the last name and maximum changed.
class frmRoundEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmRoundEntry(QWidget *parent = nullptr);

    // 0 add, 1 rename, 2 delete; roundId is empty for an add. True when done
    // or cancelled by the operator.
    bool FormOperation(qint32 operation, const QString &roundId);
    // The name box and the maximum before an add or rename: true when they
    // may be stored, otherwise the operator has been told why.
    bool EntryIsUsable(qint32 operation);
    // Takes the newest delete or rename back.
    void UndoChange();

    // The row of a round: its number, name and maximum (empty for no limit).
    static void AddRow(ListItems &items, const data::Round &round);

    ListView *lvRounds;
    QGroupBox *fraEntry;
    QLabel *lblRoundName;
    QLineEdit *txtRoundName;
    QLabel *lblMaxScore;
    QLineEdit *txtMaxScore; // the most a team can score in the round; 0 or empty: no limit
    // The selected round is the quiz's tie-break round; ticking it stores
    // that at once (and unticks any other).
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
    void lvRounds_Click();
    std::optional<qint32> MaxScoreInBox() const; // nothing when the box holds no count
};

} // namespace rankery::ui
