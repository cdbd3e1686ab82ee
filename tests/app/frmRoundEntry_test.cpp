#include "app/modForms.h"
#include "ui/ListView.h"

#include "tests/ui/EntryFixture.h"

#include <QPushButton>

#include <functional>
#include <optional>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::support::MsgButtons;
using rankery::support::MsgIcon;
using rankery::ui::frmRoundEntry;

namespace {

class RoundEntryWindow : public test::EntryFixture
{
protected:
    // The window open with the stored rounds, as the launcher fills it.
    frmRoundEntry &Open()
    {
        frmRoundEntry &window = ShowForm<frmRoundEntry>();
        EXPECT_TRUE(app::RoundEntry()); // already shown: refills only
        return window;
    }

    // "number name" of every row, top to bottom.
    static QStringList Rows(const frmRoundEntry &window)
    {
        QStringList rows;
        const ui::ListItems &items = window.lvRounds->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i)
            rows << items.Item(i).Text() + QLatin1Char(' ') + items.Item(i).SubItems(1);
        return rows;
    }

    QStringList StoredRounds() const
    {
        return Query(QStringLiteral("SELECT group_concat(RoundNumber || ' ' || RoundName, '|') "
                                    "FROM (SELECT * FROM Rounds ORDER BY RoundNumber)"))
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }

    static void ClickRow(frmRoundEntry &window, qint32 position)
    {
        QTreeWidgetItem *row = window.lvRounds->topLevelItem(position - 1);
        QTest::mouseClick(window.lvRounds->viewport(), Qt::LeftButton, {},
                          window.lvRounds->visualItemRect(row).center());
    }
};

