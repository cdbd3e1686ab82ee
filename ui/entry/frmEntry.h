#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

// What the score dialog is told besides the score and the Joker it shows.
struct ScoreRequest
{
    QString teamName; // with the round, the line above the score
    QString roundName;
    QString typed; // the key that opened the dialog; it starts the score
    qint32 maxScore = 0; // the most a team can score before its Joker; 0: no limit
    // A tie-break round: the host types the team's answer, which no maximum
    // limits; maxScore is then the right answer (0: the highest score wins).
    bool tieBreak = false;
    QString jokerPlayedIn; // a round in which the team already played its Joker
    // Saves a confirmed entry while the dialog is still open. False (after
    // telling the operator why) keeps it open with the text as typed.
    std::function<bool(qint32 score, bool joker)> save;
};

// One team's score for one round and whether it played its Joker. The dialog
// checks the score (a number, within 32 bits and the round's maximum), has it
// saved, and leaves the outcome in Tag: "OK" when confirmed and saved,
// "CANCEL" when cancelled. It hides itself either way, which ends the
// caller's wait.
class frmEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmEntry(const Services &services, QWidget *parent = nullptr);

    // Shows the request's team and round; its save runs on each confirmation.
    void setRequest(ScoreRequest request);
    // The score last confirmed, in the quiz's units.
    qint32 confirmedScore() const { return m_score; }

    QLabel *lblFor; // which team and round the score is for
    QLabel *lblRule; // what wins a tie-break round; hidden for any other
    QLabel *lblScore;
    QLineEdit *txtScore;
    QCheckBox *chkJoker;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QString Tag;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdCancel_Click();
    // Units in one point of a score in the quiz the connection holds.
    qint32 scale() const;

protected:
    bool KeyDown(QKeyEvent &event) override;
    bool KeyPress(int charCode) override;
    bool KeyUp(QKeyEvent &event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void chkJoker_Click();
    void Refuse(const QString &why);

    ScoreRequest m_request;
    qint32 m_score = 0;
    bool m_keepTyped = false; // the focus leaves the typed key in place

private:
    Services m_services;
};

// Shows the score dialog modally with the score and Joker given: true when
// the operator confirmed (and the request's save took) a score, which is then
// in score and joker; cancelled, both keep their values.
bool AskScore(Windows &windows, qint32 &score, bool &joker, const ScoreRequest &request);

} // namespace rankery::ui
