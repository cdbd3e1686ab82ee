// The connection: opening, statements, record sets, fields and quoting.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/Field.h"
#include "data/Recordset.h"
#include "support/Failure.h"

#include "tests/data/DataTesting.h"

#include <QDir>
#include <QFile>
#include <QVariant>

#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rankery::test {
namespace {

using data::DBObject;
using data::Field;

// The calls under test go through connection(), while the inherited exec, query and count address
// the file by its path, so a test can prepare and check rows without leaning on what it tests.
class DBObjectTest : public DataFixture
{
protected:
    // The last reported failure as "procedure/component [number] description".
    QString lastFailure()
    {
        // MessageText brings the bracketed number itself, which gives "ExecuteSQL/DBObject [5]
        // database is locked". Read it straight after the call under test, since the next reported
        // failure takes its place.
        return log().FunctionName() + QLatin1Char('/') + log().ObjectName() + QLatin1Char(' ')
               + log().MessageText();
    }
};

TEST_F(DBObjectTest, AMissingFileFailsToOpenWithTheEnginesMessageAndCreatesNothing)
{
    // The connection lets go of the file first; on Unix an open file can be removed and still be
    // used through its old handle.
    connection().CloseDatabase();
    ASSERT_TRUE(QFile::remove(databasePath()));

    EXPECT_FALSE(connection().OpenDatabase());
    EXPECT_EQ(lastFailure(),
              QStringLiteral("OpenDatabase/DBObject [14] unable to open database file"));
    // SQLite can create a missing file when it opens one, and an empty database would then hide
    // the loss of the real one.
    EXPECT_FALSE(QFile::exists(databasePath()));
}

TEST_F(DBObjectTest, AFileThatIsNotADatabaseFailsToOpen)
{
    // SQLite opens a file without reading its content, so error 26 (SQLITE_NOTADB) only appears
    // because OpenDatabase touches the content before it returns.
    connection().CloseDatabase();
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The block has to hold something: SQLite takes a file of no length for a new, empty database
    // and would raise no error.
    ASSERT_GT(file.write(QByteArray(4096, 'x')), 0);
    file.close();

    EXPECT_FALSE(connection().OpenDatabase());
    EXPECT_EQ(lastFailure(), QStringLiteral("OpenDatabase/DBObject [26] file is not a database"));
}

// Root may write any file, so the open runs as an ordinary user in a child.
TEST_F(DBObjectTest, AReadOnlyFileIsRefusedAtOpenRatherThanFailingEverySave)
{
    connection().CloseDatabase();
    // The folder must be open to other users so that the child can reach the file at all; the
    // refusal then comes from the file's own mode, 0444.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(databasePath()).constData(), 0444), 0);

    int number = -1;
    if (geteuid() != 0) {
        // SQLite falls back to read-only access when it may not write a file, so its own open
        // succeeds here and OpenDatabase has to notice the difference.
        EXPECT_FALSE(connection().OpenDatabase());
        // For "[8] text", the part before the bracket closes is "[8"; dropping its first character
        // leaves 8, the value of SQLITE_READONLY.
        number = log().MessageText().section(QLatin1Char(']'), 0, 0).mid(1).toInt();
    } else {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. Leaving by _exit keeps the child from running the parent's clean-up, such
            // as removing the test folder.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(100);
            if (connection().OpenDatabase())
                _exit(101);
            // The failure number travels as the exit status, which holds 8 bits. The codes 100 and
            // 101 mark a failed change of user and an open that wrongly succeeded, and neither
            // equals SQLITE_READONLY.
            _exit(log().MessageText().section(QLatin1Char(']'), 0, 0).mid(1).toInt());
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit status to read, so this must hold before
        // WEXITSTATUS means anything.
        ASSERT_TRUE(WIFEXITED(status));
        number = WEXITSTATUS(status);
    }
    EXPECT_EQ(number, SQLITE_READONLY);
}

TEST_F(DBObjectTest, EveryOperationFailsUnderItsOwnNameWhileNoDatabaseIsOpen)
{
    connection().CloseDatabase();
    // database() still gives an object to ask after the close, and that object reports itself as
    // not open.
    ASSERT_FALSE(connection().database()->IsOpen());

    EXPECT_FALSE(connection().ExecuteSQL(QStringLiteral("DELETE FROM Teams WHERE 1=1")));
    EXPECT_TRUE(lastFailure().startsWith(QStringLiteral("ExecuteSQL/DBObject [91]")));
    EXPECT_EQ(connection().GetRecordSet(QStringLiteral("SELECT * FROM Teams")), nullptr);
    EXPECT_TRUE(lastFailure().startsWith(QStringLiteral("GetRecordSet/DBObject [91]")));
    EXPECT_FALSE(connection().ResetDatabase());
    EXPECT_TRUE(lastFailure().startsWith(QStringLiteral("ResetDatabase/DBObject [91]")));
    EXPECT_TRUE(connection().CloseDatabase()); // closing twice is harmless

    // A fresh instance has never been opened: the same failure.
    DBObject never;
    // The failure of this second instance shows up in the fixture's log. The last entry before it
    // was ResetDatabase's, so the ExecuteSQL name proves that a new one arrived.
    EXPECT_FALSE(never.ExecuteSQL(QStringLiteral("DELETE FROM Teams WHERE 1=1")));
    EXPECT_TRUE(lastFailure().startsWith(QStringLiteral("ExecuteSQL/DBObject [91]")));
    EXPECT_TRUE(never.CloseDatabase());
}

TEST_F(DBObjectTest, ARecordSetHeldOverTheCloseIsStillReleasedSafely)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls'),('2','Larks')")));
    auto rows = connection().GetRecordSet(QStringLiteral("SELECT * FROM Teams"));
    ASSERT_NE(rows, nullptr);
    // The record set still has its statement, and a plain sqlite3_close refuses with SQLITE_BUSY
    // in that state; the close has to report success all the same.
    EXPECT_TRUE(connection().CloseDatabase());
    rows.reset(); // finalizes after the close; the sanitizer build watches this
    EXPECT_TRUE(connection().OpenDatabase());
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("2"));
}

