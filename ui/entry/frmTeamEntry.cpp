/*
 * Lets the operator keep the quiz's teams, in the database and in the list on screen alike. Adds,
 * renames and deletes go through FormOperation, while pasted lines and imported files meet in
 * AddTeams and have their table numbers stored afterwards, once the teams exist. Rows carry the
 * TeamID as their key, which is how undo and redo find the row to change. Keys arrive in KeyDown
 * and KeyPress, and both stand aside while a table number is being typed.
 */
#include "ui/entry/frmTeamEntry.h"

#include "ui/entry/EntryHistory.h"
#include "ui/entry/NamedEntry.h"
#include "ui/entry/TeamRows.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Window.h"

#include "data/TeamDAO.h"
#include "data/TeamImport.h"
#include "support/Failure.h"
#include "support/MessageBox.h"
#include "support/TeamList.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmTeamEntry";
// Used for the Table column and again in the list's minimum width, so the two grow together.
constexpr qint32 TableTwips = 900;

QString entryTitle()
{
    return frmTeamEntry::tr("Team Entry");
}

QString importTitle()
{
    return frmTeamEntry::tr("Import Teams");
}

// The names a message lists: enough to recognise them, never a wall.
QString listed(const QStringList &names, qsizetype shown = 15)
{
    // mid stops at the end of a shorter list, so 3 names give 3 lines; 18 names with the default
    // of 15 give 15 lines and then "... and 3 more".
    QString text = names.mid(0, shown).join(QLatin1Char('\n'));
    if (names.size() > shown)
        text += frmTeamEntry::tr("\n... and %1 more").arg(names.size() - shown);
    return text;
}

// One team needs its own wording, as the result is put into sentences such as "Add the other 4
// teams?".
QString teams(qsizetype count)
{
    return count == 1 ? frmTeamEntry::tr("1 team") : frmTeamEntry::tr("%1 teams").arg(count);
}

} // namespace

frmTeamEntry::frmTeamEntry(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    setWindowTitle(tr("Team Entry"));

    lvTeams = new ListView(this);
    lvTeams->addColumn(tr("Team Name"), 9440);
    // Narrow and at the end, so that a quiz without tables sees its names as
    // ever; empty until the host gives a team a table.
    lvTeams->addColumn(tr("Table"), TableTwips, Qt::AlignRight);
    // Works on the list by reference, so lvTeams has to exist before this line.
    m_tables = std::make_unique<TeamTables>(*lvTeams, m_services, *this);
    lvTeams->setMinimumSize(Px(9440 + TableTwips + 480), Px(4800));

    fraEntry = new QGroupBox(this);
    lblTeamName = new QLabel(tr("Team Name:"), fraEntry);
    txtTeamName = new QLineEdit(fraEntry);
    lblTeamName->setBuddy(txtTeamName);
    cmdAdd = PictureButton(ButtonPicture(QStringLiteral("Add")),
                           tr("Add a new team with this name (Enter)"), fraEntry);
    cmdEdit = PictureButton(ButtonPicture(QStringLiteral("Edit")),
                            tr("Rename the selected team to this name"), fraEntry);
    cmdDelete = PictureButton(ButtonPicture(QStringLiteral("Delete")),
                              tr("Delete the selected team"), fraEntry);
    cmdImport = new QPushButton(tr("Import\u2026"), fraEntry);
    cmdImport->setToolTip(tr("Add the teams of a text or CSV file, one name a line (several names "
                             "can also be pasted with Ctrl+V)"));
    // A push button that is auto-default takes Enter in a dialog; here Enter belongs to KeyPress,
    // which adds the typed name.
    cmdImport->setAutoDefault(false);

    layOut();
    connectControls();

    WatchTextBox(txtTeamName, Quotes::Keep);
    SetFirstControl(txtTeamName);
}

void frmTeamEntry::layOut()
{
    auto *entry = new QHBoxLayout(fraEntry);
    entry->addWidget(lblTeamName);
    entry->addWidget(txtTeamName, 1);
    entry->addWidget(cmdAdd);
    entry->addWidget(cmdEdit);
    entry->addWidget(cmdDelete);
    entry->addWidget(cmdImport);

    auto *window = new QVBoxLayout(this);
    window->addWidget(lvTeams, 1);
    window->addWidget(fraEntry);
    // The window keeps the size its layout asks for, so the list's minimum size set in the
    // constructor decides how large it is.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Each call places its second control after its first, so the pairs have to be made in this
    // order to form one chain from the name box to the list.
    setTabOrder(txtTeamName, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, cmdImport);
    setTabOrder(cmdImport, lvTeams);
}

