/*
 * Works the team entry window as a host would, one team at a time: it types, presses keys and
 * clicks, then compares the list, the Teams table and the boxes recorded by the fake message box.
 * A list row carries its team's TeamID as its key, so the tests go from a row to the stored name
 * through that key. TeamNames builds on TeamEntryWindow and sends the same names along five ways
 * of adding and renaming. Rows wanted at the start are stored before Open, and an answer is queued
 * before the action that asks.
 */
#include "ui/widgets/ListView.h"

#include "data/SummaryDAO.h"

#include "tests/ui/TeamEntryFixture.h"

#include <QPushButton>

#include <functional>
#include <iterator>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::support::MsgButtons;
using rankery::ui::frmTeamEntry;

namespace {

class TeamEntryWindow : public test::TeamEntryFixture
{
protected:
    QString StoredName(const QString &teamId) const
    {
        // Reads the table and not the list, so a row with the right text but the wrong key is
        // found out.
        return Query(QStringLiteral("SELECT TeamName FROM Teams WHERE TeamID='%1'").arg(teamId));
    }

    // Query hands back text, so counts are compared as strings such as "3".
    QString TeamCount() const { return Query(QStringLiteral("SELECT COUNT(*) FROM Teams")); }

    static ui::ListItem LastRow(const frmTeamEntry &window)
    {
        // Items count from 1, so Count() is the last row; the list must not be empty. New teams
        // are appended, so right after an add this is the new one, but after a refused add it is
        // still the old last row.
        return window.lvTeams->listItems().Item(window.lvTeams->listItems().Count());
    }
};

TEST_F(TeamEntryWindow, NameEnterNameEnterAppendsTeamsAndKeepsTheBoxReady)
{
    // Zulu tells appending from sorting: a sorted list would put Alpha and Beta above it.
    AddTeam(QStringLiteral("Zulu"));
    frmTeamEntry &window = Open();
    // The typing below names no widget, so the box must have the focus from the start.
    ASSERT_EQ(QApplication::focusWidget(), window.txtTeamName);

    Type(QStringLiteral("Alpha"));
    Press(Qt::Key_Return);
    Type(QStringLiteral("Beta"));
    Press(Qt::Key_Enter); // the keypad's Enter too

    // Appended, not sorted: name order comes the next time the window opens.
    EXPECT_EQ(Rows(window), (QStringList{"Zulu", "Alpha", "Beta"}));
    EXPECT_TRUE(window.txtTeamName->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
    // Checks that the row's key leads to the team its text shows.
    EXPECT_EQ(StoredName(LastRow(window).Key()), QStringLiteral("Beta"));
    EXPECT_EQ(TeamCount(), QStringLiteral("3"));
    EXPECT_TRUE(messages.boxes().empty());
}

// With more teams than the list shows, each team typed in comes into view
// at the foot of the list, so the host sees what was added.
TEST_F(TeamEntryWindow, ATeamAddedBelowTheVisibleRowsIsScrolledIntoView)
{
    // Two digits with a leading zero make name order the same as number order, so Team 40 is the
    // bottom row, index 39.
    for (int i = 1; i <= 40; ++i)
        AddTeam(QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0')));
    frmTeamEntry &window = Open();
    const QRect shown = window.lvTeams->viewport()->rect();
    // A list tall enough for 40 rows would pass the checks below without any scrolling, so the
    // test stops here in that case.
    ASSERT_FALSE(shown.contains(window.lvTeams->visualItemRect(window.lvTeams->topLevelItem(39))))
        << "the list shows fewer than 40 rows";

    // The second name comes when the list has already been scrolled, the first when it stands at
    // its top.
    for (const char *name : {"Late Arrivals", "Latecomers"}) {
        SCOPED_TRACE(name);
        Type(QString::fromLatin1(name));
        Press(Qt::Key_Return);
        QTreeWidgetItem *added
            = window.lvTeams->topLevelItem(window.lvTeams->topLevelItemCount() - 1);
        ASSERT_EQ(added->text(0), QString::fromLatin1(name));
        // Both rectangles are in viewport coordinates, and contains() wants the whole row inside,
        // not just its upper edge.
        EXPECT_TRUE(shown.contains(window.lvTeams->visualItemRect(added)));
    }
    EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
}

TEST_F(TeamEntryWindow, QuoteSurvivesEnterAndTheMoveToTheButton)
{
    frmTeamEntry &window = Open();
    Type(QStringLiteral("O'Brien"));
    Press(Qt::Key_Return);
    // Taken now, because LastRow means another team after the next add.
    const QString obrien = LastRow(window).Key();

    Type(QStringLiteral("O'Hara"));
    // A mouse click, unlike click(), can take the focus out of the box before the name is added,
    // and the apostrophe has to survive that as well.
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    const QString ohara = LastRow(window).Key();

    EXPECT_EQ(Rows(window), (QStringList{"O'Brien", "O'Hara"}));
    EXPECT_EQ(StoredName(obrien), QStringLiteral("O'Brien"));
    EXPECT_EQ(StoredName(ohara), QStringLiteral("O'Hara"));
    // The add button hands the focus back to the box for the next team.
    EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
}

TEST_F(TeamEntryWindow, AwkwardNamesTypedWithEnterReadBackExactly)
{
    // A very long name, characters outside ASCII, and two names that would end a quoted SQL string
    // if they were pasted into a statement.
    const QString names[] = {
        QString(1000, QLatin1Char('t')),
        QStringLiteral("Les Éclairs 🚀 Ünïcode"),
        QStringLiteral("x'); DROP TABLE Teams; --"),
        QStringLiteral("Robert'); DELETE FROM Results; --"),
    };
    // Gives the DELETE in the last name something to destroy: the one result must still be there
    // at the end. Aces with the four names makes the 5 teams counted below.
    AddResult(AddRound(QStringLiteral("Music")).RoundID, AddTeam(QStringLiteral("Aces")).TeamID, 5,
              0);
    frmTeamEntry &window = Open();
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        // Puts the name in without key presses; the box still has the focus, so Return acts on it.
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

    QTreeWidgetItem *row = window.lvTeams->topLevelItem(1);
    // The click goes to the viewport, whose coordinates visualItemRect uses. Row index 1 is
    // Brains.
    QTest::mouseClick(window.lvTeams->viewport(), Qt::LeftButton, {},
                      window.lvTeams->visualItemRect(row).center());
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("Brains"));

    window.txtTeamName->setText(QStringLiteral("Big Brains"));
    QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(Rows(window), (QStringList{"Aces", "Big Brains"}));
    // The same key after the rename means the team was changed in place, so results stored under
    // its TeamID still belong to it.
    EXPECT_EQ(window.lvTeams->listItems().Item(2).Key(), brains.TeamID);
    EXPECT_EQ(StoredName(brains.TeamID), QStringLiteral("Big Brains"));
}

TEST_F(TeamEntryWindow, RemovalAsksFirstAndKeepsTheTeamsResults)
{
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    AddResult(AddRound(QStringLiteral("Music")).RoundID, aces.TeamID, 7, 1);
    frmTeamEntry &window = Open();

    // No row is picked first: the question and the later removal concern the row that is selected
    // once the window is open.
    window.cmdDelete->click(); // the fake answers Cancel
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().front().prompt,
              QStringLiteral("Are you sure you wish to remove this team?"));
    EXPECT_EQ(messages.boxes().front().title, QStringLiteral("Melvane Professional"));
    EXPECT_EQ(messages.boxes().front().buttons, MsgButtons::OKCancel);
    // The second of OK and Cancel is Cancel, so an Enter pressed too soon removes nothing.
    EXPECT_EQ(messages.boxes().front().defaultButton, support::MsgDefault::Second);
    EXPECT_EQ(Rows(window), QStringList{"Aces"});
    EXPECT_EQ(TeamCount(), QStringLiteral("1"));

    messages.answerNext(MsgAnswer::OK);
    window.cmdDelete->click();
    EXPECT_TRUE(Rows(window).isEmpty());
    EXPECT_EQ(TeamCount(), QStringLiteral("0"));
    // The result outlives its team. Undoing a removal relies on this, as the team comes back under
    // the same TeamID and finds its scores.
    EXPECT_EQ(Query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("7"));
    // The list of boxes was not cleared, so this is the cancelled question plus the confirmed one,
    // with no further message.
    EXPECT_EQ(messages.boxes().size(), 2u);
}

TEST_F(TeamEntryWindow, EscapeClosesFromAnyControl)
{
    AddTeam(QStringLiteral("Aces"));
    // Functions instead of pointers, because each round opens its own window and the controls of
    // the last one are gone with it.
    const std::function<QWidget *(frmTeamEntry &)> controls[] = {
        [](frmTeamEntry &w) -> QWidget * { return w.txtTeamName; },
        [](frmTeamEntry &w) -> QWidget * { return w.lvTeams; },
        [](frmTeamEntry &w) -> QWidget * { return w.cmdDelete; },
    };
    for (const auto &control : controls) {
        frmTeamEntry &window = Open();
        QWidget *focused = control(window);
        focused->setFocus();
        // Without the focus where it is meant to be, Escape would test some other control.
        ASSERT_EQ(QApplication::focusWidget(), focused);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(form<frmTeamEntry>().isLoaded()) << focused->metaObject()->className();
        Flush();
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(TeamEntryWindow, FailingSaveReportsAndKeepsTheText)
{
    AddTeam(QStringLiteral("Aces"));
    frmTeamEntry &window = Open();
    // A fatal failure inside a helper leaves just the helper; this wrapper makes it end the test
    // too. The window is opened first, while the database can still be written.
    ASSERT_NO_FATAL_FAILURE(MakeReadOnly());

    Type(QStringLiteral("Brains"));
    Press(Qt::Key_Return);
    // The add has failed and left Brains in the box, so the same text is now tried as a rename.
    // That gives the second message.
    window.cmdEdit->click();

    EXPECT_EQ(messages.prompts(),
              (QStringList{"Operation failed to complete", "Operation failed to complete"}));
    // The name stays so the host can try again without typing it anew.
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("Brains"));
    EXPECT_EQ(Rows(window), QStringList{"Aces"});
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(TeamName) FROM Teams")),
              QStringLiteral("Aces"));
}

} // namespace

