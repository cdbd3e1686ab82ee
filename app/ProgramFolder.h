#pragma once

#include <QString>
#include <QtGlobal>

// Where the program's files are. A copy with its own Rankery.MDB beside it (a
// build, a copy on a USB stick) keeps everything there, and does not start
// when it cannot write there. An installed copy has none, so its data lives
// in the user's data folder, filled from the installed files on first use,
// and its guide is read from where it was installed.
namespace rankery::app {

struct ProgramFolders
{
    // Database, settings, Joker picture, safety copies and the lock; ends in "/".
    QString program;
    // The guide and the files a new program folder starts from; ends in "/".
    QString shared;
    // Why the program must not start, in words for the host; empty when it may.
    QString refusal;
};

// $XDG_DATA_HOME/Rankery/, or ~/.local/share/Rankery/ when that variable is
// unset or not an absolute path. Empty when neither gives an absolute
// folder (HOME unset): the data is never put under the root.
QString UserDataFolder();

// For an executable in ownFolder (ending in "/"). A Rankery.MDB there makes
// it the program folder, refused when the database or the folder cannot be
// written. Without one, the folder is its own when it can be written and is
// not an installed copy, one with ../share/rankery/Rankery.MDB beside it;
// then shared is the same folder. Otherwise the program folder is
// userDataFolder, refused when that is empty, with shared the installed
// folder, or the own folder when there is none.
ProgramFolders ChooseProgramFolders(const QString &ownFolder, const QString &userDataFolder);

// Makes a user data folder ready: creates it and copies Rankery.MDB and
// JOKER.BMP in from the shared folder, each only when the folder has no file
// of that name. Nothing already there is ever replaced. A program folder that
// is the shared folder is left as it is. Raises a failure when the folder
// cannot be made or a file cannot be copied in.
void PrepareProgramFolder(const ProgramFolders &folders);

// One program per program folder: an advisory lock on "Rankery.lock" there,
// held by the program's ProgramFolderLock until that goes or the process
// ends, when the system frees it, however it ends.
enum class FolderLock {
    Held, // this holder now holds it
    Taken, // another holds it
};

class ProgramFolderLock
{
public:
    ProgramFolderLock() = default;
    ~ProgramFolderLock();
    Q_DISABLE_COPY_MOVE(ProgramFolderLock)

    // Takes the lock of folder, giving up the one held on another folder.
    // Raises a failure when the lock file cannot be opened.
    FolderLock Take(const QString &folder);

private:
    void release();

    int m_fd = -1;
};

} // namespace rankery::app
