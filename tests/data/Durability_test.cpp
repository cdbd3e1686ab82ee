// What happens to the scores when the evening goes wrong: the program killed
// in the middle of saving, and a disk that fills up.

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/TeamDAO.h"

#include "tests/common/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rankery::test {
namespace {

// Builds on ProgramFixture directly, so the tests name the file in each QueryOn and see what is
// stored there, not what the connection believes.
class DurabilityTest : public ProgramFixture
{
};

// Reads what the child wrote; only whole lines count.
QStringList readLines(int fd)
{
    QByteArray all;
    char buffer[4096];
    for (;;) {
        // Zero comes only when no process holds the write end any more, so the caller must have
        // closed its own copy first or this waits forever.
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        all.append(buffer, static_cast<int>(n));
    }
    // A line cut off by the kill is dropped: in "a\nb\nc" the last newline is at 3, and the first
    // 4 characters give a and b. With no newline, -1 + 1 keeps nothing.
    const int lastNewline = all.lastIndexOf('\n');
    QStringList lines = QString::fromLatin1(all.left(lastNewline + 1)).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

TEST_F(DurabilityTest, KilledInTheMiddleOfABurstOfSavesKeepsEverySaveThatReturned)
{
    // A connection must not cross fork(): the child opens its own.
    connection().CloseDatabase();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each side closes the end it does not use; the child only writes and the parent only
        // reads.
        close(fds[0]);
        if (!connection().OpenDatabase())
            _exit(3);
        for (int i = 0;; ++i) {
            data::Result result;
            result.RoundID = QStringLiteral("R1");
            result.TeamID = QStringLiteral("T%1").arg(i);
            result.Score = i;
            // The id goes into the pipe only after Save has returned true, so each line stands for
            // a save the program has promised to keep. The loop has no end of its own and runs
            // until the kill.
            if (data::ResultDAO(connection()).Save(result)) {
                const QByteArray line = result.ResultID.toLatin1() + '\n';
                if (write(fds[1], line.constData(), static_cast<size_t>(line.size())) < 0)
                    _exit(4);
            }
        }
    }

    // While the parent holds this end open, the pipe never reports its end, and readLines below
    // would hang.
    close(fds[1]);
    // Let the child get well into its burst, then kill it without warning.
    QByteArray first;
    char c = 0;
    int linesSeen = 0;
    // One byte at a time, so nothing after the 150th newline is taken and the rest stays in the
    // pipe for readLines. A child that dies early ends the loop too.
    while (linesSeen < 150 && read(fds[0], &c, 1) == 1) {
        first.append(c);
        if (c == '\n')
            ++linesSeen;
    }
    // This also succeeds for a child that has already exited but was not yet waited for;
    // WIFSIGNALED below catches that case.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;

    QStringList confirmed = QString::fromLatin1(first).split(QLatin1Char('\n'));
    confirmed.removeAll(QString());
    // The pipe outlives its writer, so lines written between the 150th and the kill are still
    // there and count as promises too.
    confirmed += readLines(fds[0]);
    close(fds[0]);
    ASSERT_GE(confirmed.size(), 150);

    // A save cut off half-way can leave a journal, from which SQLite rolls the file back when it
    // is next read.
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
    ASSERT_TRUE(connection().OpenDatabase());
    const auto stored = data::ResultDAO(connection()).GetResultList(QString(), QString());
    ASSERT_TRUE(stored);
    QSet<QString> ids;
    for (const auto &result : stored->elements())
        ids.insert(result->ResultID);
    // The check goes one way only: a save may have been committed just before the kill without its
    // line being written, so extra rows are allowed.
    for (const QString &id : confirmed)
        EXPECT_TRUE(ids.contains(id)) << "a confirmed save is missing: " << qPrintable(id);
}

// Also run under strace by the system test (tests/system/durability.sh),
// which checks that the folder is synced after each commit.
TEST_F(DurabilityTest, ASaveIsInTheFileWhenItReturns)
{
    const data::Team team = AddTeam(QStringLiteral("Owls"));
    const data::Result result = AddResult(QStringLiteral("R1"), team.TeamID, 7, 1);
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("SELECT TeamName FROM Teams")),
              QStringLiteral("Owls"));
    EXPECT_EQ(
        QueryOn(databasePath(),
                QStringLiteral("SELECT Score || '/' || Joker FROM Results WHERE ResultID='%1'")
                    .arg(result.ResultID)),
        QStringLiteral("7/1"));
    // With a rollback journal that is deleted at commit, its removal is what completes the
    // transaction; one left behind could undo the save at the next open.
    EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-journal")));
}