namespace {

// How a name reaches the team store: added with Enter, with the add button
// by mouse or by Tab and Space, renamed with the rename button by mouse or
// from the list by keyboard alone.
enum class Path { Enter, ClickAdd, TabSpaceAdd, ClickRename, KeyboardRename };

// Adds one routine that takes a name along any of the paths, so a rule about names can be checked
// on all five with the same loop.
class TeamNames : public TeamEntryWindow
{
protected:
    // Puts the name into the store along path; the key of the team it went to.
    QString Enter(frmTeamEntry &window, Path path, const QString &name)
    {
        // The add paths return the last row's key and the rename paths the first row's. When the
        // name is refused these are keys of teams that were there before, so the result means
        // something just after a success.
        switch (path) {
        case Path::Enter:
            // The path before may have left the focus on a button or in the list. The add paths
            // type after whatever the box holds, so it has to be empty when they begin.
            window.txtTeamName->setFocus();
            Type(name);
            Press(Qt::Key_Return);
            return LastRow(window).Key();
        case Path::ClickAdd:
            window.txtTeamName->setFocus();
            Type(name);
            QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
            return LastRow(window).Key();
        case Path::TabSpaceAdd:
            window.txtTeamName->setFocus();
            Type(name);
            // One Tab leads from the box to the add button, and Space presses it.
            Press(Qt::Key_Tab);
            Press(Qt::Key_Space);
            return LastRow(window).Key();
        case Path::ClickRename:
            window.lvTeams->listItems().Item(1).setSelected(true);
            window.txtTeamName->setFocus();
            // Selecting the row can bring its old name into the box; with everything marked, the
            // typing replaces it.
            window.txtTeamName->selectAll();
            Type(name);
            QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
            return window.lvTeams->listItems().Item(1).Key();
        case Path::KeyboardRename:
            // From the list: the row's name comes into the box, Tab goes to
            // the box with it selected, Tab twice more to the rename button.
            window.lvTeams->setFocus();
            // End comes first so that Home is a real move to the first row even if that row was
            // current before. This takes a list of at least two rows.
            Press(Qt::Key_End);
            Press(Qt::Key_Home);
            EXPECT_EQ(window.txtTeamName->text(), window.lvTeams->listItems().Item(1).Text());
            Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), window.txtTeamName);
            EXPECT_EQ(window.txtTeamName->selectedText(), window.txtTeamName->text());
            // Empties the box by itself, because typing an empty name would leave the selected
            // text standing.
            Press(Qt::Key_Backspace);
            Type(name);
            Press(Qt::Key_Tab);
            // The first Tab stopped at the add button, this one goes on to the rename button.
            Press(Qt::Key_Tab);
            Press(Qt::Key_Space);
            return window.lvTeams->listItems().Item(1).Key();
        }
        // Each path returns from its own case; this covers a value outside the enum.
        return {};
    }

    // The tests loop over this list, so a new Path is tried just when it is added here too. The
    // adds stand before the renames, and the adds leave an empty box for one another.
    static constexpr Path paths[]
        = {Path::Enter, Path::ClickAdd, Path::TabSpaceAdd, Path::ClickRename, Path::KeyboardRename};
};

