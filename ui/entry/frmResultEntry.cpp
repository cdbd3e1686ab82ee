/*
 * Shows a score per team for one round and lets the operator enter scores, take them back or find
 * a team. The list rows hold the working state: a row's key is its team, and a hidden cell holds
 * the stored result's identifier, empty while there is none, which the count and the jump to the
 * next team go by. A typed digit, Enter or a double-click passes through EnterResult to
 * UpdateResult, which saves from inside the score dialog, and only a saved score changes the row,
 * the count and the selection. Undo and redo change the database first and then reload the round
 * they touched. Loading a round fills in existing rows and makes none, so the rows must be there
 * before it.
 */
#include "ui/entry/frmResultEntry.h"

#include "ui/entry/EntryHistory.h"
#include "ui/entry/SaveFailure.h"
#include "ui/entry/frmEntry.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/MarkerDAO.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/ScoreEntry.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmResultEntry";
// Columns after the team name, as sub-item numbers.
constexpr int ScoreColumn = 1;
constexpr int JokerColumn = 2;
// Empty while the team has no stored result in the round shown. UpdateResult passes the identifier
// on to the save.
constexpr int ResultIdColumn = 3;
constexpr int EnteredByColumn = 4; // shown once the quiz has markers
constexpr QRgb MissingScoreColour = 0xff808080; // mid grey, still readable on white
constexpr int UnitsRole = Qt::UserRole; // the score column's score in units, beside its text

// Not translated, because UpdateResult compares the cell with "Y" to learn whether the Joker was
// played.
QString JokerText(bool joker)
{
    return joker ? QStringLiteral("Y") : QStringLiteral("N");
}

// A team without a result in the round shown is greyed, so its "0" does
// not pass for a real zero.
void ShowResult(ListItem row, const data::Result *result, qint32 scale,
                const QString &enteredBy = QString())
{
    const qint32 units = result ? result->Score : 0;
    row.setSubItems(ScoreColumn, support::ScoreText(units, scale));
    // UpdateResult opens the dialog with this number, so the formatted text never has to be parsed
    // back.
    row.item()->setData(ScoreColumn, UnitsRole, units);
    row.setSubItems(JokerColumn, JokerText(result && result->Joker != 0));
    row.setSubItems(ResultIdColumn, result ? result->ResultID : QString());
    row.setSubItems(EnteredByColumn, enteredBy);
    row.setSmallIcon(result ? 1 : 0);
    // The empty brush removes an earlier grey, so a row that gains a result returns to the list's
    // normal text colour.
    const QBrush text = result ? QBrush() : QBrush(QColor::fromRgb(MissingScoreColour));
    for (int column = 0; column < row.item()->columnCount(); ++column)
        row.item()->setForeground(column, text);
}

// Asks before an unreadable result is written over, with No the answer
// Enter gives; true on Yes.
bool HostAllowsReplacing(const QString &teamName, const QString &roundName, qint32 entered,
                         qint32 scale)
{
    return support::MsgBox(
               frmResultEntry::tr("The result of %1 in %2 that Rankery.MDB holds cannot "
                                  "be read. Replace it with %3? A safety copy of the "
                                  "database is made first.")
                   .arg(teamName, roundName, support::ScoreText(entered, scale)),
               support::MsgButtons::YesNo, support::MsgIcon::Question, QStringLiteral("Rankery"),
               support::MsgDefault::Second)
           == support::MsgAnswer::Yes;
}

// The box takes no focus, so neither Tab nor a click moves the keyboard away from the list, where
// a digit starts a score.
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