void frmTeamEntry::connectControls()
{
    connect(cmdAdd, &QPushButton::clicked, this, &frmTeamEntry::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmTeamEntry::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTeamEntry::cmdDelete_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmTeamEntry::cmdImport_Click);
    // Lines pasted by other means than Ctrl+V (the box's own menu, a drop)
    // arrive in the box as one text with its line breaks.
    connect(txtTeamName, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        const QStringList names = support::TeamNamesFromText(text);
        // A lone name that came with a line break stays in the box for the operator to add;
        // value(0) gives an empty text when no name was found. setText does not emit textEdited,
        // so this handler is not entered again.
        if (names.size() < 2) {
            txtTeamName->setText(names.value(0));
            return;
        }
        // Emptied first, so that the joined lines do not sit in the box while AddPastedTeams asks
        // its questions.
        txtTeamName->clear();
        AddPastedTeams(text);
    });
    connect(lvTeams, &ListView::Click, this, &frmTeamEntry::lvTeams_Click);
    connect(lvTeams, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *row, int column) {
                if (column == TableColumn)
                    m_tables->Edit(row);
            });
    // Selecting a row with the keyboard fills the box as a click does.
    connect(lvTeams, &QTreeWidget::currentItemChanged, this, [this] {
        // The current row can also change when code adds or removes rows; without the focus test
        // that would overwrite a name being typed.
        if (lvTeams->hasFocus())
            lvTeams_Click();
    });
}

// The TeamID becomes the row's key, which EntryIsUsable, UndoChange and RedoChange compare to
// recognise a team. The row is returned so that the caller can select it.
ListItem frmTeamEntry::AddRow(ListItems &items, const data::Team &team)
{
    ListItem row = items.Add(team.TeamID, team.TeamName);
    // Only EditTable opens an editor, and only on the Table cell.
    row.item()->setFlags(row.item()->flags() | Qt::ItemIsEditable);
    ShowTable(row, team.TableNumber);
    return row;
}

void frmTeamEntry::ShowTable(ListItem row, std::optional<qint32> tableNumber)
{
    // A team without a number gets an empty text, which also wipes a number shown before, as when
    // undo takes a first table number back.
    row.setSubItems(TableColumn, tableNumber ? QString::number(*tableNumber) : QString());
}

bool frmTeamEntry::FormOperation(qint32 operation, const QString &teamId)
{
    return support::trap({"FormOperation", Component}, false, [&] {
        return named::Apply<TeamRows>(m_services, operation, teamId, txtTeamName->text(), *lvTeams);
    });
}

// Checks that the box holds a name, then compares it with the teams in the database, not with the
// rows shown. A match is no bar: the operator may still confirm a second team of that name.
bool frmTeamEntry::EntryIsUsable(qint32 operation)
{
    if (!named::NameIsUsable(*txtTeamName, tr("Type a name for the team first")))
        return false;
    // The same name, letter case aside, as the team import compares them.
    const auto key = [](const QString &name) { return name.trimmed().toCaseFolded(); };
    // " The Owls" and "the owls" both become "the owls" and count as the same name.
    const QString wanted = key(txtTeamName->text());
    // The team being renamed is left out of the comparison, or changing only the case of its own
    // name would ask about a duplicate. The count is tested first because an empty list has no
    // selected row to read.
    const QString renamed = operation == named::OperationEdit && lvTeams->listItems().Count() > 0
                                ? lvTeams->SelectedItem().Key()
                                : QString();
    const auto teams = data::TeamDAO(m_services.database).GetTeamList();
    if (!teams)
        return true; // the save then says what is wrong
    for (const auto &team : teams->elements()) {
        if (team->TeamID == renamed || key(team->TeamName) != wanted)
            continue;
        // Asked at the first match and answered for good, so several teams of that name still give
        // one question. No is the default button, so a stray Enter does not add a duplicate.
        const auto answer
            = support::MsgBox(tr("There is already a team %1. Add another?").arg(team->TeamName),
                              support::MsgButtons::YesNo, support::MsgIcon::Question, entryTitle(),
                              support::MsgDefault::Second);
        return answer == support::MsgAnswer::Yes;
    }
    return true;
}

