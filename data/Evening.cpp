/*
 * Archives the live evening as a copy in its own file, then empties the live tables for the next
 * one. StartNewEvening drives this inside one EveningTransaction: it counts and digests the live
 * rows, picks a name, copies under a temporary name, checks and renames the copy, and deletes the
 * live rows last. Counting and digesting take a RowSource, so the same queries run on the live
 * database and on an archive, and their results compare directly.
 */
#include "data/Evening.h"

#include "data/ArchiveConnection.h"
#include "data/DBObject.h"
#include "data/Database.h"
#include "data/EngineFailure.h"
#include "data/Recordset.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace rankery::data {

namespace {

using RowSource = std::function<std::unique_ptr<Recordset>(const QString &)>;

constexpr qsizetype LongestTitle = 100;

// A temporary archive starts with a dot and ends in ".tmp": the season never
// lists it, and the next New Evening removes one left by an interrupted run.
const QString TemporaryPrefix = QStringLiteral(".");
const QString TemporarySuffix = QStringLiteral(".tmp");

[[noreturn]] void fail(const QString &cause)
{
    support::raise(support::err::PathFileAccess, cause);
}

EveningCounts countsOf(const RowSource &rows)
{
    EveningCounts counts;
    // Scalar subqueries without an outer FROM give exactly one row, even over empty tables, so no
    // IsEOF check is needed.
    const auto row = rows(QStringLiteral("SELECT (SELECT count(*) FROM Rounds),"
                                         "(SELECT count(*) FROM Teams),"
                                         "(SELECT count(*) FROM Results)"));
    counts.Rounds = row->Fields(0).Value().toLongLong();
    counts.Teams = row->Fields(1).Value().toLongLong();
    counts.Results = row->Fields(2).Value().toLongLong();
    return counts;
}

// Every row of the three tables, in a fixed order, as one hash: two files
// with the same digest hold the same evening.
QByteArray digestOf(const RowSource &rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *sql :
         {"SELECT * FROM Rounds ORDER BY RoundID", "SELECT * FROM Teams ORDER BY TeamID",
          "SELECT * FROM Results ORDER BY ResultID"}) {
        for (auto row = rows(QString::fromLatin1(sql)); !row->IsEOF(); row->MoveNext()) {
            for (qint32 i = 0; i < row->FieldCount(); ++i) {
                const Field field = row->Fields(i);
                // The tag keeps null apart from empty text, since both turn into an empty string:
                // null adds 01 4E, empty text 01 56.
                hash.addData(field.IsNull() ? QByteArrayView("\x01N") : QByteArrayView("\x01V"));
                hash.addData(field.Value().toString().toUtf8());
            }
            hash.addData(QByteArrayView("\x02"));
        }
        hash.addData(QByteArrayView("\x03"));
    }
    return hash.result();
}

// The returned function holds the connection by reference, so it must not outlive it.
RowSource rowsOf(ArchiveConnection &connection)
{
    return [&connection](const QString &sql) { return connection.Rows(sql); };
}

RowSource rowsOf(Database &database)
{
    return [&database](const QString &sql) { return database.OpenRecordset(sql); };
}

QByteArray fileDigest(const QString &path)
{
    ArchiveConnection archive(path, ArchiveConnection::Mode::ReadOnly);
    return digestOf(rowsOf(archive));
}