TEST_F(DBObjectTest, ExecuteSQLRunsOneStatementAndRefusesASecondOneInTheSameText)
{
    EXPECT_TRUE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
    // What follows the semicolon is only a comment, so text after the first statement is no reason
    // for refusal unless it holds another statement.
    EXPECT_TRUE(
        connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('2','Larks'); -- done")));

    // SQLite compiles one statement at a time and hands back the rest of the text. The rest has to
    // be looked at before the first statement runs, or Crows would already be stored when the
    // refusal comes.
    EXPECT_FALSE(connection().ExecuteSQL(
        QStringLiteral("INSERT INTO Teams VALUES ('3','Crows'); DELETE FROM Teams WHERE 1=1")));
    EXPECT_TRUE(lastFailure().startsWith(QStringLiteral("ExecuteSQL/DBObject [1] ")));
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("2")) << "neither statement may run";

    // SQLite compiles empty text to no statement and calls that a success, so this refusal is
    // ExecuteSQL's own.
    EXPECT_FALSE(connection().ExecuteSQL(QString()));
    EXPECT_FALSE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Nowhere VALUES (1)")));
    EXPECT_EQ(lastFailure(), QStringLiteral("ExecuteSQL/DBObject [1] no such table: Nowhere"));
    EXPECT_FALSE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','Twice')")));
    // The extended code is the plain constraint code 19 plus 6 * 256, which makes 1555. Without
    // extended codes the number would be 19.
    EXPECT_EQ(lastFailure(),
              QStringLiteral("ExecuteSQL/DBObject [1555] UNIQUE constraint failed: Teams.TeamID"))
        << "extended result codes are on";
}

