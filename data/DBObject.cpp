#include "data/DBObject.h"

#include "data/Database.h"
#include "data/Field.h"
#include "data/FileCheck.h"
#include "data/Recordset.h"
#include "data/SafetyCopy.h"
#include "data/Statement.h"
#include "data/Transaction.h"
#include "support/Failure.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

namespace rankery::data {

namespace {

constexpr const char *Component = "DBObject";

// What the host is told when a statement did not run. The engine's codes
// name the cause; its extended codes (a busy recovery, a read-only folder)
// share the primary code in their low byte.
QString FailureCause(const support::Failure &failure)
{
    switch (failure.number()) {
    case support::err::ObjectNotSet:
        return QCoreApplication::translate("DBObject", "The database is not open.");
    case support::err::NoCurrentRecord:
        return QCoreApplication::translate("DBObject", "The entry is no longer in the database.");
    case SQLITE_CONSTRAINT_UNIQUE: return failure.description();
    default: break;
    }
    switch (failure.number() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("DBObject",
                                           "The database is locked by another program.");
    case SQLITE_FULL: return QCoreApplication::translate("DBObject", "The disk is full.");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return QCoreApplication::translate(
            "DBObject", "The database cannot be written: the file or its folder is "
                        "read-only.");
    case SQLITE_IOERR:
        return QCoreApplication::translate("DBObject", "The disk could not be written (%1).")
            .arg(failure.description());
    default: return failure.description();
    }
}

// A file the evening cannot run on is refused at the start rather than at
// the first save: an empty file or another database (no quiz tables), or one
// that cannot be written, or one holding what the program never makes (see
// FileCheck). Writing needs a journal beside the file, so the
// test writes for real (the schema's own version number, unchanged) and then
// rolls back: the file is left as it was.
qint64 CheckQuizFile(Database &database)
{
    // SQLite takes a file of zero bytes for a database without tables.
    if (database.OpenRecordset(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table'"))
            ->IsEOF())
        support::raise(support::err::InvalidFileFormat,
                       QCoreApplication::translate("DBObject", "%1 is empty: it holds no tables")
                           .arg(QFileInfo(database.FileName()).fileName()));
    for (const char *table : {"Rounds", "Teams", "Results"}) {
        const auto rows = database.OpenRecordset(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name='%1' "
                           "COLLATE NOCASE")
                .arg(QLatin1String(table)));
        if (rows->IsEOF())
            support::raise(SQLITE_ERROR,
                           QCoreApplication::translate("DBObject", "no such table: %1")
                               .arg(QLatin1String(table)));
    }
    const qint64 version = FileCheck::RefuseForeignSchema(database);
    Transaction transaction(database);
    database.Execute(QStringLiteral("PRAGMA user_version=%1").arg(version));
    // The transaction's end rolls the write back.
    return version;
}

// Files made before the tie-break round lack its column. It is added with
// its default, so every round stays an ordinary one and the file stays one
// that any SQLite tool reads; a safety copy is made first, as for a reset.
void AddTieBreakColumn(Database &database)
{
    if (database.OpenRecordset(QStringLiteral("SELECT * FROM Rounds LIMIT 0"))
            ->FindOrdinal(QStringLiteral("TieBreak"))
        >= 0)
        return;
    SafetyCopy::Make(database);
    Transaction transaction(database);
    database.Execute(
        QStringLiteral("ALTER TABLE Rounds ADD COLUMN TieBreak INTEGER NOT NULL DEFAULT 0"));
    transaction.Commit();
}

bool HasColumn(Database &database, const char *table, const char *column)
{
    return database
               .OpenRecordset(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QLatin1String(table)))
               ->FindOrdinal(QLatin1String(column))
           >= 0;
}

} // namespace

DBObject::DBObject() = default;
DBObject::~DBObject() = default;

QuizContext QuizContextOf(const support::Settings &settings, const QString &programFolder)
{
    return {programFolder, settings.QuizTitle, RulesFromSettings(settings)};
}

