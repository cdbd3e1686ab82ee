/*
 * Builds the round window and carries each button press through to the database and the list. Add,
 * rename and delete run through the templates in named, which learn from RoundRows how to load,
 * store, show and restore a round; moving a round and marking the tie-break call RoundDAO
 * directly. The list row's key is the round's identifier, and each operation on a selected round
 * depends on it. Undo steps are kept in EveningHistory() and not in the window, and taking one
 * back ends with the launcher refilling the list.
 */
#include "ui/frmRoundEntry.h"

#include "ui/ListView.h"
#include "ui/NamedEntry.h"
#include "ui/Pictures.h"
#include "ui/SaveFailure.h"
#include "ui/Screen.h"
#include "ui/Shell.h"

#include "data/RoundDAO.h"
#include "support/Failure.h"
#include "support/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmRoundEntry";
// How the window reaches the rounds and shows one: the number, then the name.
struct RoundRows
{
    using Record = data::Round;
    using Store = data::RoundDAO;
    static inline const QString Noun = QStringLiteral("round");
    // Member pointers give the named templates the loader, the name and the identifier of a round,
    // so one template serves records whose fields have different names.
    static constexpr auto Get = &data::RoundDAO::GetRound;
    static constexpr auto Name = &data::Round::RoundName;
    static constexpr auto IdOf = &data::Round::RoundID;
    // Sub-item columns count from 1, since column 0 is the row's own text, the round number. They
    // must follow the order of the addColumn calls in the constructor.
    static constexpr int NameColumn = 1;
    static constexpr int MaxColumn = 2;
    static constexpr int TieBreakColumn = 3;

    static History<SetupChange<data::Round>> &Steps() { return EveningHistory().rounds; }

    // A maximum of 0 means no limit and gives an empty cell, while 50 gives "50". lvRounds_Click
    // turns the empty cell back into "0" for the box.
    static QString MaxText(const data::Round &round)
    {
        return round.MaxScore > 0 ? QString::number(round.MaxScore) : QString();
    }

    // Uses the public AddRow, so a round added here gets the same cells as a row built by any
    // other caller of it.
    static void ShowNew(ListItems &items, const data::Round &round)
    {
        frmRoundEntry::AddRow(items, round);
    }

    // The number and tie-break cells keep their text, because an edit in this window sets just the
    // name and the maximum.
    static void ShowChanged(ListItem row, const data::Round &round)
    {
        row.setSubItems(NameColumn, round.RoundName);
        row.setSubItems(MaxColumn, MaxText(round));
    }

    // Stored again under its identifier, and at its old number when no
    // other round has taken that since.
    static bool Restore(const data::Round &before)
    {
        data::RoundDAO store;
        // Worked on as a copy, because the save can give the round another number; before keeps
        // the old one for the comparison further down.
        data::Round round = before;
        round.IsSerial = false;
        if (!store.Save(round))
            return false;
        // Read after the save, so the list already holds the restored round itself, which the
        // identifier test below leaves out. With no list the old number counts as taken, and the
        // round keeps the number it has.
        const auto rounds = store.GetRoundList();
        bool numberFree = rounds != nullptr;
        if (rounds) {
            // One other round with the old number turns the flag false, and it stays false for the
            // rest of the loop.
            for (const auto &other : rounds->elements())
                numberFree = numberFree
                             && (other->RoundID == round.RoundID
                                 || other->RoundNumber != before.RoundNumber);
        }
        // If the round was number 3, came back as 6 and nobody else holds 3, it is saved a second
        // time as 3. If another round is 3 by now, it stays 6.
        if (numberFree && round.RoundNumber != before.RoundNumber) {
            round.RoundNumber = before.RoundNumber;
            round.IsSerial = true;
            if (!store.Save(round))
                return false;
        }
        // The mark is set last, once the round is stored again under its identifier. A round that
        // was not the tie-break leaves the present tie-break round alone and counts as restored.
        return !before.TieBreak || store.SetTieBreak(round.RoundID, true);
    }

    // Copies back just what an edit can change, so a number or tie-break mark altered since then
    // survives the undo.
    static void TakeBack(data::Round &current, const data::Round &before)
    {
        current.RoundName = before.RoundName;
        current.MaxScore = before.MaxScore;
    }
};
} // namespace

