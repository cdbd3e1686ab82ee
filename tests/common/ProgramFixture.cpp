/*
 * Builds a fresh database and settings for each test and gives tests two ways to its rows. The Add
 * functions save through the program's own stores on the fixture's connection, while ExecOn and
 * QueryOn open a short-lived SQLite connection to the file itself. SetUp works in a fixed order:
 * folder, settings, schema, then the program's connection.
 */
#include "tests/common/ProgramFixture.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/SettingsTable.h"
#include "support/Utilities.h"

#include <QFile>

#include <sqlite3.h>

namespace rankery::test {

namespace {

// A connection of the test's own, closed on every path.
struct Connection
{
    explicit Connection(const QString &path, int flags)
    {
        // SQLite usually hands back a handle even when opening fails, and it must be closed all
        // the same. Setting db to null then marks the failure for callers and makes the
        // destructor's close a no-op.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    sqlite3 *db = nullptr;
};

} // namespace

bool CreateDatabase(const QString &path)
{
    QFile schema(QStringLiteral(RANKERY_SCHEMA_FILE));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sql = schema.readAll();
    // The connection is allowed to create the file, and sqlite3_exec runs all the statements of
    // the schema in one call.
    Connection connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return connection.db
           && sqlite3_exec(connection.db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool ExecOn(const QString &databasePath, const QString &sql)
{
    // Without the create flag a wrong path fails here instead of leaving a new, empty database
    // behind.
    Connection connection(databasePath, SQLITE_OPEN_READWRITE);
    return connection.db
           && sqlite3_exec(connection.db, sql.toUtf8().constData(), nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

// A failed open, an SQL error, no row and a NULL value all give an empty string, so a test cannot
// tell them apart by the result.
QString QueryOn(const QString &databasePath, const QString &sql)
{
    Connection connection(databasePath, SQLITE_OPEN_READONLY);
    if (!connection.db)
        return {};
    sqlite3_stmt *statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(connection.db, sql.toUtf8().constData(), -1, &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto *text = sqlite3_column_text(statement, 0);
        // The text belongs to the statement and is gone once that is finalized, so it is copied
        // first.
        value = text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
    }
    // Finalizing comes before the connection's destructor, since sqlite3_close refuses while a
    // statement is open. After a failed prepare the statement is null, which is harmless here.
    sqlite3_finalize(statement);
    return value;
}

void FollowSettings(data::DBObject &database, const support::Settings &settings,
                    const QString &programFolder)
{
    database.SetQuiz(data::QuizContextOf(settings, programFolder));
}

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    messages.install();
    colours.install();
    programFolder = folder.path();
    // What a missing settings file gives.
    m_settings = support::DefaultSettings();
    m_settings.DebugMode = QStringLiteral("0");
    m_log.followSettings(&m_settings);
    // Hands the stores the settings and programFolder, so both must be set by now.
    followSettings();
    ASSERT_TRUE(CreateDatabase(databasePath()));
    ASSERT_TRUE(m_database.OpenDatabase());
}

void ProgramFixture::TearDown()
{
    m_database.CloseDatabase();
    // A start installs the desktop's opener, a test its own: neither stays.
    support::SetDocumentOpener(nullptr);
}

data::Round ProgramFixture::AddRound(const QString &name)
{
    data::Round round;
    round.RoundName = name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns one.
    EXPECT_TRUE(data::RoundDAO(m_database).Save(round)) << qPrintable(name);
    return round;
}

data::Team ProgramFixture::AddTeam(const QString &name)
{
    data::Team team;
    team.TeamName = name;
    EXPECT_TRUE(data::TeamDAO(m_database).Save(team)) << qPrintable(name);
    return team;
}

data::Result ProgramFixture::AddResult(const QString &roundId, const QString &teamId, qint32 score,
                                       qint32 joker)
{
    data::Result result;
    result.RoundID = roundId;
    result.TeamID = teamId;
    result.Score = score;
    result.Joker = joker;
    EXPECT_TRUE(data::ResultDAO(m_database).Save(result));
    return result;
}

} // namespace rankery::test
