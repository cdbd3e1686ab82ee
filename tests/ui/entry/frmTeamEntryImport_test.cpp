/*
 * Feeds many names at once to the team entry window, from the clipboard or from a picked file, and
 * then compares the Teams table, the list rows and the message boxes with what is expected. Teams
 * that must be there beforehand go into the table before Open, so the window starts with them in
 * its list. The answer to a question is queued with messages.answerNext ahead of the paste or
 * click that raises it, since the checks follow at once. Tests that loop over cases empty the
 * table, open the window and unload it again in each round.
 */
#include "data/TeamImport.h"

#include "tests/ui/TeamEntryFixture.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>

using namespace rankery;
using rankery::support::MsgAnswer;
using rankery::support::MsgButtons;
using rankery::ui::frmTeamEntry;

namespace {

// Many teams in one step: pasted lines and the Import... button.
class TeamImportWindow : public test::TeamEntryFixture
{
protected:
    // The stored names in the order they were added.
    QString Stored() const
    {
        // The inner SELECT fixes the order and the outer one joins it, so Zulu added before Alpha
        // reads Zulu|Alpha. With no teams group_concat gives NULL, which the tests compare with an
        // empty QString.
        return Query(QStringLiteral("SELECT group_concat(TeamName, '|') FROM (SELECT TeamName "
                                    "FROM Teams ORDER BY rowid)"));
    }

    // Names no window: the keys go wherever the focus is, so a test that wants the paste to arrive
    // at the list sets the focus there first.
    static void Paste(const QString &text)
    {
        // Replaces whatever an earlier case left on the clipboard.
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    // Clicks Import... and picks path in the file dialog.
    static void Import(frmTeamEntry &window, const QString &path)
    {
        // Filled through the pointer given to the helper, so the dialog has to open and close
        // before this method returns.
        QString title;
        // Arranged before the click, because the title is checked as soon as click() comes back.
        test::ChooseFileInNextDialog(path, &title);
        window.cmdImport->click();
        EXPECT_EQ(title, QStringLiteral("Import Teams"));
    }

    // Writes the bytes as they are, without text mode, so line ends, a byte order mark or broken
    // UTF-8 reach the import unchanged. A name used before is overwritten. The file is closed when
    // the QFile goes at the return, so the content is complete before anyone reads it.
    QString WriteFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(TeamImportWindow, PastedLinesAddATeamEach)
{
    // One paste and what it must leave behind; stored is the whole table, while rows are just the
    // ones added to the list.
    struct Case
    {
        // Shown when a check fails, and also read by the loop: a name that starts with "blank"
        // gets an empty table.
        const char *name;
        const char *clipboard;
        bool fromList; // Ctrl+V while the list has the focus and the box is empty
        MsgAnswer answer;
        QString stored;
        QStringList rows;
        QStringList prompts;
        // Compared after trimming on both sides, so blanks and line breaks around the name don't
        // count here.
        QString box;
    };
    // The names appear as pasted, ALPHA and not the stored Alpha. Four names less the two taken
    // leave the 2 in the question.
    const QString already = QStringLiteral("These names are teams already and will be skipped:"
                                           "\n\nALPHA\nZulu\n\nAdd the other 2 teams?");
    // The first text has six lines; the empty one and the one with a lone tab go, which leaves
    // four teams. Its comma stays in the name, as Ltd is no number. In the fourth case Bravo is
    // new, but bravo then meets it in the same paste and is skipped, since case makes no
    // difference.
    const Case cases[] = {
        {"blank lines and blanks go, order stays",
         "  Zulu \r\n\r\nAlpha\n\t\nThe \"Quiz\" Kings, Ltd\n🦊\n",
         false,
         MsgAnswer::OK,
         QStringLiteral("Zulu|Alpha|The \"Quiz\" Kings, Ltd|🦊"),
         {"Zulu", "Alpha", "The \"Quiz\" Kings, Ltd", QStringLiteral("🦊")},
         {},
         ""},
        {"names already there: one question lists them, OK adds the others",
         "Bravo\nALPHA\nCharlie\nZulu\n",
         false,
         MsgAnswer::OK,
         "Alpha|Zulu|Bravo|Charlie",
         {"Bravo", "Charlie"},
         {already},
         ""},
        {"Cancel adds nothing",
         "Bravo\nALPHA\nCharlie\nZulu\n",
         false,
         MsgAnswer::Cancel,
         "Alpha|Zulu",
         {},
         {already},
         ""},
        {"twice in the paste counts as there",
         "Bravo\nbravo\n",
         true,
         MsgAnswer::OK,
         "Alpha|Zulu|Bravo",
         {"Bravo"},
         {"These names are teams already and will be skipped:\n\nbravo\n\nAdd the other 1 "
          "team?"},
         ""},
        {"every name there already",
         "alpha\nzulu",
         false,
         MsgAnswer::OK,
         "Alpha|Zulu",
         {},
         {"Every name is a team already:\n\nalpha\nzulu\n\nNo team was added."},
         ""},
        {"one line pastes into the box as always",
         "\n  Bravo \n",
         false,
         MsgAnswer::OK,
         "Alpha|Zulu",
         {},
         {},
         "\n  Bravo \n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Teams")));
        // The first case expects Zulu before Alpha, an order that would not show if both were
        // stored already. The other cases need the two as names to collide with.
        if (!QString::fromUtf8(c.name).startsWith(QLatin1String("blank"))) {
            AddTeam(QStringLiteral("Alpha"));
            AddTeam(QStringLiteral("Zulu"));
        }
        frmTeamEntry &window = Open();
        // Taken after Open, so the check below shows that new rows come after the old ones instead
        // of being sorted in.
        const QStringList before = Rows(window);
        if (c.fromList)
            window.lvTeams->setFocus();
        messages.clear();
        // Queued for cases without a question too; what they show is that no prompt comes up.
        messages.answerNext(c.answer);

        Paste(QString::fromUtf8(c.clipboard));

        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Rows(window), before + c.rows) << "appended to the list";
        EXPECT_EQ(messages.prompts(), c.prompts);
        // A one-line paste goes through the box, which keeps one line of it.
        EXPECT_EQ(window.txtTeamName->text().trimmed(), QString(c.box).trimmed());
        // The window goes before the next round empties the table, so the next Open starts from
        // newly seeded rows.
        form<frmTeamEntry>().unload();
        Flush();
    }
}

