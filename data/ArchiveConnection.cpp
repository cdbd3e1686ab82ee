/*
 * Opens an SQLite handle, applies its limits before any caller's SQL can run, and raises each
 * engine error it checks for. Statements from both Execute and Rows go through prepare, which
 * binds the texts. Execute then steps the statement to its end and finalizes it, while Rows passes
 * it on to a Recordset. Attached files use the same read-only URI as a connection opened
 * read-only.
 */
#include "data/ArchiveConnection.h"

#include "data/EngineFailure.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QUrl>

#include <sqlite3.h>

namespace rankery::data {

// With the v2 close, a handle that still has unfinished statements is released only when the last
// of them is finalized.
void ArchiveConnection::Closer::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

ArchiveConnection::ArchiveConnection()
    : ArchiveConnection(QStringLiteral(":memory:"), Mode::Memory)
{
}

ArchiveConnection::ArchiveConnection(const QString &path, Mode mode)
{
    // The URI flag makes SQLite understand "file:" names, here and in ATTACH. NOMUTEX means two
    // threads must not use the connection at the same time.
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    QString name = path;
    switch (mode) {
    case Mode::Memory: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        name = ReadOnlyUri(path);
        break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    sqlite3 *db = nullptr;
    const int code = sqlite3_open_v2(name.toUtf8().constData(), &db, flags, nullptr);
    m_db.reset(db); // a failed open still hands back a handle
    if (code != SQLITE_OK)
        RaiseEngineFailure(db, code);
    sqlite3_extended_result_codes(db, 1);
    // A locked database is retried for up to two seconds before the statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // Nothing stored in a file may run code: no trigger, no view, and no
    // function called from its schema.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (mode == Mode::ReadWrite)
        Execute(QStringLiteral("PRAGMA synchronous=EXTRA"));
}

ArchiveConnection::~ArchiveConnection() = default;

// "a b?.db" becomes "file:a%20b%3F.db?mode=ro".
QString ArchiveConnection::ReadOnlyUri(const QString &path)
{
    // Every character but the plain ones and "/" is escaped, so "?" and "#"
    // in a file name cannot add parameters of their own.
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))
           + QStringLiteral("?mode=ro");
}

sqlite3_stmt *ArchiveConnection::prepare(const QString &sql, const QStringList &texts)
{
    sqlite3 *db = m_db.get();
    sqlite3_stmt *statement = PrepareFirst(db, sql.toUtf8());
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray value = texts[i].toUtf8();
        // Parameters count from 1, so texts[0] fills ?1. SQLITE_TRANSIENT makes SQLite copy the
        // bytes, because value is gone after this pass.
        const int code = sqlite3_bind_text(statement, i + 1, value.constData(),
                                           static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            RaiseEngineFailure(db, code);
        }
    }
    return statement;
}

qint64 ArchiveConnection::Execute(const QString &sql, const QStringList &texts)
{
    sqlite3_stmt *statement = prepare(sql, texts);
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW)
        code = sqlite3_step(statement);
    const bool readOnly = sqlite3_stmt_readonly(statement) != 0;
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE)
        RaiseEngineFailure(m_db.get(), code);
    // SQLite keeps the count of the last change, so a SELECT would otherwise report that of an
    // earlier statement.
    return readOnly ? 0 : sqlite3_changes64(m_db.get());
}

std::unique_ptr<Recordset> ArchiveConnection::Rows(const QString &sql, const QStringList &texts)
{
    return std::make_unique<Recordset>(prepare(sql, texts));
}

void ArchiveConnection::AttachReadOnly(const QString &path, const QString &name)
{
    // The path is bound, but name goes into the SQL as it stands and must be a plain identifier.
    Execute(QStringLiteral("ATTACH ?1 AS %1").arg(name), {ReadOnlyUri(path)});
}

void ArchiveConnection::Detach(const QString &name)
{
    Execute(QStringLiteral("DETACH %1").arg(name));
}

int ArchiveConnection::AttachLimit() const
{
    // A limit of -1 reads the current value without changing it.
    return sqlite3_limit(m_db.get(), SQLITE_LIMIT_ATTACHED, -1);
}

} // namespace rankery::data
