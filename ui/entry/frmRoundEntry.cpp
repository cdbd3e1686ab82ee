/*
 * Lets the operator add, rename, delete and reorder the quiz's rounds and mark one as the
 * tie-break. The boxes below the list serve either a new round or a stored one: m_shownRound holds
 * its key, empty for a new round, and m_shownName and m_shownMax hold the texts as they were
 * filled in, which tells an edit from an untouched box. Add, edit and delete go through the shared
 * named helpers, while moves and the tie-break tick go to the database directly. After a move, an
 * undo or a redo the shell refills the list, and only then is the round concerned selected again.
 */
#include "ui/entry/frmRoundEntry.h"

#include "ui/entry/EntryHistory.h"
#include "ui/entry/NamedEntry.h"
#include "ui/entry/RoundRows.h"
#include "ui/entry/SaveFailure.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"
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
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {
constexpr const char *Component = "frmRoundEntry";
} // namespace

frmRoundEntry::frmRoundEntry(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    setWindowTitle(tr("Round Entry"));

    lvRounds = new ListView(this);
    // RoundRows addresses the cells by number, so the order of the columns has to agree with its
    // column constants.
    lvRounds->addColumn(tr("Round "), 1440);
    lvRounds->addColumn(tr("Round Name"), 7440);
    lvRounds->addColumn(tr("Max Score"), 1200, Qt::AlignRight);
    lvRounds->addColumn(tr("Tie-break"), 1100, Qt::AlignCenter);
    lvRounds->setMinimumSize(Px(1440 + 7440 + 1200 + 1100 + 480), Px(4200));

    fraEntry = new QGroupBox(this);
    lblRoundName = new QLabel(tr("Round Name:"), fraEntry);
    txtRoundName = new QLineEdit(fraEntry);
    lblRoundName->setBuddy(txtRoundName);
    cmdAdd = PictureButton(ButtonPicture(QStringLiteral("Add")),
                           tr("Add a new round with this name"), fraEntry);
    cmdEdit = PictureButton(ButtonPicture(QStringLiteral("Edit")),
                            tr("Rename the selected round to this name"), fraEntry);
    cmdDelete = PictureButton(ButtonPicture(QStringLiteral("Delete")),
                              tr("Delete the selected round"), fraEntry);
    // The place in cmdMove is the direction that cmdMove_Click receives: 0 for up, 1 for down.
    cmdMove[0] = PictureButton(ButtonPicture(QStringLiteral("Up")),
                               tr("Move the selected round up one place"), fraEntry);
    cmdMove[1] = PictureButton(ButtonPicture(QStringLiteral("Down")),
                               tr("Move the selected round down one place"), fraEntry);

    lblMaxScore = new QLabel(tr("Max score:"), fraEntry);
    txtMaxScore = new QLineEdit(fraEntry);
    txtMaxScore->setFixedWidth(Px(900));
    txtMaxScore->setAlignment(Qt::AlignRight);
    txtMaxScore->setToolTip(tr("The most a team can score in this round, before its "
                               "Joker doubles it; 0 or empty for no limit"));
    lblMaxScore->setBuddy(txtMaxScore);

    chkTieBreak = new QCheckBox(tr("Tie-break"), fraEntry);
    chkTieBreak->setToolTip(
        tr("The selected round decides only between teams of equal total; its scores "
           "add to no total. For a closest-answer question, Max score is the right "
           "answer"));

    LayOut();
    ConnectControls();
    WatchTextBox(txtRoundName, Quotes::Keep);
    WatchTextBox(txtMaxScore);
    SetFirstControl(txtRoundName);
    // Runs once the boxes and the frame exist, since it clears the former and titles the latter.
    ShowNewRound();
}

void frmRoundEntry::LayOut()
{
    // Read as the operator fills it in: the name, the maximum, the tick,
    // then the buttons; the tab order follows.
    auto *entry = new QGridLayout(fraEntry);
    entry->addWidget(lblRoundName, 0, 0);
    entry->addWidget(txtRoundName, 0, 1);
    auto *maximum = new QHBoxLayout;
    maximum->addWidget(txtMaxScore);
    maximum->addWidget(new QLabel(tr("0: no limit"), fraEntry));
    maximum->addStretch(1);
    maximum->addWidget(chkTieBreak);
    entry->addWidget(lblMaxScore, 1, 0);
    entry->addLayout(maximum, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdDelete);
    buttons->addSpacing(Px(120));
    buttons->addWidget(cmdMove[0]);
    buttons->addWidget(cmdMove[1]);
    buttons->addStretch(1);
    entry->addLayout(buttons, 2, 1);
    entry->setColumnStretch(1, 1);

    auto *window = new QVBoxLayout(this);
    window->addWidget(lvRounds, 1);
    window->addWidget(fraEntry);
    window->setSizeConstraint(QLayout::SetFixedSize);

    // setTabOrder links two controls at a time, so the array is walked in pairs, each control
    // following the one before it.
    QWidget *const order[] = {lvRounds, txtRoundName, txtMaxScore, chkTieBreak, cmdAdd,
                              cmdEdit,  cmdDelete,    cmdMove[0],  cmdMove[1]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Which row has the keyboard shows only while the list has it: elsewhere
    // the selection is grey, as the boxes may be for a new round.
    QPalette list = lvRounds->palette();
    list.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xd8, 0xd8, 0xd8));
    list.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(Qt::black));
    lvRounds->setPalette(list);
}

