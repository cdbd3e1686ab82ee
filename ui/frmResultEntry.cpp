/*
 * Shows the teams of a round with their scores and jokers, and saves a changed result through
 * ResultDAO. The code expects the rounds to be in cboRounds and one row for each team, keyed by
 * team id, in lvTeams. Picking a round fills the rows from the stored results; Enter or a double
 * click then takes the selected row through EnterResult and UpdateResult to the shell's entry
 * prompt, the save and the new count. The hidden ResultID column ties these steps together: an
 * empty id means the team has no stored result for the round.
 */
#include "ui/frmResultEntry.h"

#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/Shell.h"

#include "data/ResultDAO.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmResultEntry";
// Columns after the team name, as sub-item numbers.
constexpr int ScoreColumn = 1;
constexpr int JokerColumn = 2;
constexpr int ResultIdColumn = 3;

// UpdateResult compares the cell with "Y" to get the flag back, so both places must change
// together.
QString JokerText(bool joker)
{
    return joker ? QStringLiteral("Y") : QStringLiteral("N");
}

QLineEdit *CountBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(Px(900));
    return box;
}
} // namespace

frmResultEntry::frmResultEntry(QWidget *parent)
    : EntryDialog(parent)
{
    setWindowTitle(QStringLiteral("Result Entry"));

    fraRound = new QGroupBox(this);
    lblRound = new QLabel(QStringLiteral("Round Name:"), fraRound);
    cboRounds = new ImageCombo(fraRound);
    lblRound->setBuddy(cboRounds);
    auto *round = new QHBoxLayout(fraRound);
    round->addWidget(lblRound);
    round->addWidget(cboRounds, 1);

    imgList = QIcon(Picture(QStringLiteral("Tick")));
    lvTeams = new ListView(this);
    lvTeams->addColumn(QStringLiteral("Team Name"), 7240, Qt::AlignLeft);
    lvTeams->addColumn(QStringLiteral("Score"), 1440, Qt::AlignRight);
    lvTeams->addColumn(QStringLiteral("Joker"), 1000, Qt::AlignLeft);
    lvTeams->addColumn(QStringLiteral("ResultID"), 0, Qt::AlignLeft);
    // The sub-item number also serves as the column index, because the team name is column 0. The
    // columns must therefore be added in the order of the constants.
    lvTeams->setColumnHidden(ResultIdColumn, true);
    lvTeams->setSmallIcons(imgList);
    lvTeams->setIconSize(QSize(16, 16));
    // The width is the sum of the visible columns plus 480: 7240 + 1440 + 1000 + 480 = 10160
    // before Px converts it.
    lvTeams->setMinimumSize(Px(7240 + 1440 + 1000 + 480), Px(5400));

    lblOutOf = new QLabel(QStringLiteral("Total Teams:"), this);
    txtOutOf = CountBox(this);
    lblEntered = new QLabel(QStringLiteral("Results Entered:"), this);
    txtEntered = CountBox(this);
    auto *counts = new QHBoxLayout;
    counts->addStretch(1);
    counts->addWidget(lblOutOf);
    counts->addWidget(txtOutOf);
    counts->addSpacing(Px(240));
    counts->addWidget(lblEntered);
    counts->addWidget(txtEntered);

    auto *window = new QVBoxLayout(this);
    window->addWidget(fraRound);
    window->addWidget(lvTeams, 1);
    window->addLayout(counts);
    window->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboRounds, lvTeams);

    connect(cboRounds, &ImageCombo::Click, this, &frmResultEntry::cboRounds_Click);
    connect(lvTeams, &ListView::DblClick, this, &frmResultEntry::EnterResult);

    SetFirstControl(lvTeams);
}

