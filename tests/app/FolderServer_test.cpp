// A second start on a folder talks to the program that holds it over a local
// socket: a well-formed request brings the window forward and is answered,
// anything else is dropped without effect.
#include "app/FolderServer.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "app/modCommon.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"

#include "tests/common/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rankery::test {
namespace {

// The running program, on a thread of its own: the second start in the test
// waits for its answer on the main thread.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &folder)
    {
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, folder] {
                m_server = std::make_unique<app::FolderServer>(folder, [this] { ++m_forwarded; });
                m_listening = m_server->isListening();
            },
            Qt::BlockingQueuedConnection);
    }
    ~RunningProgram()
    {
        QMetaObject::invokeMethod(
            &m_anchor, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(RunningProgram)

    bool listening() const { return m_listening; }
    int forwarded() const { return m_forwarded; }

private:
    struct Thread : QThread
    {
    } m_thread;
    struct Anchor : QObject
    {
        explicit Anchor(QThread *thread) { moveToThread(thread); }
    } m_anchor{&m_thread};
    std::unique_ptr<app::FolderServer> m_server;
    std::atomic<bool> m_listening = false;
    std::atomic<int> m_forwarded = 0;
};

TEST(FolderServer, TheNameBelongsToTheFolderWhicheverPathLeadsThere)
{
    TestFolder one;
    TestFolder two;
    ASSERT_TRUE(QFile::link(one.path(), two.file(QStringLiteral("link"))));
    EXPECT_EQ(app::FolderServerName(one.path()),
              app::FolderServerName(two.file(QStringLiteral("link/"))));
    EXPECT_NE(app::FolderServerName(one.path()), app::FolderServerName(two.path()));
    EXPECT_LT(app::FolderServerName(one.path()).size(), 64);
}

TEST(FolderServer, ARequestBringsTheWindowForwardAndIsAnswered)
{
    TestFolder folder;
    EXPECT_FALSE(app::AskToComeForward(folder.path(), 500)); // nobody runs there
    RunningProgram running(folder.path());
    ASSERT_TRUE(running.listening());
    EXPECT_TRUE(app::AskToComeForward(folder.path()));
    EXPECT_TRUE(app::AskToComeForward(folder.path()));
    EXPECT_EQ(running.forwarded(), 2);
}

// The socket is this user's alone, and one left behind by a program that was
// killed is replaced (the caller holds the folder's lock).
TEST(FolderServer, TheSocketIsTheUsersAloneAndAStaleOneIsReplaced)
{
    TestFolder folder;
    const QByteArray path = QFile::encodeName(app::FolderServerPath(folder.path()));
    {
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(static_cast<size_t>(path.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
        ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(stale);
    }
    EXPECT_FALSE(app::AskToComeForward(folder.path(), 500));
    {
        RunningProgram running(folder.path());
        ASSERT_TRUE(running.listening());
        struct stat status
        {
        };
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_TRUE(app::AskToComeForward(folder.path()));
        EXPECT_EQ(running.forwarded(), 1);
    }
    // A program that ends takes its socket with it.
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(path)));
}

// Whatever else a peer sends, or a peer that sends nothing, changes nothing
// and is dropped; the next request is still answered.
TEST(FolderServer, AnyOtherPeerIsDroppedWithoutEffect)
{
    TestFolder folder;
    RunningProgram running(folder.path());
    ASSERT_TRUE(running.listening());
    const QByteArray sent[] = {
        "come forward now\n", "COME FORWARD\n", "x", QByteArray(100000, 'c'), "come", {},
    };
    for (const QByteArray &bytes : sent) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        QLocalSocket peer;
        peer.connectToServer(app::FolderServerName(folder.path()));
        ASSERT_TRUE(peer.waitForConnected(2000));
        if (!bytes.isEmpty()) {
            peer.write(bytes);
            peer.waitForBytesWritten(2000);
        }
        // The server ends the talk, at the latest when the peer's time is up.
        EXPECT_TRUE(peer.state() == QLocalSocket::UnconnectedState
                    || peer.waitForDisconnected(10000));
        EXPECT_TRUE(peer.readAll().isEmpty());
    }
    EXPECT_EQ(running.forwarded(), 0);
    EXPECT_TRUE(app::AskToComeForward(folder.path()));
    EXPECT_EQ(running.forwarded(), 1);
}

// A second start on a folder whose program answers ends at once, with no
// window and no box; one that does not answer says so in a box.
TEST(FolderServer, ASecondStartOnAnAnsweringProgramEndsWithoutAWindow)
{
    TestFolder folder;
    FakeMessageBoxes messages;
    messages.install();
    app::Program program;
    program.setFolders(folder.path(), QString());
    app::ProgramWindows desk(program);
    ui::Windows &windows = desk.windows;
    ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
    const QByteArray lockFile = QFile::encodeName(folder.file(QStringLiteral("Rankery.lock")));
    const int other = ::open(lockFile.constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    {
        RunningProgram running(folder.path());
        bool ended = false;
        const app::ExitHandler exitHandler([&] {
            ended = true;
            throw app::ExitRequested();
        });
        ::testing::internal::CaptureStderr();
        EXPECT_THROW(app::Main(program, windows, folder.path(), true), app::ExitRequested);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ended);
        EXPECT_EQ(running.forwarded(), 1);
        EXPECT_EQ(said, QStringLiteral("Rankery: Rankery is already running in %1: its window is "
                                       "in front\n")
                            .arg(folder.path())
                            .toStdString());
        EXPECT_TRUE(messages.boxes().empty());
        EXPECT_FALSE(windows.form<ui::frmMain>().isLoaded());
        EXPECT_TRUE(VisibleWindows().isEmpty());
    }
    ::close(other);
    windows.UnloadAll();
    program.database().CloseDatabase();
}

} // namespace
} // namespace rankery::test