frmRoundEntry::frmRoundEntry(QWidget *parent)
    : EntryDialog(parent)
{
    setWindowTitle(QStringLiteral("Round Entry"));

    lvRounds = new ListView(this);
    lvRounds->addColumn(QStringLiteral("Round "), 1440);
    lvRounds->addColumn(QStringLiteral("Round Name"), 7440);
    lvRounds->addColumn(QStringLiteral("Max Score"), 1200, Qt::AlignRight);
    lvRounds->addColumn(QStringLiteral("Tie-break"), 1100, Qt::AlignCenter);
    // The four column widths plus 480 come to 11660. A column added or widened above has to be
    // added here too, or the list may no longer show all of them at once.
    lvRounds->setMinimumSize(Px(1440 + 7440 + 1200 + 1100 + 480), Px(4200));

    fraEntry = new QGroupBox(this);
    lblRoundName = new QLabel(QStringLiteral("Round Name:"), fraEntry);
    txtRoundName = new QLineEdit(fraEntry);
    lblRoundName->setBuddy(txtRoundName);
    cmdAdd = PictureButton(ButtonPicture(QStringLiteral("Add")),
                           QStringLiteral("Add a new round with this name"), fraEntry);
    cmdEdit = PictureButton(ButtonPicture(QStringLiteral("Edit")),
                            QStringLiteral("Rename the selected round to this name"), fraEntry);
    cmdDelete = PictureButton(ButtonPicture(QStringLiteral("Delete")),
                              QStringLiteral("Delete the selected round"), fraEntry);
    cmdMove[0] = PictureButton(ButtonPicture(QStringLiteral("Up")),
                               QStringLiteral("Move the selected round up one place"), fraEntry);
    cmdMove[1] = PictureButton(ButtonPicture(QStringLiteral("Down")),
                               QStringLiteral("Move the selected round down one place"), fraEntry);

    lblMaxScore = new QLabel(QStringLiteral("Max score:"), fraEntry);
    txtMaxScore = new QLineEdit(fraEntry);
    txtMaxScore->setFixedWidth(Px(900));
    txtMaxScore->setAlignment(Qt::AlignRight);
    txtMaxScore->setToolTip(QStringLiteral("The most a team can score in this round, before its "
                                           "Joker doubles it; 0 or empty for no limit"));
    lblMaxScore->setBuddy(txtMaxScore);

    chkTieBreak = new QCheckBox(QStringLiteral("Tie-break"), fraEntry);
    chkTieBreak->setToolTip(
        QStringLiteral("The selected round decides only between teams of equal total; its scores "
                       "add to no total. For a closest-answer question, Max score is the right "
                       "answer"));

    auto *entry = new QGridLayout(fraEntry);
    entry->addWidget(lblRoundName, 0, 0);
    entry->addWidget(txtRoundName, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdDelete);
    buttons->addSpacing(Px(120));
    buttons->addWidget(cmdMove[0]);
    buttons->addWidget(cmdMove[1]);
    // The buttons span both rows of the grid, beside the name and the maximum, and are held at the
    // top.
    entry->addLayout(buttons, 0, 2, 2, 1, Qt::AlignTop);
    auto *maximum = new QHBoxLayout;
    maximum->addWidget(txtMaxScore);
    maximum->addWidget(new QLabel(QStringLiteral("0: no limit"), fraEntry));
    maximum->addStretch(1);
    maximum->addWidget(chkTieBreak);
    entry->addWidget(lblMaxScore, 1, 0);
    entry->addLayout(maximum, 1, 1);
    entry->setColumnStretch(1, 1);

    auto *window = new QVBoxLayout(this);
    window->addWidget(lvRounds, 1);
    window->addWidget(fraEntry);
    // The window takes the size its layout asks for and cannot be resized by hand, so the list's
    // minimum size above in effect sets the size of the window.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second widget straight after its first, so the calls form a chain and
    // must stay in this order.
    setTabOrder(txtRoundName, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, cmdMove[0]);
    setTabOrder(cmdMove[0], cmdMove[1]);
    // Last among the entry controls, so that Tab from the name still reaches
    // the add button first.
    setTabOrder(cmdMove[1], txtMaxScore);
    setTabOrder(txtMaxScore, chkTieBreak);
    setTabOrder(chkTieBreak, lvRounds);

    connect(cmdAdd, &QPushButton::clicked, this, &frmRoundEntry::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmRoundEntry::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRoundEntry::cmdDelete_Click);
    connect(cmdMove[0], &QPushButton::clicked, this, [this] { cmdMove_Click(0); });
    connect(cmdMove[1], &QPushButton::clicked, this, [this] { cmdMove_Click(1); });
    connect(lvRounds, &ListView::Click, this, &frmRoundEntry::lvRounds_Click);
    // clicked is not emitted by setChecked, so showing a selected round's mark or putting the tick
    // back after a failure does not store anything. With toggled, both would write to the
    // database.
    connect(chkTieBreak, &QCheckBox::clicked, this, &frmRoundEntry::chkTieBreak_Click);
    // Selecting a row with the keyboard fills the boxes as a click does.
    connect(lvRounds, &QTreeWidget::currentItemChanged, this, [this] {
        // The current item also changes when code refills the list or selects a row. Without the
        // focus test that would overwrite a name being typed in the box.
        if (lvRounds->hasFocus())
            lvRounds_Click();
    });

    WatchTextBox(txtRoundName, Quotes::Keep);
    WatchTextBox(txtMaxScore);
    SetFirstControl(txtRoundName);
}

