#pragma once

#include "ui/EntryDialog.h"

#include <QString>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

class ListView;

// Adds, renames, deletes and reorders the rounds. Every change goes to the
// database at once and is mirrored in the list, which always shows the rounds
// as stored.
class frmRoundEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmRoundEntry(QWidget *parent = nullptr);

    // 0 add, 1 rename, 2 delete; roundId is empty for an add. True when done
    // or cancelled by the operator.
    bool FormOperation(qint32 operation, const QString &roundId);

    ListView *lvRounds;
    QGroupBox *fraEntry;
    QLabel *lblRoundName;
    QLineEdit *txtRoundName;
    QPushButton *cmdAdd;
    QPushButton *cmdEdit;
    QPushButton *cmdDelete;
    std::array<QPushButton *, 2> cmdMove; // 0 up, 1 down

public Q_SLOTS:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdMove_Click(qint16 index);

protected:
    bool KeyPress(int charCode) override;

private:
    void lvRounds_Click();
};

} // namespace rankery::ui
