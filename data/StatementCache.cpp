/*
 * Keeps idle statements in a list ordered by last use, with a hash from text to list position for
 * quick lookup. A statement leaves both when taken and enters both when given back, so the two
 * must always change together.
 */
#include "data/StatementCache.h"

#include <sqlite3.h>

namespace rankery::data {

StatementCache::StatementCache(std::size_t capacity)
    : m_capacity(capacity)
{
}

StatementCache::~StatementCache()
{
    for (const Entry &entry : m_entries)
        sqlite3_finalize(entry.second);
}

sqlite3_stmt *StatementCache::Take(const QByteArray &sql)
{
    const auto found = m_index.find(sql);
    if (found == m_index.end())
        return nullptr;
    // Copied out first, since erasing the list entry destroys the pair holding it.
    sqlite3_stmt *statement = found.value()->second;
    m_entries.erase(found.value());
    m_index.erase(found);
    return statement;
}

void StatementCache::Give(const QByteArray &sql, sqlite3_stmt *statement)
{
    // A statement that failed reports the failure again from reset; it was
    // reported when it happened.
    sqlite3_reset(statement);
    if (m_capacity == 0 || m_index.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    if (m_entries.size() >= m_capacity) {
        // The index entry goes first, while the list entry still holds its key.
        m_index.remove(m_entries.back().first);
        sqlite3_finalize(m_entries.back().second);
        m_entries.pop_back();
    }
    m_entries.emplace_front(sql, statement);
    m_index.insert(sql, m_entries.begin());
}

} // namespace rankery::data
