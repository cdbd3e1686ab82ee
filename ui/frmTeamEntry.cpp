#include "ui/frmTeamEntry.h"

#include "data/TeamDAO.h"
#include "support/Failure.h"
#include "support/MessageBox.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace rankery::ui {

namespace {
constexpr qint32 OperationAdd = 0;
constexpr qint32 OperationEdit = 1;
constexpr qint32 OperationDelete = 2;

void OperationFailed()
{
    support::MsgBox(QStringLiteral("Operation failed to complete"), support::MsgButtons::OK,
                    support::MsgIcon::Information, QStringLiteral("Rankery Error"));
}
} // namespace

frmTeamEntry::frmTeamEntry(QWidget *parent) : EntryDialog(parent)
{
    setWindowTitle(QStringLiteral("Team Entry"));

    lvTeams = new ListView(this);
    lvTeams->addColumn(QStringLiteral("Team Name"), 9440);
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

bool frmTeamEntry::FormOperation(qint32 operation, const QString &teamId)
{
    return support::trap({"FormOperation", "frmTeamEntry"}, false, [&] {
        if (operation == OperationDelete) {
            const auto answer = support::MsgBox(
                QStringLiteral("Are you sure you wish to remove this team?"),
                support::MsgButtons::OKCancel, support::MsgIcon::None,
                QStringLiteral("Melvane Professional"));
            if (answer != support::MsgAnswer::OK)
                return true;
            if (!data::TeamDAO().Delete(teamId))
                return false;
        }

        std::shared_ptr<data::Team> team;
        if (operation == OperationAdd) {
            team = std::make_shared<data::Team>();
        } else if (operation == OperationEdit) {
            team = data::TeamDAO().GetTeam(teamId);
            if (!team)
                return false;
        }
        if (team) {
            team->TeamName = txtTeamName->text();
            if (!data::TeamDAO().Save(*team))
                return false;
        }

        switch (operation) {
        case OperationAdd:
            // Not re-sorted: the new team takes its place in name order the
            // next time the window opens.
            lvTeams->listItems().Add(team->TeamID, team->TeamName);
            break;
        case OperationEdit:
            lvTeams->SelectedItem().setText(team->TeamName);
            break;
        case OperationDelete:
            lvTeams->listItems().Remove(lvTeams->SelectedItem().Index());
            break;
        default:
            break;
        }
        return true;
    });
}

void frmTeamEntry::cmdAdd_Click()
{
    if (FormOperation(OperationAdd, QString())) {
        txtTeamName->clear();
        txtTeamName->setFocus(Qt::OtherFocusReason);
    } else {
        OperationFailed();
    }
}

void frmTeamEntry::cmdEdit_Click()
{
    if (lvTeams->listItems().Count() < 1)
        return;
    if (!FormOperation(OperationEdit, lvTeams->SelectedItem().Key()))
        OperationFailed();
}

void frmTeamEntry::cmdDelete_Click()
{
    if (lvTeams->listItems().Count() < 1)
        return;
    if (!FormOperation(OperationDelete, lvTeams->SelectedItem().Key()))
        OperationFailed();
}

bool frmTeamEntry::KeyPress(int charCode)
{
    switch (charCode) {
    case 27:
        reject();
        return true;
    case 13:
        if (txtTeamName->text().trimmed().isEmpty())
            return false;
        cmdAdd_Click();
        return true;
    default:
        return false;
    }
}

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
    if (lvTeams->listItems().Count() < 1)
        return;
    txtTeamName->setText(lvTeams->SelectedItem().Text());
}

} // namespace rankery::ui