TEST_F(DBObjectTest, RecordSetsWalkForwardFromTheFirstRowAndReadFieldsByNameOrOrdinal)
{
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results VALUES ('a','R','T1',7,1),('b','R','T2',-3,NULL)")));

    auto none
        = connection().GetRecordSet(QStringLiteral("SELECT * FROM Results WHERE ResultID='zz'"));
    // No matching row still gives a record set, one that starts at its end; nullptr is kept for a
    // query that failed.
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEOF());

    auto rows = connection().GetRecordSet(
        QStringLiteral("SELECT ResultID, Score, Joker FROM Results ORDER BY ResultID"));
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(rows->IsEOF());
    EXPECT_EQ(rows->FieldCount(), 3);
    // The lower-case name finds ResultID, so names are matched without regard to case. Ordinals
    // count from 0, which makes Score number 1.
    EXPECT_EQ(rows->Fields(QStringLiteral("resultid")).Value().toString(), QStringLiteral("a"));
    EXPECT_EQ(rows->Fields(1).ToLong(), 7);
    EXPECT_EQ(rows->Fields(QStringLiteral("Joker")).ToLong(), 1);
    rows->MoveNext();
    ASSERT_FALSE(rows->IsEOF());
    EXPECT_EQ(rows->Fields(0).Value().toString(), QStringLiteral("b"));
    EXPECT_EQ(rows->Fields(QStringLiteral("Score")).ToLong(), -3);
    EXPECT_TRUE(rows->Fields(2).IsNull());
    rows->MoveNext();
    EXPECT_TRUE(rows->IsEOF());

    // These cases rely on the state reached above: rows stands past its last row, and none never
    // had one. A bad column on none gives SQLITE_RANGE although there is no row either, so the
    // column is checked before the row.
    struct Case
    {
        const char *what;
        std::function<void()> read;
        int number;
    };
    const Case failures[] = {
        {"a field after the last row", [&] { rows->Fields(0); }, SQLITE_MISUSE},
        {"moving past the end", [&] { rows->MoveNext(); }, SQLITE_MISUSE},
        {"a column that is not there", [&] { none->Fields(QStringLiteral("Nope")); }, SQLITE_RANGE},
        {"an ordinal beyond the columns", [&] { none->Fields(9); }, SQLITE_RANGE},
    };
    for (const Case &c : failures) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            // Reached only when read returns normally; without it a case that raises nothing would
            // pass unnoticed.
            ADD_FAILURE() << "no failure raised";
        } catch (const support::Failure &failure) {
            EXPECT_EQ(failure.number(), c.number);
        }
    }
}

// Queries are kept prepared for the next time they are asked; none of that
// may show.
TEST_F(DBObjectTest, AQueryAskedAgainSeesTheDataAsItIsNow)
{
    const QString sql = QStringLiteral("SELECT TeamName FROM Teams ORDER BY TeamName");
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
    {
        // The inner block releases the record set before the data changes, so the later calls ask
        // for a query that was already used once and is free again.
        auto rows = connection().GetRecordSet(sql);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->Fields(0).Value().toString(), QStringLiteral("Owls"));
    }
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('2','Larks')")));

    // The same text twice at once: two independent walks.
    auto first = connection().GetRecordSet(sql);
    // first is still walking, so this call needs a statement of its own. With a shared one, moving
    // first on to Owls would move second as well, which must still read Larks.
    auto second = connection().GetRecordSet(sql);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Fields(0).Value().toString(), QStringLiteral("Larks"));
    first->MoveNext();
    EXPECT_EQ(first->Fields(0).Value().toString(), QStringLiteral("Owls"));
    EXPECT_EQ(second->Fields(0).Value().toString(), QStringLiteral("Larks"));
    first->MoveNext();
    EXPECT_TRUE(first->IsEOF());
    // Both walks end before the table goes, because an unfinished SELECT would stand in the way of
    // DROP TABLE.
    first.reset();
    second.reset();

    // A table dropped and made again behind the program's back.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Teams")));
    // A statement kept from the earlier calls must not hide that its table is gone, and this
    // failure must not spoil the query for the new table below.
    EXPECT_EQ(connection().GetRecordSet(sql), nullptr);
    EXPECT_EQ(lastFailure(), QStringLiteral("GetRecordSet/DBObject [1] no such table: Teams"));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TABLE Teams (TeamID TEXT, TeamName TEXT); "
                                    "INSERT INTO Teams VALUES ('3','Crows')")));
    auto again = connection().GetRecordSet(sql);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Fields(0).Value().toString(), QStringLiteral("Crows"));
}

