#include "app/modForms.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QHeaderView>

#include <functional>

using namespace rankery;
using rankery::ui::frmEntry;
using rankery::ui::frmResultEntry;

namespace {

class ResultEntryWindow : public test::EntryFixture
{
protected:
    void SetUp() override
    {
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
        bool ran = false;
        test::OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<frmResultEntry *>(modal);
            ran = window != nullptr;
            if (window) {
                body(*window);
                if (ui::form<frmResultEntry>().isLoaded())
                    QTest::keyClick(window->lvTeams, Qt::Key_Escape);
            }
        });
        EXPECT_TRUE(app::ResultEntry(roundId));
        EXPECT_TRUE(ran);
        Flush();
    }

    // Answers the next score dialog: checks what it shows, types the score,
    // sets the Joker and confirms with Enter (or cancels with Escape).
    static void AnswerScore(const QString &typed, bool joker, Qt::Key key = Qt::Key_Return,
                            QString *shown = nullptr, bool *shownJoker = nullptr)
    {
        test::OnModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<frmEntry *>(modal);
            if (!dialog) {
                ADD_FAILURE() << "not the score dialog";
                return;
            }
            if (shown)
                *shown = dialog->txtScore->text();
            if (shownJoker)
                *shownJoker = dialog->chkJoker->isChecked();
            dialog->txtScore->setText(typed);
            dialog->chkJoker->setChecked(joker);
            QTest::keyClick(dialog->txtScore, key);
        });
    }

    static void Select(frmResultEntry &window, qint32 row)
    {
        window.lvTeams->listItems().Item(row).setSelected(true);
        window.lvTeams->setFocus();
    }

    // "name score joker tick" of a row, the identifier column aside.
    static QString Row(frmResultEntry &window, qint32 position)
    {
        const ui::ListItem row = window.lvTeams->listItems().Item(position);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(row.Text(), row.SubItems(1), row.SubItems(2),
                 row.hasSmallIcon() ? QStringLiteral("tick") : QStringLiteral("-"));
    }

    static QString ResultId(frmResultEntry &window, qint32 position)
    {
        return window.lvTeams->listItems().Item(position).SubItems(3);
    }

    QString Stored(const QString &roundId, const QString &teamId) const
    {
        return Query(QStringLiteral("SELECT group_concat(Score || '/' || Joker, ' ') FROM Results "
                                    "WHERE RoundID='%1' AND TeamID='%2'")
                         .arg(roundId, teamId));
    }

    data::Round music;
    data::Round sport;
    data::Team aces;
    data::Team brains;
};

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

TEST_F(ResultEntryWindow, FirstEntryInsertsAndTheNextUpdatesTheSameResult)
{
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 2);
        QString shown;
        bool shownJoker = true;
        AnswerScore(QStringLiteral("8"), true, Qt::Key_Return, &shown, &shownJoker);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(shown, QStringLiteral("0"));
        EXPECT_FALSE(shownJoker);
        EXPECT_EQ(Row(window, 2), QStringLiteral("Brains 8 Y tick"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
        const QString first = ResultId(window, 2);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("8/1"));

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
        QTreeWidgetItem *row = window.lvTeams->topLevelItem(0);
        const QPoint centre = window.lvTeams->visualItemRect(row).center();
        // An item view takes a double click only on the item its press chose.
        QTest::mousePress(window.lvTeams->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(window.lvTeams->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces -3 N tick"));
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("2"));
    });
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("2"));
}

TEST_F(ResultEntryWindow, ConfirmedScoresAreRoundedAndStoredExactly)
{
    struct Case
    {
        const char *typed;
        const char *shown;
    };
    const Case cases[]
        = {{"12.5", "12"}, {"13.5", "14"}, {" 7 ", "7"}, {"1e3", "1000"}, {"-3", "-3"}};
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 1);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            AnswerScore(QString::fromLatin1(c.typed), false);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(window.lvTeams->listItems().Item(1).SubItems(1),
                      QString::fromLatin1(c.shown));
            EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QString::fromLatin1(c.shown) + "/0");
        }
    });
}

TEST_F(ResultEntryWindow, ScoreBeyond32BitsChangesNothing)
{
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        Select(window, 1);
        AnswerScore(QStringLiteral("99999999999"), true);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 5 N tick"));
        EXPECT_EQ(LastFailure(), QStringLiteral("GetEntry/modForms"));
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("5/0"));
}

