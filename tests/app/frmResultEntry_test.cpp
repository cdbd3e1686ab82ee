/*
 * Drives the score entry window with simulated keys and mouse clicks, then checks both what the
 * window shows and what ended up in the Results table. The window and its score dialog are modal,
 * so a test hands its actions to test::OnModal first and only then sends the key or call that
 * opens the form, which comes back once the form has closed. WithWindow wraps this for the window,
 * AnswerScore and TypeScore for the dialog. Results are arranged through the fixture or by direct
 * SQL, and message boxes are read and answered through the shared messages object. KeyboardRound
 * builds on the first fixture with four teams and sends real typing to whichever widget has the
 * focus.
 */
#include "app/modForms.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/SummaryDAO.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>

#include <functional>
#include <optional>

using namespace rankery;
using rankery::ui::frmEntry;
using rankery::ui::frmResultEntry;

namespace {

// Two rounds and two teams, with no results yet. The list shows teams by name, so Aces is row 1
// and Brains row 2, and in the round selector Sport comes below Music; the tests rely on both
// orders. Row numbers taken by the helpers count from 1, while Qt's own topLevelItem counts from
// 0.
class ResultEntryWindow : public test::EntryFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function only leaves that function. The wrapper makes it
        // end this SetUp too, so no rounds or teams are added to a database that was not set up.
        ASSERT_NO_FATAL_FAILURE(EntryFixture::SetUp());
        music = AddRound(QStringLiteral("Music"));
        sport = AddRound(QStringLiteral("Sport"));
        aces = AddTeam(QStringLiteral("Aces"));
        brains = AddTeam(QStringLiteral("Brains"));
    }

    // Opens the window through its launcher and runs body on it while it
    // waits; the window is closed with Escape afterwards.
    void WithWindow(const QString &roundId, const std::function<void(frmResultEntry &)> &body)
    {
        // Stays false when the modal form that came up is not the result entry window, so a body
        // that was never run cannot pass unnoticed.
        bool ran = false;
        // Registered before the launcher is called, because that call returns only when the window
        // has closed.
        test::OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<frmResultEntry *>(modal);
            ran = window != nullptr;
            if (window) {
                body(*window);
                // The body may have closed the window itself, so the form is asked before the
                // pointer is used again. A failed ASSERT in the body leaves only the body; the
                // Escape is still sent and the launcher can return.
                if (form<frmResultEntry>().isLoaded())
                    QTest::keyClick(window->lvTeams, Qt::Key_Escape);
            }
        });
        EXPECT_TRUE(app::ResultEntry(windows, roundId));
        EXPECT_TRUE(ran);
        Flush();
    }

    // Answers the next score dialog: checks what it shows, types the score,
    // sets the Joker and confirms with Enter (or cancels with Escape).
    static void AnswerScore(const QString &typed, bool joker, Qt::Key key = Qt::Key_Return,
                            QString *shown = nullptr, bool *shownJoker = nullptr)
    {
        // The lambda runs after this function has returned, so it copies its arguments. The two
        // output pointers are copied as pointers: the variables behind them must live until the
        // key that opens the dialog has been handled, and they hold nothing useful before that.
        test::OnModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<frmEntry *>(modal);
            if (!dialog) {
                ADD_FAILURE() << "not the score dialog";
                return;
            }
            // Text and Joker are read before the lines below overwrite them, so the caller learns
            // what the dialog opened with.
            if (shown)
                *shown = dialog->txtScore->text();
            if (shownJoker)
                *shownJoker = dialog->chkJoker->isChecked();
            // Replaces the whole text, including a first digit that opened the dialog. TypeScore
            // is the helper that goes through the keys one by one.
            dialog->txtScore->setText(typed);
            dialog->chkJoker->setChecked(joker);
            QTest::keyClick(dialog->txtScore, key);
        });
    }

    // Rows count from 1. The focus is set as well, since a test may have left it on the round
    // selector.
    static void Select(frmResultEntry &window, qint32 row)
    {
        window.lvTeams->listItems().Item(row).setSelected(true);
        window.lvTeams->setFocus();
    }

    // "name score joker tick" of a row, the identifier column aside.
    static QString Row(frmResultEntry &window, qint32 position)
    {
        // A team without a result and a team with a real 0 both read "0 N"; only the icon tells
        // them apart, as in "Aces 0 N -" against "Aces 0 N tick".
        const ui::ListItem row = window.lvTeams->listItems().Item(position);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(row.Text(), row.SubItems(1), row.SubItems(2),
                 row.hasSmallIcon() ? QStringLiteral("tick") : QStringLiteral("-"));
    }

    // Reads the hidden column 3, which is empty for a team without a result in the round shown.
    static QString ResultId(frmResultEntry &window, qint32 position)
    {
        return window.lvTeams->listItems().Item(position).SubItems(3);
    }

    // Gives score and Joker as "8/1". Because group_concat joins all matching rows, a second
    // result for the same team would read "8/1 8/1" and fail the comparison, so one check covers
    // both the value and the absence of a duplicate. A row whose Score or Joker is NULL drops out
    // of the text.
    QString Stored(const QString &roundId, const QString &teamId) const
    {
        return Query(QStringLiteral("SELECT group_concat(Score || '/' || Joker, ' ') FROM Results "
                                    "WHERE RoundID='%1' AND TeamID='%2'")
                         .arg(roundId, teamId));
    }

    // Kept from SetUp for their identifiers, which the tests need for SQL and for choosing the
    // round to open.
    data::Round music;
    data::Round sport;
    data::Team aces;
    data::Team brains;
};

// The zero and the N are only placeholders here: the missing tick, the empty identifier and the
// count of 0 say that nothing is stored. The other number, 2, counts the teams.
TEST_F(ResultEntryWindow, RoundWithoutResultsShowsZeroNoJokerAndNoTicks)
{
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Result Entry"));
        const QTreeWidgetItem *header = window.lvTeams->headerItem();
        EXPECT_EQ(header->text(0), QStringLiteral("Team Name"));
        EXPECT_EQ(header->text(1), QStringLiteral("Score"));
        EXPECT_EQ(header->text(2), QStringLiteral("Joker"));
        EXPECT_EQ(header->text(3), QStringLiteral("ResultID"));
        EXPECT_TRUE(window.lvTeams->isColumnHidden(3));
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N -"));
        EXPECT_EQ(Row(window, 2), QStringLiteral("Brains 0 N -"));
        EXPECT_TRUE(ResultId(window, 1).isEmpty());
        EXPECT_EQ(window.txtOutOf->text(), QStringLiteral("2"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("0"));
    });
}