TEST_F(DBObjectTest, AQueryAskedAgainFindsTheColumnsOfATableMadeAgainDifferently)
{
    const QString sql = QStringLiteral("SELECT * FROM Teams");
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
    {
        auto rows = connection().GetRecordSet(sql);
        ASSERT_NE(rows, nullptr);
        // The count of 2 belongs to the old table; after the change the same text has to give 3.
        EXPECT_EQ(rows->FieldCount(), 2);
    }
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Teams")));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TABLE Teams (Added TEXT, TeamID TEXT, TeamName TEXT); "
                                    "INSERT INTO Teams VALUES ('new','2','Larks')")));

    auto rows = connection().GetRecordSet(sql);
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(rows->IsEOF());
    EXPECT_EQ(rows->FieldCount(), 3);
    // TeamName has moved from ordinal 1 to 2. A name looked up in the old column list would read
    // ordinal 1, now TeamID, and give "2" instead of Larks.
    EXPECT_EQ(connection().SetField(rows->Fields(QStringLiteral("TeamName"))),
              QStringLiteral("Larks"));
}

TEST_F(DBObjectTest, AQueryThatFailedOnALockRunsOnceTheLockIsGone)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Teams");
    // This gets the query prepared before the lock exists. The record set is dropped at the end of
    // the statement, so it holds no read that would keep the other program from its exclusive
    // lock.
    ASSERT_NE(connection().GetRecordSet(sql), nullptr);
    OtherProgram other(connection(), databasePath(), "BEGIN EXCLUSIVE");
    ASSERT_TRUE(other.holding());
    ASSERT_TRUE(other.exec("INSERT INTO Teams VALUES ('1','Owls')"));
    EXPECT_EQ(connection().GetRecordSet(sql), nullptr);
    // The default ending is COMMIT, so the inserted row becomes visible only now; the count of 1
    // below shows that the retry reads fresh data.
    ASSERT_TRUE(other.letGo());

    auto rows = connection().GetRecordSet(sql);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Fields(0).ToLong(), 1);
}

TEST_F(DBObjectTest, GetRecordSetOnAMissingTableReportsTheEnginesMessage)
{
    // SQLite looks the table up when it compiles the text, so this fails before a row is asked
    // for.
    EXPECT_EQ(connection().GetRecordSet(QStringLiteral("SELECT * FROM Nope")), nullptr);
    EXPECT_EQ(lastFailure(), QStringLiteral("GetRecordSet/DBObject [1] no such table: Nope"));
}

TEST_F(DBObjectTest, NumbersConvertTo32BitsOrFail)
{
    // Column n has no declared type, so SQLite stores each value as the kind it was written: ' 12
    // ' stays text and 2.5 stays a real.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TABLE Numbers (n, k INTEGER)")));
    struct Case
    {
        const char *stored;
        qint32 value; // when number is 0
        int number; // the failure, 0 for none
    };
    // The 32-bit limits pass, and one step beyond either fails. Halves go to the even neighbour,
    // 2.5 to 2 but 3.5 to 4. Text may have blanks around its number, but text without a number is
    // a mismatch, and NULL has a failure of its own.
    const Case cases[] = {
        {"7", 7, 0},
        {"-2147483648", -2147483648, 0},
        {"2147483647", 2147483647, 0},
        {"2147483648", 0, support::err::Overflow},
        {"-2147483649", 0, support::err::Overflow},
        {"2.5", 2, 0},
        {"3.5", 4, 0},
        {"' 12 '", 12, 0},
        {"'abc'", 0, support::err::TypeMismatch},
        {"''", 0, support::err::TypeMismatch},
        {"NULL", 0, 94},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Numbers")));
        ASSERT_TRUE(exec(
            QStringLiteral("INSERT INTO Numbers (n) VALUES (%1)").arg(QLatin1String(c.stored))));
        auto rows = connection().GetRecordSet(QStringLiteral("SELECT n FROM Numbers"));
        ASSERT_NE(rows, nullptr);
        ASSERT_FALSE(rows->IsEOF());
        try {
            EXPECT_EQ(rows->Fields(0).ToLong(), c.value);
            // Fails a row that expected a failure when ToLong returned instead. The other way
            // round, an unexpected failure lands in the catch, where its number cannot equal 0.
            EXPECT_EQ(c.number, 0) << "no failure raised";
        } catch (const support::Failure &failure) {
            EXPECT_EQ(failure.number(), c.number);
        }
    }
}

