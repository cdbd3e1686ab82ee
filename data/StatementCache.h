#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <cstddef>
#include <list>
#include <utility>

struct sqlite3_stmt;

namespace rankery::data {

// Idle prepared queries by their exact text, so that a query the program
// asks again (the standings ask the same ones each time they are shown) is
// parsed once. The least recently used one goes when the cache is full.
class StatementCache
{
public:
    explicit StatementCache(std::size_t capacity);
    ~StatementCache(); // finalizes every idle statement
    Q_DISABLE_COPY_MOVE(StatementCache)

    // An idle statement for exactly this text, now owned by the caller; null
    // when there is none (never prepared, or in use by another record set).
    sqlite3_stmt *Take(const QByteArray &sql);
    // Takes a statement back after use: reset, then kept or finalized.
    void Give(const QByteArray &sql, sqlite3_stmt *statement);

    std::size_t size() const { return m_entries.size(); }
    std::size_t capacity() const { return m_capacity; }

private:
    using Entry = std::pair<QByteArray, sqlite3_stmt *>;
    std::size_t m_capacity;
    std::list<Entry> m_entries; // most recently given first
    QHash<QByteArray, std::list<Entry>::iterator> m_index;
};

} // namespace rankery::data
