#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace rankery::data {

class Recordset;

// A connection of its own beside the program's one to Rankery.MDB: for the
// archived evenings, read through attached files that are never written, and
// for the season's own small database. Texts are bound as parameters (?1,
// ?2, ...), never put into the SQL. Triggers and views are switched off and
// the schema is not trusted: a file made by someone else runs nothing of its
// own when it is read. Every failure is raised with SQLite's extended code.
class ArchiveConnection
{
public:
    enum class Mode {
        Memory, // an empty database in memory, to attach files to
        ReadOnly, // an existing file, never written
        ReadWrite, // a file, created when missing
    };
    ArchiveConnection(); // Memory
    ArchiveConnection(const QString &path, Mode mode);
    ~ArchiveConnection();
    Q_DISABLE_COPY_MOVE(ArchiveConnection)

    // Runs one statement with its texts bound; gives the rows it changed.
    qint64 Execute(const QString &sql, const QStringList &texts = {});
    // The rows of one SELECT, positioned on the first.
    std::unique_ptr<Recordset> Rows(const QString &sql, const QStringList &texts = {});

    // Attaches path under name, read-only; raises when the file cannot be
    // opened. Nothing is read until a statement uses it.
    void AttachReadOnly(const QString &path, const QString &name);
    void Detach(const QString &name);
    // How many files may be attached at once on this connection.
    int AttachLimit() const;

    sqlite3 *handle() const { return m_db.get(); }

    // A file: URI that opens path read-only, whatever characters it holds.
    static QString ReadOnlyUri(const QString &path);

private:
    sqlite3_stmt *prepare(const QString &sql, const QStringList &texts);

    struct Closer
    {
        void operator()(sqlite3 *db) const;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
};

} // namespace rankery::data
