#include "data/DBObject.h"

#include "data/DBEngine.h"
#include "data/Database.h"
#include "data/Field.h"
#include "data/Recordset.h"
#include "data/Transaction.h"
#include "support/Failure.h"
#include "support/Globals.h"

#include <QDateTime>
#include <QFileInfo>

namespace rankery::data {

namespace {

constexpr const char *Component = "DBObject";

// Copies the open database beside itself through SQLite, which gives a
// consistent file even while the database is in use. VACUUM INTO refuses a
// name that is already taken, so an earlier copy is never overwritten.
void MakeSafetyCopy(DBObject &object, Database &database)
{
    const QString name
        = QStringLiteral("Rankery-%1.MDB")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = QFileInfo(database.FileName()).absolutePath() + QLatin1Char('/') + name;
    try {
        database.Execute(QStringLiteral("VACUUM INTO '%1'").arg(object.SQLTextField(path)));
    } catch (const support::Failure &failure) {
        support::raise(failure.number(), QStringLiteral("The safety copy %1 could not be made: %2")
                                             .arg(path, failure.description()));
    }
}

} // namespace

DBObject::DBObject() = default;
DBObject::~DBObject() = default;

QString DBObject::DatabasePath()
{
    return AppPath + QStringLiteral("Rankery.MDB");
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
        MakeSafetyCopy(*this, database);
        Transaction transaction(database);
        if (!ExecuteSQL(QStringLiteral("DELETE FROM Results WHERE 1=1"))
            || !ExecuteSQL(QStringLiteral("DELETE FROM Rounds WHERE 1=1"))
            || !ExecuteSQL(QStringLiteral("DELETE FROM Teams WHERE 1=1")))
            return false; // rolled back: every row is still there
        transaction.Commit();
        return true;
    });
}

bool DBObject::ExecuteSQL(const QString &sql)
{
    return support::trap({"ExecuteSQL", Component}, false, [&] {
        openDatabase().Execute(sql);
        return true;
    });
}

std::unique_ptr<Recordset> DBObject::GetRecordSet(const QString &sql)
{
    return support::trap({"GetRecordSet", Component}, std::unique_ptr<Recordset>(),
                         [&] { return openDatabase().OpenRecordset(sql); });
}

bool DBObject::OpenDatabase()
{
    return support::trap({"OpenDatabase", Component}, false, [&] {
        // The database in hand is replaced (and closed) only by one that opened.
        m_database
            = DBEngine::Instance().Workspaces(0).OpenDatabase(DatabasePath(), m_busyTimeoutMs);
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

namespace rankery {

data::DBObject &AppDatabase()
{
    static data::DBObject database;
    return database;
}

} // namespace rankery
