// The Table column of Team Entry: a team's table number typed into its cell,
// stored at once, refused when it is no table number, and a step of the
// evening's history like a rename.

#include "ui/widgets/ListView.h"

#include "tests/ui/TeamEntryFixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::ui::frmTeamEntry;

namespace {

class TeamTables : public test::TeamEntryFixture
{
protected:
    enum class Opened { DoubleClick, F2 };

    // Opens the Table cell of row (from 1) as the host does; the cell's
    // editor, which has the keyboard.
    static QLineEdit *OpenCell(frmTeamEntry &window, int row, Opened how)
    {
        ui::ListView &list = *window.lvTeams;
        QTreeWidgetItem *item = list.topLevelItem(row - 1);
        if (how == Opened::DoubleClick) {
            const QHeaderView &header = *list.header();
            const QPoint cell(header.sectionViewportPosition(frmTeamEntry::TableColumn)
                                  + header.sectionSize(frmTeamEntry::TableColumn) / 2,
                              list.visualItemRect(item).center().y());
            // An item view takes a double click only on the item its press chose.
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
        } else {
            list.setFocus();
            list.setCurrentItem(item);
            Press(Qt::Key_F2);
        }
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_TRUE(box && list.isAncestorOf(box)) << "no cell editor has the keyboard";
        return box && list.isAncestorOf(box) ? box : nullptr;
    }

    // Types text in place of the cell's number and presses Enter.
    static void TypeTable(frmTeamEntry &window, int row, const QString &text,
                          Opened how = Opened::F2)
    {
        QLineEdit *box = OpenCell(window, row, how);
        if (!box)
            return;
        box->selectAll();
        Press(Qt::Key_Backspace);
        Type(text);
        Press(Qt::Key_Return);
        // Enter commits the cell in a posted call, which in turn posts the
        // storing of the number, once the editor has closed.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QStringList Tables(const frmTeamEntry &window)
    {
        QStringList tables;
        const ui::ListItems &items = window.lvTeams->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i)
            tables << items.Item(i).SubItems(frmTeamEntry::TableColumn);
        return tables;
    }

    bool HasTableColumn() const
    {
        return Query(QStringLiteral("SELECT count(*) FROM pragma_table_info('Teams') WHERE "
                                    "name='TableNumber'"))
               == QStringLiteral("1");
    }