// The box's own Paste (its menu, a drop) brings the lines in one text.
TEST_F(TeamImportWindow, LinesPastedFromTheBoxMenuAddATeamEach)
{
    frmTeamEntry &window = Open();
    // Calling paste() on the box skips the Ctrl+V key press, so the lines have to be split where
    // the text arrives. The empty line falls away and the blanks before Bravo are trimmed, which
    // makes two teams.
    QApplication::clipboard()->setText(QStringLiteral("Alpha\r\n\r\n  Bravo\n"));
    window.txtTeamName->paste();
    EXPECT_EQ(Stored(), QStringLiteral("Alpha|Bravo"));
    EXPECT_EQ(Rows(window), (QStringList{"Alpha", "Bravo"}));
    EXPECT_TRUE(window.txtTeamName->text().isEmpty());

    // One line with a line break keeps the line alone, ready to add.
    QApplication::clipboard()->setText(QStringLiteral("Charlie\n"));
    // The box was left empty above, so its text is now exactly the pasted name. Nothing is stored
    // until the host adds it.
    window.txtTeamName->paste();
    EXPECT_EQ(window.txtTeamName->text(), QStringLiteral("Charlie"));
    EXPECT_EQ(Stored(), QStringLiteral("Alpha|Bravo"));
}

// A second column of whole numbers, as a spreadsheet's copy (tabs) or a CSV
// text (commas) gives it, holds the table numbers; a team there already
// takes its number too, as the import gives it.
TEST_F(TeamImportWindow, PastedTableNumbersAreStoredWithTheTeams)
{
    AddTeam(QStringLiteral("Zulu"));
    frmTeamEntry &window = Open();
    messages.answerNext(MsgAnswer::OK); // Zulu is skipped
    // Tab and 3 give Alpha table 3, and the blank after bravo's comma is no hindrance to the 1.
    // Jones is no number, so that line stays one name with its comma. zulu is skipped as a name,
    // yet its 7 goes to the stored Zulu, which keeps its spelling.
    Paste(QStringLiteral("Alpha\t3\nbravo, 1\nSmith, Jones\nzulu\t7\n"));
    EXPECT_EQ(Stored(), QStringLiteral("Zulu|Alpha|bravo|Smith, Jones"));
    EXPECT_EQ(Rows(window), (QStringList{"Zulu", "Alpha", "bravo", "Smith, Jones"}));
    QStringList tables;
    for (qint32 i = 1; i <= window.lvTeams->listItems().Count(); ++i)
        tables << window.lvTeams->listItems().Item(i).SubItems(frmTeamEntry::TableColumn);
    // Zulu's row was in the list before the paste, so its 7 shows that existing rows are brought
    // up to date as well.
    EXPECT_EQ(tables, (QStringList{"7", "3", "1", ""}));
    // A NULL joined with || makes the whole text NULL, and group_concat would drop the team;
    // ifnull keeps it in view as "-".
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(TeamName || '=' || "
                                   "ifnull(TableNumber, '-'), '|') FROM (SELECT * FROM Teams "
                                   "ORDER BY rowid)")),
              QStringLiteral("Zulu=7|Alpha=3|bravo=1|Smith, Jones=-"));
}