// Reads both boxes and leaves the database work and the list update to Apply. If something fails
// inside, trap reports it and the result is false.
bool frmRoundEntry::FormOperation(qint32 operation, const QString &roundId)
{
    return support::trap({"FormOperation", Component}, false, [&] {
        const std::optional<qint32> maximum = MaxScoreInBox();
        return named::Apply<RoundRows>(operation, roundId, txtRoundName->text(), *lvRounds,
                                       [&](data::Round &round) {
                                           if (maximum)
                                               round.MaxScore = *maximum;
                                       });
    });
}

void frmRoundEntry::AddRow(ListItems &items, const data::Round &round)
{
    // The identifier becomes the row's key, which moving, undoing and tie-break marking use later
    // to find the round; the visible number can change.
    ListItem row = items.Add(round.RoundID, QString::number(round.RoundNumber));
    row.setSubItems(RoundRows::NameColumn, round.RoundName);
    row.setSubItems(RoundRows::MaxColumn, RoundRows::MaxText(round));
    row.setSubItems(RoundRows::TieBreakColumn, round.TieBreak ? QStringLiteral("TB") : QString());
}

// An empty or blank box gives 0 and "40" gives 40. "-5", "abc" and "3000000000", which does not
// fit in 32 bits, give nothing.
std::optional<qint32> frmRoundEntry::MaxScoreInBox() const
{
    const QString text = txtMaxScore->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint32 maximum = text.toInt(&ok);
    // toInt would accept a leading sign, so "+5" and "-0" are turned down by looking at the first
    // character.
    if (!ok || maximum < 0 || !text.front().isDigit())
        return std::nullopt;
    return maximum;
}

// The name is checked first, so the operator gets one message at a time. The operation number
// makes no difference to the checks.
bool frmRoundEntry::EntryIsUsable(qint32)
{
    if (!named::NameIsUsable(*txtRoundName, RoundRows::Noun))
        return false;
    // Tests whether there is a value, not what it is, so a maximum of 0 passes.
    if (MaxScoreInBox())
        return true;
    support::MsgBox(QStringLiteral("Max score must be a whole number, 0 for no limit"),
                    support::MsgButtons::OK, support::MsgIcon::Information,
                    QStringLiteral("Rankery Invalid Entry"));
    txtMaxScore->setFocus(Qt::OtherFocusReason);
    return false;
}

// The database is put right first by TakeBackLast; with no step to take back, the list is left
// untouched.
void frmRoundEntry::UndoChange()
{
    const auto step = named::TakeBackLast<RoundRows>(Component);
    if (!step)
        return;
    // Refilled in the rounds' order, the round brought back selected.
    support::trapVoid({"UndoChange", Component}, [&] {
        // This call refills the open window, so the rows must be searched after it. A selection
        // made earlier would be lost with the old rows.
        if (!AppShell()->RoundEntry())
            return;
        ListItems &rows = lvRounds->listItems();
        // Rows are numbered from 1, and the match is by identifier because the round may have come
        // back at another place.
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            if (rows.Item(i).Key() == step->before.RoundID)
                rows.Item(i).setSelected(true);
        }
    });
}

