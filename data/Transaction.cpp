#include "data/Transaction.h"

#include "data/Database.h"

#include <sqlite3.h>

namespace rankery::data {

Transaction::Transaction(Database &database)
    : m_database(database)
{
    // IMMEDIATE takes the write lock now, so a busy database fails here,
    // before anything has changed, rather than half-way.
    m_database.Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    // Some failures (a full disk, an I/O error) already rolled back on their own.
    sqlite3 *db = m_database.handle();
    if (db && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_database.Execute(QStringLiteral("COMMIT"));
    m_done = true;
}

} // namespace rankery::data
