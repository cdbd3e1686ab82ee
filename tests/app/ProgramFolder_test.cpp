// Where the program keeps its data: its own folder when it can write there,
// else the user's data folder, filled from the installed files on first use
// and never overwritten.
#include "app/ProgramFolder.h"

#include "support/Failure.h"

#include "tests/common/TestFolder.h"
#include "tests/ui/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rankery::test {
namespace {

QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
}

void write(const QString &file, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// Runs body as the unprivileged user nobody when the tests run as root, who
// may write any folder whatever its mode, and returns what it returned.
QString asOrdinaryUser(const std::function<QString()> &body)
{
    if (::geteuid() != 0)
        return body();
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const QByteArray answer = body().toUtf8();
        const bool written = ::write(fds[1], answer.constData(), answer.size()) == answer.size();
        ::_exit(written ? 0 : 4);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(the child failed)");
    return QString::fromUtf8(answer);
}

class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Open to nobody, for the read-only case.
        ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner
                                                           | QFile::ExeOwner | QFile::ReadOther
                                                           | QFile::WriteOther | QFile::ExeOther));
        own = root.file(QStringLiteral("bin/"));
        installed = root.file(QStringLiteral("share/rankery/"));
        user = root.file(QStringLiteral("home/.local/share/Rankery/"));
        ASSERT_TRUE(QDir().mkpath(own));
    }

    // The files a package puts into its shared folder.
    void install()
    {
        write(installed + QStringLiteral("Rankery.MDB"), "empty database");
        write(installed + QStringLiteral("JOKER.BMP"), "joker picture");
        write(installed + QStringLiteral("Rankery.PDF"), "guide");
    }

    // Chooses and prepares; the failure's number, or 0.
    int prepare(app::ProgramFolders &folders)
    {
        folders = app::ChooseProgramFolders(own, user);
        try {
            app::PrepareProgramFolder(folders);
        } catch (const support::Failure &failure) {
            return failure.number();
        }
        return 0;
    }

    TestFolder root;
    QString own;
    QString installed;
    QString user;
};

TEST_F(ProgramFolderTest, AWritableOwnFolderIsTheProgramFolderAsItIs)
{
    write(own + QStringLiteral("Rankery.MDB"), "the quiz");
    app::ProgramFolders folders;
    EXPECT_EQ(prepare(folders), 0);
    EXPECT_EQ(folders.program, own);
    EXPECT_EQ(folders.shared, own);
    EXPECT_FALSE(QFile::exists(root.file(QStringLiteral("home"))));
    EXPECT_EQ(QDir(own).entryList(QDir::Files), QStringList{QStringLiteral("Rankery.MDB")});
}

// An installed copy uses the user's folder whoever runs it, root included:
// its database belongs in no system folder.
TEST_F(ProgramFolderTest, AnInstalledCopyStartsTheUsersFolderFromTheInstalledFiles)
{
    install();
    app::ProgramFolders folders;
    ASSERT_EQ(prepare(folders), 0);
    EXPECT_EQ(folders.program, user);
    EXPECT_EQ(folders.shared, installed);
    EXPECT_EQ(contents(user + QStringLiteral("Rankery.MDB")), "empty database");
    EXPECT_EQ(contents(user + QStringLiteral("JOKER.BMP")), "joker picture");
    // The guide is read where it was installed; no settings file is made.
    EXPECT_EQ(QDir(user).entryList(QDir::Files),
              (QStringList{QStringLiteral("JOKER.BMP"), QStringLiteral("Rankery.MDB")}));
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("Rankery.MDB")).isWritable());
}