frmResultEntry::frmResultEntry(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    setWindowTitle(tr("Result Entry"));

    fraRound = new QGroupBox(this);
    lblRound = new QLabel(tr("Round Name:"), fraRound);
    cboRounds = new ImageCombo(fraRound);
    lblRound->setBuddy(cboRounds);
    auto *round = new QHBoxLayout(fraRound);
    round->addWidget(lblRound);
    round->addWidget(cboRounds, 1);

    createTeamList();
    QHBoxLayout *counts = createCounts();

    auto *window = new QVBoxLayout(this);
    window->addWidget(fraRound);
    window->addWidget(lvTeams, 1);
    window->addLayout(counts);
    // The window follows its layout's size and cannot be resized by hand.
    window->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboRounds, lvTeams);

    connect(cboRounds, &ImageCombo::Click, this, &frmResultEntry::cboRounds_Click);
    // The lambda calls EnterResult with its default empty text; a direct connection could not use
    // a default argument.
    connect(lvTeams, &ListView::DblClick, this, [this] { EnterResult(); });
    // textEdited reports the operator's typing only, so the clear() in StartFind starts no search.
    connect(txtFind, &QLineEdit::textEdited, this, &frmResultEntry::FindTeam);

    SetFirstControl(lvTeams);
}

// The teams with their score, Joker and who entered it; the result's
// identifier is a hidden column.
void frmResultEntry::createTeamList()
{
    imgList = QIcon(Picture(QStringLiteral("Tick")));
    lvTeams = new ListView(this);
    // Cells are read and written by number, so the columns must be added in the order of the
    // constants above, with the team name as column 0.
    lvTeams->addColumn(tr("Team Name"), 7240, Qt::AlignLeft);
    lvTeams->addColumn(tr("Score"), 1440, Qt::AlignRight);
    lvTeams->addColumn(tr("Joker"), 1000, Qt::AlignLeft);
    lvTeams->addColumn(QStringLiteral("ResultID"), 0, Qt::AlignLeft);
    lvTeams->setColumnHidden(ResultIdColumn, true);
    lvTeams->addColumn(QStringLiteral("Entered by"), 1440, Qt::AlignLeft);
    // GetResultsForRound shows this column once it finds that the quiz has markers.
    lvTeams->setColumnHidden(EnteredByColumn, true);
    lvTeams->setSmallIcons(imgList);
    lvTeams->setIconSize(QSize(16, 16));
    // The width is that of the three columns always shown plus 480, 10160 in all; "Entered by" is
    // not counted in.
    lvTeams->setMinimumSize(Px(7240 + 1440 + 1000 + 480), Px(5400));
    lvTeams->setToolTip(tr("Type a score, or press Enter, to enter the selected "
                           "team's score; Ctrl+Z takes an entry back; Ctrl+F or / "
                           "finds a team"));
}

// The find box, hidden until Ctrl+F or / opens it, and the counts of teams
// and entries.
QHBoxLayout *frmResultEntry::createCounts()
{
    lblOutOf = new QLabel(tr("Total Teams:"), this);
    txtOutOf = CountBox(this);
    lblEntered = new QLabel(tr("Results Entered:"), this);
    txtEntered = CountBox(this);
    lblFind = new QLabel(tr("Find team:"), this);
    txtFind = new QLineEdit(this);
    txtFind->setFixedWidth(Px(2400));
    txtFind->setToolTip(tr("Type the start of a team's name; Enter or Escape goes "
                           "back to the list"));
    lblFind->setBuddy(txtFind);
    lblFind->hide();
    txtFind->hide();
    // Made without a parent: the constructor's addLayout hands it to the window's layout, which
    // then owns it.
    auto *counts = new QHBoxLayout;
    counts->addWidget(lblFind);
    counts->addWidget(txtFind);
    // The stretch keeps the counts at the right edge, whether or not the find box shows at the
    // left.
    counts->addStretch(1);
    counts->addWidget(lblOutOf);
    counts->addWidget(txtOutOf);
    counts->addSpacing(Px(240));
    counts->addWidget(lblEntered);
    counts->addWidget(txtEntered);
    return counts;
}

