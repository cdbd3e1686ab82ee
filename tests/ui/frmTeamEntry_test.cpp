/*
 * Runs the team window against a database and checks that its list and the Teams table stay in
 * step when teams are added, renamed and removed. A test first stores its teams, then calls Open,
 * which copies them into the list, and then works the window by keys and clicks. Each row carries
 * its TeamID as key, which is how a test gets from a row to the stored record. Expectations then
 * compare the rows, the stored names and the message boxes shown.
 */
#include "ui/ListView.h"

#include "tests/ui/EntryFixture.h"

#include <QPushButton>

#include <functional>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::support::MsgButtons;
using rankery::ui::frmTeamEntry;

namespace {

class TeamEntryWindow : public test::EntryFixture
{
protected:
    // Fills the list itself after showing the window, so teams must be stored before the call.
    // Clearing first keeps rows that are already there from appearing twice.
    frmTeamEntry &Open()
    {
        frmTeamEntry &window = ShowForm<frmTeamEntry>();
        window.lvTeams->listItems().Clear();
        const auto teams = data::TeamDAO().GetTeamList();
        EXPECT_TRUE(teams);
        for (const auto &team : teams->elements())
            window.lvTeams->listItems().Add(team->TeamID, team->TeamName);
        return window;
    }

    static QStringList Rows(const frmTeamEntry &window)
    {
        QStringList rows;
        const ui::ListItems &items = window.lvTeams->listItems();
        // List items are numbered from 1, so the loop includes Count() itself.
        for (qint32 i = 1; i <= items.Count(); ++i)
            rows << items.Item(i).Text();
        return rows;
    }

    QString StoredName(const QString &teamId) const
    {
        return Query(QStringLiteral("SELECT TeamName FROM Teams WHERE TeamID='%1'").arg(teamId));
    }

    QString TeamCount() const { return Query(QStringLiteral("SELECT COUNT(*) FROM Teams")); }