TEST_F(ResultEntryWindow, CancelChangesNothing)
{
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
        EXPECT_TRUE(ResultId(window, 1).isEmpty());
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1")); // kept until the next entry

        Select(window, 1);
        AnswerScore(QStringLiteral("4"), false);
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_EQ(Row(window, 1), QStringLiteral("Aces 4 N tick"));
        EXPECT_NE(ResultId(window, 1), first.ResultID);
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));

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
    const Case cases[] = {
        {"-1", "Brains 3 N tick", false},  {"2", "Brains 3 N tick", false},
        {"1.4", "Brains 3 N tick", false}, {"NULL", "Brains 3 N tick", false},
        {"1", "Brains 3 Y tick", true},
    };
    const data::Result stored = AddResult(music.RoundID, brains.TeamID, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.joker);
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("UPDATE Results SET Joker=%1").arg(QLatin1String(c.joker))));
        WithWindow(music.RoundID, [&](frmResultEntry &window) {
            EXPECT_EQ(Row(window, 2), QLatin1String(c.row));
            Select(window, 2);
            bool shownJoker = !c.ticked;
            AnswerScore(QStringLiteral("3"), true, Qt::Key_Return, nullptr, &shownJoker);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(shownJoker, c.ticked);
        });
        EXPECT_EQ(Stored(music.RoundID, brains.TeamID), QStringLiteral("3/1"));
    }
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results")),
              QStringLiteral("1"));
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT ResultID FROM Results")),
              stored.ResultID);
}

TEST_F(ResultEntryWindow, EnterWithoutTeamsOrRoundsDoesNothing)
{
    // No dialog may open here: one would wait until the watchdog fails the test.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Teams")));
    WithWindow(QString(), [&](frmResultEntry &window) {
        EXPECT_EQ(window.txtOutOf->text(), QStringLiteral("0"));
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_FALSE(ui::form<frmEntry>().isLoaded());
    });
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
    AddTeam(QStringLiteral("Aces"));
    WithWindow(QString(), [&](frmResultEntry &window) {
        EXPECT_EQ(window.lvTeams->listItems().Count(), 1);
        EXPECT_TRUE(window.cboRounds->SelectedItem().isNull());
        QTest::keyClick(window.lvTeams, Qt::Key_Return);
        EXPECT_FALSE(ui::form<frmEntry>().isLoaded());
    });
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("0"));
}

TEST_F(ResultEntryWindow, EscapeClosesFromTheSelectorAndTheList)
{
    for (bool fromSelector : {true, false}) {
        bool closed = false;
        test::OnModal([&](QWidget *modal) {
            auto &window = *qobject_cast<frmResultEntry *>(modal);
            QWidget *focused = fromSelector ? static_cast<QWidget *>(window.cboRounds)
                                            : static_cast<QWidget *>(window.lvTeams);
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Escape);
            closed = !ui::form<frmResultEntry>().isLoaded();
        });
        EXPECT_TRUE(app::ResultEntry(music.RoundID));
        EXPECT_TRUE(closed);
        Flush();
    }
}

TEST_F(ResultEntryWindow, FailingSaveLeavesTheRowAsItWas)
{
    AddResult(music.RoundID, aces.TeamID, 5, 0);
    WithWindow(music.RoundID, [&](frmResultEntry &window) {
        ASSERT_NO_FATAL_FAILURE(MakeReadOnly());
        for (qint32 position : {1, 2}) { // an update and an insert
            SCOPED_TRACE(position);
            const QString before = Row(window, position);
            const QString id = ResultId(window, position);
            Select(window, position);
            AnswerScore(QStringLiteral("11"), true);
            QTest::keyClick(window.lvTeams, Qt::Key_Return);
            EXPECT_EQ(Row(window, position), before);
            EXPECT_EQ(ResultId(window, position), id);
            EXPECT_EQ(window.txtEntered->text(), QStringLiteral("1"));
            EXPECT_EQ(LastFailure(), QStringLiteral("ExecuteSQL/DBObject"));
        }
    });
    EXPECT_EQ(Stored(music.RoundID, aces.TeamID), QStringLiteral("5/0"));
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("1"));
}

} // namespace