// Matches results to rows by team identifier. False when the results could not be read.
bool frmResultEntry::GetResultsForRound(const QString &roundId)
{
    return support::trap({"GetResultsForRound", Component}, false, [&] {
        const auto results = data::ResultDAO(m_services.database).GetResultList(roundId, QString());
        // Leaves before any row is touched, so the rows go on showing what they held.
        if (!results)
            return false;
        // Who entered each score, once some were entered from phones.
        QHash<QString, QString> markers;
        const bool withMarkers = m_services.database.HasMarkers();
        if (withMarkers) {
            for (const data::Marker &marker : data::MarkerDAO(m_services.database).GetAllMarkers())
                markers.insert(marker.MarkerID, marker.Name);
        }
        lvTeams->setColumnHidden(EnteredByColumn, !withMarkers);
        ListItems &rows = lvTeams->listItems();
        // Each row is redrawn, with or without a match, so that no score of the round shown before
        // stays behind.
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            std::shared_ptr<data::Result> match;
            for (const auto &result : results->elements()) {
                if (result->TeamID == row.Key())
                    match = result; // the last one read wins
            }
            // Blank for a team without a result or a quiz without markers, "laptop" for a result
            // that names no marker, otherwise the marker's name. An identifier that is not in the
            // table gives a blank name.
            const QString by = !match || !withMarkers      ? QString()
                               : match->MarkerID.isEmpty() ? QStringLiteral("laptop")
                                                           : markers.value(match->MarkerID);
            ShowResult(row, match.get(), m_services.database.Quiz().rules.scale, by);
        }
        return true;
    });
}

// Goes by the hidden identifier and not by the score, so a stored zero counts as an entry while
// the greyed "0" of a team without a result does not.
qint32 frmResultEntry::CountEntries()
{
    return support::quietly(qint32(0), [&] {
        qint32 entered = 0;
        ListItems &rows = lvTeams->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            if (!row.SubItems(ResultIdColumn).isEmpty()) {
                row.setSmallIcon(1);
                ++entered;
            }
        }
        return entered;
    });
}

// Opens the score dialog for the selected row and redraws the row from what was stored. roundId
// and teamId must be those of the current selections, since the names, score, Joker and result
// identifier are read from there. True only when a score was saved.
bool frmResultEntry::UpdateResult(const QString &roundId, const QString &teamId,
                                  const QString &typed)
{
    return support::trap({"UpdateResult", Component}, false, [&] {
        ListItem row = lvTeams->SelectedItem();
        qint32 score = row.item()->data(ScoreColumn, UnitsRole).toInt(); // 0 in a new row
        bool joker = row.SubItems(JokerColumn) == QLatin1String("Y");
        const QString resultId = row.SubItems(ResultIdColumn);

        ScoreRequest request;
        request.teamName = row.Text();
        request.roundName = cboRounds->SelectedItem().Text();
        request.typed = typed;
        // If the round cannot be fetched, the request keeps its defaults: no maximum and no
        // tie-break.
        if (const auto round = data::RoundDAO(m_services.database).GetRound(roundId)) {
            request.maxScore = round->MaxScore;
            request.tieBreak = round->TieBreak;
        }
        data::ScoreEntry entry(m_services.database, m_services.evening);
        request.jokerPlayedIn = entry.JokerPlayedIn(teamId, roundId);
        // Saved while the dialog is open, so that a refused save can be tried again.
        std::optional<data::Result> saved;
        // Captures the locals by reference, which holds because AskScore is modal and returns
        // before they go out of scope.
        request.save = [&](qint32 entered, bool played) {
            // Read before the save, because afterwards the count would include any errors the save
            // itself logged.
            const qint64 errors = m_services.log.ErrorCount();
            data::Result stored;
            // The callback puts the question about an unreadable result to the host; its answer
            // decides whether the save may replace that result.
            switch (entry.Save(
                {roundId, teamId, resultId}, entered, played,
                [&] {
                    return HostAllowsReplacing(request.teamName, request.roundName, entered,
                                               m_services.database.Quiz().rules.scale);
                },
                &stored)) {
            // Only true lets the dialog close. A declined replacement needs no message, as the
            // host has just answered the question; a failure breaks out of the switch to be
            // reported.
            case data::ScoreEntry::Outcome::Saved: saved = stored; return true;
            case data::ScoreEntry::Outcome::Declined: return false;
            case data::ScoreEntry::Outcome::Failed: break;
            }
            ShowSaveFailure(m_services.log, tr("The score was not saved"), errors);
            return false;
        };
        // The answer is not looked at: saved is filled only by a save that went through, and it
        // holds the stored result the row has to show.
        AskScore(m_services.windows, score, joker, request);
        if (!saved)
            return false;
        // Also fills in the hidden identifier, which makes the team count as entered. A score
        // typed here comes from the laptop, so no marker has to be looked up.
        ShowResult(row, &*saved, m_services.database.Quiz().rules.scale,
                   m_services.database.HasMarkers() ? QStringLiteral("laptop") : QString());
        return true;
    });
}

