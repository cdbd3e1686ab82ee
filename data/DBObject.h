#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>

namespace rankery::data {

class Database;
class Field;
class Recordset;

// The program's one connection to "Rankery.MDB" in the program folder.
class DBObject
{
public:
    DBObject();
    ~DBObject();
    Q_DISABLE_COPY_MOVE(DBObject)

    // Empties Results, Rounds and Teams in one transaction, after a safety
    // copy of the file beside itself ("Rankery-YYYYMMDD-HHMMSS.MDB").
    bool ResetDatabase();
    bool ExecuteSQL(const QString &sql);
    std::unique_ptr<Recordset> GetRecordSet(const QString &sql); // null on failure
    bool OpenDatabase();
    QString SetField(const Field &field);
    QString SQLTextField(const QVariant &value); // doubles single quotes; null gives ""
    bool CloseDatabase();

private:
    std::unique_ptr<Database> m_database;
};

} // namespace rankery::data

namespace rankery {
data::DBObject &AppDatabase();
} // namespace rankery
