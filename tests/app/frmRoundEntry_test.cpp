/*
 * Drives the round entry window with simulated keys, mouse clicks and button calls, and compares
 * what its list shows with what the Rounds table holds in SQLite. A test usually stores its rounds
 * first, then opens the window so that the list is filled from the table, acts on it, and reads
 * both sides back. Message boxes go to a fake that records them, and an answer other than its
 * default Cancel has to be queued before the click that asks. Tests that run several cases share
 * one database and one form, so those cases unload the window at their end, and where the case
 * needs a known start they empty the table first.
 */
#include "app/modForms.h"
#include "ui/widgets/ListView.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <functional>
#include <optional>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::support::MsgButtons;
using rankery::support::MsgIcon;
using rankery::ui::frmRoundEntry;

namespace {

// Shortcuts shared by the tests below. Row positions count from 1 here, as in listItems(), and
// Rows and StoredRounds give the same "number name" form, so one expected list can be held against
// both the screen and the table.
class RoundEntryWindow : public test::EntryFixture
{
protected:
    // The window open with the stored rounds, as the launcher fills it.
    frmRoundEntry &Open()
    {
        // Rounds have to be stored before this point to appear in the list; a test that changes
        // the table behind an open window must run the launcher again or correct the list itself.
        frmRoundEntry &window = ShowForm<frmRoundEntry>();
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and so cannot
        // stand in a function that returns a reference.
        EXPECT_TRUE(app::RoundEntry(windows)); // already shown: refills only
        return window;
    }

    // "number name" of every row, top to bottom.
    static QStringList Rows(const frmRoundEntry &window)
    {
        QStringList rows;
        const ui::ListItems &items = window.lvRounds->listItems();
        // The items run from 1 to Count() inclusive. Text() is the number column, and SubItems
        // counts on from there: 1 is the name, 2 the maximum and 3 the tie-break mark.
        for (qint32 i = 1; i <= items.Count(); ++i)
            rows << items.Item(i).Text() + QLatin1Char(' ') + items.Item(i).SubItems(1);
        return rows;
    }

    // An empty table gives an empty list: group_concat over no rows yields nothing, and
    // SkipEmptyParts keeps that from becoming a list of one empty string. A name with a "|" in it
    // would be split in two, so tests using this must avoid one.
    QStringList StoredRounds() const
    {
        // The rows are sorted in the inner SELECT so that group_concat receives them in number
        // order; an ORDER BY on the outer, aggregated query would sort its single result row and
        // leave the joined text as it is.
        return Query(QStringLiteral("SELECT group_concat(RoundNumber || ' ' || RoundName, '|') "
                                    "FROM (SELECT * FROM Rounds ORDER BY RoundNumber)"))
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }

    // Position counts from 1 and must name an existing row, as topLevelItem counts from 0 and
    // gives null outside the list. The click goes to the viewport because that is the widget that
    // receives an item view's mouse events, and visualItemRect is measured in its coordinates.
    static void ClickRow(frmRoundEntry &window, qint32 position)
    {
        QTreeWidgetItem *row = window.lvRounds->topLevelItem(position - 1);
        QTest::mouseClick(window.lvRounds->viewport(), Qt::LeftButton, {},
                          window.lvRounds->visualItemRect(row).center());
    }

    // Gives the round in row `position` a new name and maximum, then deletes
    // it with OK: two steps for Ctrl+Z to take back.
    void RenameThenDelete(frmRoundEntry &window, qint32 position, const QString &name,
                          const QString &maxScore)
    {
        // The click comes before the texts are set, since selecting a round by mouse fills both
        // boxes and would overwrite them.
        ClickRow(window, position);
        window.txtRoundName->setText(name);
        window.txtMaxScore->setText(maxScore);
        window.cmdEdit->click();
        // Queued before the click, because the question is asked and answered while the click is
        // being handled. The rename needs no answer, so this one is left for the delete.
        messages.answerNext(MsgAnswer::OK);
        window.cmdDelete->click();
    }
};

TEST_F(RoundEntryWindow, AddsRoundsNumberedOneUpAndEmptiesTheBox)
{
    frmRoundEntry &window = Open();
    // The name box has the focus from the start, which is why the first name can be typed without
    // a click.
    ASSERT_EQ(QApplication::focusWidget(), window.txtRoundName);

    Type(QStringLiteral("Music"));
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
    EXPECT_TRUE(window.txtRoundName->text().isEmpty());

    for (const char *name : {"Sport", "Film", "Maps"}) {
        // Keys go to whatever has the focus, so the box gets it back after the click on the
        // button.
        window.txtRoundName->setFocus();
        Type(QString::fromLatin1(name));
        QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    }
    const QStringList expected{"1 Music", "2 Sport", "3 Film", "4 Maps"};
    EXPECT_EQ(Rows(window), expected);
    EXPECT_EQ(StoredRounds(), expected);
    // A row's key is its RoundID. Other tests rely on this to find a row's record whatever its
    // name or number.
    EXPECT_EQ(window.lvRounds->listItems().Item(4).Key(),
              Query(QStringLiteral("SELECT RoundID FROM Rounds WHERE RoundName='Maps'")));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(RoundEntryWindow, TheTieBreakTickMakesTheSelectedRoundTheOnlyTieBreakRound)
{
    AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Eiffel Tower"));
    AddRound(QStringLiteral("Last Orders"));
    frmRoundEntry &window = Open();
    // Reads the mark column as the operator sees it: "TB" on the tie-break round and an empty text
    // on the others.
    auto marks = [&window] {
        QStringList shown;
        const ui::ListItems &items = window.lvRounds->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i)
            shown << items.Item(i).SubItems(3);
        return shown;
    };
    // One digit for each round in number order, so "010" means that the second of three rounds is
    // the tie-break.
    auto stored = [this] {
        return Query(QStringLiteral("SELECT group_concat(TieBreak, '') FROM (SELECT * FROM Rounds "
                                    "ORDER BY RoundNumber)"));
    };
    EXPECT_EQ(window.chkTieBreak->text(), QStringLiteral("Tie-break"));

    ClickRow(window, 2);
    EXPECT_FALSE(window.chkTieBreak->isChecked());
    // The tick is stored by the click itself; no press of the edit button follows before the table
    // is read.
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("010"));
    EXPECT_EQ(marks(), (QStringList{"", "TB", ""}));

