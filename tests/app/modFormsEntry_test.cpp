#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/ListView.h"

#include "data/SummaryDAO.h"
#include "data/TeamDAO.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include <functional>
#include <utility>

using namespace rankery;
using rankery::ui::frmEntry;
using rankery::ui::frmResultEntry;
using rankery::ui::frmRoundEntry;
using rankery::ui::frmTeamEntry;

namespace {
class EntryLaunchers : public test::EntryFixture
{
protected:
    // Runs action on the next modal window, expecting one of type W.
    template<typename W> static void OnWindow(std::function<void(W &)> action)
    {
        // This only queues the action, which runs once the next modal window is up, so it has to
        // come before the call that opens the window. Whatever action captures by reference has to
        // live until that call returns.
        test::OnModal([action](QWidget *modal) {
            W *window = qobject_cast<W *>(modal);
            if (!window) {
                ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
                return;
            }
            // Keys go where the focus is, which needs the window active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            action(*window);
        });
    }

    static QStringList Texts(const ui::ListView &list)
    {
        QStringList texts;
        for (qint32 i = 1; i <= list.listItems().Count(); ++i) {
            const ui::ListItem item = list.listItems().Item(i);
            // An empty second column (a team without a table) adds nothing.
            texts << (list.columnCount() > 1
                          ? (item.Text() + QLatin1Char(' ') + item.SubItems(1)).trimmed()
                          : item.Text());
        }
        return texts;
    }
};

TEST_F(EntryLaunchers, RoundEntryShowsTheRoundsAndRefillsFromInsideWithoutShowingAgain)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    QStringList shown;
    QStringList refilled;
    bool refillResult = false;
    OnWindow<frmRoundEntry>([&](frmRoundEntry &window) {
        shown = Texts(*window.lvRounds);
        EXPECT_EQ(window.lvRounds->listItems().Item(1).Key(), music.RoundID);
        AddRound(QStringLiteral("Film"));
        refillResult = app::RoundEntry(windows); // must return at once: the window is open
        refilled = Texts(*window.lvRounds);
        QTest::keyClick(window.lvRounds, Qt::Key_Escape);
    });
    EXPECT_TRUE(app::RoundEntry(windows));
    EXPECT_EQ(shown, (QStringList{"1 Music", "2 Sport"}));
    EXPECT_TRUE(refillResult);
    EXPECT_EQ(refilled, (QStringList{"1 Music", "2 Sport", "3 Film"}));
    EXPECT_FALSE(form<frmRoundEntry>().isLoaded());
}

TEST_F(EntryLaunchers, TeamEntryListsTeamsInNameOrderWithTheirTables)
{
    for (const auto &[name, table] : {std::pair{"charlie", 3}, {"Bravo", 0}, {"alpha", 12}}) {
        const data::Team team = AddTeam(QString::fromLatin1(name));
        if (table > 0) {
            ASSERT_TRUE(data::TeamDAO(connection()).SetTableNumber(team.TeamID, table));
        }
    }
    QStringList shown;
    OnWindow<frmTeamEntry>([&](frmTeamEntry &window) {
        shown = Texts(*window.lvTeams);
        QTest::keyClick(window.txtTeamName, Qt::Key_Escape);
    });
    EXPECT_TRUE(app::TeamEntry(windows));
    EXPECT_EQ(shown, (QStringList{"alpha 12", "Bravo", "charlie 3"}));
}

