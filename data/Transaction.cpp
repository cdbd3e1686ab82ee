#include "data/Transaction.h"

#include "data/Database.h"

#include <sqlite3.h>

namespace rankery::data {

namespace {
constexpr const char *ReadEnd = "RELEASE ReadSnapshot";
}

Transaction::Transaction(Database &database, Kind kind)
    : m_database(database)
    , m_kind(kind)
{
    // IMMEDIATE takes the write lock now, so a busy database fails here,
    // before anything has changed, rather than half-way. A savepoint outside
    // any transaction begins a deferred one and inside one it nests.
    m_database.Execute(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                           : QStringLiteral("SAVEPOINT ReadSnapshot"));
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    sqlite3 *db = m_database.handle();
    if (!db || sqlite3_get_autocommit(db))
        return; // some failures (a full disk, an I/O error) already rolled back on their own
    sqlite3_exec(db, m_kind == Kind::Write ? "ROLLBACK" : ReadEnd, nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_database.Execute(m_kind == Kind::Write ? QStringLiteral("COMMIT")
                                             : QString::fromLatin1(ReadEnd));
    m_done = true;
}

} // namespace rankery::data
