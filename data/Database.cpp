#include "data/Database.h"

#include "data/EngineFailure.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/StatementCache.h"
#include "support/Failure.h"

#include <sqlite3.h>

namespace rankery::data {

namespace {

// Finalizes a statement on every path out of Execute.
struct StatementHolder
{
    sqlite3_stmt *statement = nullptr;
    ~StatementHolder() { sqlite3_finalize(statement); }
};

} // namespace

void Database::Closer::operator()(sqlite3 *db) const
{
    // The _v2 form lets record sets outlive the close instead of failing it.
    sqlite3_close_v2(db);
}

namespace {
// The queries the windows ask again: each round's, each team's, the lists'.
constexpr std::size_t CachedQueries = 1100;
} // namespace

Database::Database(const QString &path, int busyTimeoutMs)
    : m_queries(std::make_shared<StatementCache>(CachedQueries))
    , m_fileName(path)
{
    sqlite3 *db = nullptr;
    const int code = sqlite3_open_v2(
        path.toUtf8().constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The program uses its connection from one thread only, so SQLite need not
    // lock it for each call. A failed open still hands back a handle, which
    // the holder closes.
    m_db.reset(db);
    if (code != SQLITE_OK)
        RaiseEngineFailure(db, code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);

    // SQLite quietly falls back to reading only when the file cannot be
    // written; every save would then fail, so refuse the file now.
    if (sqlite3_db_readonly(db, "main") == 1)
        RaiseEngineFailure(SQLITE_READONLY, QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));

    // Functions named in the file's schema (defaults, checks, indexes) run
    // only when they cannot harm: the file may come from anyone.
    Execute(QStringLiteral("PRAGMA trusted_schema=OFF"));
    // Reading the header turns "not a database" into a failure of the open.
    Execute(QStringLiteral("PRAGMA schema_version"));
    // Rollback journal (the default) keeps the database one file. Its commit
    // is the journal's deletion, which EXTRA makes durable by syncing the
    // folder as well: after a power cut the journal cannot come back and
    // undo a confirmed save.
    Execute(QStringLiteral("PRAGMA synchronous=EXTRA"));
}

Database::~Database() = default;

sqlite3 *Database::open() const
{
    if (!m_db)
        support::raise(support::err::ObjectNotSet);
    return m_db.get();
}

void Database::SetBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(open(), milliseconds);
}

std::size_t Database::IdleQueries() const
{
    return m_queries ? m_queries->size() : 0;
}

void Database::Close()
{
    m_queries.reset(); // idle statements first, so the file really closes
    m_db.reset();
}

sqlite3_stmt *Database::prepare(const QByteArray &text) const
{
    sqlite3 *db = open();
    const char *end = text.constData() + text.size();
    const char *tail = nullptr;
    sqlite3_stmt *statement = PrepareFirst(db, text, &tail);

    // Whatever follows the first statement may only be blanks, semicolons or
    // comments, so a text can never smuggle in a second statement.
    while (tail && tail < end) {
        sqlite3_stmt *next = nullptr;
        const char *nextTail = nullptr;
        const int code
            = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, &nextTail);
        sqlite3_finalize(next);
        if (code != SQLITE_OK || next) {
            sqlite3_finalize(statement);
            RaiseEngineFailure(
                SQLITE_ERROR,
                QStringLiteral("characters found after the end of the SQL statement"));
        }
        if (nextTail == tail)
            break;
        tail = nextTail;
    }
    return statement;
}

qint64 Database::Execute(const QString &sql)
{
    StatementHolder holder{prepare(sql.toUtf8())};
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW)
        code = sqlite3_step(holder.statement);
    if (code != SQLITE_DONE)
        RaiseEngineFailure(m_db.get(), code);
    // Only a statement that writes rows sets the count; for any other the
    // count of an earlier one would be read.
    return sqlite3_stmt_readonly(holder.statement) ? 0 : sqlite3_changes64(m_db.get());
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString &sql)
{
    open();
    QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = m_queries->Take(text);
    if (!statement)
        statement = prepare(text);
    return std::make_unique<Recordset>(statement, m_queries, std::move(text));
}

} // namespace rankery::data
