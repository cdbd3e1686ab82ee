// Safety copies are whole or absent: under their real name only once the
// copy is complete, never over an earlier copy, and nothing left behind by a
// copy that failed or was cut short.

#include "data/Database.h"
#include "data/SafetyCopy.h"
#include "support/Failure.h"

#include "tests/common/SmallDisk.h"
#include "tests/data/DataTesting.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace rankery::test {
namespace {

using data::SafetyCopy::Make;
using data::SafetyCopy::Name;

class SafetyCopyTest : public DataFixture
{
protected:
    data::Database &database() { return *connection().database(); }

    // Every file of folder but the database itself.
    static QStringList others(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("Rankery.MDB"));
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }
};

TEST_F(SafetyCopyTest, ACopyTakesTheFirstFreeNameOfItsMillisecondAndLeavesTheOthersAlone)
{
    addTeam(QStringLiteral("Owls"));
    const QDateTime when(QDate(2026, 12, 18), QTime(21, 30, 5, 7));
    EXPECT_EQ(Name(when), QStringLiteral("Rankery-20261218-213005-007.MDB"));
    EXPECT_EQ(Name(when, 3), QStringLiteral("Rankery-20261218-213005-007-3.MDB"));

    struct Case
    {
        const char *what;
        QStringList taken; // names there before the copy, as files
        QString expected;
    };
    const Case cases[] = {
        {"a free name", {}, Name(when)},
        {"the first name taken", {Name(when)}, Name(when, 2)},
        {"two names taken", {Name(when), Name(when, 2)}, Name(when, 3)},
        {"a gap", {Name(when), Name(when, 3)}, Name(when, 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : c.taken) {
            QFile file(folder.file(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("an earlier copy"), 15);
        }
        EXPECT_EQ(Make(database(), when), folder.file(c.expected));
        EXPECT_EQ(QueryOn(folder.file(c.expected), QStringLiteral("SELECT TeamName FROM Teams")),
                  QStringLiteral("Owls"));
        for (const QString &name : c.taken) {
            QFile file(folder.file(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("an earlier copy")) << qPrintable(name);
        }
        QStringList expected = c.taken;
        expected << c.expected;
        expected.sort();
        EXPECT_EQ(others(folder.path()), expected);
        for (const QString &name : expected)
            ASSERT_TRUE(QFile::remove(folder.file(name)));
    }
}

TEST_F(SafetyCopyTest, CopiesOneAfterTheOtherAllKeepTheirOwnFile)
{
    addTeam(QStringLiteral("Owls"));
    QStringList made;
    for (int i = 0; i < 5; ++i)
        made << Make(database());
    made.removeDuplicates();
    EXPECT_EQ(made.size(), 5);
    EXPECT_EQ(others(folder.path()).size(), 5);
}

TEST_F(SafetyCopyTest, ACopyThatDoesNotFitTheDiskSaysSoAndLeavesNothingBehind)
{
    SmallDisk disk("256k");
    ASSERT_TRUE(disk.isMounted()) << qPrintable(disk.reason());
    addTeam(QStringLiteral("Owls"));
    ASSERT_NO_FATAL_FAILURE(openCopyIn(disk.path()));

    struct Case
    {
        const char *what;
        qint64 leaveFree;
    };
    // No room at all, and room for part of the copy.
    const Case cases[] = {{"a full disk", 0}, {"room for a page", 4096}, {"room for two", 8192}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(disk.fill(c.leaveFree));
        try {
            Make(database());
            ADD_FAILURE() << "a copy was made on a full disk";
        } catch (const support::Failure &failure) {
            EXPECT_EQ(failure.number() & 0xff, SQLITE_FULL);
            EXPECT_TRUE(failure.description().startsWith(
                QStringLiteral("The safety copy %1Rankery-").arg(disk.path())))
                << qPrintable(failure.description());
            EXPECT_TRUE(failure.description().endsWith(QStringLiteral("database or disk is full")))
                << qPrintable(failure.description());
        }
        EXPECT_EQ(others(disk.path()), QStringList());
    }
    // With room again, the next copy is made.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".filler"))));
    const QString copy = Make(database());
    EXPECT_EQ(QueryOn(copy, QStringLiteral("SELECT TeamName FROM Teams")), QStringLiteral("Owls"));
    connection().CloseDatabase();
}

TEST_F(SafetyCopyTest, TheNextStartRemovesTheCopiesOfProgramsThatNoLongerRun)
{
    // A process that has ended, for a number that no running program has.
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    const QString dead = QStringLiteral(".Rankery-copy-%1.partial").arg(ended);
    const QString own = data::SafetyCopy::TemporaryName(); // this process, before it copies
    const QString living = QStringLiteral(".Rankery-copy-%1.partial").arg(getppid());
    const QStringList kept{living, QStringLiteral("Rankery-20261218-213005.MDB"),
                           QStringLiteral("Rankery-20261218-213005-007.MDB"),
                           QStringLiteral(".Rankery-copy-notes.txt")};
    for (const QString &name :
         QStringList{dead, dead + QStringLiteral("-journal"), own, own + QStringLiteral("-journal")}
             + kept) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
    }
    connection().CloseDatabase();
    ASSERT_TRUE(connection().OpenDatabase());

    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(others(folder.path()), expected);
}

// A file from before the tie-break column gets a safety copy at every start
// until the column is added: the start itself makes the copy.
bool MakeFileFromBefore(const QString &path)
{
    return ExecOn(path, QStringLiteral("ALTER TABLE Rounds DROP COLUMN TieBreak"));
}

// A start in a process of its own: 0 when the database opened.
pid_t StartInChild(data::DBObject &program)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(program.OpenDatabase() ? 0 : 1);
    return child;
}

int WaitFor(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(SafetyCopyTest, KilledAtRandomMomentsOfTheCopyEveryRestartWorksAndNoPartialCopyIsLeft)
{
    // Enough rows that the copy takes a while.
    ASSERT_TRUE(exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO Teams SELECT 'T' || i, printf('%.200c', 'x') || i FROM n")));
    connection().CloseDatabase(); // a connection must not cross fork()
    ASSERT_TRUE(MakeFileFromBefore(databasePath()));

    const auto realCopies = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral("Rankery-*")}, QDir::Files | QDir::Hidden);
    };
    const auto temporaries = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral(".Rankery-copy-*")}, QDir::Files | QDir::Hidden);
    };
    // Each copy under a real name is a whole database with every row.
    const auto expectWholeCopies = [&](const char *when) {
        for (const QString &name : realCopies()) {
            SCOPED_TRACE(when);
            ASSERT_TRUE(name.endsWith(QStringLiteral(".MDB"))) << qPrintable(name);
            EXPECT_EQ(QueryOn(folder.file(name), QStringLiteral("PRAGMA integrity_check")),
                      QStringLiteral("ok"))
                << qPrintable(name);
            EXPECT_EQ(QueryOn(folder.file(name), QStringLiteral("SELECT COUNT(*) FROM Teams")),
                      QStringLiteral("5000"))
                << qPrintable(name);
        }
    };
    const auto startFresh = [&] {
        for (const QString &name : realCopies())
            ASSERT_TRUE(QFile::remove(folder.file(name)));
        if (QueryOn(databasePath(),
                    QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Rounds') WHERE "
                                   "name='TieBreak'"))
            == QStringLiteral("1")) {
            ASSERT_TRUE(MakeFileFromBefore(databasePath()));
        }
    };

    // How long one start takes here, to spread the kills over it.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(WaitFor(StartInChild(connection())), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - began)
                           .count();
    ASSERT_EQ(realCopies().size(), 1);
    ASSERT_NO_FATAL_FAILURE(startFresh());

    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> moment(0, whole);
    int cutShort = 0; // kills that left a temporary copy behind
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        const pid_t first = StartInChild(connection());
        ASSERT_GT(first, 0);
        usleep(static_cast<useconds_t>(moment(random)));
        kill(first, SIGKILL);
        WaitFor(first);
        ASSERT_NO_FATAL_FAILURE(expectWholeCopies("after the kill"));
        if (!temporaries().isEmpty())
            ++cutShort;

        // Restarted at once, in the same second or even millisecond.
        ASSERT_EQ(WaitFor(StartInChild(connection())), 0) << "the restart failed";
        ASSERT_NO_FATAL_FAILURE(expectWholeCopies("after the restart"));
        EXPECT_EQ(temporaries(), QStringList());
        EXPECT_EQ(QDir(folder.path())
                      .entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden),
                  QStringList());
        ASSERT_NO_FATAL_FAILURE(startFresh());
    }
    // The kills did land inside copies, or the test proved nothing.
    EXPECT_GT(cutShort, 0);
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
}

} // namespace
} // namespace rankery::test
