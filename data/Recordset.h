#pragma once

#include "data/Field.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace rankery::data {

class StatementCache;

// The rows of one SELECT, walked forwards from the first. When the record set
// goes, its statement goes back to the database's cache, or is finalized
// when the database has been closed meanwhile.
class Recordset
{
public:
    // Takes ownership of the statement and steps to the first row.
    explicit Recordset(sqlite3_stmt *statement, std::weak_ptr<StatementCache> cache = {},
                       QByteArray sql = {});
    ~Recordset();
    Q_DISABLE_COPY_MOVE(Recordset)

    bool IsEOF() const { return m_atEnd; } // true at once for an empty result
    void MoveNext();

    qint32 FieldCount() const { return m_columnCount; }
    // Column names compare without regard to case; ordinals count from 0 in
    // select-list order. SQLite's range error for a column that is not there,
    // its misuse error when there is no current row.
    Field Fields(const QString &name) const;
    Field Fields(qint32 ordinal) const;
    // The column's text as stored, without a copy, for loops that only
    // compare it; none for null, a number or a blob. Valid until the next move.
    std::optional<QByteArrayView> TextBytes(qint32 ordinal) const;
    // The ordinal of a named column, for loops that read many rows.
    qint32 Ordinal(const QString &name) const;
    // The same, or -1 when the rows have no such column.
    qint32 FindOrdinal(const QString &name) const;

private:
    void step();
    void checkColumn(qint32 ordinal) const; // range and misuse errors as Fields raises them

    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    std::weak_ptr<StatementCache> m_cache;
    QByteArray m_sql;
    qint32 m_columnCount = 0;
    bool m_atEnd = true;
};

} // namespace rankery::data