    // Round 2 still holds the mark, yet the box is clear because it shows the state of the round
    // just clicked. Ticking it must clear round 2 as well as set round 3: 010 becomes 001, not
    // 011.
    ClickRow(window, 3);
    EXPECT_FALSE(window.chkTieBreak->isChecked());
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("001")) << "one tie-break round a quiz";
    EXPECT_EQ(marks(), (QStringList{"", "", "TB"}));

    // Taking the tick off leaves the quiz without a tie-break round; the mark does not fall back
    // to round 2.
    ClickRow(window, 3);
    EXPECT_TRUE(window.chkTieBreak->isChecked());
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("000"));
    EXPECT_EQ(marks(), (QStringList{"", "", ""}));

    // A rename keeps the mark: the name's save does not write it.
    ClickRow(window, 2);
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    window.txtRoundName->setText(QStringLiteral("Eiffel Tower (m)"));
    QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("010"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(RoundEntryWindow, StoresAnyNameExactlyAsGiven)
{
    // In turn: a long name, characters beyond Latin-1 and one beyond 16 bits, a text that would
    // end an SQL string if it were pasted into one, and blanks that trimming would lose.
    const QString names[] = {
        QString(1000, QLatin1Char('n')),
        QStringLiteral("Café Ünïcode 🎵 ラウンド"),
        QStringLiteral("x'); DROP TABLE Rounds; --"),
        QStringLiteral("  blanks kept  "),
    };
    frmRoundEntry &window = Open();
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        window.txtRoundName->setText(name);
        window.cmdAdd->click(); // the text box keeps the focus, so a quote stays
        // A new round takes the highest number, so its row is the last one.
        const ui::ListItem added
            = window.lvRounds->listItems().Item(window.lvRounds->listItems().Count());
        EXPECT_EQ(added.SubItems(1), name);
        // Looked up by key and not by name, as the quote in the third name would break this
        // statement.
        EXPECT_EQ(
            Query(
                QStringLiteral("SELECT RoundName FROM Rounds WHERE RoundID='%1'").arg(added.Key())),
            name);
    }
    // One row for each name: the SQL text was stored as plain data, and the table is still there
    // to be counted.
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Rounds")), QStringLiteral("4"));
    EXPECT_TRUE(messages.boxes().empty());
}

// Unlike a call of click(), a mouse press on the button can take the focus from the box before the
// round is added. Whatever the box does on losing the focus must leave the apostrophe alone.
TEST_F(RoundEntryWindow, QuoteIsKeptWhenTheFocusMovesToTheButton)
{
    frmRoundEntry &window = Open();
    Type(QStringLiteral("O'Brien"));
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Rows(window), QStringList{"1 O'Brien"});
    EXPECT_EQ(StoredRounds(), QStringList{"1 O'Brien"});
}

TEST_F(RoundEntryWindow, ClickedRoundFillsTheBoxAndRenameKeepsItsNumber)
{
    AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    AddRound(QStringLiteral("Film"));
    frmRoundEntry &window = Open();

    ClickRow(window, 2);
    EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Sport"));
    window.txtRoundName->setText(QStringLiteral("Sport & Games"));
    QTest::mouseClick(window.cmdEdit, Qt::LeftButton);

    const QStringList expected{"1 Music", "2 Sport & Games", "3 Film"};
    EXPECT_EQ(Rows(window), expected);
    EXPECT_EQ(StoredRounds(), expected);
    // The same key in the same place shows that the rename changed the record itself and did not
    // replace it with a new one.
    EXPECT_EQ(window.lvRounds->listItems().Item(2).Key(), sport.RoundID);
}

TEST_F(RoundEntryWindow, RemovalAsksFirstAndCancelKeepsEverything)
{
    AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    frmRoundEntry &window = Open();
    // Selecting by code is enough to tell the delete button which round is meant.
    window.lvRounds->listItems().Item(2).setSelected(true);

    QTest::mouseClick(window.cmdDelete, Qt::LeftButton); // the fake answers Cancel
    ASSERT_EQ(messages.boxes().size(), 1u);
    const auto &question = messages.boxes().front();
    EXPECT_EQ(question.prompt, QStringLiteral("Are you sure you wish to remove this round?"));
    EXPECT_EQ(question.title, QStringLiteral("Melvane Professional"));
    EXPECT_EQ(question.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(question.defaultButton, support::MsgDefault::Second); // Enter: Cancel
    EXPECT_EQ(question.icon, MsgIcon::None);
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport"}));
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport"}));

    // Replaces the fake's default answer for the next question, so the same click now goes
    // through.
    messages.answerNext(MsgAnswer::OK);
    QTest::mouseClick(window.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
    EXPECT_EQ(StoredRounds(), QStringList{"1 Music"});
    EXPECT_EQ(messages.boxes().size(), 2u); // the question only, no failure
}

TEST_F(RoundEntryWindow, RemovingARoundAnotherProgramDeletedFails)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    frmRoundEntry &window = Open();
    // Deleted after the list was filled, so the window still shows a row whose record is gone.
    ASSERT_TRUE(
        test::ExecOn(databasePath(),
                     QStringLiteral("DELETE FROM Rounds WHERE RoundID='%1'").arg(music.RoundID)));

    // No row is selected by the test: once the list is filled its first row is the current one,
    // and the delete applies to it.
    messages.answerNext(MsgAnswer::OK);
    QTest::mouseClick(window.cmdDelete, Qt::LeftButton);
    // The question comes first and the failure after it, so the failure is the last box shown.
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("Operation failed to complete"));
    EXPECT_EQ(messages.boxes().back().title, QStringLiteral("Rankery Error"));
    EXPECT_EQ(messages.boxes().back().icon, MsgIcon::Information);
    // A delete that found no record leaves the row in the list.
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
}