// The maximum is cleared after a successful add, so the next round does not inherit it. After a
// refusal it stays for the operator to correct.
void frmRoundEntry::cmdAdd_Click()
{
    if (named::AddFromBox(*this, *txtRoundName))
        txtMaxScore->clear();
}

void frmRoundEntry::cmdEdit_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationEdit);
}

void frmRoundEntry::cmdDelete_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationDelete);
}

// Index 0 moves up and 1 moves down, which Reorder takes as 1 and 2. The first row cannot go up
// nor the last one down, and a list of fewer than two rows does nothing.
void frmRoundEntry::cmdMove_Click(qint16 index)
{
    support::trapVoid({"cmdMove_Click", Component}, [&] {
        const qint32 count = lvRounds->listItems().Count();
        // Stays 0 when nothing moved, and the selection is then left alone. Row 3 moved up gives
        // 2, moved down gives 4.
        qint32 newPosition = 0;
        if (index == 0 && count > 1) {
            const ListItem selected = lvRounds->SelectedItem();
            if (selected.Index() > 1) {
                if (!data::RoundDAO().Reorder(selected.Key(), 1))
                    return;
                newPosition = selected.Index() - 1;
            }
        } else if (index == 1 && count > 1) {
            const ListItem selected = lvRounds->SelectedItem();
            if (selected.Index() < count) {
                if (!data::RoundDAO().Reorder(selected.Key(), 2))
                    return;
                newPosition = selected.Index() + 1;
            }
        }
        // The launcher refills the open window in the rounds' new order.
        if (AppShell()->RoundEntry() && newPosition > 0)
            lvRounds->listItems().Item(newPosition).setSelected(true);
    });
}

// The modifiers must be Ctrl alone, so Ctrl+Shift+Z is not taken as an undo. True tells the caller
// that the key has been dealt with.
bool frmRoundEntry::KeyDown(QKeyEvent &event)
{
    if (event.key() != Qt::Key_Z || event.modifiers() != Qt::ControlModifier)
        return false;
    UndoChange();
    return true;
}

bool frmRoundEntry::KeyPress(int charCode)
{
    // 27 is the Escape character, which closes the window.
    if (charCode != 27)
        return false;
    reject();
    return true;
}

// Copies the selected row into the boxes, so that an edit starts from the stored values. An empty
// list has no row to read and leaves the boxes as they are.
void frmRoundEntry::lvRounds_Click()
{
    if (lvRounds->listItems().Count() < 1)
        return;
    named::TakeSelectedName(*lvRounds, RoundRows::NameColumn, *txtRoundName);
    const QString maximum = lvRounds->SelectedItem().SubItems(RoundRows::MaxColumn);
    // An unlimited round shows "0" in the box, which MaxScoreInBox reads back as no limit, so
    // renaming it keeps it unlimited.
    txtMaxScore->setText(maximum.isEmpty() ? QStringLiteral("0") : maximum);
    chkTieBreak->setChecked(
        !lvRounds->SelectedItem().SubItems(RoundRows::TieBreakColumn).isEmpty());
}

// The box has already changed when this runs, so wanted is the new state, and each way out without
// a stored change must set the box back.
void frmRoundEntry::chkTieBreak_Click()
{
    support::trapVoid({"chkTieBreak_Click", Component}, [&] {
        const ListItem selected = lvRounds->SelectedItem();
        const bool wanted = chkTieBreak->isChecked();
        if (lvRounds->listItems().Count() < 1 || selected.isNull()) {
            chkTieBreak->setChecked(false);
            return;
        }
        const QString roundId = selected.Key();
        if (!data::RoundDAO().SetTieBreak(roundId, wanted)) {
            chkTieBreak->setChecked(!wanted);
            ShowSaveFailure(QStringLiteral("The tie-break round was not changed"));
            return;
        }
        // Another round may have stopped being the tie-break: show them all as stored.
        ListItems &rows = lvRounds->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            // Ticking round 4 writes "TB" in its row and empties the others, which keeps one mark
            // at most. Unticking makes wanted false and empties the whole column.
            row.setSubItems(RoundRows::TieBreakColumn,
                            wanted && row.Key() == roundId ? QStringLiteral("TB") : QString());
        }
    });
}

} // namespace rankery::ui