// Without numbers the file gets no table column at all.
TEST_F(TeamImportWindow, PastedNamesAloneLeaveTheTeamsTableAsItIs)
{
    frmTeamEntry &window = Open();
    // The 2 follows a space, not a tab or comma, so it belongs to the name.
    Paste(QStringLiteral("Alpha\nBravo 2\n"));
    EXPECT_EQ(Rows(window), (QStringList{"Alpha", "Bravo 2"}));
    // Asks for the column by way of the table's description, since a query that names TableNumber
    // fails where there is no such column.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM pragma_table_info('Teams') "
                                   "WHERE name='TableNumber'")),
              QStringLiteral("0"));
}

TEST_F(TeamImportWindow, ImportAddsTheFilesTeamsAndSaysHowMany)
{
    AddTeam(QStringLiteral("Alpha"));
    frmTeamEntry &window = Open();
    // The byte order mark and the heading line must not turn into a team, the quotes hold the
    // comma inside Smith, Jones, and the captains are left out. The empty line goes too, so three
    // names remain: alpha is there already, two are new.
    const QString file
        = WriteFile(QStringLiteral("sign-up.csv"),
                    "\xEF\xBB\xBFTeam,Captain\r\n\"Smith, Jones\",Ann\r\nalpha,Bo\r\n"
                    "\r\nQuiz \xF0\x9F\xA6\x8A,Cy\r\n");
    messages.answerNext(MsgAnswer::OK);

    Import(window, file);

    EXPECT_EQ(Stored(), QStringLiteral("Alpha|Smith, Jones|Quiz 🦊"));
    EXPECT_EQ(Rows(window), (QStringList{"Alpha", "Smith, Jones", QStringLiteral("Quiz 🦊")}));
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[0].prompt,
              QStringLiteral("These names are teams already and will be skipped:\n\nalpha\n\n"
                             "Add the other 2 teams?"));
    EXPECT_EQ(messages.boxes()[1].prompt, QStringLiteral("2 teams added, 1 skipped."));
    EXPECT_EQ(messages.boxes()[1].title, QStringLiteral("Import Teams"));
    // Waits for the focus, which may come back only when later events are run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window.txtTeamName; }))
        << "the keyboard is back in the name box";

    // The same file again: nothing new, and the counts say so at once,
    // naming the teams skipped.
    messages.clear();
    // With no name left to add there is nothing to ask, so a single box reports. It spells the
    // names as the file does, alpha and not Alpha.
    Import(window, file);
    EXPECT_EQ(messages.prompts(),
              QStringList{QStringLiteral("0 teams added, 3 skipped.\n\nSkipped, as they are teams "
                                         "already:\n\nSmith, Jones\nalpha\nQuiz 🦊")});
    EXPECT_EQ(Stored(), QStringLiteral("Alpha|Smith, Jones|Quiz 🦊"));
}