// The first save of a team inserts a result and later ones must reuse its identifier. Brains goes
// from nothing to 8/1 and then 9/0, the identifier stays the same and the entered count stays at
// 1.
TEST_F(ResultEntryWindow, FirstEntryInsertsAndTheNextUpdatesTheSameResult)
{
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 2);
        QString shown;
        // Starts as true so that the check for false below proves that the dialog was read.
        bool shownJoker = true;
        // Must come before the key press: the press opens the dialog and returns only when this
        // answer has closed it.
        AnswerScore(QStringLiteral("8"), true, Qt::Key_Return, &shown, &shownJoker);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(shown, QStringLiteral("0"));
        EXPECT_FALSE(shownJoker);
        EXPECT_EQ(Row(window, 2), QStringLiteral("Brains 8 Y tick"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
        const QString first = ResultId(window, 2);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("8/1"));

        // The save moved the selection on to Aces, the next team without a score.
        EXPECT_EQ(window.lvTeams->SelectedItem().Index(), 1);
        // Needed because the save moved the selection; without it the 9 would go to Aces.
        Select(window, 2);
        AnswerScore(QStringLiteral("9"), false, Qt::Key_Return, &shown, &shownJoker);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(shown, QStringLiteral("8"));
        EXPECT_TRUE(shownJoker);
        EXPECT_EQ(Row(window, 2), QStringLiteral("Brains 9 N tick"));
        EXPECT_EQ(ResultId(window, 2), first);
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("9/0"));

        // A double-click does the same as Enter.
        Select(window, 1);
        AnswerScore(QStringLiteral("-3"), false);
        // Item 0 here is the same row that the helpers call 1.
        QTreeWidgetItem *row = window.lvTeams->topLevelItem(0);
        const QPoint centre = window.lvTeams->visualItemRect(row).center();
        // An item view takes a double click only on the item its press chose.
        QTest::mousePress(window.lvTeams->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(window.lvTeams->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces -3 N tick"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("2"));
    });
    // Three saves, two rows: one for Brains, written twice, and one for Aces.
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("2"));
}

TEST_F(ResultEntryWindow, ConfirmedScoresAreRoundedAndStoredExactly)
{
    struct Case
    {
        const char *typed;
        const char *shown;
    };
    // Halves go to the even neighbour, so 12.5 gives 12 while 13.5 gives 14. Blanks around the
    // number are dropped, an exponent is accepted (1e3 is 1000) and negative scores are allowed.
    const Case cases[]
        = {{"12.5", "12"}, {"13.5", "14"}, {" 7 ", "7"}, {"1e3", "1000"}, {"-3", "-3"}};
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            // Chosen again on each pass, since a save moves the selection on to Brains, which has
            // no score. The first pass inserts and the later ones update the same result,
            // otherwise Stored would return several pairs.
            Select(window, 1);
            AnswerScore(QString::fromLatin1(c.typed), false);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(window.lvTeams->listItems().Item(1).SubItems(1),
                      QString::fromLatin1(c.shown));
            EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QString::fromLatin1(c.shown) + "/0");
        }
    });
}

TEST_F(ResultEntryWindow, WithHalfPointsAHalfIsTypedShownAndStoredAsTyped)
{
    // The setting is changed for this test and put back at its end. An ASSERT that fails inside
    // the window's body leaves only that lambda, so the two lines that restore the setting are
    // still reached.
    settings().HalfPoints = 1;
    followSettings();
    struct Case
    {
        // The typed and shown texts can hold the half sign and are read as UTF-8; the stored text
        // is plain ASCII, with the half as a decimal.
        const char *typed;
        const char *shown;
        const char *stored;
    };
    // A half may be typed as the sign or as a decimal with a comma; both are shown with the sign
    // and stored as .5. A whole score still reads back as 8 and not 8.0.
    const Case cases[]
        = {{"7\u00bd", "7\u00bd", "7.5/0"}, {"6,5", "6\u00bd", "6.5/0"}, {"8", "8", "8/0"}};
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            Select(window, 1);
            AnswerScore(QString::fromUtf8(c.typed), false);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(window.lvTeams->listItems().Item(1).SubItems(1), QString::fromUtf8(c.shown));
            EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QString::fromLatin1(c.stored));
        }
        // The dialog opens on the stored half as the list shows it.
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=4.5")));
        // The UPDATE went past the window, so the round is read again before the list can show
        // 4.5.
        window.GetResultsForRound(music.RoundID);
        Select(window, 1);
        QString shown;
        // With half points on, 7.3 is neither whole nor a half, so Enter leaves the dialog open.
        // The second handler then closes it with Escape; without it the key press below would not
        // return.
        AnswerScore(QStringLiteral("7.3"), false, Qt::Key_Return, &shown);
        test::OnModal([](QWidget *modal) {
            if (auto *dialog = qobject_cast<frmEntry *>(modal))
                QTest::keyClick(dialog->txtScore, Qt::Key_Escape);
        });
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(shown, QStringLiteral("4\u00bd"));
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("4.5/0"))
        << "7.3 was refused and the dialog cancelled";
    settings().HalfPoints = 0;
    followSettings();
}

// 99999999999 lies beyond the upper limit of 2147483647. The dialog must refuse it, name the range
// and keep the text for correction, and the stored 5 must survive the cancel that follows.
TEST_F(ResultEntryWindow, ScoreBeyond32BitsIsRefusedWithTheDialogStillOpen)
{
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 1);
        bool stayed = false;
        test::OnModal([&](QWidget *modal) {
            auto &dialog = *qobject_cast<frmEntry *>(modal);
            dialog.txtScore->setText(QStringLiteral("99999999999"));
            // The Joker is set too, so that a partial save would show up as Y in the row or as 5/1
            // in the table.
            dialog.chkJoker->setChecked(true);
            QTest::keyClick(dialog.txtScore, Qt::Key_Return);
            // Taken while the dialog is still up, before the Escape below closes it.
            stayed = dialog.isVisible() && dialog.txtScore->text() == QStringLiteral("99999999999");
            QTest::keyClick(dialog.txtScore, Qt::Key_Escape);
        });
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(messages.prompts(),
                  QStringList{"Score must be a whole number from -2147483648 to 2147483647"});
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 5 N tick"));
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("5/0"));
}

