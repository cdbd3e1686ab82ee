#include "ui/frmRoundEntry.h"

#include "ui/ListView.h"
#include "ui/NamedEntry.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/Shell.h"

#include "data/RoundDAO.h"
#include "support/Failure.h"

#include <QGroupBox>
#include <QHBoxLayout>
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
    static constexpr auto Get = &data::RoundDAO::GetRound;
    static constexpr auto Name = &data::Round::RoundName;
    static constexpr int NameColumn = 1;

    static void ShowNew(ListItems &items, const data::Round &round)
    {
        items.Add(round.RoundID, QString::number(round.RoundNumber))
            .setSubItems(NameColumn, round.RoundName);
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
                               QStringLiteral("Move the selected round down one place"), fraEntry);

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
    return support::trap({"FormOperation", Component}, false, [&] {
        return named::Apply<RoundRows>(operation, roundId, txtRoundName->text(), *lvRounds);
    });
}

void frmRoundEntry::cmdAdd_Click()
{
    named::AddFromBox(*this, *txtRoundName);
}

void frmRoundEntry::cmdEdit_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationEdit);
}

void frmRoundEntry::cmdDelete_Click()
{
    named::ApplyToSelected(*this, *lvRounds, named::OperationDelete);
}

void frmRoundEntry::cmdMove_Click(qint16 index)
{
    support::trapVoid({"cmdMove_Click", Component}, [&] {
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
        if (AppShell()->RoundEntry() && newPosition > 0)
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

void frmRoundEntry::lvRounds_Click()
{
    named::TakeSelectedName(*lvRounds, RoundRows::NameColumn, *txtRoundName);
}

} // namespace rankery::ui
