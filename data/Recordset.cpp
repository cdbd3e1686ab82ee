/*
 * Walks the rows of one prepared SELECT. The constructor already steps to the first row, so a
 * caller tests IsEOF, reads fields and then calls MoveNext. Errors from SQLite and reads without a
 * current row are raised as engine failures. On destruction the statement goes to the cache if
 * that still exists.
 */
#include "data/Recordset.h"

#include "data/EngineFailure.h"
#include "data/Statement.h"
#include "data/StatementCache.h"

#include <sqlite3.h>

#include <algorithm>

namespace rankery::data {

namespace {

// Column names compare without regard to case. The program's are plain
// ASCII, which needs no conversion to compare.
bool SameName(const char *column, const QString &name)
{
    const QByteArrayView bytes(column);
    // A byte of 0x80 or above is part of a longer UTF-8 character, which Latin-1 would misread.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? name.compare(QLatin1String(bytes.data(), bytes.size()), Qt::CaseInsensitive) == 0
                 : QString::fromUtf8(bytes).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

void Recordset::Finalizer::operator()(sqlite3_stmt *statement) const
{
    // Reached when the destructor found no cache, or when the first step failed in the
    // constructor, whose destructor then does not run.
    sqlite3_finalize(statement);
}

Recordset::Recordset(sqlite3_stmt *statement, std::weak_ptr<StatementCache> cache, QByteArray sql)
    : m_statement(statement)
    , m_cache(std::move(cache))
    , m_sql(std::move(sql))
{
    step();
    // After the first step: a kept statement that SQLite prepared again for a
    // changed table only then has the table's columns of now.
    m_columnCount = sqlite3_column_count(statement);
}

Recordset::~Recordset()
{
    // release gives up ownership, so the statement is not also finalized here.
    if (const auto cache = m_cache.lock())
        cache->Give(m_sql, m_statement.release());
}

void Recordset::MoveNext()
{
    // Stepping a finished statement again would make SQLite restart it from the first row.
    if (m_atEnd)
        RaiseEngineFailure(SQLITE_MISUSE, QStringLiteral("no current row"));
    step();
}

void Recordset::step()
{
    const int code = sqlite3_step(m_statement.get());
    if (code == SQLITE_ROW) {
        m_atEnd = false;
        return;
    }
    // Set before the raise, so that after a failed step the record set has no current row to read.
    m_atEnd = true;
    if (code != SQLITE_DONE)
        RaiseEngineFailure(sqlite3_db_handle(m_statement.get()), code);
}

Field Recordset::Fields(const QString &name) const
{
    return Fields(Ordinal(name));
}

qint32 Recordset::Ordinal(const QString &name) const
{
    const qint32 ordinal = FindOrdinal(name);
    if (ordinal < 0)
        RaiseEngineFailure(SQLITE_RANGE, QStringLiteral("no such column: %1").arg(name));
    return ordinal;
}

qint32 Recordset::FindOrdinal(const QString &name) const
{
    // With two columns of one name, as a join can give, the first is taken.
    for (qint32 ordinal = 0; ordinal < FieldCount(); ++ordinal) {
        const char *column = sqlite3_column_name(m_statement.get(), ordinal);
        if (column && SameName(column, name))
            return ordinal;
    }
    return -1;
}

void Recordset::checkColumn(qint32 ordinal) const
{
    // The range comes first: a wrong ordinal is reported as such even after the last row.
    if (ordinal < 0 || ordinal >= FieldCount())
        RaiseEngineFailure(SQLITE_RANGE, QStringLiteral("column index out of range"));
    if (m_atEnd)
        RaiseEngineFailure(SQLITE_MISUSE, QStringLiteral("no current row"));
}

Field Recordset::Fields(qint32 ordinal) const
{
    checkColumn(ordinal);
    return ColumnField(m_statement.get(), ordinal);
}

std::optional<QByteArrayView> Recordset::TextBytes(qint32 ordinal) const
{
    checkColumn(ordinal);
    sqlite3_stmt *statement = m_statement.get();
    // Asked before the text is fetched, because sqlite3_column_text converts a number to text and
    // the stored type could then no longer be told.
    if (sqlite3_column_type(statement, ordinal) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, ordinal));
    return QByteArrayView(text, sqlite3_column_bytes(statement, ordinal));
}

} // namespace rankery::data