void frmRoundEntry::ConnectControls()
{
    connect(cmdAdd, &QPushButton::clicked, this, &frmRoundEntry::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmRoundEntry::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRoundEntry::cmdDelete_Click);
    connect(cmdMove[0], &QPushButton::clicked, this, [this] { cmdMove_Click(0); });
    connect(cmdMove[1], &QPushButton::clicked, this, [this] { cmdMove_Click(1); });
    connect(lvRounds, &ListView::Click, this, &frmRoundEntry::lvRounds_Click);
    // clicked reports the operator's own click and not setChecked, so filling the boxes never
    // writes a tie-break to the database.
    connect(chkTieBreak, &QCheckBox::clicked, this, &frmRoundEntry::chkTieBreak_Click);
    // Selecting a row with the keyboard fills the boxes as a click does.
    connect(lvRounds, &QTreeWidget::currentItemChanged, this, [this] {
        // The current row also changes when code refills the list or selects in it. Without the
        // focus test that would overwrite what the operator is typing in the boxes.
        if (lvRounds->hasFocus())
            lvRounds_Click();
    });
}

// Applies one add, edit or delete with the texts in the boxes, then brings the remembered texts up
// to date. False when the operation did not go through, with the tick and the remembered texts
// left alone.
bool frmRoundEntry::FormOperation(qint32 operation, const QString &roundId)
{
    return support::trap({"FormOperation", Component}, false, [&] {
        // A maximum the operator left as the window showed it is kept as stored.
        const std::optional<qint32> maximum
            = txtMaxScore->text() != m_shownMax || operation == named::OperationAdd
                  ? MaxScoreInBox()
                  : std::nullopt;
        // Takes the round's identifier from the callback, as SetTieBreak needs it for a new
        // round's tick.
        QString added;
        if (!named::Apply<RoundRows>(m_services, operation, roundId, txtRoundName->text(),
                                     *lvRounds, [&](data::Round &round) {
                                         // Without a number the round keeps the maximum it came
                                         // with.
                                         if (maximum)
                                             round.MaxScore = *maximum;
                                         added = round.RoundID;
                                     }))
            return false;
        // Only when the boxes stood for a new round. If a stored round was shown, the tick is that
        // round's and must not pass to the one added.
        if (operation == named::OperationAdd && m_shownRound.isEmpty() && chkTieBreak->isChecked())
            SetTieBreak(added, true);
        // The saved texts become the new basis for comparison, so another Enter finds nothing
        // changed and does not save again.
        if (operation == named::OperationEdit && roundId == m_shownRound) {
            m_shownName = txtRoundName->text();
            m_shownMax = txtMaxScore->text();
        }
        return true;
    });
}

void frmRoundEntry::AddRow(ListItems &items, const data::Round &round)
{
    RoundRows::ShowNew(items, round);
}

// An empty box means 0, no limit; no value means that the text cannot be used. "12" gives 12,
// while "-3", "1.5" and a number beyond 32 bits give nothing.
std::optional<qint32> frmRoundEntry::MaxScoreInBox() const
{
    const QString text = txtMaxScore->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint32 maximum = text.toInt(&ok);
    // toInt accepts a plus sign, so "+5" would pass as 5; the digit test turns it away. front()
    // needs at least one character, which the test for an empty text has ensured.
    if (!ok || maximum < 0 || !text.front().isDigit())
        return std::nullopt;
    return maximum;
}