TEST_F(ResultEntryWindow, CancelChangesNothing)
{
    // The stored 5/1 differs from the cancelled entry, 9 without a Joker, in both values, so
    // either one leaking through would be seen.
    AddResult(music.RoundID, aces.TeamID, 5, 1);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 1);
        AnswerScore(QStringLiteral("9"), false, Qt::Key_Escape);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 5 Y tick"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("5/1"));
}

TEST_F(ResultEntryWindow, SwitchingRoundsShowsOnlyThatRoundsResults)
{
    // Aces has a result in Music only. Its identifier is kept to prove that the row drops it when
    // Sport is shown.
    const data::Result first = AddResult(music.RoundID, aces.TeamID, 6, 1);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 6 Y tick"));
        EXPECT_EQ(ResultId(window, 1), first.ResultID);
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));

        // The operator picks Sport with the keyboard.
        window.cboRounds->setFocus();
        QTest::keyClick(window.cboRounds, Qt::Key_Down);
        ASSERT_EQ(window.cboRounds->SelectedItem().Key(), sport.RoundID);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N -"));
        // A row that kept the identifier from Music would make the next save update Music's result
        // instead of inserting one for Sport.
        EXPECT_TRUE(ResultId(window, 1).isEmpty());
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("0")); // Sport's own count

        Select(window, 1);
        AnswerScore(QStringLiteral("4"), false);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 4 N tick"));
        EXPECT_NE(ResultId(window, 1), first.ResultID);
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));

        // Going back must show Music's own 6 with the Joker again, untouched by the 4 just entered
        // for Sport.
        QTest::keyClick(window.cboRounds, Qt::Key_Up);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 6 Y tick"));
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("6/1"));
    EXPECT_EQ(Stored(sport.RoundID, aces.TeamID), QStringLiteral("4/0"));
}

TEST_F(ResultEntryWindow, AStoredJokerOtherThanOneShowsAsNoneAsOnTheBoards)
{
    // The boards count a Joker only when it is stored as 1; the list and the
    // score dialog must not promise a doubling that no board makes.
    struct Case
    {
        const char *joker;
        const char *row;
        bool ticked;
    };
    // Only an exact 1 counts: 1.4 is not rounded down to it, and -1, 2 and NULL show as N. The
    // tick stays in each case, because the score itself is there.
    const Case cases[] = {
        {"-1", "Brains 3 N tick", false},  {"2", "Brains 3 N tick", false},
        {"1.4", "Brains 3 N tick", false}, {"NULL", "Brains 3 N tick", false},
        {"1", "Brains 3 Y tick", true},
    };
    const data::Result stored = AddResult(music.RoundID, brains.TeamID, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.joker);
        // Needs no WHERE, as the table holds this one result.
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("UPDATE Results SET Joker=%1").arg(QLatin1String(c.joker))));
        WithWindow(music.RoundID, [&](frmResultEntry &window) {
            EXPECT_EQ(Row(window, 2), QLatin1String(c.row));
            Select(window, 2);
            // Starts as the opposite of what is expected, so the comparison fails if the dialog
            // never reports its value.
            bool shownJoker = !c.ticked;
            AnswerScore(QStringLiteral("3"), true, Qt::Key_Return, nullptr, &shownJoker);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(shownJoker, c.ticked);
        });
        // Whatever was stored before, saving with the Joker set writes a plain 1.
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("3/1"));
    }
    // Five saves later there is still one row under its first identifier, so each of them was an
    // update, whatever the Joker had been.
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results")),
              QStringLiteral("1"));
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT ResultID FROM Results")),
              stored.ResultID);
}

// Two empty cases: rounds without teams, where no row can be selected, and then a team without
// rounds, where a row exists but there is no round to save into. In both, Enter must leave the
// score dialog unloaded and the table empty.
TEST_F(ResultEntryWindow, EnterWithoutTeamsOrRoundsDoesNothing)
{
    // No dialog may open here: one would wait until the watchdog fails the test.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Teams")));
    WithWindow(QString(), [&](frmResultEntry &window) {
        EXPECT_EQ(window.txtOutOf->text(), QStringLiteral("0"));
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_FALSE(form<frmEntry>().isLoaded());
    });
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
    AddTeam(QStringLiteral("Aces"));
    WithWindow(QString(), [&](frmResultEntry &window) {
        EXPECT_EQ(window.lvTeams->listItems().Count(), 1);
        // The selector has nothing to select; the launcher still opens the window when no round
        // exists.
        EXPECT_TRUE(window.cboRounds->SelectedItem().isNull());
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_FALSE(form<frmEntry>().isLoaded());
    });
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
}

TEST_F(ResultEntryWindow, EscapeClosesFromTheSelectorAndTheList)
{
    for (bool fromSelector : {true, false}) {
        bool closed = false;
        // Uses its own handler instead of WithWindow, whose closing Escape goes to the list and so
        // could not test the selector.
        test::OnModal([&](QWidget *modal) {
            auto &window = *qobject_cast<frmResultEntry *>(modal);
            // The casts give both branches one type; pointers to two unrelated widget classes have
            // no common type for the conditional operator.
            QWidget *focused = fromSelector ? static_cast<QWidget *>(window.cboRounds)
                                            : static_cast<QWidget *>(window.lvTeams);
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Escape);
            // Asked right after the key and before the launcher returns, so it is this Escape that
            // must have closed the window.
            closed = !form<frmResultEntry>().isLoaded();
        });
        EXPECT_TRUE(app::ResultEntry(windows, music.RoundID));
        EXPECT_TRUE(closed);
        Flush();
    }
}