// fsync of a file or a folder, so that a power cut cannot take back what
// was written or renamed.
void syncPath(const QString &path, bool folder)
{
    // fsync accepts a descriptor opened for reading, and a folder cannot be opened for writing;
    // O_DIRECTORY makes the open fail on anything else.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        fail(QCoreApplication::translate("Evening", "%1 cannot be opened to be synced: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    const int synced = ::fsync(fd);
    // Kept before close, which may set errno itself and hide why fsync failed.
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        fail(QCoreApplication::translate("Evening", "%1 could not be synced: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// Copies the live database into path page by page, inside the live
// connection's read transaction.
void copyLive(Database &live, const QString &path)
{
    ArchiveConnection target(path, ArchiveConnection::Mode::ReadWrite);
    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", live.handle(), "main");
    if (!backup)
        RaiseEngineFailure(target.handle(), sqlite3_extended_errcode(target.handle()));
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finish comes before either check because it releases the backup on the failing path as well.
    // Its own code is not enough: after a step that ended in SQLITE_BUSY it can still return
    // SQLITE_OK.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        RaiseEngineFailure(stepped, QString::fromUtf8(sqlite3_errstr(stepped)));
    if (finished != SQLITE_OK)
        RaiseEngineFailure(target.handle(), finished);
}

// A deferred transaction that is rolled back unless committed.
class EveningTransaction
{
public:
    explicit EveningTransaction(Database &database)
        : m_database(database)
    {
        m_database.Execute(QStringLiteral("BEGIN DEFERRED"));
    }
    ~EveningTransaction()
    {
        // The handle is null once the database is closed, and SQLite may itself have ended the
        // transaction after some errors, which turns autocommit back on. sqlite3_exec is used
        // because Execute raises on failure, and an exception leaving a destructor ends the
        // program.
        if (!m_done && m_database.handle() && !sqlite3_get_autocommit(m_database.handle()))
            sqlite3_exec(m_database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Q_DISABLE_COPY_MOVE(EveningTransaction)

    void commit()
    {
        m_database.Execute(QStringLiteral("COMMIT"));
        // Set only after COMMIT went through: if it raises, the destructor still rolls back.
        m_done = true;
    }

private:
    Database &m_database;
    bool m_done = false;
};

void removeStaleTemporaries(const QDir &folder)
{
    const QStringList stale = folder.entryList(
        {TemporaryPrefix + QStringLiteral("*") + TemporarySuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : stale)
        QFile::remove(folder.filePath(name));
}

} // namespace

QString EveningsFolder(const DBObject &db)
{
    return db.Quiz().folder + QStringLiteral("Evenings/");
}

// The order matters: refused characters become blanks, runs of blanks shrink to one, dots go from
// both ends, then the rest is cut. "Quiz: 1/2" ends as "Quiz 1 2".
QString SafeFileTitle(const QString &title)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : title) {
        const bool control = c.category() == QChar::Other_Control
                             || c.category() == QChar::Other_Format
                             || c.category() == QChar::Separator_Line
                             || c.category() == QChar::Separator_Paragraph;
        safe += (control || refused.contains(c)) ? QLatin1Char(' ') : c;
    }
    safe = safe.simplified();
    // Trimming after each removed dot exposes dots behind blanks: ". .Quiz." goes to ".Quiz.",
    // "Quiz." and "Quiz".
    while (safe.startsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char('.')))
        safe = (safe.startsWith(QLatin1Char('.')) ? safe.mid(1) : safe.chopped(1)).trimmed();
    if (safe.size() > LongestTitle)
        safe = safe.left(LongestTitle).trimmed();
    // The cut counts UTF-16 units and can split a surrogate pair; the half left at the end is
    // dropped, leaving 99 units.
    if (safe.size() > 0 && safe.back().isHighSurrogate())
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("Rankery") : safe;
}

QString ArchiveFileName(const QDate &date, const QString &title)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + SafeFileTitle(title)
           + QStringLiteral(".MDB");
}

QDate LiveEveningDate(DBObject &db)
{
    // Identifiers start with yyyyMMdd, so the smallest text is also the earliest date: 20261218 at
    // the front gives 18 December 2026. Over an empty table min() still returns one row, holding
    // null, which parses to an invalid date and so leads to today.
    const auto rows = db.GetRecordSet(QStringLiteral("SELECT min(ResultID) FROM Results"));
    if (!rows)
        support::raise(support::err::ObjectNotSet);
    const QDate first = rows->IsEOF()
                            ? QDate()
                            : QDate::fromString(rows->Fields(0).Value().toString().left(8),
                                                QStringLiteral("yyyyMMdd"));
    return first.isValid() ? first : QDate::currentDate();
}

EveningCounts ReadEveningCounts(const QString &path)
{
    ArchiveConnection archive(path, ArchiveConnection::Mode::ReadOnly);
    return countsOf(rowsOf(archive));
}

NewEvening StartNewEvening(DBObject &db, const NewEveningChoice &choice)
{
    Database *live = db.database();
    if (!live || !live->IsOpen())
        support::raise(support::err::ObjectNotSet,
                       QCoreApplication::translate("Evening", "The database is not open."));

    // One transaction from the first count to the emptying: its read lock,
    // taken by the first read, lets no other program commit a score between
    // the copy and the emptying. It only turns into a write when the archive
    // is in place. (SQLite copies no database that its own connection is
    // writing, so the transaction cannot begin as a write.)
    EveningTransaction transaction(*live);
    NewEvening done;
    done.Archived = countsOf(rowsOf(*live));
    if (done.Archived.Results == 0)
        support::raise(support::err::InvalidCall,
                       QCoreApplication::translate(
                           "Evening", "This evening has no results yet: there is nothing to "
                                      "archive."));

    const QString folderPath = EveningsFolder(db);
    if (!QDir().mkpath(folderPath))
        fail(QCoreApplication::translate("Evening", "The folder %1 cannot be made.")
                 .arg(folderPath));
    const QDir folder(folderPath);
    removeStaleTemporaries(folder);

    // The same date and title again: an interrupted New Evening may have
    // archived this very evening already, else the name gets a number.
    const QByteArray liveDigest = digestOf(rowsOf(*live));
    const QString name = ArchiveFileName(LiveEveningDate(db), db.Quiz().title);
    // Takes off ".MDB" so a number can go before it, as in "2026-12-18 Pub Quiz (2).MDB".
    const QString stem = name.chopped(4);
    for (int number = 1;; ++number) {
        const QString candidate
            = number == 1 ? name : QStringLiteral("%1 (%2).MDB").arg(stem).arg(number);
        const QString path = folder.filePath(candidate);
        if (!QFileInfo::exists(path)) {
            done.ArchivePath = path;
            break;
        }
        // An unreadable file must not stop the search: its empty digest never equals the 32 bytes
        // of a SHA-256, so the name counts as taken and the next number is tried.
        if (support::quietly(QByteArray(), [&] { return fileDigest(path); }) == liveDigest) {
            done.ArchivePath = path;
            done.FoundArchived = true;
            break;
        }
    }

    if (!done.FoundArchived) {
        // The temporary file is in the same folder as the final one, so the rename stays within
        // one file system and happens in one step.
        const QString temporary = folder.filePath(
            TemporaryPrefix + QFileInfo(done.ArchivePath).fileName() + TemporarySuffix);
        try {
            copyLive(*live, temporary);
            // Flushed before the rename; otherwise a power cut could leave the final name on a
            // file with missing data.
            syncPath(temporary, false);
            // Read back before anything of the live evening goes.
            if (ReadEveningCounts(temporary) != done.Archived)
                fail(QCoreApplication::translate("Evening",
                                                 "The copy does not hold the whole evening."));
            QFile::setPermissions(temporary,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            if (std::rename(QFile::encodeName(temporary).constData(),
                            QFile::encodeName(done.ArchivePath).constData())
                != 0)
                fail(QCoreApplication::translate("Evening", "The copy cannot be renamed to %1: %2")
                         .arg(done.ArchivePath, QString::fromLocal8Bit(std::strerror(errno))));
        } catch (const support::Failure &failure) {
            // Removes the partial copy and raises again under the same number, adding the folder
            // to the cause; no live row has been deleted yet.
            QFile::remove(temporary);
            support::raise(failure.number(), QCoreApplication::translate(
                                                 "Evening", "The evening could not be archived "
                                                            "in %1: %2")
                                                 .arg(folderPath, failure.description()));
        }
        // Flushes the renamed folder entry before any live row is deleted. If this raises, the
        // archive stays in place, and a later run on the unchanged evening recognises it by its
        // digest.
        syncPath(folderPath, true);
    }

    // Reached only with an archive in place, new or found. If a delete or the commit raises, the
    // rollback brings back the rows of all three tables.
    live->Execute(QStringLiteral("DELETE FROM Results"));
    if (!choice.KeepTeams)
        live->Execute(QStringLiteral("DELETE FROM Teams"));
    if (!choice.KeepRounds)
        live->Execute(QStringLiteral("DELETE FROM Rounds"));
    transaction.commit();
    return done;
}

} // namespace rankery::data
