#include "data/Recordset.h"

#include "data/EngineFailure.h"

#include <sqlite3.h>

namespace rankery::data {

void Recordset::Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

Recordset::Recordset(sqlite3_stmt *statement)
    : m_statement(statement)
{
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(count);
    for (int i = 0; i < count; ++i)
        m_columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    step();
}

Recordset::~Recordset() = default;

void Recordset::MoveNext()
{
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
    m_atEnd = true;
    if (code != SQLITE_DONE)
        RaiseEngineFailure(sqlite3_db_handle(m_statement.get()), code);
}

Field Recordset::Fields(const QString &name) const
{
    for (qint32 ordinal = 0; ordinal < FieldCount(); ++ordinal) {
        if (m_columns.at(ordinal).compare(name, Qt::CaseInsensitive) == 0)
            return Fields(ordinal);
    }
    RaiseEngineFailure(SQLITE_RANGE, QStringLiteral("no such column: %1").arg(name));
}

Field Recordset::Fields(qint32 ordinal) const
{
    if (ordinal < 0 || ordinal >= FieldCount())
        RaiseEngineFailure(SQLITE_RANGE, QStringLiteral("column index out of range"));
    if (m_atEnd)
        RaiseEngineFailure(SQLITE_MISUSE, QStringLiteral("no current row"));

    sqlite3_stmt *statement = m_statement.get();
    const QString &name = m_columns.at(ordinal);
    switch (sqlite3_column_type(statement, ordinal)) {
    case SQLITE_INTEGER:
        return Field(name, QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, ordinal))));
    case SQLITE_FLOAT:
        return Field(name, QVariant(sqlite3_column_double(statement, ordinal)));
    case SQLITE_NULL:
        return Field(name, QVariant());
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, ordinal));
        const int size = sqlite3_column_bytes(statement, ordinal);
        return Field(name, QVariant(QString::fromUtf8(text, size))); // empty text stays text
    }
    default: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, ordinal));
        const int size = sqlite3_column_bytes(statement, ordinal);
        return Field(name, QVariant(QString::fromUtf8(bytes, size)));
    }
    }
}

} // namespace rankery::data