// After the teams came in from the command line, the same file in the
// window names what it skipped: twenty names at most, then how many more.
TEST_F(TeamImportWindow, EverySkippedTeamIsNamedUpToTwenty)
{
    struct Case
    {
        int teams;
        int listed;
        QString more;
    };
    // 20 is the last size listed in full. From 21 on the rest is counted: 21 - 20 = 1 and 45 - 20
    // = 25.
    for (const Case &c : {Case{9, 9, {}}, Case{20, 20, {}}, Case{21, 20, "\n... and 1 more"},
                          Case{45, 20, "\n... and 25 more"}}) {
        SCOPED_TRACE(c.teams);
        ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Teams")));
        QByteArray bytes;
        QStringList names;
        for (int i = 1; i <= c.teams; ++i) {
            bytes += "Squad " + QByteArray::number(i) + "\n";
            names << QStringLiteral("Squad %1").arg(i);
        }
        const QString file = WriteFile(QStringLiteral("teams.txt"), bytes);
        // Stores the names without the window and before Open, so the import below finds each one
        // taken.
        const auto added
            = data::TeamImport::AddTeams(connection(), *data::TeamImport::ReadNames(file));
        ASSERT_TRUE(added);
        frmTeamEntry &window = Open();
        messages.clear();

        Import(window, file);

        // The last arg() fills %2 and %3 in one pass, so text put in for %2 is not searched for
        // %3. mid() with fewer than 20 names simply returns them all.
        EXPECT_EQ(messages.prompts(),
                  QStringList{QStringLiteral("0 teams added, %1 skipped.\n\nSkipped, as they are "
                                             "teams already:\n\n%2%3")
                                  .arg(c.teams)
                                  .arg(names.mid(0, c.listed).join(QLatin1Char('\n')), c.more)});
        form<frmTeamEntry>().unload();
        Flush();
    }
}

TEST_F(TeamImportWindow, AFileThatCannotBeReadSaysWhyAndAddsNothing)
{
    frmTeamEntry &window = Open();
    // The byte E9 followed by a space is not valid UTF-8. Alpha, on the line before it, must not
    // be added either: the file is taken whole or not at all.
    const QString file = WriteFile(QStringLiteral("latin1.txt"), "Alpha\nCaf\xE9 Crew\n");

    Import(window, file);

    EXPECT_EQ(messages.prompts(),
              QStringList{QStringLiteral("The teams could not be read from\n%1\n\nThe file is not "
                                         "UTF-8 text.")
                              .arg(file)});
    EXPECT_EQ(messages.boxes().at(0).title, QStringLiteral("Rankery Error"));
    EXPECT_EQ(Stored(), QString());
    EXPECT_TRUE(Rows(window).isEmpty());
}

TEST_F(TeamImportWindow, TenThousandTeamsInOneStep)
{
    frmTeamEntry &window = Open();
    QByteArray bytes;
    for (int i = 1; i <= 10000; ++i)
        bytes += "Squad " + QByteArray::number(i) + "\n";

    Import(window, WriteFile(QStringLiteral("big.txt"), bytes));

    // The table was empty, so no question comes first and the closing count is the one box.
    EXPECT_EQ(messages.prompts(), QStringList{"10000 teams added, 0 skipped."});
    EXPECT_EQ(Query(QStringLiteral("SELECT COUNT(*) FROM Teams")), QStringLiteral("10000"));
    EXPECT_EQ(window.lvTeams->listItems().Count(), 10000);
    // Items count from 1, so this is the last row, and its name shows that the file's order was
    // kept.
    EXPECT_EQ(window.lvTeams->listItems().Item(10000).Text(), QStringLiteral("Squad 10000"));
}

} // namespace