// With no current round the edit, delete and move buttons return without asking or reporting
// anything, and the name typed in the box is not stored as a new round.
TEST_F(RoundEntryWindow, EditAndDeleteOnAnEmptyListDoNothing)
{
    frmRoundEntry &window = Open();
    window.txtRoundName->setText(QStringLiteral("Music"));
    window.cmdEdit->click();
    window.cmdDelete->click();
    for (QPushButton *move : window.cmdMove)
        move->click();
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(window.lvRounds->listItems().Count(), 0);
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Rounds")), QStringLiteral("0"));
}

TEST_F(RoundEntryWindow, MovesRenumberAndKeepTheMovedRoundSelected)
{
    // selected and selectedAfter are row positions counted from 1, while button is an index into
    // cmdMove. The order is checked against both the list and the table.
    struct Case
    {
        const char *what;
        qint32 selected;
        std::size_t button; // 0 up, 1 down
        QStringList order;
        qint32 selectedAfter;
        bool moves;
    };
    const QStringList unchanged{"1 A", "2 B", "3 C", "4 D"};
    // A move swaps the numbers of two neighbours. "second up" turns A, B, C, D into B, A, C, D and
    // leaves B selected in row 1. At either end the order stays as it is, but moving the last
    // round down still changes the selection, from row 4 to row 1.
    const Case cases[] = {
        {"second up", 2, 0, {"1 B", "2 A", "3 C", "4 D"}, 1, true},
        {"second down", 2, 1, {"1 A", "2 C", "3 B", "4 D"}, 3, true},
        {"third up", 3, 0, {"1 A", "2 C", "3 B", "4 D"}, 2, true},
        {"first up", 1, 0, unchanged, 1, false},
        {"last down: the first becomes current", 4, 1, unchanged, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the table makes the four rounds start at number 1 again in each case.
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
        for (const char *name : {"A", "B", "C", "D"})
            AddRound(QString::fromLatin1(name));
        frmRoundEntry &window = Open();
        window.lvRounds->listItems().Item(c.selected).setSelected(true);
        // Taken before the move, since afterwards the same position holds the neighbour. The key
        // is what tells the moved round from the one that changed places with it.
        const QString moved = window.lvRounds->SelectedItem().Key();

        window.cmdMove[c.button]->click();

        EXPECT_EQ(Rows(window), c.order);
        EXPECT_EQ(StoredRounds(), c.order);
        EXPECT_EQ(window.lvRounds->SelectedItem().Index(), c.selectedAfter);
        // Without a move the key may differ: in the last case the selection goes from D to A.
        if (c.moves) {
            EXPECT_EQ(window.lvRounds->SelectedItem().Key(), moved);
        }
        EXPECT_TRUE(window.isVisible());
        form<frmRoundEntry>().unload();
        Flush();
    }
}

TEST_F(RoundEntryWindow, EscapeClosesFromAnyControl)
{
    AddRound(QStringLiteral("Music"));
    // Functions and not pointers, because the controls belong to a window that is opened anew for
    // each entry.
    const std::function<QWidget *(frmRoundEntry &)> controls[] = {
        [](frmRoundEntry &w) -> QWidget * { return w.txtRoundName; },
        [](frmRoundEntry &w) -> QWidget * { return w.lvRounds; },
        [](frmRoundEntry &w) -> QWidget * { return w.cmdAdd; },
        [](frmRoundEntry &w) -> QWidget * { return w.cmdMove[1]; },
    };
    for (const auto &control : controls) {
        frmRoundEntry &window = Open();
        QWidget *focused = control(window);
        focused->setFocus();
        // Makes sure that Escape really starts from this control; a widget that refused the focus
        // would leave the key to another one.
        ASSERT_EQ(QApplication::focusWidget(), focused);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(form<frmRoundEntry>().isLoaded()) << focused->metaObject()->className();
        Flush();
    }
}

// Runs an add and a rename against a database that refuses writes, once because the connection is
// read-only and once because another writer holds the lock. Neither may leave a trace in the list
// or the table.
TEST_F(RoundEntryWindow, FailingSaveReportsAndKeepsListAndText)
{
    AddRound(QStringLiteral("Music"));
    struct Case
    {
        const char *what;
        bool readOnly;
    };
    for (const Case &c : {Case{"read-only", true}, Case{"locked", false}}) {
        SCOPED_TRACE(c.what);
        frmRoundEntry &window = Open();
        // Optional so that just the locked case holds a lock, and so that it can be released
        // before the table is checked.
        std::optional<test::WriteLock> lock;
        if (c.readOnly) {
            // The macro passes on a fatal failure from the helper, which by itself would return
            // from the helper alone and let the test run on with a writable database.
            ASSERT_NO_FATAL_FAILURE(MakeReadOnly());
        } else {
            // SQLite keeps trying a locked database for up to this many milliseconds; a short wait
            // makes the save fail quickly.
            connection().SetBusyTimeout(50);
            lock.emplace(databasePath());
            ASSERT_TRUE(lock->locked);
        }
        messages.clear();

        window.txtRoundName->setText(QStringLiteral("Sport"));
        window.cmdAdd->click();
        // Selecting by code does not refill the boxes, so the name is still "Sport" when the edit
        // button tries to give it to "Music".
        window.lvRounds->listItems().Item(1).setSelected(true);
        window.cmdEdit->click();

        // One report for the add and one for the rename.
        EXPECT_EQ(messages.prompts(),
                  (QStringList{"Operation failed to complete", "Operation failed to complete"}));
        EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Sport"));
        EXPECT_EQ(Rows(window), QStringList{"1 Music"});
        lock.reset();
        EXPECT_EQ(StoredRounds(), QStringList{"1 Music"});
        EXPECT_EQ(Query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        if (c.readOnly) {
            // Read-only mode stays on the connection until it is switched off. Left on, it would
            // make the locked case fail for the wrong reason.
            ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
        }
        form<frmRoundEntry>().unload();
        Flush();
    }
}

TEST_F(RoundEntryWindow, ButtonsShowPicturesAndSayWhatTheyDo)
{
    frmRoundEntry &window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Round Entry"));
    EXPECT_EQ(window.lvRounds->headerItem()->text(0), QStringLiteral("Round "));
    EXPECT_EQ(window.lvRounds->headerItem()->text(1), QStringLiteral("Round Name"));
    QStringList tips;
    for (QPushButton *button :
         {window.cmdAdd, window.cmdEdit, window.cmdDelete, window.cmdMove[0], window.cmdMove[1]}) {
        EXPECT_FALSE(button->icon().isNull());
        // The buttons carry a picture and no words, so the tip is the one place that says what
        // they do.
        EXPECT_TRUE(button->text().isEmpty());
        tips << button->toolTip();
    }
    // Five tips are left only if no two are the same. The check after it also catches a tip that
    // was never set, because a null QString equals an empty one.
    tips.removeDuplicates();
    EXPECT_EQ(tips.size(), 5);
    EXPECT_FALSE(tips.contains(QString()));
}

TEST_F(RoundEntryWindow, TextBoxHighlightsOnFocusAndTurnsWhiteOnLeaving)
{
    frmRoundEntry &window = Open();
    window.txtRoundName->setText(QStringLiteral("It's"));
    window.lvRounds->setFocus();
    EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("It's")); // names keep their quotes
    EXPECT_EQ(window.txtRoundName->palette().color(QPalette::Base), QColor(Qt::white));

    // The reason matters: a line edit selects its whole text when Tab brings the focus, but not
    // when the focus is set for another reason.
    window.txtRoundName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.txtRoundName->selectedText(), QStringLiteral("It's"));
    EXPECT_EQ(window.txtRoundName->palette().color(QPalette::Base), QColor(0, 153, 204));
}

} // namespace