TEST_F(TeamNames, ApostrophesAreKeptOnEveryPath)
{
    // Gives the rename paths a first row to work on.
    AddTeam(QStringLiteral("Aardvarks"));
    // The last name has doubled apostrophes of its own: code that turned two into one, or one into
    // two, would change it.
    const QString names[] = {QStringLiteral("Zoë's Zebras"), QStringLiteral("O'Hara's"),
                             QStringLiteral("'Quoted'"), QStringLiteral("Rock''n''Roll")};
    frmTeamEntry &window = Open();
    for (Path path : paths) {
        for (const QString &typed : names) {
            // Each path its own names: a name that is a team already would ask first.
            const QString name = QStringLiteral("%1 %2").arg(typed).arg(int(path));
            SCOPED_TRACE(qPrintable(name));
            // On ClickRename, number 3, O'Hara's becomes "O'Hara's 3". The names of a rename path
            // all go to the first row in turn, so each is checked before the next replaces it.
            const QString key = Enter(window, path, name);
            EXPECT_EQ(StoredName(key), name);
            EXPECT_TRUE(Rows(window).contains(name));
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(TeamNames, ABlankNameIsRefusedByEveryPath)
{
    // Two teams, so that the keyboard path can move away from the first row and back to it.
    AddTeam(QStringLiteral("Aardvarks"));
    AddTeam(QStringLiteral("Zebras"));
    frmTeamEntry &window = Open();
    for (Path path : paths) {
        for (const char *blank : {"", "   "}) {
            SCOPED_TRACE(blank);
            SCOPED_TRACE(int(path));
            messages.clear();
            // Takes out the blanks of the round before, which a refused name leaves in the box.
            window.txtTeamName->clear();
            // The key returned is ignored: nothing is added, so it belongs to a team that was
            // there already.
            Enter(window, path, QString::fromLatin1(blank));
            EXPECT_EQ(TeamCount(), QStringLiteral("2"));
            // The count would not show a rename to nothing, so the first row's stored name is
            // checked as well.
            EXPECT_EQ(StoredName(window.lvTeams->listItems().Item(1).Key()),
                      QStringLiteral("Aardvarks"));
            // Enter on an empty box is no slip worth a box; the buttons say why.
            if (path == Path::Enter) {
                EXPECT_TRUE(messages.boxes().empty());
            } else {
                // One box and no more from each of the four button paths, for the empty name as
                // well as for the blanks.
                EXPECT_EQ(messages.prompts(), QStringList{"Type a name for the team first"});
            }
        }
    }
}

// A name is one line: line breaks, tabs and other control characters that
// reach the box become spaces, shown in the box and stored so.
TEST_F(TeamNames, ControlCharactersInANameBecomeSpaces)
{
    struct Case
    {
        QString given;
        QString stored;
    };
    // Each character becomes a space of its own: \r\n turns into two, hence the double space in
    // "Windows  End". The paragraph separator U+2029 is treated the same way.
    const Case cases[] = {
        {QStringLiteral("Two\nLines"), QStringLiteral("Two Lines")},
        {QStringLiteral("Windows\r\nEnd"), QStringLiteral("Windows  End")},
        {QStringLiteral("Tab\tbed"), QStringLiteral("Tab bed")},
        {QStringLiteral("Bell\aless"), QStringLiteral("Bell less")},
        {QStringLiteral("Para\u2029graph"), QStringLiteral("Para graph")},
        {QStringLiteral("Zoë's Zebras"), QStringLiteral("Zoë's Zebras")}, // nothing to change
    };
    frmTeamEntry &window = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.stored));
        // Set directly, since a paste with several lines would be split into several teams.
        window.txtTeamName->setText(c.given);
        window.cmdAdd->click();
        EXPECT_EQ(StoredName(LastRow(window).Key()), c.stored);
        EXPECT_EQ(LastRow(window).Text(), c.stored);
    }
    // Nothing but control characters is blank.
    window.txtTeamName->setText(QStringLiteral("\n\r\t"));
    // The three characters become three spaces, which count as no name.
    window.cmdAdd->click();
    // Messages were not cleared in this test, so this also shows that the six names before raised
    // none.
    EXPECT_EQ(messages.prompts(), QStringList{"Type a name for the team first"});
    // The table began empty, so the six cases are its six teams and the blank one added nothing.
    EXPECT_EQ(TeamCount(), QString::number(std::size(cases)));
}