void frmTeamEntry::UndoChange()
{
    const auto step = named::TakeBackLast<TeamRows>(m_services, Component);
    if (!step)
        return;
    support::trapVoid({"UndoChange", Component}, [&] {
        ListItems &rows = lvTeams->listItems();
        // Rows are numbered from 1 to Count. A row with the step's key means that a table number
        // or a name was changed; finding none means that the team had been deleted and its row
        // must be added again.
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            if (row.Key() == step->before.TeamID) {
                if (step->kind == data::SetupChange<data::Team>::Kind::Table)
                    ShowTable(row, step->before.TableNumber);
                else
                    row.setText(step->before.TeamName);
                row.setSelected(true);
                return;
            }
        }
        // Brought back: appended like a new team, and selected.
        AddRow(rows, step->before).setSelected(true);
    });
}

void frmTeamEntry::RedoChange()
{
    using Kind = data::SetupChange<data::Team>::Kind;
    // The false asks for the step forwards, so the list takes its values from step->after where
    // undo takes them from step->before. The row is still looked up by the key in before.
    const auto step = named::TakeBackLast<TeamRows>(m_services, Component, false);
    if (!step)
        return;
    support::trapVoid({"RedoChange", Component}, [&] {
        ListItems &rows = lvTeams->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            if (row.Key() != step->before.TeamID)
                continue;
            if (step->kind == Kind::Deleted) {
                // Removing a row renumbers the ones behind it; the return below ends the loop
                // before that matters.
                rows.Remove(i);
            } else if (step->kind == Kind::Table) {
                ShowTable(row, step->after.TableNumber);
                row.setSelected(true);
            } else {
                row.setText(step->after.TeamName);
                row.setSelected(true);
            }
            return;
        }
    });
}

void frmTeamEntry::cmdAdd_Click()
{
    // After a successful add the focus goes back to the name box, even from the button, so the
    // next name can be typed straight away.
    if (named::AddFromBox(*this, *txtTeamName))
        txtTeamName->setFocus(Qt::OtherFocusReason);
}

void frmTeamEntry::cmdEdit_Click()
{
    named::ApplyToSelected(*this, *lvTeams, named::OperationEdit);
}

void frmTeamEntry::cmdDelete_Click()
{
    named::ApplyToSelected(*this, *lvTeams, named::OperationDelete);
}

qint32 frmTeamEntry::AddTeams(const QStringList &names, bool tellCounts)
{
    // Plans first, asks second and writes last, so a cancelled question leaves the database
    // untouched. With 9 names in New and 3 in Present, the question lists the 3 and ends in "Add
    // the other 9 teams?".
    return support::trap({"AddTeams", Component}, qint32(-1), [&] {
        const auto plan = data::TeamImport::PlanImport(m_services.database, names);
        if (!plan) {
            named::OperationFailed();
            return qint32(-1);
        }
        // Returns 0 and not -1, so that AddPastedTeams goes on to store table numbers for teams
        // that were there already. An import passes this by and reports through its counts below.
        if (plan->New.isEmpty() && !plan->Present.isEmpty() && !tellCounts) {
            support::MsgBox(tr("Every name is a team already:\n\n%1\n\nNo team was "
                               "added.")
                                .arg(listed(plan->Present)),
                            support::MsgButtons::OK, support::MsgIcon::Information, entryTitle());
            return qint32(0);
        }
        if (!plan->Present.isEmpty() && !plan->New.isEmpty()) {
            const auto answer = support::MsgBox(
                tr("These names are teams already and will be skipped:\n\n%1\n\n"
                   "Add the other %2?")
                    .arg(listed(plan->Present), teams(plan->New.size())),
                support::MsgButtons::OKCancel, support::MsgIcon::Question, entryTitle());
            if (answer != support::MsgAnswer::OK)
                return qint32(-1);
        }
        // New may be empty here, when an import holds only known teams or when there are no names
        // at all; with tellCounts the message still follows.
        const auto added = data::TeamImport::AddTeams(m_services.database, plan->New);
        if (!added) {
            named::OperationFailed();
            return qint32(-1);
        }
        // Appended like a typed team: name order comes when the window opens again.
        for (const data::Team &team : *added)
            AddRow(lvTeams->listItems(), team);
        if (tellCounts) {
            QString counts = data::TeamImport::CountsText(
                static_cast<qint32>(added->size()), static_cast<qint32>(plan->Present.size()));
            // Named here unless the question before did.
            if (plan->New.isEmpty() && !plan->Present.isEmpty())
                counts += tr("\n\nSkipped, as they are teams already:\n\n%1")
                              .arg(listed(plan->Present, 20));
            support::MsgBox(counts, support::MsgButtons::OK, support::MsgIcon::Information,
                            importTitle());
        }
        return static_cast<qint32>(added->size());
    });
}