// Does nothing without both a team and a round selected. A cancelled dialog leaves the count and
// the selection as they were.
void frmResultEntry::EnterResult(const QString &typed)
{
    support::quietly(false, [&] {
        if (lvTeams->listItems().Count() < 1 || lvTeams->SelectedItem().isNull())
            return false;
        if (cboRounds->comboItems().Count() < 1 || cboRounds->SelectedItem().isNull())
            return false;
        if (!UpdateResult(cboRounds->SelectedItem().Key(), lvTeams->SelectedItem().Key(), typed))
            return false;
        // UpdateResult has filled in the row's identifier by now, so the count takes in the new
        // entry.
        txtEntered->setText(QString::number(CountEntries()));
        SelectNextTeam();
        return true;
    });
}

// Needs at least one row and a selection, which EnterResult has checked: the row count is used as
// a divisor.
void frmResultEntry::SelectNextTeam()
{
    // The next team without a result, wrapping to the top; once every team
    // has one, simply the next row.
    ListItems &rows = lvTeams->listItems();
    const qint32 count = rows.Count();
    const qint32 current = lvTeams->SelectedItem().Index();
    for (qint32 step = 1; step < count; ++step) {
        // Row numbers start at 1, so they are shifted to 0 for the wrap and back again. With 5
        // rows and row 4 selected, the steps look at rows 5, 1, 2 and 3, never at row 4 itself.
        ListItem row = rows.Item((current - 1 + step) % count + 1);
        if (row.SubItems(ResultIdColumn).isEmpty()) {
            row.setSelected(true);
            return;
        }
    }
    // Row 2 of 5 gives 3, row 5 gives 5 % 5 + 1 = 1, and a single row stays selected.
    rows.Item(current % count + 1).setSelected(true);
}

void frmResultEntry::UndoEntry()
{
    const qint64 errors = m_services.log.ErrorCount();
    bool failed = false;
    // There are three outcomes: a change is shown in its round, a failure is reported, and with
    // neither nothing happens, without a message.
    if (const auto change = data::ScoreEntry(m_services.database, m_services.evening).Undo(failed))
        ShowRound(change->RoundID, change->TeamID);
    else if (failed)
        ShowSaveFailure(m_services.log, tr("The entry was not taken back"), errors);
}

void frmResultEntry::RedoEntry()
{
    const qint64 errors = m_services.log.ErrorCount();
    bool failed = false;
    // Ends in the same three ways as UndoEntry; the round is reloaded from the database and not
    // patched from the change.
    if (const auto change = data::ScoreEntry(m_services.database, m_services.evening).Redo(failed))
        ShowRound(change->RoundID, change->TeamID);
    else if (failed)
        ShowSaveFailure(m_services.log, tr("The entry was not done again"), errors);
}

// The order matters: the round is selected, its results are loaded, then they are counted, as the
// count reads identifiers that the load has just written.
void frmResultEntry::ShowRound(const QString &roundId, const QString &teamId)
{
    // The operator sees what changed: its round, its team selected.
    support::quietly(false, [&] {
        ComboItems &rounds = cboRounds->comboItems();
        for (qint32 i = 1; i <= rounds.Count(); ++i) {
            if (rounds.Item(i).Key() == roundId)
                rounds.Item(i).setSelected(true);
        }
        // If no entry has roundId, the selection has not moved and the round already shown is
        // loaded again.
        const ComboItem shown = cboRounds->SelectedItem();
        if (!shown.isNull())
            GetResultsForRound(shown.Key());
        txtEntered->setText(QString::number(CountEntries()));
        ListItems &rows = lvTeams->listItems();
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            if (rows.Item(i).Key() == teamId)
                rows.Item(i).setSelected(true);
        }
        return true;
    });
}