TEST_F(TeamNames, ANameThatIsATeamAlreadyAsksFirstWithNoAsTheDefault)
{
    const data::Team smarty = AddTeam(QStringLiteral("Smarty Pants"));
    const data::Team brains = AddTeam(QStringLiteral("Brains"));
    // Quotes the stored spelling, although the test types the name in other cases.
    const QString question = QStringLiteral("There is already a team Smarty Pants. Add another?");
    frmTeamEntry &window = Open();

    // Added with Enter: No keeps the box for a better name.
    Type(QStringLiteral("smarty PANTS"));
    // No answer is queued here, so the fake does not say Yes and the team is not added.
    Press(Qt::Key_Return);
    ASSERT_EQ(messages.prompts(), QStringList{question});
    EXPECT_EQ(messages.boxes().front().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.boxes().front().defaultButton, support::MsgDefault::Second);
    EXPECT_EQ(TeamCount(), QStringLiteral("2"));
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("smarty PANTS"));

    messages.answerNext(MsgAnswer::Yes);
    // The refused name is still in the box, so Return alone offers it again.
    Press(Qt::Key_Return);
    EXPECT_EQ(TeamCount(), QStringLiteral("3"));

    // Renaming another team to the name asks too; renaming the team itself
    // to another spelling does not.
    const auto select = [&](const QString &teamId) {
        // Goes by key, as the row a team stands in depends on what was added before.
        for (qint32 i = 1; i <= window.lvTeams->listItems().Count(); ++i) {
            if (window.lvTeams->listItems().Item(i).Key() == teamId)
                window.lvTeams->listItems().Item(i).setSelected(true);
        }
        // Ends this lambda but not the test that called it.
        ASSERT_EQ(window.lvTeams->SelectedItem().Key(), teamId);
    };
    // Takes out the team added with Yes straight from the table, so a single Smarty Pants is left
    // to be named in the question.
    ASSERT_TRUE(test::ExecOn(databasePath(),
                             QStringLiteral("DELETE FROM Teams WHERE TeamID NOT IN ('%1','%2')")
                                 .arg(smarty.TeamID, brains.TeamID)));
    messages.clear();
    select(brains.TeamID);
    // The blanks around the name must not hide that it is taken.
    window.txtTeamName->setText(QStringLiteral(" Smarty Pants "));
    window.cmdEdit->click();
    EXPECT_EQ(messages.prompts(), QStringList{question});
    EXPECT_EQ(StoredName(brains.TeamID), QStringLiteral("Brains"));

    messages.clear();
    // Now the one stored team the new spelling could collide with is the renamed team itself.
    ASSERT_TRUE(test::ExecOn(
        databasePath(), QStringLiteral("DELETE FROM Teams WHERE TeamID<>'%1'").arg(smarty.TeamID)));
    select(smarty.TeamID);
    window.txtTeamName->setText(QStringLiteral("SMARTY Pants"));
    window.cmdEdit->click();
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(StoredName(smarty.TeamID), QStringLiteral("SMARTY Pants"));
}

