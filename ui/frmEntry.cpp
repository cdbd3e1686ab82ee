#include "ui/frmEntry.h"

#include "ui/Screen.h"

#include "support/Convert.h"
#include "support/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rankery::ui {

frmEntry::frmEntry(QWidget *parent)
    : EntryDialog(parent)
{
    // No title text. An empty title would make the window system show the
    // program's name instead; a blank one shows nothing.
    setWindowTitle(QStringLiteral(" "));

    lblScore = new QLabel(QStringLiteral("Score:"), this);
    txtScore = new QLineEdit(this);
    txtScore->setMinimumWidth(Px(1800));
    lblScore->setBuddy(txtScore);
    chkJoker = new QCheckBox(QStringLiteral("Joker"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter and Escape are the dialog's own keys, whichever control has the focus.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblScore, 0, 0);
    layout->addWidget(txtScore, 0, 1);
    layout->addWidget(chkJoker, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtScore, chkJoker);
    setTabOrder(chkJoker, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmEntry::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEntry::cmdCancel_Click);

    WatchTextBox(txtScore);
    SetFirstControl(txtScore);
}

void frmEntry::cmdOK_Click()
{
    if (!support::IsNumeric(txtScore->text())) {
        support::MsgBox(QStringLiteral("Score must be a numeric value"), support::MsgButtons::OK,
                        support::MsgIcon::Information, QStringLiteral("Rankery Error"));
        return;
    }
    Tag = QStringLiteral("OK");
    hide();
}

void frmEntry::cmdCancel_Click()
{
    Tag = QStringLiteral("CANCEL");
    hide();
}

bool frmEntry::KeyDown(QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter that opened this dialog must not also confirm it.
        if (!event.isAutoRepeat())
            cmdOK_Click();
        return true;
    case Qt::Key_Escape: cmdCancel_Click(); return true;
    default: return false;
    }
}

bool frmEntry::KeyUp(QKeyEvent &event)
{
    // Key releases are discarded, except Space: a check box or button acts on
    // its release, and the Joker must be tickable from the keyboard.
    return event.key() != Qt::Key_Space;
}

void frmEntry::reject()
{
    // The close box counts as Cancel, so a Tag left from an earlier showing
    // can never read as a confirmation.
    cmdCancel_Click();
}

} // namespace rankery::ui