// A save the database refuses says why, and the dialog stays open with the
// score as typed, so the same Enter saves it once the cause is gone.
TEST_F(ResultEntryWindow, RefusedSaveNamesTheCauseAndCanBeTriedAgain)
{
    // Three ways to make a write fail: the connection itself refusing writes, and a lock held
    // either by a second connection or by a separate program. Both locks must give the same
    // wording.
    enum class Cause { ReadOnly, LockedByConnection, LockedBySqliteProgram };
    struct Case
    {
        const char *what;
        Cause cause;
        QString reason;
    };
    const QString locked = QStringLiteral("the database is locked by another program");
    const Case cases[] = {
        {"read-only", Cause::ReadOnly,
         QStringLiteral("the database is read-only (check the file and its folder)")},
        {"a second connection's lock", Cause::LockedByConnection, locked},
        {"the sqlite3 program's lock", Cause::LockedBySqliteProgram, locked},
    };
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    // SQLite waits up to the busy timeout before it reports a lock. Four of the six saves meet
    // one, so a short wait keeps the test quick.
    connection().SetBusyTimeout(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the starting point for each cause: Brains without a result and Aces at 5. Row
        // 1 is then saved by an update and row 2 by an insert.
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("DELETE FROM Results WHERE TeamID='%1'").arg(brains.TeamID)));
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=5")));
        WithWindow(music.RoundID, [&](frmResultEntry &window) {
            for (qint32 position : {1, 2}) { // an update and an insert
                SCOPED_TRACE(position);
                messages.clear();
                const QString before = Row(window, position);
                // Held as optionals so that the dialog's handler can release them while the dialog
                // is still open. Whatever is left is released at the end of the pass.
                std::optional<test::WriteLock> lock;
                std::optional<test::SqliteProgramLock> program;
                switch (c.cause) {
                case Cause::ReadOnly: MakeReadOnly(); break;
                case Cause::LockedByConnection:
                    lock.emplace(databasePath());
                    ASSERT_TRUE(lock->locked);
                    break;
                case Cause::LockedBySqliteProgram:
                    program.emplace(databasePath());
                    ASSERT_TRUE(program->locked());
                    break;
                }
                QString shownAfterRefusal;
                bool openAfterRefusal = false;
                // The digit sent to the list below opens the dialog with 1 in it, and the 1 typed
                // here makes 11. The first Enter meets the refusal, the state is noted, the cause
                // is removed, and the second Enter saves the same 11 without retyping.
                test::OnModal([&](QWidget *modal) {
                    auto &dialog = *qobject_cast<frmEntry *>(modal);
                    WaitForKeyboard(modal);
                    Type(QStringLiteral("1"));
                    Press(Qt::Key_Return);
                    openAfterRefusal = dialog.isVisible();
                    shownAfterRefusal = dialog.txtScore->text();
                    // The cause goes away; the operator presses Enter again.
                    lock.reset();
                    program.reset();
                    // Read-only mode belongs to the connection and has no object to release, so it
                    // is switched off by hand.
                    if (c.cause == Cause::ReadOnly) {
                        EXPECT_TRUE(
                            connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
                    }
                    Press(Qt::Key_Return);
                });
                Select(window, position);
                QTest::keyClicks(window.lvTeams, QStringLiteral("1"));
                EXPECT_TRUE(openAfterRefusal);
                EXPECT_EQ(shownAfterRefusal, QStringLiteral("11"));
                // Fatal, because front() on an empty list would be undefined. Exactly one box also
                // shows that the second Enter went through without a complaint.
                ASSERT_EQ(messages.boxes().size(), 1u);
                EXPECT_EQ(messages.boxes().front().prompt,
                          QStringLiteral("The score was not saved: %1.").arg(c.reason));
                EXPECT_EQ(messages.boxes().front().title, QStringLiteral("Rankery Error"));
                EXPECT_NE(Row(window, position), before);
                // Drops the team name up to the first blank, so "Aces 11 N tick" and "Brains 11 N
                // tick" compare with the same text.
                EXPECT_EQ(Row(window, position).section(QLatin1Char(' '), 1),
                          QStringLiteral("11 N tick"));
            }
        });
        EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("11/0"));
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("11/0"));
    }
}

// The connection stays read-only throughout, for an update (Aces) and an insert (Brains). The keys
// make 11 with the Joker, Enter is refused and Escape gives up; row, identifier, selection and
// count must all be as before. The closing queries still work, since only writes are refused.
TEST_F(ResultEntryWindow, RefusedSaveThatIsCancelledChangesNothing)
{
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_NO_FATAL_FAILURE(MakeReadOnly());
        for (qint32 position : {1, 2}) { // an update and an insert
            SCOPED_TRACE(position);
            const QString before = Row(window, position);
            const QString id = ResultId(window, position);
            test::OnModal([](QWidget *dialog) {
                WaitForKeyboard(dialog);
                Type(QStringLiteral("1j"));
                Press(Qt::Key_Return);
                Press(Qt::Key_Escape);
            });
            Select(window, position);
            QTest::keyClicks(window.lvTeams, QStringLiteral("1"));
            EXPECT_EQ(Row(window, position), before);
            EXPECT_EQ(ResultId(window, position), id);
            EXPECT_EQ(window.lvTeams->SelectedItem().Index(), position); // no move on
            // Still 1 on the second pass as well: the refused insert for Brains must not be
            // counted.
            EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
            EXPECT_EQ(LastFailure(), QStringLiteral("ExecuteSQL/DBObject"));
        }
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("5/0"));
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("1"));
}

// The evening at the keyboard: on the selected team, the score's keys and
// Enter (J for a Joker); the selection then moves on by itself to the next
// team without a score.
class KeyboardRound : public ResultEntryWindow
{
protected:
    void SetUp() override
    {
        ResultEntryWindow::SetUp();
        // With these the rows are Aces 1, Brains 2, Cats 3 and Dogs 4, the numbers the tests below
        // use.
        cats = AddTeam(QStringLiteral("Cats"));
        dogs = AddTeam(QStringLiteral("Dogs"));
    }

    // The keys of one score as the operator types them: the first on the
    // list opens the dialog, the rest go into it, then Enter.
    static void TypeScore(frmResultEntry &window, const QString &keys)
    {
        // For "12J" the list gets "1" and the dialog "2J"; for a single key such as "7" the rest
        // is empty and only Enter follows. Type and Press name no widget, so the handler first
        // waits until the dialog has the keyboard, or the keys would land elsewhere. The rest is
        // captured by value because the handler runs later.
        test::OnModal([rest = keys.mid(1)](QWidget *dialog) {
            WaitForKeyboard(dialog);
            Type(rest);
            Press(Qt::Key_Return);
        });
        QTest::keyClicks(window.lvTeams, keys.left(1));
    }