bool frmResultEntry::GetResultsForRound(const QString &roundId)
{
    return support::trap({"GetResultsForRound", Component}, false, [&] {
        // A null list ends the refresh before any row is touched, so the rows keep what they
        // showed before.
        const auto results = data::ResultDAO().GetResultList(roundId, QString());
        if (!results)
            return false;
        ListItems &rows = lvTeams->listItems();
        // Items are numbered from 1, so the loop includes Count() itself.
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            std::shared_ptr<data::Result> match;
            for (const auto &result : results->elements()) {
                if (result->TeamID == row.Key())
                    match = result; // the last one read wins
            }
            if (match) {
                row.setSubItems(ScoreColumn, QString::number(match->Score));
                row.setSubItems(JokerColumn, JokerText(match->Joker != 0));
                row.setSubItems(ResultIdColumn, match->ResultID);
                row.setSmallIcon(1);
            } else {
                row.setSubItems(ScoreColumn, QStringLiteral("0"));
                row.setSubItems(JokerColumn, JokerText(false));
                // Clearing the id matters when the round changes. If the old one stayed, the next
                // entry would load the other round's record and move it to this round.
                row.setSubItems(ResultIdColumn, QString());
                row.setSmallIcon(0);
            }
        }
        return true;
    });
}

// Counts rows by their id, not their score, so a stored score of 0 counts while the 0 shown for a
// team without a result does not. With 8 rows and 5 ids the answer is 5.
qint32 frmResultEntry::CountEntries()
{
    return support::quietly(qint32(0), [&] {
        qint32 entered = 0;
        ListItems &rows = lvTeams->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            if (!row.SubItems(ResultIdColumn).isEmpty()) {
                // UpdateResult leaves the icon alone, so a newly saved row gets its tick here.
                row.setSmallIcon(1);
                ++entered;
            }
        }
        return entered;
    });
}

bool frmResultEntry::UpdateResult(const QString &roundId, const QString &teamId)
{
    return support::trap({"UpdateResult", Component}, false, [&] {
        // The row comes from the selection and is not looked up by teamId, so the caller must pass
        // the key of that same row.
        ListItem row = lvTeams->SelectedItem();
        // The row's current score and joker go into GetEntry, and the same two variables are saved
        // afterwards.
        qint32 score = support::ToLong(row.SubItems(ScoreColumn));
        bool joker = row.SubItems(JokerColumn) == QLatin1String("Y");
        if (!AppShell()->GetEntry(score, joker))
            return false;

        // An empty id starts a new record. Otherwise the stored one is loaded first, so fields not
        // set below keep their values.
        const QString resultId = row.SubItems(ResultIdColumn);
        const std::shared_ptr<data::Result> result = resultId.isEmpty()
                                                         ? std::make_shared<data::Result>()
                                                         : data::ResultDAO().GetResult(resultId);
        if (!result)
            return false;
        result->Joker = joker ? 1 : 0;
        result->Score = score;
        result->RoundID = roundId;
        result->TeamID = teamId;
        if (!data::ResultDAO().Save(*result))
            return false;

        // The row changes only after the save has succeeded, so a failed save leaves the old
        // values on show.
        row.setSubItems(ScoreColumn, QString::number(score));
        row.setSubItems(JokerColumn, JokerText(joker));
        // The id is read from the record after Save, which lets the next entry for this team
        // update the record instead of adding a second one.
        row.setSubItems(ResultIdColumn, result->ResultID);
        return true;
    });
}

void frmResultEntry::EnterResult()
{
    support::quietly(false, [&] {
        // Both lists need an item and a selection, since their keys become the team id and round
        // id of the saved record.
        if (lvTeams->listItems().Count() < 1 || lvTeams->SelectedItem().isNull())
            return false;
        if (cboRounds->comboItems().Count() < 1 || cboRounds->SelectedItem().isNull())
            return false;
        if (!UpdateResult(cboRounds->SelectedItem().Key(), lvTeams->SelectedItem().Key()))
            return false;
        txtEntered->setText(QString::number(CountEntries()));
        return true;
    });
}

void frmResultEntry::cboRounds_Click()
{
    // The entered count keeps its value until the next saved entry.
    const ComboItem picked = cboRounds->SelectedItem();
    if (!picked.isNull())
        GetResultsForRound(picked.Key());
}

bool frmResultEntry::KeyPress(int charCode)
{
    switch (charCode) {
    case 13: EnterResult(); return true;
    // Closing undoes nothing, because each entry is saved as it is made.
    case 27: reject(); return true;
    default: return false;
    }
}

} // namespace rankery::ui