void frmTeamEntry::AddPastedTeams(const QString &text)
{
    const support::PastedTeams pasted = support::TeamsFromPaste(text);
    // Only a cancelled or failed add stops here. With 0 added the work goes on, because pasting
    // known names with numbers sets their tables.
    if (AddTeams(pasted.names, false) < 0 || pasted.tables.isEmpty())
        return;
    if (!data::TeamImport::ApplyTableNumbers(m_services.database, pasted.tables))
        named::OperationFailed();
    // Reached after a failure as well, so the Table column is brought up to date either way.
    m_tables->ShowStored();
}

void frmTeamEntry::cmdImport_Click()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, importTitle(), QDir::homePath(), tr("Team lists (*.txt *.csv);;All files (*)"));
    // Without a window manager nothing gives the keyboard back after the dialog.
    GiveKeyboardBack(this);
    // Cancelling the file dialog gives an empty name.
    if (fileName.isEmpty())
        return;
    QString reason;
    const auto names = data::TeamImport::ReadNames(fileName, &reason);
    if (!names) {
        support::MsgBox(tr("The teams could not be read from\n%1\n\n%2.")
                            .arg(QDir::toNativeSeparators(fileName), reason),
                        support::MsgButtons::OK, support::MsgIcon::Exclamation,
                        tr("Rankery Error"));
        return;
    }
    // As with pasted lines, 0 new teams still lets the file's table numbers through, while a
    // cancelled question leaves the tables alone too.
    if (AddTeams(*names, true) >= 0) {
        data::TeamImport::ApplyTableNumbers(m_services.database, fileName); // reported there
        m_tables->ShowStored();
    }
    txtTeamName->setFocus(Qt::OtherFocusReason);
}

// Ctrl+V with several lines on the clipboard adds a team for each, from the
// name box or, while the box is empty, from anywhere in the window. A single
// line pastes into the box.
bool frmTeamEntry::KeyDown(QKeyEvent &event)
{
    // A table being typed has the keys to itself: Enter and Esc end the
    // typing, not the window's entry.
    if (m_tables->Editing())
        return false;
    if (event.key() == Qt::Key_F2 && event.modifiers() == Qt::NoModifier
        && QApplication::focusWidget() == lvTeams) {
        // The key is used up on an empty list as well, where there is no selected row to edit.
        if (lvTeams->listItems().Count() > 0)
            m_tables->Edit(lvTeams->SelectedItem().item());
        return true;
    }
    switch (HistoryKeyOf(event)) {
    case HistoryKey::Undo: UndoChange(); return true;
    case HistoryKey::Redo: RedoChange(); return true;
    case HistoryKey::None: break;
    }
    // From here on, false leaves the key to the control that has the focus, and true means that
    // the lines were taken as teams.
    if (!event.matches(QKeySequence::Paste))
        return false;
    // Text in the box is a name in progress, so a paste made with the focus elsewhere is not taken
    // over.
    if (QApplication::focusWidget() != txtTeamName && !txtTeamName->text().isEmpty())
        return false;
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (support::TeamNamesFromText(text).size() < 2)
        return false;
    AddPastedTeams(text);
    return true;
}

bool frmTeamEntry::KeyPress(int charCode)
{
    if (m_tables->Editing())
        return false;
    switch (charCode) {
    case 27: reject(); return true;
    case 13:
        // With a blank box Enter is left unhandled, so the message about a missing name does not
        // appear.
        if (txtTeamName->text().trimmed().isEmpty())
            return false;
        cmdAdd_Click();
        return true;
    default: return false;
    }
}

void frmTeamEntry::lvTeams_Click()
{
    // Reached by a click and, through currentItemChanged, by the arrow keys; the box then holds
    // the selected name, ready for a rename.
    named::TakeSelectedName(*lvTeams, TeamRows::NameColumn, *txtTeamName);
}

} // namespace rankery::ui