TEST_F(RoundEntryWindow, AddsRoundsNumberedOneUpAndEmptiesTheBox)
{
    frmRoundEntry &window = Open();
    ASSERT_EQ(QApplication::focusWidget(), window.txtRoundName);

    Type(QStringLiteral("Music"));
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
    EXPECT_TRUE(window.txtRoundName->text().isEmpty());

    for (const char *name : {"Sport", "Film", "Maps"}) {
        window.txtRoundName->setFocus();
        Type(QString::fromLatin1(name));
        QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    }
    const QStringList expected{"1 Music", "2 Sport", "3 Film", "4 Maps"};
    EXPECT_EQ(Rows(window), expected);
    EXPECT_EQ(StoredRounds(), expected);
    EXPECT_EQ(window.lvRounds->listItems().Item(4).Key(),
              Query(QStringLiteral("SELECT RoundID FROM Rounds WHERE RoundName='Maps'")));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(RoundEntryWindow, StoresAnyNameExactlyAsGiven)
{
    const QString names[] = {
        QString(),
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
        const ui::ListItem added
            = window.lvRounds->listItems().Item(window.lvRounds->listItems().Count());
        EXPECT_EQ(added.SubItems(1), name);
        EXPECT_EQ(
            Query(
                QStringLiteral("SELECT RoundName FROM Rounds WHERE RoundID='%1'").arg(added.Key())),
            name);
    }
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Rounds")), QStringLiteral("5"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(RoundEntryWindow, QuoteIsRemovedWhenTheFocusMovesToTheButton)
{
    frmRoundEntry &window = Open();
    Type(QStringLiteral("O'Brien"));
    QTest::mouseClick(window.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Rows(window), QStringList{"1 OBrien"});
    EXPECT_EQ(StoredRounds(), QStringList{"1 OBrien"});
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
    EXPECT_EQ(window.lvRounds->listItems().Item(2).Key(), sport.RoundID);
}

TEST_F(RoundEntryWindow, RemovalAsksFirstAndCancelKeepsEverything)
{
    AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    frmRoundEntry &window = Open();
    window.lvRounds->listItems().Item(2).setSelected(true);

    QTest::mouseClick(window.cmdDelete, Qt::LeftButton); // the fake answers Cancel
    ASSERT_EQ(messages.boxes().size(), 1u);
    const auto &question = messages.boxes().front();
    EXPECT_EQ(question.prompt, QStringLiteral("Are you sure you wish to remove this round?"));
    EXPECT_EQ(question.title, QStringLiteral("Melvane Professional"));
    EXPECT_EQ(question.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(question.icon, MsgIcon::None);
    EXPECT_EQ(Rows(window), (QStringList{"1 Music", "2 Sport"}));
    EXPECT_EQ(StoredRounds(), (QStringList{"1 Music", "2 Sport"}));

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
    ASSERT_TRUE(
        test::ExecOn(databasePath(),
                     QStringLiteral("DELETE FROM Rounds WHERE RoundID='%1'").arg(music.RoundID)));

    messages.answerNext(MsgAnswer::OK);
    QTest::mouseClick(window.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("Operation failed to complete"));
    EXPECT_EQ(messages.boxes().back().title, QStringLiteral("Rankery Error"));
    EXPECT_EQ(messages.boxes().back().icon, MsgIcon::Information);
    EXPECT_EQ(Rows(window), QStringList{"1 Music"});
}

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
    const Case cases[] = {
        {"second up", 2, 0, {"1 B", "2 A", "3 C", "4 D"}, 1, true},
        {"second down", 2, 1, {"1 A", "2 C", "3 B", "4 D"}, 3, true},
        {"third up", 3, 0, {"1 A", "2 C", "3 B", "4 D"}, 2, true},
        {"first up", 1, 0, unchanged, 1, false},
        {"last down: the first becomes current", 4, 1, unchanged, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds")));
        for (const char *name : {"A", "B", "C", "D"})
            AddRound(QString::fromLatin1(name));
        frmRoundEntry &window = Open();
        window.lvRounds->listItems().Item(c.selected).setSelected(true);
        const QString moved = window.lvRounds->SelectedItem().Key();

        window.cmdMove[c.button]->click();

        EXPECT_EQ(Rows(window), c.order);
        EXPECT_EQ(StoredRounds(), c.order);
        EXPECT_EQ(window.lvRounds->SelectedItem().Index(), c.selectedAfter);
        if (c.moves) {
            EXPECT_EQ(window.lvRounds->SelectedItem().Key(), moved);
        }
        EXPECT_TRUE(window.isVisible());
        ui::form<frmRoundEntry>().unload();
        Flush();
    }
}

TEST_F(RoundEntryWindow, EnterAddsNothingAndEscapeClosesFromAnyControl)
{
    AddRound(QStringLiteral("Music"));
    {
        frmRoundEntry &window = Open();
        Type(QStringLiteral("Sport"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter);
        EXPECT_EQ(Rows(window), QStringList{"1 Music"});
        EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Rounds")), QStringLiteral("1"));
        ui::form<frmRoundEntry>().unload();
        Flush();
    }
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
        ASSERT_EQ(QApplication::focusWidget(), focused);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(ui::form<frmRoundEntry>().isLoaded()) << focused->metaObject()->className();
        Flush();
    }
}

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
        std::optional<test::WriteLock> lock;
        if (c.readOnly) {
            ASSERT_NO_FATAL_FAILURE(MakeReadOnly());
        } else {
            AppDatabase().SetBusyTimeout(50);
            lock.emplace(databasePath());
            ASSERT_TRUE(lock->locked);
        }
        messages.clear();

        window.txtRoundName->setText(QStringLiteral("Sport"));
        window.cmdAdd->click();
        window.lvRounds->listItems().Item(1).setSelected(true);
        window.cmdEdit->click();

        EXPECT_EQ(messages.prompts(),
                  (QStringList{"Operation failed to complete", "Operation failed to complete"}));
        EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Sport"));
        EXPECT_EQ(Rows(window), QStringList{"1 Music"});
        lock.reset();
        EXPECT_EQ(StoredRounds(), QStringList{"1 Music"});
        EXPECT_EQ(Query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        if (c.readOnly) {
            ASSERT_TRUE(AppDatabase().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
        }
        ui::form<frmRoundEntry>().unload();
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
        EXPECT_TRUE(button->text().isEmpty());
        tips << button->toolTip();
    }
    tips.removeDuplicates();
    EXPECT_EQ(tips.size(), 5);
    EXPECT_FALSE(tips.contains(QString()));
}

TEST_F(RoundEntryWindow, TextBoxHighlightsOnFocusAndTurnsWhiteOnLeaving)
{
    frmRoundEntry &window = Open();
    window.txtRoundName->setText(QStringLiteral("It's"));
    window.lvRounds->setFocus();
    EXPECT_EQ(window.txtRoundName->text(), QStringLiteral("Its"));
    EXPECT_EQ(window.txtRoundName->palette().color(QPalette::Base), QColor(Qt::white));

    window.txtRoundName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.txtRoundName->selectedText(), QStringLiteral("Its"));
    EXPECT_EQ(window.txtRoundName->palette().color(QPalette::Base), QColor(0, 153, 204));
}

} // namespace