    // Gives a whole round as "Aces 7/0, Cats 4/0". The inner query sorts by team name so that the
    // joined text has a fixed order; teams without a result are left out.
    QString StoredRound(const QString &roundId) const
    {
        return Query(QStringLiteral("SELECT group_concat(TeamName || ' ' || Score || '/' || Joker, "
                                    "', ') FROM (SELECT * FROM Results JOIN Teams USING (TeamID) "
                                    "WHERE RoundID='%1' ORDER BY TeamName)")
                         .arg(roundId));
    }

    data::Team cats;
    data::Team dogs;
};

TEST_F(KeyboardRound, ScoresTypedOnTheTeamsAreStoredAndTheSelectionMovesOn)
{
    struct Case
    {
        const char *keys;
        const char *stored; // what the team selected before the keys gets
        // The row, counted from 1, to which the selection must have moved after the save.
        qint32 selectedAfter;
    };
    // Each case starts on the team where the one before it left the selection. A minus or a point
    // can open the dialog as well as a digit, and .6 is rounded to 1. After Dogs no score is
    // missing, so the selection goes to the following row, which wraps to Aces; the 9 typed there
    // is an update and the selection goes on to Brains.
    const Case cases[] = {
        {"7", "Aces 7/0", 2},   {"12J", "Brains 12/1", 3}, {"-3", "Cats -3/0", 4},
        {".6", "Dogs 1/0", 1}, // every team has one now: the next row, wrapping
        {"9jj", "Aces 9/0", 2}, // J twice: no Joker after all
    };
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Neither focus nor selection has been set by the test: the window itself must open ready
        // for typing on the first team.
        ASSERT_EQ(QApplication::focusWidget(), window.lvTeams);
        ASSERT_EQ(window.lvTeams->SelectedItem().Index(), 1);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.keys);
            const QString team = window.lvTeams->SelectedItem().Text();
            TypeScore(window, QString::fromLatin1(c.keys));
            EXPECT_TRUE(StoredRound(music.RoundID).contains(QString::fromLatin1(c.stored)))
                << qPrintable(StoredRound(music.RoundID));
            // Checks the table against the walk: the team selected before the keys must be the one
            // named in the expected text.
            EXPECT_TRUE(QString::fromLatin1(c.stored).startsWith(team));
            EXPECT_EQ(window.lvTeams->SelectedItem().Index(), c.selectedAfter);
            // The keyboard comes back to the list, ready for the next score.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QApplication::focusWidget() == window.lvTeams; }, 2000));
        }
        // Five entries but four teams, as the last one replaced the 7 of Aces.
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("4"));
    });
    EXPECT_EQ(StoredRound(music.RoundID),
              QStringLiteral("Aces 9/0, Brains 12/1, Cats -3/0, Dogs 1/0"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(KeyboardRound, TheNextTeamIsTheNextOneWithoutAScoreWrappingToTheTop)
{
    // Brains and Dogs have scores, Aces and Cats do not. From Cats the search passes Dogs, wraps
    // to the top and stops at Aces.
    AddResult(music.RoundID, brains.TeamID, 4, 0);
    AddResult(music.RoundID, dogs.TeamID, 4, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 3); // Cats
        TypeScore(window, QStringLiteral("1"));
        EXPECT_EQ(window.lvTeams->SelectedItem().Text(), QStringLiteral("Aces")); // past Dogs
        TypeScore(window, QStringLiteral("2"));
        // No score is missing any more, so the selection simply goes to the row after Aces,
        // although Brains already has a score.
        EXPECT_EQ(window.lvTeams->SelectedItem().Text(), QStringLiteral("Brains"));
        // A cancelled dialog leaves the selection where it was.
        test::OnModal([](QWidget *dialog) {
            WaitForKeyboard(dialog);
            Press(Qt::Key_Escape);
        });
        QTest::keyClicks(window.lvTeams, QStringLiteral("5"));
        EXPECT_EQ(window.lvTeams->SelectedItem().Text(), QStringLiteral("Brains"));
    });
    EXPECT_EQ(StoredRound(music.RoundID),
              QStringLiteral("Aces 2/0, Brains 4/0, Cats 1/0, Dogs 4/0"));
}

// J sets the Joker inside the dialog but does not open it from the list, and neither do other
// letters or a plus. A digit typed on the round selector belongs to the selector and must not
// start a score.
TEST_F(KeyboardRound, LettersAndTheRoundSelectorsKeysOpenNoDialog)
{
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        window.lvTeams->setFocus();
        QTest::keyClicks(window.lvTeams, QStringLiteral("bJ+"));
        EXPECT_FALSE(form<frmEntry>().isLoaded());
        window.cboRounds->setFocus();
        QTest::keyClicks(window.cboRounds, QStringLiteral("7"));
        EXPECT_FALSE(form<frmEntry>().isLoaded());
    });
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
}

