// The build-time database maker: a new file from the schema, and an existing
// database never touched.

#include "tests/data/DataTesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace rankery::test {
namespace {

// The tool is built beside the test programs.
QString makedb()
{
    // The path comes from the running test program, not from the working directory, so the tests
    // can be started from anywhere.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/makedb");
}

// Gives the tool's exit code, or -1 if it did not start, crashed or ran longer than 30 seconds. A
// result of 0 therefore means that it ran to the end and reported success.
int runMakedb(const QString &schema, const QString &database)
{
    QProcess process;
    process.start(makedb(), {schema, database});
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Makedb, CreatesTheThreeTablesAndTheirIndexesWhenTheFileIsMissing)
{
    // Checked first, so that a tool that was never built is not mistaken for one that failed.
    ASSERT_TRUE(QFile::exists(makedb()));
    TestFolder folder;
    // The folder "sub" does not exist yet, so the tool has to create it before the database.
    const QString database = folder.file(QStringLiteral("sub/Rankery.MDB"));
    ASSERT_EQ(runMakedb(QStringLiteral(RANKERY_SCHEMA_FILE), database), 0);

    // Three tables and two indexes are expected. The name filter leaves out the entries SQLite
    // makes for itself, such as the indexes behind primary keys.
    EXPECT_EQ(
        QueryOn(database,
                QStringLiteral(
                    "SELECT GROUP_CONCAT(name) FROM (SELECT name FROM sqlite_master "
                    "WHERE type IN ('table','index') AND name NOT LIKE 'sqlite_%' ORDER BY name)")),
        QStringLiteral("Results,ResultsByRound,ResultsByTeam,Rounds,Teams"));
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT COUNT(*) FROM Results")),
              QStringLiteral("0"));
    // Names sort without regard to case.
    ASSERT_TRUE(
        ExecOn(database, QStringLiteral("INSERT INTO Teams VALUES ('1','beta'),('2','Alpha')")));
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT TeamName FROM Teams ORDER BY TeamName")),
              QStringLiteral("Alpha"));
    EXPECT_EQ(QDir(folder.file(QStringLiteral("sub"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Rankery.MDB")})
        << "no temporary file is left behind";
}

TEST(Makedb, LeavesAnExistingDatabaseAsItIs)
{
    TestFolder folder;
    const QString database = folder.file(QStringLiteral("Rankery.MDB"));
    ASSERT_TRUE(CreateDatabase(database));
    ASSERT_TRUE(ExecOn(database, QStringLiteral("INSERT INTO Teams VALUES ('1','Owls')")));

    ASSERT_EQ(runMakedb(QStringLiteral(RANKERY_SCHEMA_FILE), database), 0);
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT TeamName FROM Teams")),
              QStringLiteral("Owls"));

    // Not even a file that is no database at all is replaced.
    const QString other = folder.file(QStringLiteral("Other.MDB"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not mine");
    // The file has to be closed before the tool runs, so that the bytes are on disk. The tool must
    // then report success without checking what the file holds, and the bytes must read back
    // unchanged.
    file.close();
    ASSERT_EQ(runMakedb(QStringLiteral(RANKERY_SCHEMA_FILE), other), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not mine"));
}

TEST(Makedb, ABrokenSchemaFailsTheBuildStepAndLeavesNoFile)
{
    TestFolder folder;
    const QString schema = folder.file(QStringLiteral("schema.sql"));
    QFile file(schema);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first statement is good and the second is not, so the failure comes when one table could
    // already have been made. The target must still not exist afterwards, or a later run would
    // take the half-made file for a finished database and leave it alone.
    file.write("CREATE TABLE Teams (TeamID TEXT); CREATE TABLE oops (;");
    file.close();
    const QString database = folder.file(QStringLiteral("Rankery.MDB"));

    EXPECT_NE(runMakedb(schema, database), 0);
    EXPECT_FALSE(QFile::exists(database));
    // A schema file that is missing must fail in the same way and must not leave an empty database
    // behind.
    EXPECT_NE(runMakedb(folder.file(QStringLiteral("missing.sql")), database), 0);
    EXPECT_FALSE(QFile::exists(database));
}

TEST(Makedb, TheBuildLeftADatabaseInTheProgramFolder)
{
    // The folder is a string literal set by the build and joined to the file name at compile time.
    // This test runs no tool itself: it depends on the build step having made the file.
    const QString database = QStringLiteral(RANKERY_PROGRAM_DIR "/Rankery.MDB");
    ASSERT_TRUE(QFile::exists(database));
    EXPECT_EQ(
        QueryOn(
            database,
            QStringLiteral(
                "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Rounds','Teams','Results')")),
        QStringLiteral("3"));
}

} // namespace
} // namespace rankery::test