// Ctrl+Z brings back deleted teams under their identifiers, so their
// results count again, and takes renames back; newest first.
TEST_F(TeamNames, UndoBringsBackDeletedTeamsAndOldNames)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    const data::Team brains = AddTeam(QStringLiteral("Brains"));
    // This result of 7 is the one that shows as 14 in the standings below, and shows there just
    // while its team exists.
    AddResult(music.RoundID, aces.TeamID, 7, 1);
    frmTeamEntry &window = Open();

    // The rename is the older step and the removal the newer, so undo must bring back Aces first
    // and the name Brains after it.
    window.lvTeams->listItems().Item(2).setSelected(true);
    window.txtTeamName->setText(QStringLiteral("Big Brains"));
    window.cmdEdit->click();
    window.lvTeams->listItems().Item(1).setSelected(true);
    messages.answerNext(MsgAnswer::OK);
    window.cmdDelete->click();
    ASSERT_EQ(Rows(window), QStringList{"Big Brains"});
    const auto standings = [this] {
        // Asks the database anew at each call, so it shows the standings as they are after the
        // latest step.
        const auto lines = data::SummaryDAO(connection()).GetOverallSummary(2);
        QStringList shown;
        for (const auto &line : lines->elements())
            shown << QStringLiteral("%1 %2").arg(line->TeamName).arg(line->Score);
        return shown;
    };
    // The result of Aces is still stored, but without its team it does not appear.
    EXPECT_EQ(standings(), QStringList{"Big Brains 0"});

    // A line edit has an undo of its own, so pressing Ctrl+Z here checks that the window's history
    // gets the keys.
    window.txtTeamName->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredName(aces.TeamID), QStringLiteral("Aces"));
    // The restored team is appended; it does not return to its old place above Big Brains.
    EXPECT_EQ(Rows(window), (QStringList{"Big Brains", "Aces"}));
    EXPECT_EQ(window.lvTeams->SelectedItem().Key(), aces.TeamID);
    // The same TeamID joins the team to its old result again. A new identifier would have left
    // Aces without the 14.
    EXPECT_EQ(standings(), (QStringList{"Aces 14", "Big Brains 0"}));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredName(brains.TeamID), QStringLiteral("Brains"));
    EXPECT_EQ(Rows(window), (QStringList{"Brains", "Aces"}));

    Press(Qt::Key_Z, Qt::ControlModifier); // nothing older
    // Adding the two teams happened outside the window, so undo has no step for it and both stay.
    EXPECT_EQ(TeamCount(), QStringLiteral("2"));

    // Ctrl+Y does both again, oldest first, without asking again.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(StoredName(brains.TeamID), QStringLiteral("Big Brains"));
    EXPECT_EQ(Rows(window), (QStringList{"Big Brains", "Aces"}));
    // Redo selects the row it changed, as undo does, so the host sees where the change was.
    EXPECT_EQ(window.lvTeams->SelectedItem().Key(), brains.TeamID);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Rows(window), QStringList{"Big Brains"});
    EXPECT_EQ(standings(), QStringList{"Big Brains 0"});
    Press(Qt::Key_Y, Qt::ControlModifier); // nothing more
    EXPECT_EQ(TeamCount(), QStringLiteral("1"));
    // The single prompt comes from the first removal; the removal done again by Ctrl+Y put no
    // second question.
    EXPECT_EQ(messages.prompts(), QStringList{"Are you sure you wish to remove this team?"});
}