// A team whose name starts with a digit is found through the find box;
// a digit typed on the list still starts a score.
TEST_F(KeyboardRound, CtrlFOrSlashFindsATeamByNameDigitsIncluded)
{
    AddTeam(QStringLiteral("3 Musketeers"));
    AddTeam(QStringLiteral("10 Green Bottles"));
    struct Case
    {
        const char *what;
        // An action instead of a key, because the box can be reached by a shortcut, a key press or
        // a typed character.
        std::function<void()> open;
        const char *typed;
        const char *found;
    };
    // The text matches the start of a name or a word inside it, whatever the case: "3 m" finds 3
    // Musketeers and "bottles" finds 10 Green Bottles. Without a match the selection remains on
    // Aces, where each case begins.
    const Case cases[] = {
        {"Ctrl+F, the start", [] { Press(Qt::Key_F, Qt::ControlModifier); }, "3 m", "3 Musketeers"},
        {"slash, digits", [] { Press(Qt::Key_Slash); }, "10", "10 Green Bottles"},
        {"slash, a word inside", [] { Type(QStringLiteral("/")); }, "bottles", "10 Green Bottles"},
        {"no such team: the selection stays", [] { Type(QStringLiteral("/")); }, "zz", "Aces"},
    };
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            Select(window, 3); // Aces, after the names that start with digits
            ASSERT_EQ(window.lvTeams->SelectedItem().Text(), QStringLiteral("Aces"));
            c.open();
            ASSERT_EQ(QApplication::focusWidget(), window.txtFind);
            // The search of the case before must not be left in the box, or the new text would be
            // added to it.
            EXPECT_TRUE(window.txtFind->text().isEmpty());
            Type(QString::fromLatin1(c.typed));
            EXPECT_FALSE(form<frmEntry>().isLoaded()) << "digits stay in the find box";
            EXPECT_EQ(window.lvTeams->SelectedItem().Text(), QString::fromLatin1(c.found));
            // Enter only ends the search: the box disappears, the keyboard returns to the list and
            // the team found stays selected.
            Press(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), window.lvTeams);
            EXPECT_FALSE(window.txtFind->isVisible());
        }
        // Found, then scored as any team: the digit on the list opens the dialog.
        Press(Qt::Key_Slash);
        Type(QStringLiteral("3"));
        Press(Qt::Key_Escape);
        // On the list Escape closes the window, but in the find box it must not. The selection
        // stays on 3 Musketeers, so the 7 that follows is stored for that team.
        ASSERT_TRUE(form<frmResultEntry>().isLoaded()) << "Escape ends the search only";
        TypeScore(window, QStringLiteral("7"));
    });
    EXPECT_EQ(StoredRound(music.RoundID), QStringLiteral("3 Musketeers 7/0"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(KeyboardRound, TheRoundsMaximumIsNamedAndTheDialogStaysForACorrection)
{
    // The limit applies to the score as typed, before the Joker doubles it. 77 is refused, and
    // Backspace turns it into 7, which is accepted with the Joker although 14 is more than 10.
    ASSERT_TRUE(test::ExecOn(
        databasePath(),
        QStringLiteral("UPDATE Rounds SET MaxScore=10 WHERE RoundID='%1'").arg(music.RoundID)));
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        window.lvTeams->setFocus();
        QString heading;
        test::OnModal([&](QWidget *modal) {
            auto &dialog = *qobject_cast<frmEntry *>(modal);
            WaitForKeyboard(modal);
            heading = dialog.lblFor->text();
            Type(QStringLiteral("7"));
            Press(Qt::Key_Return); // 77 in a 10-point round
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("77"));
            Press(Qt::Key_Backspace);
            Type(QStringLiteral("j")); // 7 with the Joker: 14 counts, 7 is stored
            Press(Qt::Key_Return);
        });
        QTest::keyClicks(window.lvTeams, QStringLiteral("7"));
        EXPECT_EQ(heading, QStringLiteral("Aces \u2014 Music"));
    });
    // A single prompt: the refusal of 77 and nothing for the corrected entry.
    EXPECT_EQ(messages.prompts(),
              QStringList{"Score must not be more than 10, the most a team can score in this "
                          "round (before its Joker doubles it)"});
    EXPECT_EQ(StoredRound(music.RoundID), QStringLiteral("Aces 7/1"));
}

TEST_F(KeyboardRound, ATieBreakRoundsRightAnswerIsNoMaximum)
{
    // In a tie-break round MaxScore holds the right answer, not a limit. The 2000 lies above 1234
    // and must be taken without a message, where an ordinary round would refuse it.
    ASSERT_TRUE(test::ExecOn(
        databasePath(),
        QStringLiteral("UPDATE Rounds SET MaxScore=1234 WHERE RoundID='%1'").arg(music.RoundID)));
    ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(music.RoundID, true));
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        TypeScore(window, QStringLiteral("2000"));
    });
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(StoredRound(music.RoundID), QStringLiteral("Aces 2000/0"));
}

TEST_F(KeyboardRound, ASecondJokerIsAskedAboutAndStoredOnlyOnYes)
{
    using support::MsgAnswer;
    // Aces has a counted Joker in Sport. Brains has -1 there, which counts as none, so its Joker
    // in Music must raise no question.
    AddResult(sport.RoundID, aces.TeamID, 5, 1);
    AddResult(sport.RoundID, brains.TeamID, 5, -1); // no Joker where the standings look
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "yes" : "no");
        messages.clear();
        // Empties Music, so that the second answer meets the same state as the first.
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("DELETE FROM Results WHERE RoundID='%1'").arg(music.RoundID)));
        WithWindow(music.RoundID, [&](frmResultEntry &window) {
            window.lvTeams->setFocus();
            // Set before the score is typed, since the question comes up while the dialog is
            // saving.
            messages.answerNext(answer);
            TypeScore(window, QStringLiteral("6j"));
            TypeScore(window, QStringLiteral("6j")); // Brains: no question
        });
        // One prompt for two Jokers: Aces is asked about and Brains is not.
        ASSERT_EQ(messages.prompts(),
                  QStringList{"Aces already played its Joker in Sport. Play it again here?"});
        EXPECT_EQ(messages.boxes().front().defaultButton, support::MsgDefault::Second);
        // No refuses the Joker and not the score: Aces is still stored with 6, as 6/0.
        EXPECT_EQ(StoredRound(music.RoundID), answer == MsgAnswer::Yes
                                                  ? QStringLiteral("Aces 6/1, Brains 6/1")
                                                  : QStringLiteral("Aces 6/0, Brains 6/1"));
    }
}

TEST_F(KeyboardRound, MissingScoresAreGreyAndTheCountIsAlwaysTheRoundShown)
{
    AddResult(music.RoundID, aces.TeamID, 0, 0); // a real zero
    AddResult(sport.RoundID, aces.TeamID, 3, 0);
    AddResult(sport.RoundID, cats.TeamID, 3, 0);
    // Takes a position from 1 and turns it into Qt's index from 0. All three visible columns must
    // be grey; the hidden identifier column is not looked at.
    const auto grey = [](frmResultEntry &window, qint32 position) {
        const QTreeWidgetItem *row = window.lvTeams->topLevelItem(position - 1);
        for (int column = 0; column < 3; ++column) {
            if (row->foreground(column).color() != QColor(128, 128, 128))
                return false;
        }
        return true;
    };
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        // Two rows that both read 0 N: the stored zero has a tick, normal colour and a place in
        // the count, while the missing one is grey and is not counted.
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N tick"));
        EXPECT_FALSE(grey(window, 1));
        EXPECT_EQ(Row(window, 2), QStringLiteral("Brains 0 N -"));
        EXPECT_TRUE(grey(window, 2));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));

        window.cboRounds->setFocus();
        QTest::keyClick(window.cboRounds, Qt::Key_Down);
        ASSERT_EQ(window.cboRounds->SelectedItem().Key(), sport.RoundID);
        // Sport has results for Aces and Cats. The count must follow the selector and not stay at
        // Music's 1.
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("2"));
        EXPECT_FALSE(grey(window, 3));
        EXPECT_TRUE(grey(window, 2));

        Select(window, 2);
        TypeScore(window, QStringLiteral("4"));
        EXPECT_FALSE(grey(window, 2));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("3"));
    });
}

