#include "data/SafetyCopy.h"

#include "data/Database.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <unistd.h>

namespace rankery::data::SafetyCopy {

namespace {

// Enough for any number of copies one millisecond could see.
constexpr int MostCopiesPerMillisecond = 1000;

const QString JournalSuffix = QStringLiteral("-journal");

// Doubles single quotes so that a path can stand inside an SQL string: a folder named quiz's
// becomes quiz''s, and the quote does not end the literal.
QString quoted(const QString &text)
{
    return QString(text).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Results are ignored on purpose: usually there is no such file, and removing nothing is fine
// here.
void removeWithJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + JournalSuffix);
}

// What the file or folder at path holds reaches the disk; raises otherwise.
void sync(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is saved first, because close() may overwrite it before the error is reported.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        // A full disk is reported with SQLite's own code, so it carries the same number whether
        // SQLite or this sync ran out of space.
        support::raise(error == ENOSPC ? SQLITE_FULL : support::err::PathFileAccess,
                       systemError(error));
    }
    ::close(fd);
}

} // namespace

QString Name(const QDateTime &when, int counter)
{
    QString name
        = QStringLiteral("Rankery-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (counter > 1)
        name += QStringLiteral("-%1").arg(counter);
    return name + QStringLiteral(".MDB");
}

// RemoveStale recognises this name by a pattern of its own, so the two must be changed together.
QString TemporaryName()
{
    return QStringLiteral(".Rankery-copy-%1.partial").arg(::getpid());
}

QString Make(Database &database, const QDateTime &when)
{
    const QString folder = QFileInfo(database.FileName()).absolutePath() + QLatin1Char('/');
    const QString temporary = folder + TemporaryName();
    QString path = folder + Name(when);
    try {
        // VACUUM INTO refuses a file that is there already; one of this
        // process is left over from a copy that failed.
        removeWithJournal(temporary);
        try {
            // SQLite copies a consistent view even while the file is in use,
            // but does not sync what it wrote.
            database.Execute(QStringLiteral("VACUUM INTO '%1'").arg(quoted(temporary)));
            sync(temporary, O_RDONLY);
            for (int counter = 1;; ++counter) {
                path = folder + Name(when, counter);
                const QByteArray from = QFile::encodeName(temporary);
                const QByteArray to = QFile::encodeName(path);
                // Never over an earlier copy.
                if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                                RENAME_NOREPLACE)
                    == 0)
                    break;
                int error = errno;
                if (error == EINVAL || error == ENOSYS) {
                    // A file system without the no-replace rename; only one
                    // Rankery works in the folder.
                    error = QFileInfo::exists(path)                              ? EEXIST
                            : std::rename(from.constData(), to.constData()) == 0 ? 0
                                                                                 : errno;
                    if (error == 0)
                        break;
                }
                if (error != EEXIST || counter == MostCopiesPerMillisecond)
                    support::raise(error == EEXIST ? support::err::FileAlreadyExists
                                                   : support::err::PathFileAccess,
                                   systemError(error));
            }
            sync(folder, O_RDONLY | O_DIRECTORY);
        } catch (...) {
            removeWithJournal(temporary);
            throw;
        }
    } catch (const support::Failure &failure) {
        support::raise(
            failure.number(),
            QCoreApplication::translate("SafetyCopy", "The safety copy %1 could not be made: %2")
                .arg(path, failure.description()));
    }
    return path;
}

namespace {

// The process number in the name of a temporary copy or its journal
// (".Rankery-copy-<pid>.partial", "...partial-journal"); none for another name.
std::optional<QStringView> PartialCopyProcess(QStringView name)
{
    const QLatin1StringView prefix(".Rankery-copy-");
    if (!name.startsWith(prefix))
        return std::nullopt;
    name = name.mid(prefix.size());
    if (name.endsWith(QLatin1StringView("-journal")))
        name.chop(8);
    if (!name.endsWith(QLatin1StringView(".partial")))
        return std::nullopt;
    name.chop(8);
    const bool digits = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return digits ? std::optional(name) : std::nullopt;
}

} // namespace

void RemoveStale(const QString &folder)
{
    // Every name is looked at here: a name filter would be matched by a
    // regular expression, and the start-up needs none.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const std::optional<QStringView> process = PartialCopyProcess(name);
        if (!process)
            continue;
        bool number = false;
        const qint64 pid = process->toLongLong(&number);
        const bool running = number && pid > 0 && pid != ::getpid() && pid <= INT_MAX
                             && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!running)
            QFile::remove(QDir(folder).filePath(name));
    }
}

} // namespace rankery::data::SafetyCopy