TEST_F(DBObjectTest, SetFieldGivesTextForEveryKindOfValue)
{
    ASSERT_TRUE(exec(QStringLiteral("CREATE TABLE Mixed (v)")));
    struct Case
    {
        const char *stored;
        const char16_t *text; // UTF-16, so that a leading U+FEFF stays in it
    };
    // 9000000000 is too large for ToLong but comes through whole as text. The last two rows hold
    // the same leading mark: 65279 is U+FEFF, and EF BB BF are its bytes in UTF-8, followed by 41
    // for A. The mark has to survive the reading.
    const Case cases[] = {
        {"NULL", u""},
        {"7", u"7"},
        {"-42", u"-42"},
        {"'O''Neil'", u"O'Neil"},
        {"''", u""},
        {"2.5", u"2.5"},
        {"9000000000", u"9000000000"},
        {"'Zoë'", u"Zoë"},
        {"char(65279)||'Alpha'", u"\uFEFFAlpha"},
        {"X'EFBBBF41'", u"\uFEFFA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Mixed")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO Mixed VALUES (%1)").arg(QString::fromUtf8(c.stored))));
        auto rows = connection().GetRecordSet(QStringLiteral("SELECT v FROM Mixed"));
        ASSERT_NE(rows, nullptr);
        ASSERT_FALSE(rows->IsEOF());
        EXPECT_EQ(connection().SetField(rows->Fields(0)), QStringView(c.text).toString());
    }
    // Empty text is text, not null.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Mixed")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Mixed VALUES ('')")));
    auto rows = connection().GetRecordSet(QStringLiteral("SELECT v FROM Mixed"));
    ASSERT_NE(rows, nullptr);
    // SetField gives the same empty text for NULL and for '', so IsNull is what tells them apart.
    EXPECT_FALSE(rows->Fields(0).IsNull());
}

TEST_F(DBObjectTest, SQLTextFieldDoublesEveryQuoteAndMakesNullEmpty)
{
    struct Case
    {
        QVariant value;
        const char *text;
    };
    // Each quote is doubled on its own, so a pair becomes four; text must therefore pass through
    // once only. The result has no quotes around it, and the caller's SQL supplies them.
    const Case cases[] = {
        {QVariant(QStringLiteral("O'Neil's")), "O''Neil''s"},
        {QVariant(), ""},
        {QVariant(QString()), ""},
        {QVariant(QStringLiteral("")), ""},
        {QVariant(QStringLiteral("''")), "''''"},
        {QVariant(QStringLiteral("plain")), "plain"},
        {QVariant(12), "12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(connection().SQLTextField(c.value), QString::fromUtf8(c.text));
    }

    // Whatever the text, it stays one literal.
    const QString hostile = QStringLiteral("x'); DELETE FROM Teams; --");
    // The literal becomes 'x''); DELETE FROM Teams; --', where the doubled quote does not end the
    // text. Reading the name back shows that it was stored with its single quote.
    ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','%1')")
                                            .arg(connection().SQLTextField(hostile))));
    EXPECT_EQ(query(QStringLiteral("SELECT TeamName FROM Teams")), hostile);
}

TEST_F(DBObjectTest, ALockedDatabaseFailsStatementsWithBusyAfterTheWait)
{
    OtherProgram other(connection(), databasePath(), "BEGIN EXCLUSIVE");
    // Without the lock in place the statements below would succeed and prove nothing. OtherProgram
    // has also cut the wait to 20 milliseconds, so each failure comes quickly.
    ASSERT_TRUE(other.holding());

    EXPECT_FALSE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
    EXPECT_EQ(lastFailure(), QStringLiteral("ExecuteSQL/DBObject [5] database is locked"));
    EXPECT_EQ(connection().GetRecordSet(QStringLiteral("SELECT * FROM Teams")), nullptr);
    EXPECT_EQ(lastFailure(), QStringLiteral("GetRecordSet/DBObject [5] database is locked"));

    // Once the other program lets go, the same statement runs.
    ASSERT_TRUE(other.letGo());
    EXPECT_TRUE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
}

TEST_F(DBObjectTest, TheDatabaseIsTheFileInTheProgramFolderAndStaysOneFile)
{
    // The file name is joined on without a separator, so the folder's path has to end in one.
    EXPECT_EQ(connection().DatabasePath(), folder.path() + QStringLiteral("Rankery.MDB"));
    EXPECT_EQ(connection().database()->FileName(), databasePath());
    ASSERT_TRUE(connection().ExecuteSQL(QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));
    // Checked after a write and with the connection still open, when a journal or write-ahead file
    // left beside the database would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Rankery.MDB")});
}

} // namespace
} // namespace rankery::test