    // Needs at least one row, because the last item's number equals the count: with three rows it
    // is Item(3).
    static ui::ListItem LastRow(const frmTeamEntry &window)
    {
        return window.lvTeams->listItems().Item(window.lvTeams->listItems().Count());
    }
};

TEST_F(TeamEntryWindow, NameEnterNameEnterAppendsTeamsAndKeepsTheBoxReady)
{
    // Zulu sorts after both names typed below, so finding it still in first place tells appending
    // from sorting.
    AddTeam(QStringLiteral("Zulu"));
    frmTeamEntry &window = Open();
    ASSERT_EQ(QApplication::focusWidget(), window.txtTeamName);

    Type(QStringLiteral("Alpha"));
    Press(Qt::Key_Return);
    Type(QStringLiteral("Beta"));
    Press(Qt::Key_Enter); // the keypad's Enter too

    // Appended, not sorted: name order comes the next time the window opens.
    EXPECT_EQ(Rows(window), (QStringList{"Zulu", "Alpha", "Beta"}));
    EXPECT_TRUE(window.txtTeamName->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
    // Looking the name up by the new row's key shows that the row carries the TeamID of the stored
    // record.
    EXPECT_EQ(StoredName(LastRow(window).Key()), QStringLiteral("Beta"));
    EXPECT_EQ(TeamCount(), QStringLiteral("3"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(TeamEntryWindow, EnterNeedsANameButTheButtonTakesAnyText)
{
    frmTeamEntry &window = Open();
    for (const char *blank : {"", "   "}) {
        window.txtTeamName->setText(QString::fromLatin1(blank));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(TeamCount(), QStringLiteral("0"));

    // The same three blanks that Enter ignored are stored by the button, and stored untrimmed.
    window.txtTeamName->setText(QStringLiteral("   "));
    window.cmdAdd->click();
    EXPECT_EQ(Rows(window), QStringList{"   "});
    EXPECT_EQ(StoredName(LastRow(window).Key()), QStringLiteral("   "));
}

TEST_F(TeamEntryWindow, QuoteSurvivesEnterButNotTheMoveToTheButton)
{
    frmTeamEntry &window = Open();
    Type(QStringLiteral("O'Brien"));
    Press(Qt::Key_Return);
    // Taken now, because LastRow means another team once the next one is added.
    const QString obrien = LastRow(window).Key();

    Type(QStringLiteral("O'Hara"));
    // A real mouse click moves the focus out of the box before the button acts, and that move is
    // what costs the name its quote. Calling click() would leave the focus where it is and miss
    // this.
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    const QString ohara = LastRow(window).Key();

    EXPECT_EQ(Rows(window), (QStringList{"O'Brien", "OHara"}));
    EXPECT_EQ(StoredName(obrien), QStringLiteral("O'Brien"));
    EXPECT_EQ(StoredName(ohara), QStringLiteral("OHara"));
    // The add button hands the focus back to the box for the next team.
    EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
}

TEST_F(TeamEntryWindow, AwkwardNamesTypedWithEnterReadBackExactly)
{
    const QString names[] = {
        QString(1000, QLatin1Char('t')),
        QStringLiteral("Les Éclairs 🚀 Ünïcode"),
        QStringLiteral("x'); DROP TABLE Teams; --"),
        QStringLiteral("Robert'); DELETE FROM Results; --"),
    };
    // One stored result gives the DELETE in the last name something to destroy, so the count of 1
    // at the end has meaning. Aces also counts as a team, which makes 1 + 4 = 5 teams.
    AddResult(AddRound(QStringLiteral("Music")).RoundID, AddTeam(QStringLiteral("Aces")).TeamID, 5,
              0);
    frmTeamEntry &window = Open();
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        // Enter is pressed with the focus still in the box, so the quotes in these names are kept.
        window.txtTeamName->setText(name);
        Press(Qt::Key_Return);
        EXPECT_EQ(LastRow(window).Text(), name);
        EXPECT_EQ(StoredName(LastRow(window).Key()), name);
    }
    EXPECT_EQ(TeamCount(), QStringLiteral("5"));
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Results")), QStringLiteral("1"));
}

TEST_F(TeamEntryWindow, ClickedTeamFillsTheBoxAndRenameKeepsItsKey)
{
    AddTeam(QStringLiteral("Aces"));
    const data::Team brains = AddTeam(QStringLiteral("Brains"));
    frmTeamEntry &window = Open();

    // The tree widget counts from 0 while listItems() counts from 1: this row is Item(2) further
    // down.
    QTreeWidgetItem *row = window.lvTeams->topLevelItem(1);
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(window.lvTeams->viewport(), Qt::LeftButton, {},
                      window.lvTeams->visualItemRect(row).center());
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("Brains"));

    window.txtTeamName->setText(QStringLiteral("Big Brains"));
    QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(Rows(window), (QStringList{"Aces", "Big Brains"}));
    // An unchanged key means the rename updated the same record instead of replacing it, so
    // results that refer to the TeamID still belong to the team.
    EXPECT_EQ(window.lvTeams->listItems().Item(2).Key(), brains.TeamID);
    EXPECT_EQ(StoredName(brains.TeamID), QStringLiteral("Big Brains"));
}

TEST_F(TeamEntryWindow, RemovalAsksFirstAndKeepsTheTeamsResults)
{
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    AddResult(AddRound(QStringLiteral("Music")).RoundID, aces.TeamID, 7, 1);
    frmTeamEntry &window = Open();

    window.cmdDelete->click(); // the fake answers Cancel
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().front().prompt,
              QStringLiteral("Are you sure you wish to remove this team?"));
    EXPECT_EQ(messages.boxes().front().title, QStringLiteral("Melvane Professional"));
    EXPECT_EQ(messages.boxes().front().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(Rows(window), QStringList{"Aces"});
    EXPECT_EQ(TeamCount(), QStringLiteral("1"));

    // Queued before the click, since the question is asked and answered while the click is being
    // handled.
    messages.answerNext(MsgAnswer::OK);
    window.cmdDelete->click();
    EXPECT_TRUE(Rows(window).isEmpty());
    EXPECT_EQ(TeamCount(), QStringLiteral("0"));
    // The result outlives its team: deleting a team must not cascade to the Results table.
    EXPECT_EQ(Query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("7"));
    EXPECT_EQ(messages.boxes().size(), 2u);
}

TEST_F(TeamEntryWindow, EscapeClosesFromAnyControl)
{
    AddTeam(QStringLiteral("Aces"));
    const std::function<QWidget *(frmTeamEntry &)> controls[] = {
        [](frmTeamEntry &w) -> QWidget * { return w.txtTeamName; },
        [](frmTeamEntry &w) -> QWidget * { return w.lvTeams; },
        [](frmTeamEntry &w) -> QWidget * { return w.cmdDelete; },
    };
    for (const auto &control : controls) {
        frmTeamEntry &window = Open();
        QWidget *focused = control(window);
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        Press(Qt::Key_Escape);
        // The text after << is evaluated only when the check fails, that is, while the form is
        // still loaded. After a successful Escape the focused pointer must not be used.
        EXPECT_FALSE(ui::form<frmTeamEntry>().isLoaded()) << focused->metaObject()->className();
        Flush();
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(TeamEntryWindow, FailingSaveReportsAndKeepsTheText)
{
    AddTeam(QStringLiteral("Aces"));
    frmTeamEntry &window = Open();
    // Has to follow AddTeam, which writes to the database. The macro ends the test if the helper
    // fails, as a fatal failure inside a helper returns only from that helper.
    ASSERT_NO_FATAL_FAILURE(MakeReadOnly());

    Type(QStringLiteral("Brains"));
    Press(Qt::Key_Return);
    // Tries to rename Aces to the text that the failed Enter left in the box, which accounts for
    // the second message.
    window.cmdEdit->click();

    EXPECT_EQ(messages.prompts(),
              (QStringList{"Operation failed to complete", "Operation failed to complete"}));
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("Brains"));
    EXPECT_EQ(Rows(window), QStringList{"Aces"});
    // Joins the stored names with commas, so one comparison rules out both the addition
    // ("Aces,Brains") and the rename ("Brains").
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(TeamName) FROM Teams")),
              QStringLiteral("Aces"));
}

} // namespace