// Takes the path of a picked round, which rewrites cells in place and makes no rows; that is why
// the selection stays.
void frmResultEntry::ShowStoredScores()
{
    cboRounds_Click();
}

void frmResultEntry::cboRounds_Click()
{
    const ComboItem picked = cboRounds->SelectedItem();
    if (!picked.isNull())
        GetResultsForRound(picked.Key());
    // Counted even when no round is picked or the load failed, so the number agrees with the rows
    // as they stand.
    txtEntered->setText(QString::number(CountEntries()));
}

void frmResultEntry::StartFind()
{
    // Shown before it is given the focus, as a hidden box cannot take the keyboard at once.
    lblFind->show();
    txtFind->show();
    txtFind->clear();
    txtFind->setFocus(Qt::ShortcutFocusReason);
}

void frmResultEntry::EndFind()
{
    lblFind->hide();
    txtFind->hide();
    // The team found stays selected, so a digit typed next starts that team's score.
    lvTeams->setFocus(Qt::OtherFocusReason);
}

void frmResultEntry::FindTeam(const QString &text)
{
    const QString wanted = text.trimmed();
    // An empty text would be the start of any name and throw the selection to the first row.
    if (wanted.isEmpty())
        return;
    ListItems &rows = lvTeams->listItems();
    // The whole list is searched for a name that starts with the text before any name that merely
    // holds it: "an" finds "Andes" in the last row rather than "Titans" in the first. Without a
    // match the selection stays.
    for (const bool anywhere : {false, true}) {
        for (qint32 i = 1; i <= rows.Count(); ++i) {
            ListItem row = rows.Item(i);
            const QString name = row.Text().trimmed();
            if (anywhere ? name.contains(wanted, Qt::CaseInsensitive)
                         : name.startsWith(wanted, Qt::CaseInsensitive)) {
                row.setSelected(true);
                lvTeams->scrollToItem(row.item());
                return;
            }
        }
    }
}

bool frmResultEntry::KeyDown(QKeyEvent &event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+F is not taken.
    if (event.key() == Qt::Key_F && event.modifiers() == Qt::ControlModifier) {
        StartFind();
        return true;
    }
    switch (HistoryKeyOf(event)) {
    case HistoryKey::Undo: UndoEntry(); return true;
    case HistoryKey::Redo: RedoEntry(); return true;
    case HistoryKey::None: break;
    }
    return false;
}

// The find box has to be tested first: otherwise Enter in it would open the score dialog, Escape
// would close the window and a digit in a team's name would start a score. True means the key has
// been dealt with.
bool frmResultEntry::KeyPress(int charCode)
{
    // The find box keeps what is typed; Enter and Escape end the search.
    if (focusWidget() == txtFind) {
        if (charCode != 13 && charCode != 27)
            return false;
        EndFind();
        return true;
    }
    // Only on the list, so that "/" stays an ordinary character elsewhere.
    if (charCode == '/' && focusWidget() == lvTeams) {
        StartFind();
        return true;
    }
    switch (charCode) {
    case 13: EnterResult(); return true;
    case 27: reject(); return true;
    default: break;
    }
    // A score typed on the selected team starts the dialog; the round
    // selector keeps its own keys.
    const bool startsScore
        = (charCode >= '0' && charCode <= '9') || charCode == '-' || charCode == '.';
    // The focus may be on the round selector or on a widget inside it; both leave the key to the
    // selector.
    if (!startsScore || cboRounds->isAncestorOf(focusWidget()) || focusWidget() == cboRounds)
        return false;
    // The key is passed on as the start of the score, so typing 7 on a team opens the dialog with
    // the 7 already entered.
    EnterResult(QString(QChar(charCode)));
    return true;
}

} // namespace rankery::ui