// Checks the name first and then the maximum, so the operator is told of one problem at a time.
bool frmRoundEntry::EntryIsUsable(qint32 operation)
{
    if (!named::NameIsUsable(*txtRoundName, tr("Type a name for the round first")))
        return false;
    // Has to agree with FormOperation: an untouched maximum is not stored again and so is not
    // judged, but an add always stores the box and always has to pass.
    if ((operation != named::OperationAdd && txtMaxScore->text() == m_shownMax) || MaxScoreInBox())
        return true;
    support::MsgBox(tr("Max score must be a whole number, 0 for no limit"), support::MsgButtons::OK,
                    support::MsgIcon::Information, tr("Rankery Invalid Entry"));
    // Puts the operator back in the box that has to be corrected.
    txtMaxScore->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmRoundEntry::UndoChange()
{
    StepChange(true);
}

void frmRoundEntry::RedoChange()
{
    StepChange(false);
}

// Shared by undo and redo: changes the stored rounds first, then has the list refilled and looks
// for the round concerned.
void frmRoundEntry::StepChange(bool undo)
{
    using Kind = data::SetupChange<data::Round>::Kind;
    // Without a step nothing was changed, so the list and the boxes stay as they are.
    const auto step = named::TakeBackLast<RoundRows>(m_services, Component, undo);
    if (!step)
        return;
    // Refilled in the rounds' order, the round the step changed selected and
    // in the boxes; a round deleted again leaves the boxes for a new one.
    support::trapVoid({undo ? "UndoChange" : "RedoChange", Component}, [&] {
        // The refill has to come before the search below, which must look through the new rows.
        if (!m_services.shell.RoundEntry())
            return;
        // A tick moved from round A to round B picks B, the round in after. A tick taken off B
        // leaves after empty, so B comes from before, as it does for the other kinds of change.
        const QString changed = step->kind == Kind::TieBreak && !step->after.RoundID.isEmpty()
                                    ? step->after.RoundID
                                    : step->before.RoundID;
        ListItems &rows = lvRounds->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            if (rows.Item(i).Key() == changed) {
                rows.Item(i).setSelected(true);
                // Selecting in code does not fill the boxes unless the list has the focus, so they
                // are filled here.
                ShowSelectedRound();
                return;
            }
        }
        ShowNewRound();
    });
}

void frmRoundEntry::cmdAdd_Click()
{
    // The boxes are cleared only after an add that went through; otherwise the typed text stays to
    // be corrected.
    if (named::AddFromBox(*this, *txtRoundName))
        ShowNewRound();
}

void frmRoundEntry::cmdEdit_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationEdit);
}

void frmRoundEntry::cmdDelete_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationDelete);
    // If the round in the boxes is still listed, because the delete did not happen or concerned
    // another round, the boxes keep it. Once it is gone they must not go on standing for it.
    ListItems &rows = lvRounds->listItems();
    for (qint32 i = 1; i <= rows.Count(); ++i) {
        if (rows.Item(i).Key() == m_shownRound)
            return;
    }
    ShowNewRound();
}

void frmRoundEntry::cmdMove_Click(qint16 index)
{
    support::trapVoid({"cmdMove_Click", Component}, [&] {
        const qint32 count = lvRounds->listItems().Count();
        // Stays 0 when there is nothing to move: up on the first row, down on the last, or a list
        // of one.
        qint32 newPosition = 0;
        if (index == 0 && count > 1) {
            const ListItem selected = lvRounds->SelectedItem();
            if (selected.Index() > 1) {
                // Reorder takes 1 for up here and 2 for down below, unlike the button's index of 0
                // or 1. If it fails, the list is left as it is.
                if (!data::RoundDAO(m_services.database).Reorder(selected.Key(), 1))
                    return;
                // Worked out before the refill, while the item still stands for its row: row 3
                // moved up is selected again as row 2.
                newPosition = selected.Index() - 1;
            }
        } else if (index == 1 && count > 1) {
            const ListItem selected = lvRounds->SelectedItem();
            if (selected.Index() < count) {
                if (!data::RoundDAO(m_services.database).Reorder(selected.Key(), 2))
                    return;
                newPosition = selected.Index() + 1;
            }
        }
        // The launcher refills the open window in the rounds' new order.
        const bool showing = !m_shownRound.isEmpty();
        // The refill is the first operand, so it runs even when no row moved; newPosition then
        // only decides whether a row is selected.
        if (m_services.shell.RoundEntry() && newPosition > 0) {
            lvRounds->listItems().Item(newPosition).setSelected(true);
            if (showing)
                ShowSelectedRound(); // its new number in the frame
        }
    });
}

bool frmRoundEntry::KeyDown(QKeyEvent &event)
{
    switch (HistoryKeyOf(event)) {
    case HistoryKey::Undo: UndoChange(); return true;
    case HistoryKey::Redo: RedoChange(); return true;
    case HistoryKey::None: break;
    }
    return false;
}

// Escape closes the window from any control. Enter is taken only in the boxes and on the tick;
// elsewhere, such as on a button, it is passed on as not handled.
bool frmRoundEntry::KeyPress(int charCode)
{
    switch (charCode) {
    case 27: reject(); return true;
    case 13: {
        QWidget *focused = focusWidget();
        if (focused != txtRoundName && focused != txtMaxScore && focused != chkTieBreak)
            return false;
        EnterInBoxes();
        return true;
    }
    default: return false;
    }
}