// A round read with two results for one team (two copies of the program
// once made them): the last one read is shown, and an entry updates it.
TEST_F(KeyboardRound, TheLastResultReadWins)
{
    const data::Result first = AddResult(music.RoundID, aces.TeamID, 5, 1);
    // The store refuses a second one now: planted behind its back.
    data::Result second;
    ASSERT_TRUE(test::ExecOn(databasePath(),
                             QStringLiteral("INSERT INTO Results VALUES ('%1','%2','%3',9,0)")
                                 .arg(second.ResultID, music.RoundID, aces.TeamID)));
    // Makes sure of the precondition: the planted 9 is read after the 5. In another order the last
    // result would be a different one and the checks below would test the wrong row.
    ASSERT_EQ(Query(QStringLiteral("SELECT group_concat(Score) FROM Results")),
              QStringLiteral("5,9")); // the order in which the store reads them
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 9 N tick"));
        EXPECT_EQ(ResultId(window, 1), second.ResultID);
        window.lvTeams->setFocus();
        TypeScore(window, QStringLiteral("3"));
    });
    // The entry must reach the row that was shown: the second result becomes 3 and the first keeps
    // its 5.
    EXPECT_EQ(
        Query(QStringLiteral("SELECT Score FROM Results WHERE ResultID='%1'").arg(first.ResultID)),
        QStringLiteral("5"));
    EXPECT_EQ(
        Query(QStringLiteral("SELECT Score FROM Results WHERE ResultID='%1'").arg(second.ResultID)),
        QStringLiteral("3"));
}

// A result that another tool stored unreadable (a score of 'abc') counts
// nowhere and shows as missing; a score typed over it is asked about first,
// and only a Yes writes it, after a safety copy of the file.
TEST_F(KeyboardRound, AnUnreadableResultIsWrittenOverOnlyOnYesAfterASafetyCopy)
{
    using support::MsgAnswer;
    const data::Result planted = AddResult(music.RoundID, aces.TeamID, 5, 0);
    ASSERT_TRUE(test::ExecOn(databasePath(),
                             QStringLiteral("UPDATE Results SET Score='abc' WHERE ResultID='%1'")
                                 .arg(planted.ResultID)));
    // The bad score was written past the program. Closing and opening the database makes the
    // program meet it, which is reported by exactly one message.
    connection().CloseDatabase();
    ASSERT_TRUE(connection().OpenDatabase());
    ASSERT_EQ(messages.boxes().size(), 1u) << "reported at the open";
    // Lists the safety copies. The hyphen in the pattern leaves out the live file, Rankery.MDB.
    const auto copies = [&] {
        return QDir(folder.path()).entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files);
    };
    // quote() keeps text and number apart, giving 'abc' in quotes but a bare 7, and a second row
    // would show up as "7,7".
    const auto storedScore = [&] {
        return Query(QStringLiteral("SELECT group_concat(quote(Score)) FROM Results WHERE "
                                    "RoundID='%1' AND TeamID='%2'")
                         .arg(music.RoundID, aces.TeamID));
    };
    const QString question
        = QStringLiteral("The result of Aces in Music that Rankery.MDB holds cannot be read. "
                         "Replace it with 7? A safety copy of the database is made first.");

    // Drops the message from the opening, so that the prompts checked below are only those of the
    // save.
    messages.clear();
    messages.answerNext(MsgAnswer::No);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N -"));
        // The key on the list has already put the 7 in the dialog, so Enter alone brings up the
        // question. After the No the dialog is still there and Escape is needed to leave it.
        test::OnModal([](QWidget *dialog) {
            WaitForKeyboard(dialog);
            Press(Qt::Key_Return);
            Press(Qt::Key_Escape); // the dialog stayed open
        });
        Select(window, 1);
        QTest::keyClicks(window.lvTeams, QStringLiteral("7"));
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N -"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{question});
    EXPECT_EQ(messages.boxes().front().defaultButton, support::MsgDefault::Second);
    // Neither the old value nor the folder has changed: the copy is made only after a Yes.
    EXPECT_EQ(storedScore(), QStringLiteral("'abc'"));
    EXPECT_EQ(copies(), QStringList());

    messages.clear();
    messages.answerNext(MsgAnswer::Yes);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 1);
        TypeScore(window, QStringLiteral("7"));
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 7 N tick"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{question});
    EXPECT_EQ(storedScore(), QStringLiteral("7")) << "written over, exactly once";
    // The same identifier and a single row: the unreadable result was replaced in place.
    EXPECT_EQ(Query(QStringLiteral("SELECT ResultID FROM Results")), planted.ResultID);
    ASSERT_EQ(copies().size(), 1);
    // The copy still holds 'abc', which proves that it was taken before the new score was written.
    EXPECT_EQ(test::QueryOn(folder.file(copies().front()),
                            QStringLiteral("SELECT quote(Score) FROM Results")),
              QStringLiteral("'abc'"));
    // From now on it counts like any other.
    const auto table = data::SummaryDAO(connection()).GetSummaryForRound(music.RoundID, 2);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->elements().size(), 1u);
    EXPECT_EQ(table->elements().front()->Score, 7);
}

} // namespace