namespace {

// The most a team can score in a round: typed beside the name, stored in
// MaxScore, shown in the list, refused unless it is a count.
TEST_F(RoundEntryWindow, MaxScoreIsStoredShownAndRefusedWhenItIsNoCount)
{
    struct Case
    {
        const char *typed;
        const char *stored; // nullptr: refused
        const char *shown;
    };
    // Blank and "0" both store 0, which means no limit and shows as an empty cell, and blanks
    // around a number are ignored. Letters, signs and fractions are refused, and so is
    // 99999999999, which is above 2147483647, the largest 32-bit value.
    const Case cases[] = {
        {"10", "10", "10"},   {"", "0", ""},
        {"0", "0", ""},       {" 25 ", "25", "25"},
        {"abc", nullptr, ""}, {"-1", nullptr, ""},
        {"1.5", nullptr, ""}, {"99999999999", nullptr, ""},
        {"+5", nullptr, ""},
    };
    frmRoundEntry &window = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        // The typed text is part of the name, so each case has a name of its own and the query
        // finds its record alone. Even the blank case gives a name that is not blank.
        const QString name = QStringLiteral("Round %1").arg(QString::fromLatin1(c.typed));
        window.txtRoundName->setText(name);
        window.txtMaxScore->setText(QString::fromLatin1(c.typed));
        window.cmdAdd->click();
        // A refused round has no record, and the query then reads as an empty string. An accepted
        // blank maximum reads as "0", so the two cannot be confused.
        const QString stored
            = Query(QStringLiteral("SELECT MaxScore FROM Rounds WHERE RoundName='%1'").arg(name));
        if (c.stored) {
            EXPECT_TRUE(messages.boxes().empty());
            EXPECT_EQ(stored, QString::fromLatin1(c.stored));
            const ui::ListItem row
                = window.lvRounds->listItems().Item(window.lvRounds->listItems().Count());
            EXPECT_EQ(row.SubItems(2), QString::fromLatin1(c.shown));
            EXPECT_TRUE(window.txtMaxScore->text().isEmpty()); // ready for the next round
        } else {
            EXPECT_EQ(messages.prompts(),
                      QStringList{"Max score must be a whole number, 0 for no limit"});
            EXPECT_TRUE(stored.isEmpty());
            EXPECT_EQ(window.txtRoundName->text(), name); // kept for a correction
            EXPECT_EQ(window.txtMaxScore->text(), QString::fromLatin1(c.typed));
        }
    }
    EXPECT_EQ(window.lvRounds->headerItem()->text(2), QStringLiteral("Max Score"));
}

TEST_F(RoundEntryWindow, SelectingARoundFillsBothBoxesAndRenameChangesTheMaximum)
{
    AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    // Written before the window opens, so that the list is filled with 20 for this round.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Rounds SET MaxScore=20 WHERE "
                                                            "RoundID='%1'")
                                                 .arg(sport.RoundID)));
    frmRoundEntry &window = Open();
    // By keyboard in the list, as by mouse.
    window.lvRounds->setFocus();
    // The first row is current when the window opens, so one step down reaches "Sport".
    Press(Qt::Key_Down);
    EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Sport"));
    EXPECT_EQ(window.txtMaxScore->text(), QStringLiteral("20"));
    Press(Qt::Key_Up);
    EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Music"));
    // The box shows a stored 0 as "0", although the list leaves the cell empty for the same value.
    EXPECT_EQ(window.txtMaxScore->text(), QStringLiteral("0"));

    ClickRow(window, 2);
    // The edit button saves both boxes together, so a new maximum can be stored with the name
    // unchanged.
    window.txtMaxScore->setText(QStringLiteral("12"));
    window.cmdEdit->click();
    EXPECT_EQ(Query(QStringLiteral("SELECT RoundName || '/' || MaxScore FROM Rounds WHERE "
                                   "RoundID='%1'")
                        .arg(sport.RoundID)),
              QStringLiteral("Sport/12"));
    EXPECT_EQ(window.lvRounds->listItems().Item(2).SubItems(2), QStringLiteral("12"));
}