// A folder with its own database that cannot be written is refused, never
// swapped for the user's folder, which may hold another quiz. Only a folder
// without a database of its own moves the data to the user's folder.
TEST_F(ProgramFolderTest, AnUnwritableOwnDatabaseIsRefusedNotSwappedForTheUsersOne)
{
    write(user + QStringLiteral("Rankery.MDB"), "another quiz");
    write(own + QStringLiteral("JOKER.BMP"), "the build's joker");
    for (const char *folder :
         {"home", "home/.local", "home/.local/share", "home/.local/share/Rankery"})
        ASSERT_TRUE(QFile::setPermissions(root.file(QLatin1String(folder)),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadOther | QFile::WriteOther
                                              | QFile::ExeOther));
    const QFile::Permissions readOnly
        = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions open = readOnly | QFile::WriteOwner | QFile::WriteOther;
    struct Case
    {
        const char *what;
        bool database; // a Rankery.MDB in the own folder
        QFile::Permissions folder;
        QFile::Permissions file;
        bool refused;
    };
    const Case cases[] = {
        {"a read-only folder with a database", true, readOnly, open, true},
        {"a read-only database in a writable folder", true, open, readOnly, true},
        {"both read-only", true, readOnly, readOnly, true},
        {"both writable", true, open, open, false},
        {"a read-only folder without a database", false, readOnly, open, false},
    };
    const auto restore = qScopeGuard([&] { QFile::setPermissions(own, open); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(own, open);
        QFile::remove(own + QStringLiteral("Rankery.MDB"));
        if (c.database) {
            write(own + QStringLiteral("Rankery.MDB"), "the stick's quiz");
            ASSERT_TRUE(QFile::setPermissions(own + QStringLiteral("Rankery.MDB"), c.file));
        }
        ASSERT_TRUE(QFile::setPermissions(own, c.folder));
        const QString seen = asOrdinaryUser([&] {
            qputenv("HOME", "/home/quizmaster");
            app::ProgramFolders folders;
            const int failure = prepare(folders);
            return QStringLiteral("%1|%2|%3|%4")
                .arg(failure)
                .arg(folders.program, folders.shared, folders.refusal);
        });
        const QString refusal
            = QStringLiteral("Rankery.MDB in %1 cannot be written. Copy the folder to a place "
                             "you can write, such as /home/quizmaster, and start Rankery from "
                             "there.")
                  .arg(QDir::cleanPath(own));
        if (c.refused)
            EXPECT_EQ(seen, QStringLiteral("0|%1|%1|%2").arg(own, refusal));
        else if (c.database)
            EXPECT_EQ(seen, QStringLiteral("0|%1|%1|").arg(own));
        else
            EXPECT_EQ(seen, QStringLiteral("0|%1|%2|").arg(user, own));
        EXPECT_EQ(contents(user + QStringLiteral("Rankery.MDB")), "another quiz");
    }
    EXPECT_EQ(contents(user + QStringLiteral("JOKER.BMP")), "the build's joker");
}

// Without HOME there is no user's folder: the data is never put at the root.
TEST_F(ProgramFolderTest, WithoutAHomeTheUsersFolderIsRefused)
{
    install();
    const app::ProgramFolders folders = app::ChooseProgramFolders(own, QString());
    EXPECT_EQ(folders.refusal,
              QStringLiteral("HOME is not set, so Rankery has no folder of yours to keep its "
                             "data in. Set HOME or XDG_DATA_HOME and start Rankery again."));
}

// Whatever the user's folder already holds stays byte for byte: an older
// database, a file that is no database at all, the host's own picture. Only
// what is missing is copied in.
TEST_F(ProgramFolderTest, NothingInTheUsersFolderIsEverReplaced)
{
    install();
    struct Case
    {
        const char *what;
        QByteArray database; // empty: none there
        QByteArray joker;
    };
    const Case cases[] = {
        {"an older database", "SQLite format 3\0 last year's quiz", {}},
        {"a foreign file called Rankery.MDB", "not a database at all", {}},
        {"the host's own Joker picture", {}, "a picture of a jester"},
        {"both already there", "this year's quiz", "a picture of a jester"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.file(QStringLiteral("home"))).removeRecursively();
        if (!c.database.isEmpty())
            write(user + QStringLiteral("Rankery.MDB"), c.database);
        if (!c.joker.isEmpty())
            write(user + QStringLiteral("JOKER.BMP"), c.joker);
        for (int start = 0; start < 2; ++start) {
            app::ProgramFolders folders;
            ASSERT_EQ(prepare(folders), 0);
            EXPECT_EQ(contents(user + QStringLiteral("Rankery.MDB")),
                      c.database.isEmpty() ? QByteArray("empty database") : c.database);
            EXPECT_EQ(contents(user + QStringLiteral("JOKER.BMP")),
                      c.joker.isEmpty() ? QByteArray("joker picture") : c.joker);
            EXPECT_FALSE(QFile::exists(user + QStringLiteral("Rankery.MDB.new")));
        }
    }
}

TEST_F(ProgramFolderTest, AUsersFolderThatCannotBeMadeIsAFailure)
{
    install();
    // A file where the folder .local should be.
    write(root.file(QStringLiteral("home/.local")), "in the way");
    app::ProgramFolders folders;
    EXPECT_NE(prepare(folders), 0);
    EXPECT_EQ(contents(root.file(QStringLiteral("home/.local"))), "in the way");
}

TEST(UserDataFolder, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath)
{
    const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] {
        if (hadXdg)
            qputenv("XDG_DATA_HOME", savedXdg);
        else
            qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", savedHome);
    });
    struct Case
    {
        std::optional<QByteArray> xdg; // nothing: unset
        std::optional<QByteArray> home;
        QString folder;
    };
    const QByteArray quizmaster("/home/quizmaster");
    const Case cases[] = {
        {std::nullopt, quizmaster, QStringLiteral("/home/quizmaster/.local/share/Rankery/")},
        {QByteArray(), quizmaster, QStringLiteral("/home/quizmaster/.local/share/Rankery/")},
        {QByteArray("/srv/data"), quizmaster, QStringLiteral("/srv/data/Rankery/")},
        {QByteArray("/srv/data/"), quizmaster, QStringLiteral("/srv/data/Rankery/")},
        {QByteArray("relative/data"), quizmaster,
         QStringLiteral("/home/quizmaster/.local/share/Rankery/")},
        // No home: none, never /.local/share/Rankery/.
        {std::nullopt, std::nullopt, QString()},
        {std::nullopt, QByteArray(), QString()},
        {std::nullopt, QByteArray("relative/home"), QString()},
        {QByteArray("/srv/data"), std::nullopt, QStringLiteral("/srv/data/Rankery/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg->toStdString() : std::string("(unset)"));
        SCOPED_TRACE(c.home ? c.home->toStdString() : std::string("(no HOME)"));
        if (c.xdg)
            qputenv("XDG_DATA_HOME", *c.xdg);
        else
            qunsetenv("XDG_DATA_HOME");
        if (c.home)
            qputenv("HOME", *c.home);
        else
            qunsetenv("HOME");
        EXPECT_EQ(app::UserDataFolder(), c.folder);
    }
}

// The lock is the system's: a second holder is refused while the first holds
// it, and the moment the first lets go (as when its process dies) it is free.
TEST(FolderLock, OneHolderPerFolder)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray lockFile = QFile::encodeName(folder.file(QStringLiteral("Rankery.lock")));
    app::ProgramFolderLock lock;
    EXPECT_EQ(lock.Take(folder.path()), app::FolderLock::Held);
    const int other = ::open(lockFile.constData(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0); // held by this process
    ::close(other);

    // Another folder's lock replaces this one.
    TestFolder second;
    EXPECT_EQ(lock.Take(second.path()), app::FolderLock::Held);
    const int free = ::open(lockFile.constData(), O_RDWR);
    ASSERT_GE(free, 0);
    EXPECT_EQ(::flock(free, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lock.Take(folder.path()), app::FolderLock::Taken);
    ::close(free);
    EXPECT_EQ(lock.Take(folder.path()), app::FolderLock::Held);
}

// Each program holds its own lock, for as long as it exists: a second program
// in the same process is refused the folder, and gets it once the first goes.
TEST(FolderLock, TheHolderThatGoesFreesTheFolder)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    app::ProgramFolderLock next;
    {
        app::ProgramFolderLock first;
        ASSERT_EQ(first.Take(folder.path()), app::FolderLock::Held);
        EXPECT_EQ(next.Take(folder.path()), app::FolderLock::Taken);
    }
    EXPECT_EQ(next.Take(folder.path()), app::FolderLock::Held);
}

} // namespace
} // namespace rankery::test