namespace {

// Ctrl+Z takes back saved entries one at a time, newest first, Ctrl+Y and
// Ctrl+Shift+Z do them again; each step is in the database file at once.
TEST_F(KeyboardRound, UndoAndRedoTakeEntriesBackAndDoThemAgainInTheFile)
{
    // Arranged by the fixture and not entered in the window, so undo must stop short of it: Cats
    // keeps its 4 even when nothing older is left.
    AddResult(music.RoundID, cats.TeamID, 4, 0);
    const auto undo = [](frmResultEntry &window) {
        QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto redo = [](frmResultEntry &window) {
        QTest::keyClick(window.lvTeams, Qt::Key_Y, Qt::ControlModifier);
    };
    const auto redoShifted = [](frmResultEntry &window) {
        QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        TypeScore(window, QStringLiteral("7")); // Aces: an insert
        Select(window, 1);
        TypeScore(window, QStringLiteral("8j")); // Aces: an update
        Select(window, 3);
        TypeScore(window, QStringLiteral("6")); // Cats: an update of the arranged result
        // Kept to check that the redone insert gets this identifier back; the later updates of the
        // same result depend on it.
        const QString acesId = ResultId(window, 1);
        ASSERT_EQ(StoredRound(music.RoundID), QStringLiteral("Aces 8/1, Cats 6/0"));

        struct Step
        {
            const char *what;
            std::function<void(frmResultEntry &)> key;
            const char *stored;
            const char *acesRow;
        };
        // The steps walk back through three entries and forward again, each starting from the
        // state the one before it left. At either end one key too many must change nothing. Aces
        // goes 8/1, 7/0, gone and back again, while the table is read after each key.
        const Step steps[] = {
            {"undo the Cats update", undo, "Aces 8/1, Cats 4/0", "Aces 8 Y tick"},
            {"undo the Aces update", undo, "Aces 7/0, Cats 4/0", "Aces 7 N tick"},
            {"undo the Aces insert", undo, "Cats 4/0", "Aces 0 N -"},
            {"nothing older", undo, "Cats 4/0", "Aces 0 N -"},
            {"redo the insert", redo, "Aces 7/0, Cats 4/0", "Aces 7 N tick"},
            {"redo the update", redoShifted, "Aces 8/1, Cats 4/0", "Aces 8 Y tick"},
            {"redo the Cats update", redo, "Aces 8/1, Cats 6/0", "Aces 8 Y tick"},
            {"nothing newer", redo, "Aces 8/1, Cats 6/0", "Aces 8 Y tick"},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.key(window);
            EXPECT_EQ(StoredRound(music.RoundID), QString::fromLatin1(step.stored));
            EXPECT_EQ(Row(window, 1), QString::fromLatin1(step.acesRow));
        }
        // Inserted again under its own identifier.
        EXPECT_EQ(ResultId(window, 1), acesId);
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("2"));

        // A new entry after an undo ends what could be redone.
        undo(window);
        Select(window, 2);
        TypeScore(window, QStringLiteral("3"));
        redo(window);
        EXPECT_EQ(StoredRound(music.RoundID), QStringLiteral("Aces 8/1, Brains 3/0, Cats 4/0"));
    });
    EXPECT_TRUE(messages.boxes().empty());
}

// Makes 55 entries, more than the fifty named, and takes all of them back after the window has
// been closed and opened several times. The history must therefore outlive the window and remember
// the round of each step.
TEST_F(KeyboardRound, UndoReachesBackFiftyEntriesAcrossRoundsAndOpeningsOfTheWindow)
{
    constexpr int entries = 55;
    // Scores 1 to 55 alternating between the two rounds, the window closed
    // and opened again after every ten.
    for (int first = 1; first <= entries; first += 10) {
        WithWindow(music.RoundID, [&](frmResultEntry &window) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            for (int score = first; score < first + 10 && score <= entries; ++score) {
                // Odd scores go to Sport, even ones to Music: the operator picks it.
                window.cboRounds->setFocus();
                // Each opening starts on Music with an odd entry, so Down reaches Sport and the
                // even entry after it goes back Up to Music.
                QTest::keyClick(window.cboRounds, score % 2 ? Qt::Key_Down : Qt::Key_Up);
                // The save before moved the selection on; going back to row 1 gives all the
                // entries to Aces.
                Select(window, 1);
                // The number typed runs from 1 to 10 and starts again: entry 11 types 1, entry 20
                // types 10.
                TypeScore(window, QString::number(score % 10 == 0 ? 10 : score % 10));
            }
        });
    }
    // One result for Aces in each round: entries 1 and 2 were the inserts and the other 53 were
    // updates.
    ASSERT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("2"));

    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        // 54 steps take back entries 55 down to 2. Entry 2 was the insert in Music, so only entry
        // 1 is left, the score of 1 in Sport.
        for (int step = 0; step < entries - 1; ++step)
            QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier);
        // One left: the first entry, Aces's insert in the round it went to.
        EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("1"));
        EXPECT_EQ(Query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("1"));
        QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
        // The window shows the round of the step it took back, Sport here.
        EXPECT_EQ(window.cboRounds->SelectedItem().Key(), sport.RoundID);
    });
}

// A refused undo must not use up its step. While writes are refused the 7 stays in the row and the
// message gives the reason; once they are allowed, the same key removes the result.
TEST_F(KeyboardRound, UndoThatTheDatabaseRefusesSaysSoAndCanBeTriedAgain)
{
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        TypeScore(window, QStringLiteral("7"));
        MakeReadOnly();
        QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(messages.prompts(),
                  QStringList{"The entry was not taken back: the database is read-only (check "
                              "the file and its folder)."});
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 7 N tick"));
        ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
        QTest::keyClick(window.lvTeams, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 0 N -"));
    });
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
}

} // namespace

namespace {

// A refusal that the log did not hear of is not blamed on an older failure.
TEST_F(KeyboardRound, ARefusalIsNeverBlamedOnAnOlderFailure)
{
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // An earlier failure in the log: a write refused while read-only.
        ASSERT_NO_FATAL_FAILURE(MakeReadOnly());
        // Puts a real read-only failure in the log, which is the wrong reason that the later
        // message must not repeat.
        EXPECT_FALSE(connection().ExecuteSQL(QStringLiteral("DELETE FROM Teams")));
        ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
        // Another program removes the result the row shows.
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Results")));
        test::OnModal([](QWidget *dialog) {
            WaitForKeyboard(dialog);
            Press(Qt::Key_Return);
            Press(Qt::Key_Escape);
        });
        QTest::keyClicks(window.lvTeams, QStringLiteral("7"));
    });
    EXPECT_EQ(messages.prompts(),
              QStringList{"The score was not saved: the database did not take it."});
    // The refused update must not turn into an insert either.
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
}

} // namespace
