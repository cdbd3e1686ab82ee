/*
 * Runs prepared SQLite statements and turns their columns into fields. Values are bound first;
 * then Run carries out a change, or Next steps through a query's rows until it gives false. A
 * query must be Reset before new values are bound, since SQLite refuses to bind while a statement
 * is still being stepped. m_onRow follows each step and reset, and Fields relies on it to refuse a
 * read without a current row.
 */
#include "data/Statement.h"

#include "data/Database.h"
#include "data/EngineFailure.h"

#include <QStringDecoder>

#include <sqlite3.h>

#include <cstring>

namespace rankery::data {

namespace {

// The text of a stored value, every character kept: QString::fromUtf8 drops
// a byte-order mark at the start, yet a name may be stored beginning with
// U+FEFF, and without it two different names would read back the same.
QString StoredText(const char *bytes, int size)
{
    // The size test comes first, so memcmp does not read past a shorter value. The decoder flag
    // keeps the leading mark as a character.
    if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0)
        return QStringDecoder(QStringDecoder::Utf8,
                              QStringDecoder::Flag::ConvertInitialBom)(QByteArrayView(bytes, size));
    return QString::fromUtf8(bytes, size);
}

} // namespace

// The caller owns the statement and must finalize it. When compiling fails SQLite hands back null,
// so nothing is left to release.
sqlite3_stmt *PrepareFirst(sqlite3 *db, const QByteArray &text, const char **tail)
{
    sqlite3_stmt *statement = nullptr;
    const int code
        = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement, tail);
    if (code != SQLITE_OK)
        RaiseEngineFailure(db, code);
    // SQLite reports success with a null statement for text that is empty or only a comment.
    if (!statement)
        RaiseEngineFailure(SQLITE_MISUSE, QStringLiteral("no SQL statement to run"));
    return statement;
}

void Statement::Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

Statement::Statement(Database &database, const QString &sql)
    : m_statement(database.prepare(sql.toUtf8()))
{
}

Statement::~Statement() = default;

Statement &Statement::Bind(int position, const QString &text)
{
    // These bytes end with this call, so SQLITE_TRANSIENT has SQLite take its own copy.
    const QByteArray bytes = text.toUtf8();
    // A null data pointer would bind null: empty text is bound from "".
    const int code
        = sqlite3_bind_text(m_statement.get(), position, bytes.isEmpty() ? "" : bytes.constData(),
                            static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        RaiseEngineFailure(sqlite3_db_handle(m_statement.get()), code);
    return *this;
}

// SQLITE_STATIC leaves the bytes with the caller. A reset does not clear bindings, so they must
// still be there if the statement runs again without a new value at this position.
Statement &Statement::BindKept(int position, QByteArrayView utf8)
{
    const int code
        = sqlite3_bind_text(m_statement.get(), position, utf8.isEmpty() ? "" : utf8.data(),
                            static_cast<int>(utf8.size()), SQLITE_STATIC);
    if (code != SQLITE_OK)
        RaiseEngineFailure(sqlite3_db_handle(m_statement.get()), code);
    return *this;
}

Statement &Statement::Bind(int position, qint64 number)
{
    const int code = sqlite3_bind_int64(m_statement.get(), position, number);
    if (code != SQLITE_OK)
        RaiseEngineFailure(sqlite3_db_handle(m_statement.get()), code);
    return *this;
}

// Rows that a statement does return are stepped over and dropped.
qint64 Statement::Run()
{
    sqlite3_stmt *statement = m_statement.get();
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW)
        code = sqlite3_step(statement);
    // Reset before the code is looked at, so that after a failure too the statement can be bound
    // and run again. The step's own code is kept for the report.
    sqlite3_reset(statement);
    m_onRow = false;
    if (code != SQLITE_DONE)
        RaiseEngineFailure(sqlite3_db_handle(statement), code);
    // SQLite's count belongs to the connection and keeps the figure of the last change, so a
    // statement that only reads must answer 0 itself.
    return sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes64(sqlite3_db_handle(statement));
}

// After false, call Reset before reading again; another step could start the rows from the
// beginning.
bool Statement::Next()
{
    sqlite3_stmt *statement = m_statement.get();
    const int code = sqlite3_step(statement);
    // Set before the failure check, so a failed step leaves no current row behind.
    m_onRow = code == SQLITE_ROW;
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        RaiseEngineFailure(sqlite3_db_handle(statement), code);
    return m_onRow;
}

void Statement::Reset()
{
    sqlite3_reset(m_statement.get());
    m_onRow = false;
}

// SQLite leaves the result undefined for a bad index or without a row, so both are refused here.
// With three columns, 0 to 2 pass.
Field Statement::Fields(int ordinal) const
{
    if (ordinal < 0 || ordinal >= sqlite3_column_count(m_statement.get()))
        RaiseEngineFailure(SQLITE_RANGE, QStringLiteral("column index out of range"));
    if (!m_onRow)
        RaiseEngineFailure(SQLITE_MISUSE, QStringLiteral("no current row"));
    return ColumnField(m_statement.get(), ordinal);
}

QString Statement::Text(int ordinal) const
{
    const Field field = Fields(ordinal);
    return field.IsNull() ? QString() : field.Value().toString();
}

Field ColumnField(sqlite3_stmt *statement, int ordinal)
{
    switch (sqlite3_column_type(statement, ordinal)) {
    case SQLITE_INTEGER:
        return Field(QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, ordinal))));
    case SQLITE_FLOAT: return Field(QVariant(sqlite3_column_double(statement, ordinal)));
    case SQLITE_NULL: return Field(QVariant());
    case SQLITE_TEXT: {
        // The text is fetched before its size: fetching may convert the value to UTF-8, and the
        // byte count must be that of the converted text.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, ordinal));
        const int size = sqlite3_column_bytes(statement, ordinal);
        return Field(QVariant(StoredText(text, size))); // empty text stays text
    }
    default: {
        // A blob is read as UTF-8 text too. One of no length has a null pointer, which the size
        // test in StoredText keeps away from memcmp.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, ordinal));
        const int size = sqlite3_column_bytes(statement, ordinal);
        return Field(QVariant(StoredText(bytes, size)));
    }
    }
}

} // namespace rankery::data