TEST_F(EntryLaunchers, FailingStoreLeavesTheWindowLoadedButNotShown)
{
    struct Case
    {
        const char *what;
        const char *sql;
        std::function<bool()> launch;
        std::function<QWidget *()> window;
    };
    const Case cases[] = {
        {"rounds", "DROP TABLE Rounds", [this] { return app::RoundEntry(windows); },
         [this] { return form<frmRoundEntry>().get(); }},
        {"teams", "DROP TABLE Teams", [this] { return app::TeamEntry(windows); },
         [this] { return form<frmTeamEntry>().get(); }},
        {"results' teams", "DROP TABLE Teams",
         [this] { return app::ResultEntry(windows, QString()); },
         [this] { return form<frmResultEntry>().get(); }},
        {"results' rounds", "DROP TABLE Rounds",
         [this] { return app::ResultEntry(windows, QString()); },
         [this] { return form<frmResultEntry>().get(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(connection().CloseDatabase());
        ASSERT_TRUE(QFile::remove(databasePath()));
        ASSERT_TRUE(test::CreateDatabase(databasePath()));
        ASSERT_TRUE(connection().OpenDatabase());
        ASSERT_TRUE(test::ExecOn(databasePath(), QString::fromLatin1(c.sql)));
        // A window that opened would wait here until the watchdog fails the test.
        EXPECT_FALSE(c.launch());
        ASSERT_NE(c.window(), nullptr);
        EXPECT_FALSE(c.window()->isVisible());
    }
}

TEST_F(EntryLaunchers, ResultEntrySelectsTheGivenRoundOrTheFirst)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    const data::Round film = AddRound(QStringLiteral("Film"));
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    AddResult(film.RoundID, aces.TeamID, 9, 1);

    struct Case
    {
        QString roundId;
        QString selected;
        QString acesRow;
    };
    const Case cases[] = {
        {QString(), music.RoundID, QStringLiteral("0 N")},
        {film.RoundID, film.RoundID, QStringLiteral("9 Y")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.roundId.toStdString());
        QString selected;
        QString acesRow;
        QString total;
        QString entered;
        OnWindow<frmResultEntry>([&](frmResultEntry &window) {
            selected = window.cboRounds->SelectedItem().Key();
            const ui::ListItem row = window.lvTeams->listItems().Item(1);
            acesRow = row.SubItems(1) + QLatin1Char(' ') + row.SubItems(2);
            total = window.txtOutOf->text();
            entered = window.txtEntered->text();
            QTest::keyClick(window.lvTeams, Qt::Key_Escape);
        });
        EXPECT_TRUE(app::ResultEntry(windows, c.roundId));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(acesRow, c.acesRow);
        EXPECT_EQ(total, QStringLiteral("2"));
        EXPECT_EQ(entered, c.roundId.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        Flush();
    }
}

TEST_F(EntryLaunchers, ResultEntryWithAnUnknownRoundFailsWithoutShowing)
{
    AddRound(QStringLiteral("Music"));
    AddTeam(QStringLiteral("Aces"));
    bool shown = false;
    test::OnModal([&](QWidget *modal) {
        shown = true;
        modal->close();
    });
    EXPECT_FALSE(app::ResultEntry(windows, QStringLiteral("00000000000000000000000000")));
    EXPECT_FALSE(shown);
    EXPECT_EQ(LastFailure(), QStringLiteral("ResultEntry/modForms"));
    ASSERT_TRUE(form<frmResultEntry>().isLoaded());
    EXPECT_FALSE(form<frmResultEntry>()->isVisible());
}

TEST_F(EntryLaunchers, GetEntryReturnsTheConfirmedScoreRounded)
{
    struct Case
    {
        const char *typed;
        bool tick;
        Qt::Key key;
        bool result;
        qint32 score;
        bool joker;
    };
    const Case cases[] = {
        {"12.5", true, Qt::Key_Return, true, 12, true},
        {"13.5", false, Qt::Key_Return, true, 14, false},
        {"-3", true, Qt::Key_Return, true, -3, true},
        {" 7 ", false, Qt::Key_Return, true, 7, false},
        {"1e3", true, Qt::Key_Return, true, 1000, true},
        {"2147483647", true, Qt::Key_Return, true, 2147483647, true},
        {"20", false, Qt::Key_Escape, false, 7, true}, // changed, then cancelled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        qint32 score = 7;
        bool joker = true;
        QString shownScore;
        bool shownJoker = false;
        OnWindow<frmEntry>([&](frmEntry &dialog) {
            shownScore = dialog.txtScore->text();
            shownJoker = dialog.chkJoker->isChecked();
            dialog.txtScore->setText(QString::fromLatin1(c.typed));
            dialog.chkJoker->setChecked(c.tick);
            QTest::keyClick(dialog.txtScore, c.key);
        });
        EXPECT_EQ(app::GetEntry(windows, score, joker), c.result);
        EXPECT_EQ(shownScore, QStringLiteral("7"));
        EXPECT_TRUE(shownJoker);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(joker, c.joker);
        EXPECT_FALSE(form<frmEntry>().isLoaded());
        Flush();
    }
}

TEST_F(EntryLaunchers, GetEntryBeyond32BitsIsRefusedInTheDialogAndTheCloseBoxCancels)
{
    qint32 score = 7;
    bool joker = true;
    bool stayedOpen = false;
    OnWindow<frmEntry>([&](frmEntry &dialog) {
        dialog.txtScore->setText(QStringLiteral("99999999999"));
        dialog.chkJoker->setChecked(false);
        QTest::keyClick(dialog.txtScore, Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_FALSE(app::GetEntry(windows, score, joker));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messages.prompts(),
              QStringList{"Score must be a whole number from -2147483648 to 2147483647"});
    EXPECT_EQ(score, 7);
    EXPECT_TRUE(joker);
    EXPECT_FALSE(form<frmEntry>().isLoaded());
    Flush();

    // The next call fills and shows a fresh dialog.
    QString shownScore;
    OnWindow<frmEntry>([&](frmEntry &dialog) {
        shownScore = dialog.txtScore->text();
        dialog.close();
    });
    score = 3;
    EXPECT_FALSE(app::GetEntry(windows, score, joker));
    EXPECT_EQ(shownScore, QStringLiteral("3"));
    EXPECT_EQ(score, 3);
}

// The operator's evening from the main window, keyboard only: rounds with F2,
// teams with F3, a round of scores with F6, then the board with F7 and F8.
TEST_F(EntryLaunchers, WholeEveningFromTheMainWindowWithTheKeyboardOnly)
{
    ui::frmMain &main = form<ui::frmMain>().load();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(main.cboRounds->comboItems().Count(), 0);

    OnWindow<frmRoundEntry>([](frmRoundEntry &window) {
        for (const char *name : {"Music", "Sport"}) {
            Type(QString::fromLatin1(name));
            Press(Qt::Key_Return);
        }
        EXPECT_EQ(window.lvRounds->listItems().Count(), 2);
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_F2);
    ASSERT_EQ(main.cboRounds->comboItems().Count(), 2);
    EXPECT_EQ(main.cboRounds->comboItems().Item(2).Text(), QStringLiteral("[2] Sport"));
    EXPECT_EQ(main.cboRounds->SelectedItem().Index(), 1);

    OnWindow<frmTeamEntry>([](frmTeamEntry &) {
        Type(QStringLiteral("Aces"));
        Press(Qt::Key_Return);
        Type(QStringLiteral("Brains"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Escape);
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); // the keyboard is back here
    Press(Qt::Key_F3);
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(TeamName) FROM "
                                   "(SELECT TeamName FROM Teams ORDER BY TeamName)")),
              QStringLiteral("Aces,Brains"));

    QString selectedOnOpen;
    OnWindow<frmResultEntry>([&](frmResultEntry &window) {
        EXPECT_EQ(QApplication::focusWidget(), window.lvTeams);
        struct Entry
        {
            const char *score;
            bool joker;
        };
        for (const Entry &entry : {Entry{"8", true}, Entry{"5", false}}) {
            OnWindow<frmEntry>([entry, &selectedOnOpen](frmEntry &) {
                selectedOnOpen
                    = QApplication::focusWidget()
                          ? qobject_cast<QLineEdit *>(QApplication::focusWidget())->selectedText()
                          : QString();
                Type(QString::fromLatin1(entry.score)); // replaces the selected "0"
                if (entry.joker) {
                    Press(Qt::Key_Tab);
                    Press(Qt::Key_Space);
                }
                Press(Qt::Key_Return);
            });
            Press(Qt::Key_Return);
            // The keyboard comes back to this window once the dialog is gone.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            Press(Qt::Key_Down);
        }
        EXPECT_EQ(window.txtEntered->text(), QStringLiteral("2"));
        Press(Qt::Key_Escape);
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); // the keyboard is back here
    Press(Qt::Key_F6);
    EXPECT_EQ(selectedOnOpen, QStringLiteral("0"));
    EXPECT_EQ(Query(QStringLiteral(
                  "SELECT group_concat(TeamName || ' ' || Score || ' ' || Joker, ', ') FROM "
                  "(SELECT TeamName, Score, Joker FROM Results JOIN Teams USING (TeamID) "
                  "JOIN Rounds USING (RoundID) WHERE RoundName='Music' ORDER BY TeamName)")),
              QStringLiteral("Aces 8 1, Brains 5 0"));

    const auto boardTexts = [this] {
        QStringList texts;
        if (ui::frmSummary *board = form<ui::frmSummary>().get()) {
            for (const auto &element : board->Elements().all())
                texts << element->text();
        }
        return texts;
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)); // the keyboard is back here
    QImage joker(16, 16, QImage::Format_RGB32); // beside the program, as it always is
    joker.fill(Qt::red);
    ASSERT_TRUE(joker.save(programFolder + QStringLiteral("JOKER.BMP"), "BMP"));
    Press(Qt::Key_F7);
    ASSERT_TRUE(form<ui::frmSummary>().isLoaded());
    EXPECT_TRUE(form<ui::frmSummary>()->isVisible());
    EXPECT_TRUE(boardTexts().contains(QStringLiteral("Music Results")));
    form<ui::frmSummary>().unload();
    Flush();

    // Sport has no scores yet: a round not yet played asks nothing.
    messages.clear();
    QTest::keyClick(&main, Qt::Key_F8);
    EXPECT_TRUE(messages.prompts().isEmpty()) << messages.prompts().join('|').toStdString();
    ASSERT_TRUE(form<ui::frmSummary>().isLoaded());
    const QStringList overall = boardTexts();
    EXPECT_TRUE(overall.contains(QStringLiteral("Rankery Results")));
    EXPECT_TRUE(overall.contains(QStringLiteral("Aces")));
    // What the board was given: Aces first, its 8 doubled by the Joker.
    const auto standings = data::SummaryDAO(connection()).GetOverallSummary(2);
    ASSERT_TRUE(standings);
    ASSERT_EQ(standings->Count(), 1);
    EXPECT_EQ(standings->Items(0)->TeamName, QStringLiteral("Aces"));
    EXPECT_EQ(standings->Items(0)->Score, 16);
    EXPECT_EQ(standings->Items(1)->Score, 5);
}

} // namespace