TEST_F(TeamEntryWindow, AnUndoTheDatabaseRefusesSaysSoAndCanBeTriedAgain)
{
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    frmTeamEntry &window = Open();
    window.lvTeams->listItems().Item(1).setSelected(true);
    window.txtTeamName->setText(QStringLiteral("Big Aces"));
    window.cmdEdit->click();
    // The rename has to be stored, or there would be no step for Ctrl+Z to fail on.
    ASSERT_EQ(StoredName(aces.TeamID), QStringLiteral("Big Aces"));

    // Comes after the rename, so that taking it back is the first write to be refused.
    MakeReadOnly();
    messages.clear();
    window.txtTeamName->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(messages.prompts(),
              QStringList{"The change was not taken back: the database is read-only (check the "
                          "file and its folder)."});
    EXPECT_EQ(StoredName(aces.TeamID), QStringLiteral("Big Aces"));
    // List and table must agree after the refusal: neither may show the old name while the other
    // has the new one.
    EXPECT_EQ(Rows(window), QStringList{"Big Aces"});

    // Lets the window's connection write again, with the window still open and its history kept.
    ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
    // Works only if the refused step stayed in the history; had it been dropped, there would be
    // nothing left to take back.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredName(aces.TeamID), QStringLiteral("Aces"));
    EXPECT_EQ(Rows(window), QStringList{"Aces"});
}

} // namespace
