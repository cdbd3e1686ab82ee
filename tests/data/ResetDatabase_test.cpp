// Emptying the database: a safety copy first, then all three tables or none.

#include "data/DBObject.h"

#include "tests/common/SmallDisk.h"
#include "tests/data/DataTesting.h"

#include <QDir>
#include <QRegularExpression>

namespace rankery::test {
namespace {

// Runs ResetDatabase on a real database file seeded with two rounds, two teams and one result,
// then compares row counts as text: "1,2,2" while the rows are in place, "0,0,0" after a reset.
// The safety copy has to be finished before the first DELETE, and the three deletes stand or fall
// together. The tests stop the reset at different points (the copy, a single table, a missing
// table, a lock) and check that no rows were lost.
class ResetDatabaseTest : public DataFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the rows below are written to the database it prepares.
        DataFixture::SetUp();
        const QString round = addRound(QStringLiteral("History"));
        addRound(QStringLiteral("Music"));
        const QString team = addTeam(QStringLiteral("O'Neil's"));
        addTeam(QStringLiteral("Owls"));
        addResult(round, team, 7, 1);
    }

    QStringList safetyCopies() const
    {
        // The pattern needs the hyphen, so Rankery.MDB itself is not taken for a copy.
        return QDir(folder.path())
            .entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files | QDir::Dirs);
    }

    QString counts(const QString &path)
    {
        // The order is results, rounds, teams. One string lets a single comparison cover three
        // tables, and the path lets the same query read the database or a copy of it.
        return QueryOn(
            path,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM Results) || ',' || "
                           "(SELECT COUNT(*) FROM Rounds) || ',' || (SELECT COUNT(*) FROM Teams)"));
    }
};

TEST_F(ResetDatabaseTest, CopiesTheDatabaseBesideItselfAndThenEmptiesAllThreeTables)
{
    StatementTrace trace(connection());
    ASSERT_TRUE(connection().ResetDatabase());

    EXPECT_EQ(counts(databasePath()), QStringLiteral("0,0,0"));
    const QStringList copies = safetyCopies();
    // An assertion, because first() below must not be called on an empty list.
    ASSERT_EQ(copies.size(), 1);
    // Date, time and milliseconds with nothing after them: a copy that found its first name taken
    // would carry a further "-2" and not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rankery-\\d{8}-\\d{6}-\\d{3}\\.MDB$"))
                    .match(copies.first())
                    .hasMatch())
        << qPrintable(copies.first());
    const QString copy = folder.file(copies.first());
    // The copy still holds the rows, which shows that it was made before the deletes.
    EXPECT_EQ(counts(copy), QStringLiteral("1,2,2"));
    EXPECT_EQ(QueryOn(copy, QStringLiteral("SELECT TeamName FROM Teams ORDER BY TeamName")),
              QStringLiteral("O'Neil's"));
    EXPECT_EQ(QueryOn(copy, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // Results go first, then rounds, then teams. The text is compared exactly, so a new order or
    // wording in ResetDatabase has to be repeated here.
    EXPECT_EQ(trace.writes(), (QStringList{QStringLiteral("DELETE FROM Results WHERE 1=1"),
                                           QStringLiteral("DELETE FROM Rounds WHERE 1=1"),
                                           QStringLiteral("DELETE FROM Teams WHERE 1=1")}));
    // The program carries on with the emptied database.
    addTeam(QStringLiteral("Fresh start"));
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("1"));
}

TEST_F(ResetDatabaseTest, WhenTheSafetyCopyCannotBeMadeNothingIsDeleted)
{
    // The copy does not fit on the disk.
    SmallDisk disk("256k");
    ASSERT_TRUE(disk.isMounted()) << qPrintable(disk.reason());
    // The database has to be on the small disk before fill() takes up the remaining space.
    ASSERT_NO_FATAL_FAILURE(openCopyIn(disk.path()));
    ASSERT_TRUE(disk.fill());
    ReportedFailures reported(log(), folder.path());

    EXPECT_FALSE(connection().ResetDatabase());
    EXPECT_EQ(counts(disk.file(QStringLiteral("Rankery.MDB"))), QStringLiteral("1,2,2"));
    // 13 is SQLite's code for a full disk, passed on in the report of the failed copy.
    EXPECT_TRUE(reported.has(
        QStringLiteral("ResetDatabase/DBObject [13] The safety copy %1").arg(disk.path())))
        << qPrintable(reported.entries().join(QLatin1Char(10)));
    EXPECT_EQ(reported.entries().size(), 1);
    // Hidden names are listed too, so an unfinished copy under a dotted name would show up here.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("Rankery.MDB")}));
    // The disk goes out of scope at the end of this body, before the fixture's TearDown, so the
    // connection lets go of its file now.
    connection().CloseDatabase();
}

TEST_F(ResetDatabaseTest, AFailureOnAnyTableLeavesEveryRowInPlace)
{
    struct Case
    {
        const char *what;
        const char *breakIt;
        const char *mendIt;
    };
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the reset
    // has to roll back itself. In the teams case the deletes on Results and Rounds have already
    // run, and the counts must still be 1,2,2.
    const Case cases[] = {
        {"results cannot be emptied",
         "CREATE TRIGGER Guard BEFORE DELETE ON Results BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER Guard"},
        {"rounds cannot be emptied",
         "CREATE TRIGGER Guard BEFORE DELETE ON Rounds BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER Guard"},
        {"teams cannot be emptied",
         "CREATE TRIGGER Guard BEFORE DELETE ON Teams BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER Guard"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(QString::fromLatin1(c.breakIt)));
        EXPECT_FALSE(connection().ResetDatabase());
        EXPECT_EQ(counts(databasePath()), QStringLiteral("1,2,2"));
        // The next case creates a trigger of the same name, so this one has to go first.
        ASSERT_TRUE(exec(QString::fromLatin1(c.mendIt)));
        for (const QString &copy : safetyCopies())
            ASSERT_TRUE(QFile::remove(folder.file(copy)));
    }
    // No transaction was left open: the next reset works.
    EXPECT_TRUE(connection().ResetDatabase());
    EXPECT_EQ(counts(databasePath()), QStringLiteral("0,0,0"));
}

TEST_F(ResetDatabaseTest, AMissingResultsTableFailsTheResetAndKeepsRoundsAndTeams)
{
    // counts() reads Results as well and could not run here, so the two remaining tables are
    // counted singly.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Results")));
    ReportedFailures reported(log(), folder.path());
    EXPECT_FALSE(connection().ResetDatabase());
    EXPECT_EQ(count(QStringLiteral("Rounds")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("2"));
    EXPECT_TRUE(reported.has(QStringLiteral("ExecuteSQL/DBObject [1] no such table: Results")));
}

TEST_F(ResetDatabaseTest, ADatabaseHeldByAnotherProgramIsNotReset)
{
    // BEGIN IMMEDIATE takes SQLite's write lock, which the reset then meets as code 5, database
    // busy.
    OtherProgram other(connection(), databasePath(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(other.holding());

    EXPECT_FALSE(connection().ResetDatabase());
    EXPECT_TRUE(log().MessageText().startsWith(QStringLiteral("[5] ")));
    ASSERT_TRUE(other.letGo("ROLLBACK"));
    EXPECT_EQ(counts(databasePath()), QStringLiteral("1,2,2"));
}

} // namespace
} // namespace rankery::test
