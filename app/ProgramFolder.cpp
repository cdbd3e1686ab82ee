/*
 * Settles which folder the program works in, fills a new one and keeps a second program out of it.
 * ChooseProgramFolders only looks and decides, PrepareProgramFolder then creates the folder and
 * copies the starting files, and ProgramFolderLock::Take comes after both, since opening its lock
 * file cannot create a missing folder. Failures of the file system pass through raiseFolderError,
 * which turns them into the program's own error numbers.
 */
#include "app/ProgramFolder.h"

#include "support/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace rankery::app {

namespace {

namespace fs = std::filesystem;

// The files a new program folder is given; the settings file is not among
// them, since a program without one runs on the defaults.
constexpr const char *StartingFiles[] = {"Rankery.MDB", "JOKER.BMP"};

fs::path toPath(const QString &folder)
{
    return fs::path(QFile::encodeName(folder).toStdString());
}

// Known causes become the matching program error with its standard text. Others, such as a full
// disk, become PathFileAccess with the system's own words added in brackets.
[[noreturn]] void raiseFolderError(const std::error_code &error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system)
        support::raise(support::err::PermissionDenied);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        support::raise(support::err::PathNotFound);
    support::raise(support::err::PathFileAccess,
                   support::Failure::standardDescription(support::err::PathFileAccess)
                       + QStringLiteral(" (") + QString::fromStdString(error.message())
                       + QLatin1Char(')'));
}

bool writable(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// Copies from into the new name to without ever replacing a file there: the
// copy is made under a temporary name and then linked in, which fails when
// the name was taken meanwhile.
void copyInWithoutReplacing(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    const fs::path partial = to.string() + ".new";
    // Clears what an interrupted copy may have left, since copy_file without options fails when
    // its target exists.
    fs::remove(partial, error);
    if (!fs::copy_file(from, partial, error))
        raiseFolderError(error);
    // copy_file carries the source's permissions over, and an installed file may be read-only; the
    // program's own copy has to be writable.
    fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    error);
    // A hard link fails when the name exists, where a rename would replace the file. The name also
    // appears only once the copy is complete.
    fs::create_hard_link(partial, to, error);
    // A separate code, so that removing the temporary name does not overwrite the result of the
    // link, which is tested next.
    std::error_code ignored;
    fs::remove(partial, ignored);
    // A name taken meanwhile counts as success: the file that is there stays and the copy is
    // dropped.
    if (error && error != std::errc::file_exists)
        raiseFolderError(error);
}

} // namespace

// An XDG_DATA_HOME that is empty or relative is ignored in favour of HOME, and the result is empty
// when neither is usable. With only HOME=/home/user it is "/home/user/.local/share/Rankery/";
// cleanPath drops doubled slashes and the final one, so exactly one is added at the end.
QString UserDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        // QDir::homePath() would give the root for an unset HOME.
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/Rankery")) + QLatin1Char('/');
}

// A database beside the program settles the choice, writable or not. Without one, a program that
// is not installed uses its own folder if it can write there, and otherwise the user's data folder
// is taken. The third value is a text for the user, empty when the folder can be used.
ProgramFolders ChooseProgramFolders(const QString &ownFolder, const QString &userDataFolder)
{
    const QString database = ownFolder + QStringLiteral("Rankery.MDB");
    if (QFileInfo::exists(database)) {
        // Another folder would hold another quiz: never switch to it.
        if (writable(ownFolder) && writable(database))
            return {ownFolder, ownFolder, {}};
        const QString home = qEnvironmentVariable("HOME");
        return {ownFolder, ownFolder,
                QCoreApplication::translate(
                    "ProgramFolder",
                    "Rankery.MDB in %1 cannot be written. Copy the folder to a place "
                    "you can write, such as %2, and start Rankery from there.")
                    .arg(QDir::cleanPath(ownFolder), home.isEmpty() ? QCoreApplication::translate(
                                                         "ProgramFolder", "your home folder")
                                                                    : home)};
    }
    // For a program in /usr/bin/ this gives /usr/share/rankery/. The database there marks an
    // installed program and serves as the source for the first copy.
    const QString installed
        = QDir::cleanPath(ownFolder + QStringLiteral("../share/rankery")) + QLatin1Char('/');
    const bool isInstalled = QFile::exists(installed + QStringLiteral("Rankery.MDB"));
    if (!isInstalled && writable(ownFolder))
        return {ownFolder, ownFolder, {}};
    if (userDataFolder.isEmpty())
        return {ownFolder, ownFolder,
                QCoreApplication::translate(
                    "ProgramFolder",
                    "HOME is not set, so Rankery has no folder of yours to keep its "
                    "data in. Set HOME or XDG_DATA_HOME and start Rankery again.")};
    return {userDataFolder, isInstalled ? installed : ownFolder, {}};
}

// May run at each start: an existing folder is no error, and starting files that are already there
// are left alone.
void PrepareProgramFolder(const ProgramFolders &folders)
{
    // The same folder for both means there is nowhere to copy from, so nothing is created.
    if (folders.program == folders.shared)
        return;
    const fs::path folder = toPath(folders.program);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        raiseFolderError(error);
    if (!fs::is_directory(folder, error))
        support::raise(support::err::PathNotFound);
    for (const char *name : StartingFiles) {
        const fs::path target = folder / name;
        const fs::path source = toPath(folders.shared) / name;
        // Whatever is there already, even a broken link, stays.
        if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
            continue;
        // A starting file that the shared folder lacks is passed over without a failure.
        if (fs::exists(source, error))
            copyInWithoutReplacing(source, target);
    }
}

ProgramFolderLock::~ProgramFolderLock()
{
    release();
}

// Closing the descriptor gives up the lock. The -1 makes a second call harmless, which the
// destructor relies on after an earlier release.
void ProgramFolderLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Lets go of a held lock first, because flock treats a second open of the same file as a rival
// even within one process. The lock belongs to the open file, not to the file's existence, so a
// Rankery.lock left on disk by an ended program blocks nobody.
FolderLock ProgramFolderLock::Take(const QString &folder)
{
    release();
    const QByteArray file = QFile::encodeName(folder + QStringLiteral("Rankery.lock"));
    // O_CLOEXEC keeps the descriptor out of programs started from this one; an inherited copy
    // would hold the lock after this program has ended.
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        raiseFolderError(std::error_code(errno, std::generic_category()));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since close may change errno before it is tested.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK)
            return FolderLock::Taken;
        raiseFolderError(std::error_code(reason, std::generic_category()));
    }
    // Stored only once the lock is held, so a descriptor in m_fd stands for a held lock.
    m_fd = fd;
    return FolderLock::Held;
}

} // namespace rankery::app
