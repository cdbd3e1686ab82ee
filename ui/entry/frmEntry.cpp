#include "ui/entry/frmEntry.h"

#include "ui/widgets/Form.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/ScoreEntry.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/MessageBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rankery::ui {

frmEntry::frmEntry(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    // No title text. An empty title would make the window system show the
    // program's name instead; a blank one shows nothing.
    setWindowTitle(QStringLiteral(" "));

    lblFor = new QLabel(this);
    lblFor->setTextFormat(Qt::PlainText); // names as typed, never as markup
    lblFor->setVisible(false);
    QFont heading = lblFor->font();
    heading.setBold(true); // whose score it is, read at a glance
    lblFor->setFont(heading);
    lblRule = new QLabel(this);
    lblRule->setTextFormat(Qt::PlainText);
    lblRule->setVisible(false);
    lblScore = new QLabel(tr("Score:"), this);
    txtScore = new QLineEdit(this);
    txtScore->setMinimumWidth(Px(1800));
    lblScore->setBuddy(txtScore);
    chkJoker = new QCheckBox(tr("Joker"), this);
    chkJoker->setToolTip(tr("[J] The team plays its Joker in this round"));
    cmdOK = new QPushButton(tr("OK"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    // Enter and Escape are the dialog's own keys, whichever control has the focus.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblFor, 0, 0, 1, 2);
    layout->addWidget(lblScore, 1, 0);
    layout->addWidget(txtScore, 1, 1);
    layout->addWidget(chkJoker, 2, 1);
    layout->addWidget(lblRule, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtScore, chkJoker);
    setTabOrder(chkJoker, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmEntry::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEntry::cmdCancel_Click);
    // Only the operator's own ticks: by mouse, Space or J.
    connect(chkJoker, &QCheckBox::clicked, this, &frmEntry::chkJoker_Click);
    connect(txtScore, &QLineEdit::textEdited, this, [this] { m_keepTyped = false; });

    WatchTextBox(txtScore);
    SetFirstControl(txtScore);
}

void frmEntry::setRequest(ScoreRequest request)
{
    m_request = std::move(request);
    const bool named = !m_request.teamName.isEmpty() || !m_request.roundName.isEmpty();
    lblFor->setText(
        named ? QStringLiteral("%1 \u2014 %2").arg(m_request.teamName, m_request.roundName)
              : QString());
    lblFor->setVisible(named);
    if (m_request.tieBreak) {
        const qint32 right = support::quietly(
            qint32(0), [&] { return support::CheckedMul(m_request.maxScore, scale()); });
        lblRule->setText(m_request.maxScore != 0
                             ? tr("Tie-break: type the team's answer. The answer "
                                  "nearest to %1 wins.")
                                   .arg(support::ScoreText(right, scale()))
                             : tr("Tie-break: the highest score wins."));
    }
    lblRule->setVisible(m_request.tieBreak);
    // A tie-break answer counts in no total, so no Joker doubles it.
    chkJoker->setVisible(!m_request.tieBreak);
    if (m_request.tieBreak)
        chkJoker->setChecked(false);
    lblScore->setText(m_request.tieBreak ? tr("Answer:") : tr("Score:"));
    m_keepTyped = !m_request.typed.isEmpty();
    if (m_keepTyped)
        txtScore->setText(m_request.typed);
}

qint32 frmEntry::scale() const
{
    return m_services.database.Quiz().rules.scale;
}

void frmEntry::Refuse(const QString &why)
{
    support::MsgBox(why, support::MsgButtons::OK, support::MsgIcon::Information,
                    tr("Rankery Error"));
}

void frmEntry::cmdOK_Click()
{
    const data::CheckedScore checked = data::ScoreEntry::Check(
        txtScore->text(), data::ScoreRules{m_request.maxScore, m_request.tieBreak, scale()});
    if (!checked.accepted()) {
        Refuse(checked.refusal);
        return;
    }
    if (m_request.save && !m_request.save(checked.units, chkJoker->isChecked()))
        return; // the save has said why; the operator may try again
    m_score = checked.units;
    Tag = QStringLiteral("OK");
    hide();
}

void frmEntry::cmdCancel_Click()
{
    Tag = QStringLiteral("CANCEL");
    hide();
}

void frmEntry::chkJoker_Click()
{
    if (!chkJoker->isChecked() || m_request.jokerPlayedIn.isEmpty())
        return;
    const support::MsgAnswer answer = support::MsgBox(
        data::ScoreEntry::JokerPlayedText(m_request.teamName, m_request.jokerPlayedIn)
            + tr(" Play it again here?"),
        support::MsgButtons::YesNo, support::MsgIcon::Question, tr("Joker"),
        support::MsgDefault::Second);
    if (answer != support::MsgAnswer::Yes)
        chkJoker->setChecked(false);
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

bool frmEntry::KeyPress(int charCode)
{
    // J ticks or unticks the Joker wherever the focus is; no score holds a J.
    if (charCode != 'J' && charCode != 'j')
        return false;
    if (!m_request.tieBreak)
        chkJoker->click();
    return true;
}

bool frmEntry::KeyUp(QKeyEvent &event)
{
    // Key releases are discarded, except Space: a check box or button acts on
    // its release, and the Joker must be tickable from the keyboard.
    return event.key() != Qt::Key_Space;
}

bool frmEntry::eventFilter(QObject *watched, QEvent *event)
{
    const bool consumed = EntryDialog::eventFilter(watched, event);
    // The focus highlight selects the whole text; a score begun by a typed
    // key must go on after it instead of replacing it.
    // The focus may arrive more than once while the dialog opens: until the
    // operator types on, each arrival keeps it.
    if (m_keepTyped && watched == txtScore && event->type() == QEvent::FocusIn) {
        txtScore->deselect();
        txtScore->end(false);
    }
    return consumed;
}

void frmEntry::reject()
{
    // The close box counts as Cancel, so a Tag left from an earlier showing
    // can never read as a confirmation.
    cmdCancel_Click();
}

bool AskScore(Windows &windows, qint32 &score, bool &joker, const ScoreRequest &request)
{
    frmEntry &dialog = windows.form<frmEntry>().load();
    dialog.txtScore->setText(support::ScoreText(score, dialog.scale()));
    dialog.chkJoker->setChecked(joker);
    dialog.setRequest(request);
    dialog.exec();
    const bool confirmed = dialog.Tag == QLatin1String("OK");
    if (confirmed) {
        score = dialog.confirmedScore();
        joker = dialog.chkJoker->isChecked();
    }
    windows.form<frmEntry>().unload();
    return confirmed;
}

} // namespace rankery::ui