    // Every team as name=table, by name; "-" for none.
    QString Stored() const
    {
        return Query(QStringLiteral("SELECT group_concat(TeamName || '=' || ifnull(TableNumber, "
                                    "'-'), '|') FROM (SELECT * FROM Teams ORDER BY TeamName)"));
    }
};

const QString Refused = QStringLiteral(
    "A table number must be a whole number from 1 to 99999, or empty for no table");

TEST_F(TeamTables, ATableTypedInItsCellIsStoredAndAnythingElseIsRefused)
{
    AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    frmTeamEntry &window = Open();
    ASSERT_EQ(window.lvTeams->headerItem()->text(frmTeamEntry::TableColumn),
              QStringLiteral("Table"));
    EXPECT_EQ(Tables(window), (QStringList{"", ""}));

    // A cell left empty stores nothing: the file keeps its tables as they are.
    TypeTable(window, 1, QString());
    EXPECT_FALSE(HasTableColumn());

    // A name waiting in the box is not added by the Enter that ends a table.
    window.txtTeamName->setText(QStringLiteral("Zeta"));
    TypeTable(window, 2, QStringLiteral("12"), Opened::DoubleClick);
    EXPECT_EQ(Stored(), QStringLiteral("Aces=-|Brains=12"));
    EXPECT_EQ(Tables(window), (QStringList{"", "12"}));
    EXPECT_EQ(Rows(window), (QStringList{"Aces", "Brains"}));
    EXPECT_TRUE(messages.boxes().empty());

    for (const char *typed : {"0", "100000", "abc", "-3", "2.5", "1 2", "12a"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        TypeTable(window, 2, QString::fromLatin1(typed));
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].prompt, Refused);
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("Rankery Invalid Entry"));
        EXPECT_EQ(Tables(window), (QStringList{"", "12"}));
        EXPECT_EQ(Stored(), QStringLiteral("Aces=-|Brains=12"));
    }

    messages.clear();
    TypeTable(window, 1, QStringLiteral(" 007 "));
    EXPECT_EQ(Tables(window), (QStringList{"7", "12"}));
    TypeTable(window, 2, QString()); // emptied: no table
    EXPECT_EQ(Stored(), QStringLiteral("Aces=7|Brains=-"));
    EXPECT_EQ(Tables(window), (QStringList{"7", ""}));
    EXPECT_TRUE(messages.boxes().empty());

    // Esc ends the typing and keeps the number; the window stays. Lines
    // pasted into the cell add no teams.
    QLineEdit *box = OpenCell(window, 1, Opened::F2);
    ASSERT_TRUE(box);
    box->selectAll();
    Type(QStringLiteral("99"));
    QApplication::clipboard()->setText(QStringLiteral("Xray\nYankee\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Tables(window), (QStringList{"7", ""}));
    EXPECT_EQ(Stored(), QStringLiteral("Aces=7|Brains=-"));
    EXPECT_TRUE(messages.boxes().empty());
}

// Ctrl+Z takes table changes back with the renames and deletes, newest
// first; a deleted team comes back at its table.
TEST_F(TeamTables, TableChangesAreStepsOfTheHistory)
{
    const data::Team aces = AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    frmTeamEntry &window = Open();
    TypeTable(window, 1, QStringLiteral("5"));
    TypeTable(window, 1, QStringLiteral("9"));
    window.lvTeams->listItems().Item(1).setSelected(true);
    messages.answerNext(MsgAnswer::OK);
    window.cmdDelete->click();
    ASSERT_EQ(Stored(), QStringLiteral("Brains=-"));

    struct Step
    {
        Qt::Key key;
        QString stored;
        QStringList rows;
        QStringList tables;
    };
    const Step steps[] = {
        {Qt::Key_Z, "Aces=9|Brains=-", {"Brains", "Aces"}, {"", "9"}},
        {Qt::Key_Z, "Aces=5|Brains=-", {"Brains", "Aces"}, {"", "5"}},
        {Qt::Key_Z, "Aces=-|Brains=-", {"Brains", "Aces"}, {"", ""}},
        {Qt::Key_Z, "Aces=-|Brains=-", {"Brains", "Aces"}, {"", ""}}, // nothing older
        {Qt::Key_Y, "Aces=5|Brains=-", {"Brains", "Aces"}, {"", "5"}},
        {Qt::Key_Y, "Aces=9|Brains=-", {"Brains", "Aces"}, {"", "9"}},
        {Qt::Key_Y, "Brains=-", {"Brains"}, {""}},
    };
    window.txtTeamName->setFocus();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.stored.toStdString());
        Press(step.key, Qt::ControlModifier);
        EXPECT_EQ(Stored(), step.stored);
        EXPECT_EQ(Rows(window), step.rows);
        EXPECT_EQ(Tables(window), step.tables);
        if (step.rows.size() == 2) {
            EXPECT_EQ(window.lvTeams->SelectedItem().Key(), aces.TeamID);
        }
    }
    EXPECT_EQ(messages.prompts(), QStringList{"Are you sure you wish to remove this team?"});
}

// Tab ends the typing as Enter does; no other cell opens, so a name is
// only ever changed through the box and its Rename button.
TEST_F(TeamTables, TabStoresTheTableAndOpensNoNameForTyping)
{
    AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    frmTeamEntry &window = Open();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key);
        QLineEdit *box = OpenCell(window, 1, Opened::F2);
        ASSERT_TRUE(box);
        box->selectAll();
        Type(key == Qt::Key_Tab ? QStringLiteral("5") : QStringLiteral("6"));
        Press(key);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QWidget *focus = QApplication::focusWidget();
        EXPECT_FALSE(focus && focus != window.lvTeams && window.lvTeams->isAncestorOf(focus))
            << "another cell is open for typing";
        Type(QStringLiteral("Zed"));
        Press(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(TeamName, '|') FROM (SELECT * FROM "
                                       "Teams ORDER BY TeamName)")),
                  QStringLiteral("Aces|Brains"));
    }
    EXPECT_EQ(Stored(), QStringLiteral("Aces=6|Brains=-"));
    EXPECT_EQ(Rows(window), (QStringList{"Aces", "Brains"}));
}

TEST_F(TeamTables, ATableTheDatabaseRefusesSaysSoAndKeepsTheOldOne)
{
    AddTeam(QStringLiteral("Aces"));
    frmTeamEntry &window = Open();
    TypeTable(window, 1, QStringLiteral("3"));
    MakeReadOnly();
    TypeTable(window, 1, QStringLiteral("4"));
    EXPECT_EQ(messages.prompts(),
              QStringList{"The table number was not stored: the database is read-only (check "
                          "the file and its folder)."});
    EXPECT_EQ(Tables(window), QStringList{"3"});

    // Nothing was stored, so nothing is taken back but the 3.
    ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("PRAGMA query_only = OFF")));
    window.txtTeamName->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stored(), QStringLiteral("Aces=-"));
    EXPECT_EQ(Tables(window), QStringList{""});
}

} // namespace
