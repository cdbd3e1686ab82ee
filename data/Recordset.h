#pragma once

#include "data/Field.h"

#include <QString>
#include <QtGlobal>

#include <memory>

struct sqlite3_stmt;

namespace rankery::data {

// The rows of one SELECT, walked forwards from the first. The statement is
// finalized when the record set goes, even after its database was closed.
class Recordset
{
public:
    explicit Recordset(sqlite3_stmt *statement); // takes ownership, steps to the first row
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
    // The ordinal of a named column, for loops that read many rows.
    qint32 Ordinal(const QString &name) const;

private:
    void step();

    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    qint32 m_columnCount = 0;
    bool m_atEnd = true;
};

} // namespace rankery::data