TEST_F(RoundEntryWindow, NamesKeepApostrophesAndABlankOneIsRefusedOnEveryPath)
{
    enum class Path { ClickAdd, TabSpaceAdd, ClickRename };
    AddRound(QStringLiteral("Warm-up"));
    frmRoundEntry &window = Open();
    // Enters a name by one of three routes. The text is cleared and typed key by key, as an
    // operator would do it, because setText would skip the box's own key handling.
    const auto put = [&](Path path, const QString &name) {
        window.txtRoundName->setFocus();
        if (path == Path::ClickRename)
            window.lvRounds->listItems().Item(1).setSelected(true);
        // Clears what an earlier round or a refused name left in the box, so that the typed text
        // is the whole name.
        window.txtRoundName->selectAll();
        Press(Qt::Key_Backspace);
        Type(name);
        switch (path) {
        case Path::ClickAdd: QTest::mouseClick(window.cmdAdd, Qt::LeftButton); break;
        case Path::TabSpaceAdd:
            // Past the maximum and the tick.
            for (int tab = 0; tab < 3; ++tab)
                Press(Qt::Key_Tab);
            // Three Tabs from the name lead over the maximum and the tick to the add button, which
            // Space then presses.
            EXPECT_EQ(QApplication::focusWidget(), window.cmdAdd);
            Press(Qt::Key_Space);
            break;
        case Path::ClickRename: QTest::mouseClick(window.cmdEdit, Qt::LeftButton); break;
        }
    };
    for (Path path : {Path::ClickAdd, Path::TabSpaceAdd, Path::ClickRename}) {
        SCOPED_TRACE(int(path));
        for (const QString &name :
             {QStringLiteral("Pub's Picture Round"), QStringLiteral("Zoë's 'Zany' Round")}) {
            put(path, name);
            // A quote is doubled inside an SQL string, so "Pub's" has to be written as "Pub''s" to
            // find the stored name with its single apostrophe.
            EXPECT_EQ(
                Query(QStringLiteral("SELECT COUNT(*) FROM Rounds WHERE RoundName='%1'")
                          .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")))),
                QStringLiteral("1"))
                << qPrintable(name);
            EXPECT_TRUE(Rows(window).join(QLatin1Char('|')).contains(name));
            // Removes the added round so that the next name starts from one round. On the rename
            // path round 1 itself was changed and nothing is deleted. The launcher runs afterwards
            // because the open list does not know of the change.
            ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds WHERE "
                                                                    "RoundNumber > 1")));
            ASSERT_TRUE(app::RoundEntry(windows));
        }
        messages.clear();
        // Three blanks count as no name. The single prompt shows that the save was stopped before
        // anything was written, whichever route was taken.
        put(path, QStringLiteral("   "));
        EXPECT_EQ(messages.prompts(), QStringList{"Type a name for the round first"});
        EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Rounds WHERE TRIM(RoundName)=''")),
                  QStringLiteral("0"));
    }
}

// Ctrl+Z brings back a deleted round under its identifier and number, so
// its results count again, and takes back a change of name and maximum.
TEST_F(RoundEntryWindow, UndoBringsBackDeletedRoundsAndOldNames)
{
    AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    AddRound(QStringLiteral("Film"));
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    // Gives the deleted round a score, so that the test can tell whether its results come back
    // with it.
    AddResult(sport.RoundID, aces.TeamID, 9, 0);
    frmRoundEntry &window = Open();

    RenameThenDelete(window, 2, QStringLiteral("Sport & Games"), QStringLiteral("10"));
    ASSERT_EQ(StoredRounds(), (QStringList{"1 Music", "3 Film"}));
    // The join counts just those results whose round exists. While "Sport" is deleted no row
    // matches, and SUM over no rows is NULL, which reads as an empty string and not as 0.
    const auto total = [&] {
        return Query(QStringLiteral("SELECT SUM(Score) FROM Results JOIN Rounds USING (RoundID)"));
    };
    EXPECT_EQ(total(), QString());

    // The focus goes to the list because a line edit has an undo of its own on Ctrl+Z, which would
    // act on the text and not on the rounds.
    window.lvRounds->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    // The delete was the last step, so it is undone first: the round returns with its new name.
    // The second Ctrl+Z then restores the old name and maximum.
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport & Games", "3 Film"}));
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport & Games", "3 Film"}));
    EXPECT_EQ(window.lvRounds->SelectedItem().Key(), sport.RoundID);
    EXPECT_EQ(total(), QStringLiteral("9"));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Query(QStringLiteral("SELECT RoundName || '/' || MaxScore FROM Rounds WHERE "
                                   "RoundID='%1'")
                        .arg(sport.RoundID)),
              QStringLiteral("Sport/0"));
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport", "3 Film"}));
    Press(Qt::Key_Z, Qt::ControlModifier); // nothing older
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport", "3 Film"}));

    // The number taken meanwhile: the round comes back at the end.
    messages.answerNext(MsgAnswer::OK);
    ClickRow(window, 1);
    window.cmdDelete->click();
    window.txtRoundName->setText(QStringLiteral("Maps"));
    window.cmdAdd->click();
    // Puts "Maps" on number 1, which "Music" had when it was deleted. With 1, 2 and 3 taken,
    // "Music" can only return as number 4.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Rounds SET RoundNumber=1 "
                                                            "WHERE RoundName='Maps'")));
    window.lvRounds->setFocus();
    // The add in between is no step of the history, so a single Ctrl+Z reaches the delete before
    // it.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Maps", "2 Sport", "3 Film", "4 Music"}));
}