QString DBObject::DatabasePath() const
{
    return m_quiz.folder + QStringLiteral("Rankery.MDB");
}

Database &DBObject::openDatabase() const
{
    if (!m_database)
        support::raise(support::err::ObjectNotSet);
    return *m_database;
}

bool DBObject::ResetDatabase()
{
    return support::trap({"ResetDatabase", Component}, false, [&] {
        Database &database = openDatabase();
        SafetyCopy::Make(database);
        Transaction transaction(database);
        if (!ExecuteSQL(QStringLiteral("DELETE FROM Results WHERE 1=1"))
            || !ExecuteSQL(QStringLiteral("DELETE FROM Rounds WHERE 1=1"))
            || !ExecuteSQL(QStringLiteral("DELETE FROM Teams WHERE 1=1")))
            return false; // rolled back: every row is still there
        transaction.Commit();
        m_setAside.clear();
        m_unreadableCells.clear();
        return true;
    });
}

QString DBObject::UnreadableResult(const QString &teamId, const QString &roundId) const
{
    return m_unreadableCells.isEmpty()
               ? QString()
               : m_unreadableCells.value(FileCheck::CellKey(teamId, roundId));
}

bool DBObject::MakeSafetyCopy()
{
    return support::trap({"MakeSafetyCopy", Component}, false, [&] {
        SafetyCopy::Make(openDatabase());
        return true;
    });
}

void DBObject::CountAgain(const QString &resultId)
{
    m_setAside.remove(resultId);
    m_unreadableCells.removeIf([&](const auto &cell) { return cell.value() == resultId; });
}

bool DBObject::HasMarkers()
{
    return support::trap({"HasMarkers", Component}, false, [&] {
        if (!m_hasMarkers)
            m_hasMarkers = HasColumn(openDatabase(), "Results", "MarkerID")
                           && !openDatabase()
                                   .OpenRecordset(QStringLiteral(
                                       "SELECT 1 FROM sqlite_master WHERE type='table' AND "
                                       "name='Markers'"))
                                   ->IsEOF();
        return *m_hasMarkers;
    });
}

bool DBObject::MakeMarkers()
{
    return support::trap({"MakeMarkers", Component}, false, [&] {
        if (HasMarkers())
            return true;
        Database &database = openDatabase();
        SafetyCopy::Make(database);
        Transaction transaction(database);
        // Only a hash of each token is kept: the file alone lets no one in.
        database.Execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS Markers (MarkerID TEXT NOT NULL PRIMARY KEY, Name TEXT "
            "COLLATE NOCASE, TokenHash TEXT NOT NULL, Created TEXT NOT NULL, Removed TEXT)"));
        if (!HasColumn(database, "Results", "MarkerID"))
            database.Execute(QStringLiteral("ALTER TABLE Results ADD COLUMN MarkerID TEXT"));
        transaction.Commit();
        m_hasMarkers = true;
        return true;
    });
}

bool DBObject::HasTableNumbers()
{
    return support::trap({"HasTableNumbers", Component}, false, [&] {
        if (!m_hasTableNumbers)
            m_hasTableNumbers = HasColumn(openDatabase(), "Teams", "TableNumber");
        return *m_hasTableNumbers;
    });
}

bool DBObject::MakeTableNumbers()
{
    return support::trap({"MakeTableNumbers", Component}, false, [&] {
        if (HasTableNumbers())
            return true;
        Database &database = openDatabase();
        SafetyCopy::Make(database);
        Transaction transaction(database);
        database.Execute(QStringLiteral("ALTER TABLE Teams ADD COLUMN TableNumber INTEGER"));
        transaction.Commit();
        m_hasTableNumbers = true;
        return true;
    });
}

bool DBObject::ExecuteSQL(const QString &sql)
{
    return execute(sql, nullptr);
}

