#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace rankery::data {

class Recordset;
class StatementCache;

// One open database file. Opened read-write and never created: a missing
// file, a file that cannot be written and a file that is not a database all
// fail here rather than at the first save. Every failure is raised with
// SQLite's extended result code and message.
class Database
{
public:
    Database(const QString &path, int busyTimeoutMs);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    // Runs exactly one statement; a text holding a second one is refused
    // before anything runs. Gives the number of rows it changed.
    qint64 Execute(const QString &sql);
    // The rows of one SELECT, positioned on the first.
    std::unique_ptr<Recordset> OpenRecordset(const QString &sql);

    // Record sets still held stay usable until they go; the file closes after them.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString FileName() const { return m_fileName; }
    void SetBusyTimeout(int milliseconds);
    std::size_t IdleQueries() const; // prepared and kept for the next use

    // The raw connection, for the statement trace in tests; null once closed.
    sqlite3 *handle() const { return m_db.get(); }

private:
    friend class Statement; // prepares through the same checks

    sqlite3 *open() const; // raises 91 once closed
    sqlite3_stmt *prepare(const QByteArray &sql) const;

    struct Closer
    {
        void operator()(sqlite3 *db) const;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
    std::shared_ptr<StatementCache> m_queries; // gone once closed
    QString m_fileName;
};

} // namespace rankery::data