// The boxes show the selected round as stored; what the operator did not
// change is written back as it was.
TEST_F(RoundEntryWindow, RenameKeepsTheMaximumAndTheTieBreakAnswer)
{
    // The three routes differ in whether the boxes are filled before the rename: selecting by code
    // leaves them empty, while a click or an arrow key loads the stored round.
    enum class Path { SelectedByCode, Clicked, KeyboardAndEnter };
    struct Case
    {
        const char *what;
        Path path;
        bool tieBreak;
        qint32 maxScore;
    };
    const Case cases[] = {
        {"as the window opens", Path::SelectedByCode, false, 10},
        {"clicked", Path::Clicked, false, 10},
        {"by keyboard, Enter", Path::KeyboardAndEnter, false, 10},
        {"tie-break as the window opens", Path::SelectedByCode, true, 324},
        {"tie-break clicked", Path::Clicked, true, 324},
        {"tie-break by keyboard, Enter", Path::KeyboardAndEnter, true, 324},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
        AddRound(QStringLiteral("Music"));
        const data::Round round = AddRound(QStringLiteral("Eiffel Tower"));
        ASSERT_TRUE(test::ExecOn(databasePath(),
                                 QStringLiteral("UPDATE Rounds SET MaxScore=%1, TieBreak=%2 "
                                                "WHERE RoundID='%3'")
                                     .arg(c.maxScore)
                                     .arg(c.tieBreak ? 1 : 0)
                                     .arg(round.RoundID)));
        frmRoundEntry &window = Open();
        switch (c.path) {
        case Path::SelectedByCode:
            window.lvRounds->listItems().Item(2).setSelected(true);
            // The empty maximum here means that it was not touched. The rename must keep the
            // stored 10 or 324, although a new round added with the same empty box would store 0.
            EXPECT_TRUE(window.txtMaxScore->text().isEmpty());
            window.txtRoundName->setText(QStringLiteral("Eiffel Tower (m)"));
            QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
            break;
        case Path::Clicked:
            ClickRow(window, 2);
            EXPECT_EQ(window.txtMaxScore->text(), QString::number(c.maxScore));
            EXPECT_EQ(window.chkTieBreak->isChecked(), c.tieBreak);
            EXPECT_EQ(window.fraEntry->title(), QStringLiteral("Round 2"));
            window.txtRoundName->setText(QStringLiteral("Eiffel Tower (m)"));
            QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
            break;
        case Path::KeyboardAndEnter:
            window.lvRounds->setFocus();
            Press(Qt::Key_Down);
            EXPECT_EQ(window.txtMaxScore->text(), QString::number(c.maxScore));
            Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), window.txtRoundName);
            // Tab has selected the whole name, and typing now would replace it. End drops the
            // selection and puts the cursor after the last letter, so " (m)" is appended.
            Press(Qt::Key_End);
            Type(QStringLiteral(" (m)"));
            Press(Qt::Key_Return);
            break;
        }
        // Reads name, maximum and tie-break together, so the last cases expect "Eiffel Tower
        // (m)/324/1". A rename that reset either of the other values would show here.
        EXPECT_EQ(Query(QStringLiteral("SELECT RoundName || '/' || MaxScore || '/' || TieBreak "
                                       "FROM Rounds WHERE RoundID='%1'")
                            .arg(round.RoundID)),
                  QStringLiteral("Eiffel Tower (m)/%1/%2").arg(c.maxScore).arg(c.tieBreak ? 1 : 0));
        EXPECT_EQ(window.lvRounds->listItems().Item(2).SubItems(2), QString::number(c.maxScore));
        EXPECT_TRUE(messages.boxes().empty());
        form<frmRoundEntry>().unload();
        Flush();
    }
}