bool DBObject::ExecuteSQL(const QString &sql, const support::Failure &whenNone)
{
    return execute(sql, &whenNone);
}

bool DBObject::execute(const QString &sql, const support::Failure *whenNone)
{
    m_lastFailureCause.clear();
    return support::trap({"ExecuteSQL", Component}, false, [&] {
        try {
            if (openDatabase().Execute(sql) == 0 && whenNone)
                throw *whenNone;
        } catch (const support::Failure &failure) {
            m_lastFailureCause = FailureCause(failure);
            throw;
        }
        return true;
    });
}

std::unique_ptr<Recordset> DBObject::GetRecordSet(const QString &sql)
{
    return support::trap({"GetRecordSet", Component}, std::unique_ptr<Recordset>(),
                         [&] { return openDatabase().OpenRecordset(sql); });
}

std::unique_ptr<Statement> DBObject::PrepareStatement(const QString &sql)
{
    return support::trap({"PrepareStatement", Component}, std::unique_ptr<Statement>(),
                         [&] { return std::make_unique<Statement>(openDatabase(), sql); });
}

bool DBObject::Run(Statement &statement)
{
    m_lastFailureCause.clear();
    return support::trap({"ExecuteSQL", Component}, false, [&] {
        try {
            statement.Run();
        } catch (const support::Failure &failure) {
            m_lastFailureCause = FailureCause(failure);
            throw;
        }
        return true;
    });
}

bool DBObject::OpenDatabase()
{
    return support::trap({"OpenDatabase", Component}, false, [&] {
        // The database in hand is replaced (and closed) only by one that opened.
        auto database = m_workspace.OpenDatabase(DatabasePath(), m_busyTimeoutMs);
        const qint64 version = CheckQuizFile(*database);
        // A copy cut short by a kill is of no use; only this program makes them.
        SafetyCopy::RemoveStale(QFileInfo(DatabasePath()).absolutePath());
        AddTieBreakColumn(*database);
        FileCheck::SetAside setAside = FileCheck::FindSetAside(*database, m_quiz.rules.scale);
        m_database = std::move(database);
        m_fileVersion = version;
        m_hasMarkers.reset();
        m_hasTableNumbers.reset();
        m_setAside = std::move(setAside.ids);
        m_unreadableCells = std::move(setAside.unreadableCells);
        // Told once; the stores leave these rows out from now on.
        if (!m_setAside.isEmpty())
            support::MsgBox(setAside.Report(QFileInfo(DatabasePath()).fileName()),
                            support::MsgButtons::OK, support::MsgIcon::Exclamation,
                            QStringLiteral("Rankery"));
        return true;
    });
}

QString DBObject::SetField(const Field &field)
{
    return support::trap({"SetField", Component}, QString(), [&] {
        const QVariant &value = field.Value();
        switch (value.typeId()) {
        case QMetaType::UnknownType: return QString();
        case QMetaType::LongLong: return QString::number(value.toLongLong());
        case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15);
        default: return value.toString();
        }
    });
}

QString DBObject::SQLTextField(const QVariant &value)
{
    return support::trap({"SQLTextField", Component}, QString(), [&] {
        if (!value.isValid() || value.isNull())
            return QString();
        return value.toString().replace(QLatin1Char('\''), QStringLiteral("''"));
    });
}

bool DBObject::CloseDatabase()
{
    return support::trap({"CloseDatabase", Component}, false, [&] {
        if (m_database)
            m_database->Close();
        return true;
    });
}

std::unique_ptr<Transaction> DBObject::BeginTransaction(bool readOnly)
{
    return support::trap({"BeginTransaction", Component}, std::unique_ptr<Transaction>(), [&] {
        return std::make_unique<Transaction>(openDatabase(), readOnly ? Transaction::Kind::Read
                                                                      : Transaction::Kind::Write);
    });
}

void DBObject::SetBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_database && m_database->IsOpen())
        m_database->SetBusyTimeout(milliseconds);
}

} // namespace rankery::data
