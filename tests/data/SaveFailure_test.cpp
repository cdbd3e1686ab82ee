// Saves that did not happen say so and name the cause, and change nothing:
// a lock held by another program, a folder that cannot be written, a row
// that is gone, a result that another program entered first. Opening
// refuses a file the evening cannot run on.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/Failure.h"

#include "tests/data/DataTesting.h"

#include <QFile>
#include <QProcess>

#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rankery::test {
namespace {

using data::ResultDAO;
using data::RoundDAO;
using data::TeamDAO;

// One save of each kind the windows make, on a round, a team and a result
// that are stored already.
struct Saves
{
    // Full rows with their stored identifiers, so that saving one of them again updates that row
    // instead of adding another.
    data::Round round;
    data::Team team;
    data::Result result;
};

class SaveFailureTest : public DataFixture
{
protected:
    // Adds the round, the team and a score of 5, then reads each back through its own DAO. A case
    // can then change one field and save a row that is otherwise exactly as stored.
    Saves storedRows()
    {
        Saves s;
        s.round = *RoundDAO(connection()).GetRound(AddRound(QStringLiteral("Music")).RoundID);
        s.team = *TeamDAO(connection()).GetTeam(AddTeam(QStringLiteral("Owls")).TeamID);
        s.result = *ResultDAO(connection())
                        .GetResult(AddResult(s.round.RoundID, s.team.TeamID, 5).ResultID);
        return s;
    }
    // The rows of every table, to show that a failed save changed nothing.
    QString rows()
    {
        // Joins the counts as rounds/teams/results, so 1/1/1 after storedRows(). A changed value
        // does not show here, which is why the lock test also queries the score and the team name.
        return count(QStringLiteral("Rounds")) + QLatin1Char('/') + count(QStringLiteral("Teams"))
               + QLatin1Char('/') + count(QStringLiteral("Results"));
    }
    // Gives a file that cannot be opened a text of its own, so it is not mistaken for the file of
    // zero bytes that one of the cases below makes.
    QByteArray fileBytes()
    {
        QFile file(databasePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
};

struct SaveCase
{
    const char *what;
    // Changes the row inside Saves before saving it. The change stays there when the save fails,
    // so calling the function a second time tries the same values again.
    std::function<bool(data::DBObject &, Saves &)> save;
};

// The order matters: ASaveOfARowThatIsGoneFailsAndAddsNothing picks entries 1, 3 and 5 by index.
// Add new kinds at the end, or adjust those indexes.
const SaveCase saveCases[] = {
    {"a new team",
     [](data::DBObject &db, Saves &) {
         // No TeamID is set, which makes this save an insert rather than an update.
         data::Team team;
         team.TeamName = QStringLiteral("Late");
         return TeamDAO(db).Save(team);
     }},
    {"a renamed team",
     [](data::DBObject &db, Saves &s) {
         s.team.TeamName = QStringLiteral("Renamed");
         return TeamDAO(db).Save(s.team);
     }},
    {"a new round",
     [](data::DBObject &db, Saves &) {
         data::Round round;
         round.RoundName = QStringLiteral("Late");
         return RoundDAO(db).Save(round);
     }},
    {"a renamed round",
     [](data::DBObject &db, Saves &s) {
         s.round.RoundName = QStringLiteral("Renamed");
         return RoundDAO(db).Save(s.round);
     }},
    {"a new result",
     [](data::DBObject &db, Saves &s) {
         data::Result result;
         result.RoundID = s.round.RoundID;
         // A different team is needed because the stored team already has its result in this
         // round, and a second one would be refused for that reason instead of for the lock. No
         // row in Teams has to carry this identifier for the save to go through.
         result.TeamID = QStringLiteral("other team");
         result.Score = 4;
         return ResultDAO(db).Save(result);
     }},
    {"a changed result",
     [](data::DBObject &db, Saves &s) {
         s.result.Score = 9;
         return ResultDAO(db).Save(s.result);
     }},
};

// The real sqlite3 program, holding the database with BEGIN EXCLUSIVE until
// it is let go.
class SqliteShell
{
public:
    // Returns once the shell has answered or a wait has run out. The caller must check holding()
    // before relying on the lock.
    explicit SqliteShell(const QString &databasePath)
    {
        m_process.start(QStringLiteral("sqlite3"), {databasePath});
        if (!m_process.waitForStarted(5000))
            return;
        // The shell works through its input in order, so the word appears after BEGIN EXCLUSIVE
        // has been processed. Without waiting for it, a save could run before the shell had got
        // that far.
        m_process.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
        QByteArray out;
        // Output may arrive in pieces, so it is collected until the word is complete. The loop
        // gives up when nothing arrives for five seconds.
        while (!out.contains("held") && m_process.waitForReadyRead(5000))
            out += m_process.readAllStandardOutput();
        m_holding = out.contains("held");
    }
    // Ends the shell when the scope is left, also when a failed ASSERT returns early, so the lock
    // does not outlast the test.
    ~SqliteShell() { letGo(); }
    bool holding() const { return m_holding; }
    void letGo()
    {
        // Covers a shell that never started and a second call, such as the destructor's after an
        // explicit letGo().
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("ROLLBACK;\n.quit\n");
        // The end of the input also makes the shell quit, should it not act on .quit.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        // Collects the process after a kill; after a normal end it returns at once. Either way the
        // lock is gone, because the system drops a process's file locks when it ends.
        m_process.waitForFinished(5000);
        m_holding = false;
    }

private:
    QProcess m_process;
    bool m_holding = false;
};

TEST_F(SaveFailureTest, ALockHeldByAnotherSqliteProgramFailsEverySaveWithTheCause)
{
    for (const SaveCase &c : saveCases) {
        SCOPED_TRACE(c.what);
        // Each pass ends with a save that goes through, so its rows are cleared first. Otherwise
        // the queries below would return more than the one score and the one team name.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Results")));
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Teams")));
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Rounds")));
        Saves s = storedRows();
        const QString before = rows();
        {
            // The inner scope sets how long the lock lasts. The checks after it read the database,
            // and an exclusive lock would keep readers out as well.
            SqliteShell shell(databasePath());
            ASSERT_TRUE(shell.holding());
            // A blocked save waits this long before it gives up. With 50 ms the six cases do not
            // each sit out the default timeout.
            connection().SetBusyTimeout(50);
            EXPECT_FALSE(c.save(connection(), s));
            EXPECT_EQ(connection().LastFailureCause(),
                      QStringLiteral("The database is locked by another program."));
            // Restored before the shell ends, so the repeated save and the next case run with the
            // usual timeout.
            connection().SetBusyTimeout(data::DBObject::DefaultBusyTimeoutMs);
        }
        EXPECT_EQ(rows(), before);
        // The counts stay the same when a value is overwritten, so the values are checked too: 5
        // and not 9, Owls and not Renamed.
        EXPECT_EQ(query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("5"));
        EXPECT_EQ(query(QStringLiteral("SELECT TeamName FROM Teams")), QStringLiteral("Owls"));
        // Once the other program lets go, the same save goes through.
        EXPECT_TRUE(c.save(connection(), s));
        // A save that goes through also clears the cause left by the failed one.
        EXPECT_EQ(connection().LastFailureCause(), QString());
    }
}

TEST_F(SaveFailureTest, ASaveOfARowThatIsGoneFailsAndAddsNothing)
{
    struct Case
    {
        const char *what;
        const char *sql; // what another program did meanwhile
        int save; // index into saveCases
    };
    // The indexes pick the saves of rows already stored: 1 the renamed team, 3 the renamed round,
    // 5 the changed result. The three inserts have no row that could be gone.
    const Case cases[] = {
        {"team deleted", "DELETE FROM Teams", 1},
        {"round deleted", "DELETE FROM Rounds", 3},
        {"result deleted", "DELETE FROM Results", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Results")));
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Teams")));
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Rounds")));
        Saves s = storedRows();
        // The copies in s keep their identifiers, so the save still aims at a row that is no
        // longer there.
        ASSERT_TRUE(exec(QString::fromLatin1(c.sql)));
        // Taken after the delete, so a save that put the missing row back would raise one of the
        // counts.
        const QString before = rows();
        EXPECT_FALSE(saveCases[c.save].save(connection(), s));
        EXPECT_EQ(log().MessageText(),
                  QStringLiteral("[%1] No current record").arg(support::err::NoCurrentRecord));
        // The log keeps the numbered error, while the cause is a plain sentence. Both have to come
        // from the same failed save.
        EXPECT_EQ(connection().LastFailureCause(),
                  QStringLiteral("The entry is no longer in the database."));
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(SaveFailureTest, OneTeamAndRoundNeverGetASecondResult)
{
    const QString round = addRound(QStringLiteral("Music"));
    const QString team = addTeam(QStringLiteral("Alpha"));
    // Another copy of the program entered Alpha's score first.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results VALUES ('theirs','%1','%2',6,0)").arg(round, team)));

    data::Result mine;
    mine.RoundID = round;
    mine.TeamID = team;
    mine.Score = 8;
    // This result has no identifier of its own, so the clash is found through the pair of round
    // and team.
    EXPECT_FALSE(ResultDAO(connection()).Save(mine));
    EXPECT_EQ(connection().LastFailureCause(),
              QStringLiteral("This team already has a result in this round."));
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("1"));
    // The score entered first stays: 6, not the 8 of the refused save.
    EXPECT_EQ(query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("6"));

    // The same team in another round, and another team in this one, are new.
    mine.RoundID = addRound(QStringLiteral("Film"));
    EXPECT_TRUE(ResultDAO(connection()).Save(mine));
    data::Result other;
    other.RoundID = round;
    other.TeamID = addTeam(QStringLiteral("Beta"));
    EXPECT_TRUE(ResultDAO(connection()).Save(other));
    // The other program's row, Alpha in Film and Beta in Music.
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("3"));
}

// Runs body in a child process as the unprivileged user "nobody" (root may
// write any file, so a read-only test as root would test nothing). Returns
// the child's exit code, or -1 when it did not end normally.
int asNobody(const std::function<int()> &body)
{
    // The child works on a copy of the memory, so a failed expectation in it would not reach the
    // parent's results. That is why body reports through a number.
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change its
        // group. When the tests do not run as root, the child keeps the current user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(100);
        // _exit ends the child here, without running the parent's exit handlers or returning into
        // the test runner. Only the low eight bits of the value reach the parent.
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Hands the folder and the database to nobody.
bool giveToNobody(const QString &folder, const QString &database)
{
    // Without root the child stays the same user, so ownership needs no change.
    if (geteuid() != 0)
        return true;
    // The folder has to change hands too: the child calls chmod on it, which takes its owner, and
    // SQLite creates its journal there.
    return chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0
           && chown(QFile::encodeName(database).constData(), 65534, 65534) == 0;
}

TEST_F(SaveFailureTest, AFolderThatBecomesReadOnlyFailsEverySaveWithTheCause)
{
    Saves s = storedRows();
    const QString before = rows();
    connection().CloseDatabase(); // a connection must not cross fork()
    ASSERT_TRUE(giveToNobody(folder.path(), databasePath()));

    const QByteArray folderName = QFile::encodeName(folder.path());
    const int failed = asNobody([&] {
        // Opened anew inside the child while the folder can still be written, so the open succeeds
        // and the saves are what fails. Codes from 100 up cannot be mistaken for a count of at
        // most six.
        if (!connection().OpenDatabase())
            return 101;
        // Takes write permission on the folder from everyone. The database file keeps its own
        // permissions, but no journal can be created beside it.
        if (chmod(folderName.constData(), 0555) != 0)
            return 102;
        // The exit code counts the saves that were refused with the cause.
        int refused = 0;
        for (const SaveCase &c : saveCases) {
            if (!c.save(connection(), s)
                && connection().LastFailureCause().contains(QStringLiteral("read-only")))
                ++refused;
        }
        return refused;
    });
    // Made writable again before anything else is checked, so that the folder can be used and
    // cleaned up even if a later expectation fails.
    ASSERT_EQ(chmod(folderName.constData(), 0700), 0);
    // One save that went through, or failed for another cause, makes the number too small. The
    // codes -1, 100, 101 and 102 do not match either.
    EXPECT_EQ(failed, static_cast<int>(std::size(saveCases)));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
}

TEST_F(SaveFailureTest, AFileTheEveningCannotRunOnIsRefusedAtOpenAndLeftAsItWas)
{
    struct Case
    {
        const char *what;
        // Gets the path of a freshly made, complete database and spoils it in one way. Returning
        // false stops the test before the open.
        std::function<bool(const QString &database)> arrange;
        const char *failure;
    };
    const Case cases[] = {
        {"zero bytes",
         [](const QString &database) {
             // Opening with Truncate is enough to cut the file to nothing; no write is needed.
             QFile file(database);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         "[321] Rankery.MDB is empty: it holds no tables"},
        {"a database without tables",
         [](const QString &database) {
             // Dropping the tables leaves a valid SQLite file that is not zero bytes long, yet it
             // must be refused with the same words.
             return ExecOn(database, QStringLiteral("DROP TABLE Results"))
                    && ExecOn(database, QStringLiteral("DROP TABLE Teams"))
                    && ExecOn(database, QStringLiteral("DROP TABLE Rounds"));
         },
         "[321] Rankery.MDB is empty: it holds no tables"},
        {"another database",
         [](const QString &database) {
             // The Music table keeps this file from counting as empty, so the refusal names the
             // first table missed, Rounds.
             return ExecOn(database, QStringLiteral("DROP TABLE Results"))
                    && ExecOn(database, QStringLiteral("DROP TABLE Teams"))
                    && ExecOn(database, QStringLiteral("DROP TABLE Rounds"))
                    && ExecOn(database, QStringLiteral("CREATE TABLE Music (Title)"));
         },
         "[1] no such table: Rounds"},
        {"no results table",
         [](const QString &database) {
             return ExecOn(database, QStringLiteral("DROP TABLE Results"));
         },
         "[1] no such table: Results"},
        {"no teams table",
         [](const QString &database) {
             return ExecOn(database, QStringLiteral("DROP TABLE Teams"));
         },
         "[1] no such table: Teams"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        connection().CloseDatabase();
        // Starts over from a complete database, since the previous case left its file spoiled. The
        // connection is closed first so that it does not hold on to the removed file.
        ASSERT_TRUE(QFile::remove(databasePath()));
        ASSERT_TRUE(CreateDatabase(databasePath()));
        ASSERT_TRUE(c.arrange(databasePath()));
        // Read after the damage is done, so the comparison below covers the open alone.
        const QByteArray before = fileBytes();

        EXPECT_FALSE(connection().OpenDatabase());
        EXPECT_EQ(log().FunctionName(), QStringLiteral("OpenDatabase"));
        EXPECT_EQ(log().MessageText(), QLatin1String(c.failure));
        // Comparing the bytes also catches a repair or an added table that the error message would
        // not reveal.
        EXPECT_EQ(fileBytes(), before);
    }
}

TEST_F(SaveFailureTest, AReadOnlyFolderIsRefusedAtOpenAndTheFileIsLeftAsItWas)
{
    AddTeam(QStringLiteral("Owls"));
    connection().CloseDatabase();
    const QByteArray before = fileBytes();
    ASSERT_TRUE(giveToNobody(folder.path(), databasePath()));
    const QByteArray folderName = QFile::encodeName(folder.path());
    // Set before the child opens the file, unlike in the test with a folder that becomes
    // read-only, so it is the open that meets the missing permission.
    ASSERT_EQ(chmod(folderName.constData(), 0555), 0);

    const int code = asNobody([this] {
        if (connection().OpenDatabase())
            return 101;
        // Takes the number out of the message: "[8] ..." gives "[8", then "8", then 8. The mask
        // keeps the low byte, all an exit code can carry, and there an extended SQLite code holds
        // its primary one: 1544 & 0xff is 8.
        return log().MessageText().section(QLatin1Char(']'), 0, 0).mid(1).toInt() & 0xff;
    });
    ASSERT_EQ(chmod(folderName.constData(), 0700), 0);
    EXPECT_EQ(code, SQLITE_READONLY);
    EXPECT_EQ(fileBytes(), before);

    // The same file in a folder that can be written opens, and no journal
    // is left behind by the check.
    ASSERT_TRUE(connection().OpenDatabase());
    EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-journal")));
    // An open that succeeds leaves the bytes alone too.
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SaveFailureTest, TheFileIsWrittenSoThatAPowerCutCannotUndoAConfirmedSave)
{
    // The rollback journal keeps the database one file; its deletion is the
    // commit, which only EXTRA (3) makes durable by syncing the folder.
    sqlite3 *db = connection().database()->handle();
    // Asks on the connection's own handle, because synchronous belongs to a connection and is not
    // stored in the file. A second connection would report its own setting.
    auto pragma = [db](const char *name) {
        sqlite3_stmt *statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(db, name, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        // The text was copied into value before this, because finalizing frees the column's
        // memory. If the statement failed, value stays empty and the comparison fails.
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA synchronous"), QStringLiteral("3"));
    EXPECT_EQ(pragma("PRAGMA journal_mode"), QStringLiteral("delete"));
}

} // namespace
} // namespace rankery::test