// The tick is for the round the boxes are for, as the frame's title says:
// a new one until a round is selected. Each change is a step of Ctrl+Z and
// Ctrl+Y.
TEST_F(RoundEntryWindow, TheTieBreakTickBelongsToTheRoundShownAndIsAStepOfTheHistory)
{
    frmRoundEntry &window = Open();
    const auto stored = [this] {
        return Query(QStringLiteral("SELECT group_concat(TieBreak, '') FROM (SELECT * FROM Rounds "
                                    "ORDER BY RoundNumber)"));
    };
    // The list's marks as digits, in the same form as stored(), so that "001" can be expected of
    // both.
    const auto marks = [&window] {
        QString shown;
        const ui::ListItems &items = window.lvRounds->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i)
            shown += items.Item(i).SubItems(3).isEmpty() ? QLatin1Char('0') : QLatin1Char('1');
        return shown;
    };
    const auto undo = [] { Press(Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [] { Press(Qt::Key_Y, Qt::ControlModifier); };

    for (const char *name : {"Music", "Sport"}) {
        Type(QString::fromLatin1(name));
        Press(Qt::Key_Return);
    }
    // A rename first, so that an undo of the wrong step would show.
    ClickRow(window, 2);
    window.txtRoundName->setText(QStringLiteral("Sport & Games"));
    QTest::mouseClick(window.cmdEdit, Qt::LeftButton);
    // The name box still holds the text of the rename, so this adds a round of that name as number
    // 3.
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton); // adds a second "Sport & Games"
    ASSERT_EQ(window.lvRounds->SelectedItem().Index(), 2) << "the selection stays";
    // The extra round is taken out of the list and the table directly, not with the delete button,
    // so that the history holds the rename and nothing else.
    window.lvRounds->listItems().Remove(3);
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds WHERE "
                                                            "RoundNumber=3")));
    // After an add the boxes are meant for a new round, although row 2 is still selected. The
    // title is what tells the operator which of the two applies.
    EXPECT_EQ(window.fraEntry->title(), QStringLiteral("New round"));

    // A new round: typed, ticked and added, it is the tie-break.
    window.txtRoundName->setFocus();
    Type(QStringLiteral("Eiffel Tower"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("324"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.chkTieBreak);
    Press(Qt::Key_Space);
    // Two rounds, neither marked: the tick for a new round waits in the box until the round
    // exists.
    EXPECT_EQ(stored(), QStringLiteral("00")) << "nothing stored before the add";
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("001"));
    EXPECT_EQ(marks(), QStringLiteral("001"));
    EXPECT_FALSE(window.chkTieBreak->isChecked()) << "ready for the next new round";

    // The tick of the added round is a step of the history but the add is not, so undo clears the
    // mark and keeps the round.
    undo();
    EXPECT_EQ(stored(), QStringLiteral("000"));
    EXPECT_EQ(marks(), QStringLiteral("000"));
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport & Games", "3 Eiffel Tower"}))
        << "the round stays, and the rename is not taken back";
    redo();
    EXPECT_EQ(stored(), QStringLiteral("001"));
    // Doing the tick again also brings up the round it belongs to, so the boxes change from a new
    // round to round 3.
    EXPECT_EQ(window.fraEntry->title(), QStringLiteral("Round 3"));
    EXPECT_TRUE(window.chkTieBreak->isChecked());

    // A selected round: the tick moves the tie-break to it at once.
    ClickRow(window, 2);
    EXPECT_FALSE(window.chkTieBreak->isChecked());
    // Setting round 2 clears round 3 in the same step, from 001 to 010. The undo further down must
    // therefore put the mark back on round 3, not just remove it from round 2.
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("010"));
    EXPECT_EQ(marks(), QStringLiteral("010"));
    // The second click on the box takes the tick off. The history is now the rename, the tick on
    // round 3, the tick on round 2 and its removal, oldest first.
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("000"));

    window.lvRounds->setFocus();
    undo();
    EXPECT_EQ(stored(), QStringLiteral("010"));
    EXPECT_TRUE(window.chkTieBreak->isChecked());
    // Back to 001: the mark returns to round 3 while the boxes stay on round 2, whose tick is now
    // clear.
    undo();
    EXPECT_EQ(stored(), QStringLiteral("001"));
    EXPECT_EQ(marks(), QStringLiteral("001"));
    EXPECT_EQ(window.fraEntry->title(), QStringLiteral("Round 2"));
    EXPECT_FALSE(window.chkTieBreak->isChecked());
    // The two redos go through 010 to 000, the tick on round 2 and then its removal.
    redo();
    redo();
    EXPECT_EQ(stored(), QStringLiteral("000"));
    redo(); // nothing more to do again
    EXPECT_EQ(stored(), QStringLiteral("000"));
    // These three go back through 010 and 001 to 000. That is the same text as before the first of
    // them, so the rename undone next is what proves that they were separate steps.
    undo();
    undo();
    undo(); // the new round's tick
    EXPECT_EQ(stored(), QStringLiteral("000"));
    undo(); // the rename, at last
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport", "3 Eiffel Tower"}));
    EXPECT_TRUE(messages.boxes().empty());
}

// Ctrl+Y does again what Ctrl+Z took back, newest first; a new change ends it.
TEST_F(RoundEntryWindow, RedoDoesDeletesAndRenamesAgain)
{
    AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    frmRoundEntry &window = Open();
    RenameThenDelete(window, 2, QStringLiteral("Sport & Games"), QStringLiteral("10"));
    ASSERT_EQ(StoredRounds(), QStringList{"1 Music"});

    window.lvRounds->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z brought the round back and this one restores its old name, so both steps
    // are now waiting to be done again.
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport"}));

    // Repeats the rename, because it was the last to be taken back. The delete waits for the next
    // redo.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Query(QStringLiteral("SELECT RoundName || '/' || MaxScore FROM Rounds WHERE "
                                   "RoundID='%1'")
                        .arg(sport.RoundID)),
              QStringLiteral("Sport & Games/10"));
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport & Games"}));
    EXPECT_EQ(window.txtMaxScore->text(), QStringLiteral("10"));
    // Ctrl+Shift+Z is a second shortcut for redo and here repeats the delete. With its round gone
    // the boxes turn to a new one.
    Press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(StoredRounds(), QStringList{"1 Music"});
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
    EXPECT_EQ(window.fraEntry->title(), QStringLiteral("New round"));

    // Taken back once more, then a new change: nothing is left to do again.
    Press(Qt::Key_Z, Qt::ControlModifier);
    window.txtRoundName->setFocus();
    window.txtRoundName->setText(QStringLiteral("Film"));
    window.cmdAdd->click();
    ClickRow(window, 1);
    // This tick is the new change. It becomes the latest step, and the delete that was just taken
    // back can no longer be repeated.
    QTest::mouseClick(window.chkTieBreak, Qt::LeftButton);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    // The first Ctrl+Y sets the tick again and this one must find nothing. If the delete were
    // still waiting, "Sport & Games" would vanish from the list expected below.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport & Games", "3 Film"}));
    // Done again, a delete does not ask again.
    EXPECT_EQ(messages.prompts(), QStringList{"Are you sure you wish to remove this round?"});
}

