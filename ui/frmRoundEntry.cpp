#include "ui/frmRoundEntry.h"

#include "app/modForms.h"
#include "data/RoundDAO.h"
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

frmRoundEntry::frmRoundEntry(QWidget *parent) : EntryDialog(parent)
{
    setWindowTitle(QStringLiteral("Round Entry"));

    lvRounds = new ListView(this);
    lvRounds->addColumn(QStringLiteral("Round "), 1440);
    lvRounds->addColumn(QStringLiteral("Round Name"), 7440);
    lvRounds->setMinimumSize(Px(1440 + 7440 + 480), Px(4200));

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
                               QStringLiteral("Move the selected round down one place"),
                               fraEntry);

    auto *entry = new QHBoxLayout(fraEntry);
    entry->addWidget(lblRoundName);
    entry->addWidget(txtRoundName, 1);
    entry->addWidget(cmdAdd);
    entry->addWidget(cmdEdit);
    entry->addWidget(cmdDelete);
    entry->addSpacing(Px(120));
    entry->addWidget(cmdMove[0]);
    entry->addWidget(cmdMove[1]);

    auto *window = new QVBoxLayout(this);
    window->addWidget(lvRounds, 1);
    window->addWidget(fraEntry);
    window->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtRoundName, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, cmdMove[0]);
    setTabOrder(cmdMove[0], cmdMove[1]);
    setTabOrder(cmdMove[1], lvRounds);

    connect(cmdAdd, &QPushButton::clicked, this, &frmRoundEntry::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmRoundEntry::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRoundEntry::cmdDelete_Click);
    connect(cmdMove[0], &QPushButton::clicked, this, [this] { cmdMove_Click(0); });
    connect(cmdMove[1], &QPushButton::clicked, this, [this] { cmdMove_Click(1); });
    connect(lvRounds, &ListView::Click, this, &frmRoundEntry::lvRounds_Click);

    WatchTextBox(txtRoundName);
    SetFirstControl(txtRoundName);
}

bool frmRoundEntry::FormOperation(qint32 operation, const QString &roundId)
{
    return support::trap({"FormOperation", "frmRoundEntry"}, false, [&] {
        if (operation == OperationDelete) {
            const auto answer = support::MsgBox(
                QStringLiteral("Are you sure you wish to remove this round?"),
                support::MsgButtons::OKCancel, support::MsgIcon::None,
                QStringLiteral("Melvane Professional"));
            if (answer != support::MsgAnswer::OK)
                return true;
            if (!data::RoundDAO().Delete(roundId))
                return false;
        }

        std::shared_ptr<data::Round> round;
        if (operation == OperationAdd) {
            round = std::make_shared<data::Round>();
        } else if (operation == OperationEdit) {
            round = data::RoundDAO().GetRound(roundId);
            if (!round)
                return false;
        }
        if (round) {
            round->RoundName = txtRoundName->text();
            if (!data::RoundDAO().Save(*round))
                return false;
        }

        ListItems &items = lvRounds->listItems();
        switch (operation) {
        case OperationAdd: {
            ListItem item = items.Add(round->RoundID, QString::number(round->RoundNumber));
            item.setSubItems(1, round->RoundName);
            break;
        }
        case OperationEdit:
            lvRounds->SelectedItem().setSubItems(1, round->RoundName);
            break;
        case OperationDelete:
            items.Remove(lvRounds->SelectedItem().Index());
            break;
        default:
            break;
        }
        return true;
    });
}

void frmRoundEntry::cmdAdd_Click()
{
    if (FormOperation(OperationAdd, QString()))
        txtRoundName->clear();
    else
        OperationFailed();
}

void frmRoundEntry::cmdEdit_Click()
{
    if (lvRounds->listItems().Count() < 1)
        return;
    if (!FormOperation(OperationEdit, lvRounds->SelectedItem().Key()))
        OperationFailed();
}

void frmRoundEntry::cmdDelete_Click()
{
    if (lvRounds->listItems().Count() < 1)
        return;
    if (!FormOperation(OperationDelete, lvRounds->SelectedItem().Key()))
        OperationFailed();
}

void frmRoundEntry::cmdMove_Click(qint16 index)
{
    support::trapVoid({"cmdMove_Click", "frmRoundEntry"}, [&] {
        const qint32 count = lvRounds->listItems().Count();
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
        if (app::RoundEntry() && newPosition > 0)
            lvRounds->listItems().Item(newPosition).setSelected(true);
    });
}

bool frmRoundEntry::KeyPress(int charCode)
{
    if (charCode != 27)
        return false;
    reject();
    return true;
}

void frmRoundEntry::reject()
{
    // Closing the window by any means unloads it.
    if (form<frmRoundEntry>().get() == this)
        form<frmRoundEntry>().unload();
    else
        QDialog::reject();
}

void frmRoundEntry::lvRounds_Click()
{
    if (lvRounds->listItems().Count() < 1)
        return;
    txtRoundName->setText(lvRounds->SelectedItem().SubItems(1));
}

} // namespace rankery::ui