// A small file system of its own, mounted for the test (needs root).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where)
        : m_where(where.toLocal8Bit())
    {
        // Without the right to mount, the call fails and mounted() stays false, which lets the
        // test skip itself.
        m_mounted = mount("tmpfs", m_where.constData(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH takes the mount away even while files on it are open, as happens when a
        // failed ASSERT leaves the test before the database is closed.
        if (m_mounted)
            umount2(m_where.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_where;
    bool m_mounted = false;
};

// Fills the rest of the disk; the file is removed to free the space again.
bool fillDisk(const QString &path)
{
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return false;
    const QByteArray block(4096, 'x');
    // A short count means that no more could be written. The result of fillDisk only tells that
    // the file could be created.
    while (std::fwrite(block.constData(), 1, static_cast<size_t>(block.size()), file)
           == static_cast<size_t>(block.size())) { }
    std::fclose(file);
    return true;
}

TEST_F(DurabilityTest, AFullDiskFailsTheSaveCleanlyAndSavingResumesWhenSpaceReturns)
{
    connection().CloseDatabase();
    const QString disk = folder.file(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(disk));
    SmallDisk smallDisk(disk);
    if (!smallDisk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";

    programFolder = disk + QLatin1Char('/');

    // The connection has to be told of the new folder before OpenDatabase, or it would look in the
    // old one.
    followSettings();
    const QString database = programFolder + QStringLiteral("Rankery.MDB");
    ASSERT_TRUE(CreateDatabase(database));
    ASSERT_TRUE(connection().OpenDatabase());
    // The filler comes after the database, which needs room to be created and opened.
    ASSERT_TRUE(fillDisk(programFolder + QStringLiteral("filler")));

    const QString longName(900, QLatin1Char('n'));
    QStringList saved;
    bool failed = false;
    // 2000 names of 900 characters are about 1.8 MB, far over the 512 KB disk, so the loop's limit
    // cannot be what stops it.
    for (int i = 0; i < 2000 && !failed; ++i) {
        data::Team team;
        team.TeamName = QStringLiteral("%1 %2").arg(i).arg(longName);
        if (data::TeamDAO(connection()).Save(team))
            saved << team.TeamID;
        else
            failed = true;
    }
    ASSERT_TRUE(failed) << "the disk never filled up";
    EXPECT_EQ(connection().LastFailureCause(), QStringLiteral("The disk is full."));
    // A score entered now fails the same way and adds no row.
    data::Result result;
    result.RoundID = QStringLiteral("R1");
    result.TeamID = saved.value(0);
    result.Score = 7;
    result.TeamID += QString(3000, QLatin1Char('t')); // more than the few bytes left
    EXPECT_FALSE(data::ResultDAO(connection()).Save(result));
    EXPECT_EQ(connection().LastFailureCause(), QStringLiteral("The disk is full."));
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT COUNT(*) FROM Results")),
              QStringLiteral("0"));

    EXPECT_EQ(QueryOn(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Only saves that returned true are counted, so equal numbers show that the failed one left no
    // row.
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT COUNT(*) FROM Teams")),
              QString::number(saved.size()));

    ASSERT_TRUE(QFile::remove(programFolder + QStringLiteral("filler")));
    data::Team after;
    after.TeamName = QStringLiteral("After the clean-up");
    // The same connection goes on without being reopened, so the failures must not have left a
    // transaction hanging.
    EXPECT_TRUE(data::TeamDAO(connection()).Save(after));
    EXPECT_EQ(QueryOn(database, QStringLiteral("SELECT COUNT(*) FROM Teams")),
              QString::number(saved.size() + 1));
    // Closes the file while its disk is still mounted; smallDisk is unmounted when the test
    // returns.
    connection().CloseDatabase();
}

} // namespace
} // namespace rankery::test