TEST_F(RoundEntryWindow, EnterInTheBoxesAddsOrRenamesTheSelectedRound)
{
    // type does the keyboard work of a case. It gets the window as an argument because the table
    // is built before any window is open.
    struct Case
    {
        const char *what;
        bool selectSport; // by keyboard in the list, which fills the boxes
        std::function<void(frmRoundEntry &)> type;
        QStringList stored; // "number name/max"
    };
    // Builds a step that types a name and, unless maximum is null, goes on to the maximum before
    // pressing Enter. Null therefore tests Enter in the name box and leaves the maximum as it is.
    const auto boxes = [](const char *name, const char *maximum) {
        // Captures by copy, since the step runs long after boxes has returned. The copied pointers
        // stay valid because the callers pass string literals.
        return [=](frmRoundEntry &window) {
            window.txtRoundName->setFocus();
            // With a round selected the box already holds its name, and the selection makes the
            // typed text replace it.
            window.txtRoundName->selectAll();
            Type(QString::fromUtf8(name));
            if (maximum) {
                Press(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), window.txtMaxScore);
                Type(QString::fromLatin1(maximum));
            }
            Press(Qt::Key_Return);
        };
    };
    const QStringList before{"1 Music/0", "2 Sport/20"};
    const Case cases[] = {
        {"a name, Enter", false, boxes("Film", nullptr), {"1 Music/0", "2 Sport/20", "3 Film/0"}},
        {"a name, Tab, a maximum, Enter, twice",
         false,
         [&](frmRoundEntry &window) {
             // Enter in the maximum box adds the round and returns the focus to the name, so the
             // second round can be typed without touching the mouse.
             boxes("Film", "15")(window);
             EXPECT_EQ(QApplication::focusWidget(), window.txtRoundName) << "ready for the next";
             Type(QStringLiteral("Maps"));
             Press(Qt::Key_Tab);
             Type(QStringLiteral("8"));
             Press(Qt::Key_Return);
         },
         {"1 Music/0", "2 Sport/20", "3 Film/15", "4 Maps/8"}},
        {"a blank name adds nothing", false, boxes("  ", nullptr), before},
        {"the selected round's name edited",
         true,
         boxes("Games", nullptr),
         {"1 Music/0", "2 Games/20"}},
        {"only its maximum edited", true, boxes("Sport", "5"), {"1 Music/0", "2 Sport/5"}},
        {"nothing edited: nothing happens", true, boxes("Sport", nullptr), before},
        {"Enter on the tick of a new round",
         false,
         [](frmRoundEntry &window) {
             window.txtRoundName->setText(QStringLiteral("Film"));
             window.chkTieBreak->setFocus();
             Press(Qt::Key_Return);
         },
         {"1 Music/0", "2 Sport/20", "3 Film/0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
        AddRound(QStringLiteral("Music"));
        const data::Round sport = AddRound(QStringLiteral("Sport"));
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("UPDATE Rounds SET MaxScore=20 WHERE RoundID='%1'").arg(sport.RoundID)));
        frmRoundEntry &window = Open();
        // Moving to the row by keyboard fills the boxes, and Enter then renames that round.
        // Without it Enter adds a new round, even though the first row is current from the start.
        if (c.selectSport) {
            window.lvRounds->setFocus();
            Press(Qt::Key_Down);
        }
        c.type(window);
        EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(RoundNumber || ' ' || RoundName || "
                                       "'/' || MaxScore, '|') FROM (SELECT * FROM Rounds ORDER "
                                       "BY RoundNumber)"))
                      .split(QLatin1Char('|')),
                  c.stored);
        // Enter on a blank name is ignored without a word, whereas the add button asks for a name.
        EXPECT_TRUE(messages.boxes().empty());
        form<frmRoundEntry>().unload();
        Flush();
    }
}

// Tab goes through the controls as they read, top to bottom and left to
// right, and the list shows when it has the keyboard.
TEST_F(RoundEntryWindow, TabFollowsTheReadingOrderAndTheListShowsItsFocus)
{
    AddRound(QStringLiteral("Music"));
    frmRoundEntry &window = Open();
    window.lvRounds->setFocus();
    QList<QWidget *> chain{window.lvRounds};
    // Nine steps: eight lead through the other controls, and the ninth returns to the list and so
    // closes the circle.
    for (int i = 0; i < 9; ++i) {
        Press(Qt::Key_Tab);
        chain << QApplication::focusWidget();
    }
    const QList<QWidget *> expected{window.lvRounds,    window.txtRoundName, window.txtMaxScore,
                                    window.chkTieBreak, window.cmdAdd,       window.cmdEdit,
                                    window.cmdDelete,   window.cmdMove[0],   window.cmdMove[1],
                                    window.lvRounds};
    EXPECT_EQ(chain, expected);
    // Each next control starts lower down, or on the same line further right.
    for (qsizetype i = 1; i + 1 < chain.size(); ++i) {
        // Positions are taken relative to the window, because the controls may sit in different
        // parents and their own coordinates could not be compared.
        const QRect a(chain[i - 1]->mapTo(&window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(&window, QPoint(0, 0)), chain[i]->size());
        // Two controls share a line when their heights overlap. With a from 100 to 123 and b from
        // 110 to 133, 110 is less than 123 and 100 less than 133, so b must start further right.
        // Otherwise it must start at or below the bottom of a.
        const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
        EXPECT_TRUE(sameLine ? b.left() > a.left() : b.top() >= a.bottom())
            << chain[i]->metaObject()->className() << " at " << b.x() << "," << b.y();
    }

    // The selected row's colour with and without the keyboard.
    const auto rowColour = [&window] {
        // Takes the colour from a picture of the list, at the middle of the first row, which is
        // the current one after opening. This tests what is drawn and not what a palette or style
        // claims.
        const QRect row = window.lvRounds->visualItemRect(window.lvRounds->topLevelItem(0));
        return window.lvRounds->viewport()->grab().toImage().pixelColor(row.center());
    };
    window.lvRounds->setFocus();
    const QColor focused = rowColour();
    window.txtRoundName->setFocus();
    const QColor elsewhere = rowColour();
    EXPECT_NE(focused, elsewhere);
    // Being different is not enough, as a slight change of shade would pass unseen. Lightness runs
    // from 0 to 255, and the two colours must lie more than 40 apart.
    EXPECT_GT(qAbs(focused.lightness() - elsewhere.lightness()), 40);
}

} // namespace
