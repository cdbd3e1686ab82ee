/*
 * Builds the team window, where teams are added, renamed and deleted by name. The buttons hand
 * over to the templates in named, which use TeamRows to reach the team store and the list, and
 * FormOperation supplies them with the text of the name box. Clicking a row copies its name into
 * the box, ready for a rename.
 */
#include "ui/frmTeamEntry.h"

#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/NamedEntry.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"

#include "data/TeamDAO.h"
#include "support/Failure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmTeamEntry";
// How the window reaches the teams and shows one: the name alone.
struct TeamRows
{
    using Record = data::Team;
    using Store = data::TeamDAO;
    static inline const QString Noun = QStringLiteral("team");
    static constexpr auto Get = &data::TeamDAO::GetTeam;
    static constexpr auto Name = &data::Team::TeamName;
    // The name is the row's own text, in column 0; the team's identifier is kept as the row's key
    // and is not shown.
    static constexpr int NameColumn = 0;

    static void ShowNew(ListItems &items, const data::Team &team)
    {
        // Not re-sorted: the new team takes its place in name order the next
        // time the window opens.
        items.Add(team.TeamID, team.TeamName);
    }
};
} // namespace

frmTeamEntry::frmTeamEntry(QWidget *parent)
    : EntryDialog(parent)
{
    setWindowTitle(QStringLiteral("Team Entry"));

    lvTeams = new ListView(this);
    lvTeams->addColumn(QStringLiteral("Team Name"), 9440);
    // The single column's width plus 480, 9920 in all; it has to grow with the column.
    lvTeams->setMinimumSize(Px(9440 + 480), Px(4800));

    fraEntry = new QGroupBox(this);
    lblTeamName = new QLabel(QStringLiteral("Team Name:"), fraEntry);
    txtTeamName = new QLineEdit(fraEntry);
    lblTeamName->setBuddy(txtTeamName);
    cmdAdd = PictureButton(ButtonPicture(QStringLiteral("Add")),
                           QStringLiteral("Add a new team with this name (Enter)"), fraEntry);
    cmdEdit = PictureButton(ButtonPicture(QStringLiteral("Edit")),
                            QStringLiteral("Rename the selected team to this name"), fraEntry);
    cmdDelete = PictureButton(ButtonPicture(QStringLiteral("Delete")),
                              QStringLiteral("Delete the selected team"), fraEntry);

    auto *entry = new QHBoxLayout(fraEntry);
    entry->addWidget(lblTeamName);
    entry->addWidget(txtTeamName, 1);
    entry->addWidget(cmdAdd);
    entry->addWidget(cmdEdit);
    entry->addWidget(cmdDelete);

    auto *window = new QVBoxLayout(this);
    window->addWidget(lvTeams, 1);
    window->addWidget(fraEntry);
    // Keeps the window at the size its layout asks for, so the operator cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtTeamName, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, lvTeams);

    connect(cmdAdd, &QPushButton::clicked, this, &frmTeamEntry::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmTeamEntry::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTeamEntry::cmdDelete_Click);
    connect(lvTeams, &ListView::Click, this, &frmTeamEntry::lvTeams_Click);

    WatchTextBox(txtTeamName);
    SetFirstControl(txtTeamName);
}

// The name is read from the box at the moment of the call. A failure inside is reported by trap
// and gives false.
bool frmTeamEntry::FormOperation(qint32 operation, const QString &teamId)
{
    return support::trap({"FormOperation", Component}, false, [&] {
        return named::Apply<TeamRows>(operation, teamId, txtTeamName->text(), *lvTeams);
    });
}

void frmTeamEntry::cmdAdd_Click()
{
    // After an add the focus returns to the box, so teams can be typed one after another without
    // the mouse.
    if (named::AddFromBox(*this, *txtTeamName))
        txtTeamName->setFocus(Qt::OtherFocusReason);
}

// The selected row says which team is meant, and the box holds its new name.
void frmTeamEntry::cmdEdit_Click()
{
    named::ApplyToSelected(*this, *lvTeams, named::OperationEdit);
}

void frmTeamEntry::cmdDelete_Click()
{
    named::ApplyToSelected(*this, *lvTeams, named::OperationDelete);
}

// 27 is Escape and 13 is Enter. True means the key has been used up here.
bool frmTeamEntry::KeyPress(int charCode)
{
    switch (charCode) {
    case 27: reject(); return true;
    case 13:
        // With nothing but blanks in the box Enter is not taken as an add, and the key is left to
        // its usual handling.
        if (txtTeamName->text().trimmed().isEmpty())
            return false;
        cmdAdd_Click();
        return true;
    default: return false;
    }
}

// Escape in KeyPress comes through here too. The window is unloaded if it is the one that
// form<frmTeamEntry>() holds; a window created separately closes as an ordinary dialog. Nothing
// may use this object after the unload.
void frmTeamEntry::reject()
{
    // Closing the window by any means unloads it.
    if (form<frmTeamEntry>().get() == this)
        form<frmTeamEntry>().unload();
    else
        QDialog::reject();
}

void frmTeamEntry::lvTeams_Click()
{
    named::TakeSelectedName(*lvTeams, TeamRows::NameColumn, *txtTeamName);
}

} // namespace rankery::ui