// Enter adds when the boxes stand for a new round and saves the edit when they show a stored one.
void frmRoundEntry::EnterInBoxes()
{
    if (m_shownRound.isEmpty()) {
        // A list of rounds can be typed name, Enter, name, Enter.
        if (txtRoundName->text().trimmed().isEmpty())
            return;
        cmdAdd_Click();
        // An empty name box shows that the add went through, since cmdAdd_Click clears it only
        // then. After a refusal the focus stays where it is, which may be the maximum to be
        // corrected.
        if (txtRoundName->text().isEmpty())
            txtRoundName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (BoxesChanged())
        cmdEdit_Click();
}

// The tick is left out because a stored round's tick is saved as soon as it is clicked. Any
// difference in the text counts, even a space.
bool frmRoundEntry::BoxesChanged() const
{
    return txtRoundName->text() != m_shownName || txtMaxScore->text() != m_shownMax;
}

void frmRoundEntry::lvRounds_Click()
{
    if (lvRounds->listItems().Count() < 1)
        return;
    ShowSelectedRound();
}

void frmRoundEntry::ShowNewRound()
{
    // The empty key is what marks a new round: Enter then adds instead of editing, and a click on
    // the tick is not saved yet.
    m_shownRound.clear();
    txtRoundName->clear();
    txtMaxScore->clear();
    chkTieBreak->setChecked(false);
    m_shownName.clear();
    m_shownMax.clear();
    fraEntry->setTitle(tr("New round"));
}

void frmRoundEntry::ShowSelectedRound()
{
    const ListItem selected = lvRounds->SelectedItem();
    // With no row selected the boxes fall back to a new round, so they never keep the key of a
    // round that is no longer selected.
    if (selected.isNull()) {
        ShowNewRound();
        return;
    }
    named::TakeSelectedName(*lvRounds, RoundRows::NameColumn, *txtRoundName);
    const QString maximum = selected.SubItems(RoundRows::MaxColumn);
    // The list may leave the cell blank where there is no maximum; the box then shows 0.
    txtMaxScore->setText(maximum.isEmpty() ? QStringLiteral("0") : maximum);
    // Any text in the cell means that the round is the tie-break.
    chkTieBreak->setChecked(!selected.SubItems(RoundRows::TieBreakColumn).isEmpty());
    m_shownRound = selected.Key();
    // Both are read back from the boxes and not from the cells, because the two can differ: a
    // blank maximum cell is "0" in the box, and comparing with the cell would report a change
    // nobody made.
    m_shownName = txtRoundName->text();
    m_shownMax = txtMaxScore->text();
    fraEntry->setTitle(tr("Round %1").arg(selected.Text()));
}

// Read from the list and not from the database; SetTieBreak relies on it being empty when no round
// has the tick.
QString frmRoundEntry::TieBreakShown() const
{
    return RoundRows::TieBreakShown(lvRounds->listItems());
}

// Only one round has the tick at a time, so setting it on one takes it from another. Stores the
// change, records it for undo and then redraws the column. False after telling the operator that
// it was not stored.
bool frmRoundEntry::SetTieBreak(const QString &roundId, bool wanted)
{
    const QString before = TieBreakShown();
    const QString after = wanted ? roundId : QString();
    // Nothing would change, so this counts as success without a write or a step to undo.
    if (before == after)
        return true;
    if (!data::RoundDAO(m_services.database).SetTieBreak(roundId, wanted)) {
        ShowSaveFailure(m_services.log, tr("The tie-break round was not changed"));
        return false;
    }
    using Change = data::SetupChange<data::Round>;
    // The step carries two identifiers and no other round data: the round that had the tick and
    // the one that has it now, either of them empty for none.
    Change step{Change::Kind::TieBreak, data::Round{}, data::Round{}};
    step.before.RoundID = before;
    step.after.RoundID = after;
    // Added only after the database took the change, so undo is never offered one that was not
    // stored.
    RoundRows::Steps(m_services.evening).Add(std::move(step));
    // Another round may have stopped being the tie-break: show them all as stored.
    RoundRows::ShowTieBreak(lvRounds->listItems(), after);
    return true;
}

void frmRoundEntry::chkTieBreak_Click()
{
    // A new round's tick waits for the add.
    if (m_shownRound.isEmpty())
        return;
    support::trapVoid({"chkTieBreak_Click", Component}, [&] {
        // The click has already turned the box, so its state is the one the operator wants.
        const bool wanted = chkTieBreak->isChecked();
        // A change that was not stored turns the tick back. setChecked does not emit clicked, so
        // this does not call the method again.
        if (!SetTieBreak(m_shownRound, wanted))
            chkTieBreak->setChecked(!wanted);
    });
}

} // namespace rankery::ui
