// What a visitor may not do to the page server: send a body or a length it
// cannot trust, name another host, open a push from another site's page,
// send unmasked or oversized frames, leave what it is sent unread, crowd
// out the other addresses or take the server down for good.
#include "live/LiveService.h"

#include "tests/common/TestFolder.h"
#include "tests/live/LiveClient.h"
#include "tests/live/LiveServerFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace rankery::live {
namespace {

using test::RoomAddress;

QByteArray Frame(int opcode, const QByteArray &payload, bool masked = true)
{
    return LiveClient::ClientFrame(opcode, payload, masked);
}

// A close frame from the server with the status.
QByteArray CloseFrame(quint16 status)
{
    QByteArray frame("\x88\x02", 2);
    frame += static_cast<char>(status >> 8);
    frame += static_cast<char>(status & 0xFF);
    return frame;
}

TEST_F(LiveServerTest, RefusesABodyAndALengthItCannotTrust)
{
    struct Case
    {
        const char *what;
        QByteArray fields;
        int status;
    };
    const Case cases[] = {
        {"a body", "Content-Length: 5\r\n\r\nhello", 400},
        {"a negative length", "Content-Length: -1\r\n\r\n", 400},
        {"a length too long for any number", "Content-Length: 99999999999999999999\r\n\r\n", 400},
        {"two lengths that differ", "Content-Length: 0\r\nContent-Length: 5\r\n\r\nhello", 400},
        {"a length with a sign", "Content-Length: +0\r\n\r\n", 400},
        {"a list of lengths", "Content-Length: 0, 0\r\n\r\n", 400},
        {"an empty length", "Content-Length:\r\n\r\n", 400},
        {"a chunked body", "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        // A body that is a request of its own is never answered as one.
        {"a request smuggled in a body",
         "Content-Length: 45\r\n\r\nGET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n", 400},
        {"a length of nothing", "Content-Length: 0\r\n\r\n", 200},
        {"the same length twice", "Content-Length: 0\r\nContent-Length: 0\r\n\r\n", 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveClient client(m_port);
        client.Send(client.WithHost("GET / HTTP/1.1\r\nHost: {host}\r\n" + c.fields));
        EXPECT_EQ(client.Read().Status, c.status);
        if (c.status == 400) {
            EXPECT_TRUE(client.ClosedWithin(3000));
            EXPECT_EQ(client.AllReceived().count("HTTP/1.1 "), 1);
        }
    }
}

// A page of another site whose name was made to point here (DNS rebinding)
// is told nothing: only this machine's own names with the port are served.
TEST_F(LiveServerTest, AnswersOnlyItsOwnNames)
{
    const QByteArray port = QByteArray::number(m_port);
    const QByteArray other = QByteArray::number(m_port == 65535 ? 1 : m_port + 1);
    struct Case
    {
        QByteArray host; // the Host lines
        int status;
    };
    const Case cases[] = {
        {"Host: 127.0.0.1:" + port + "\r\n", 200},
        {"Host: localhost:" + port + "\r\n", 200},
        {"Host: LocalHost:" + port + "\r\n", 200},
        {"Host: quiz.example:" + port + "\r\n", 421},
        {"Host: quiz.example\r\n", 421},
        {"Host: 127.0.0.1:" + other + "\r\n", 421},
        {"Host: 127.0.0.1\r\n", 421},
        {"Host: localhost:" + port + ".quiz.example\r\n", 421},
        {"Host: \r\n", 421},
        {"", 400},
        {"Host: 127.0.0.1:" + port + "\r\nHost: quiz.example\r\n", 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        for (const char *path : {"/board.json", "/push"}) {
            SCOPED_TRACE(path);
            LiveClient client(m_port);
            client.Send(QByteArray("GET ") + path + " HTTP/1.1\r\n" + c.host
                        + "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                          "Sec-WebSocket-Version: 13\r\n\r\n");
            const Answer answer = client.Read();
            const bool push = QByteArray(path) == "/push";
            EXPECT_EQ(answer.Status, c.status == 200 && push ? 101 : c.status);
            if (c.status != 200) {
                EXPECT_FALSE(client.AllReceived().contains("\"state\""));
                EXPECT_TRUE(client.ClosedWithin(3000));
            }
        }
    }
}

// A WebSocket opened by a page of another site is refused; the page's own,
// and a client that is no browser and names no page, are taken. No answer
// ever lets another site read one.
TEST_F(LiveServerTest, TakesPushOnlyFromItsOwnPage)
{
    const QByteArray port = QByteArray::number(m_port);
    struct Case
    {
        QByteArray origin; // the Origin lines
        int status;
    };
    const Case cases[] = {
        {"", 101},
        {"Origin: http://127.0.0.1:" + port + "\r\n", 101},
        {"Origin: http://localhost:" + port + "\r\n", 101},
        {"Origin: http://quiz.example\r\n", 403},
        {"Origin: http://quiz.example:" + port + "\r\n", 403},
        {"Origin: null\r\n", 403},
        {"Origin: https://127.0.0.1:" + port + "\r\n", 403},
        {"Origin: http://127.0.0.1:" + port + ".quiz.example\r\n", 403},
        {"Origin: http://127.0.0.1:" + port + "\r\nOrigin: http://quiz.example\r\n", 403},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.origin.toStdString());
        LiveClient client(m_port);
        EXPECT_EQ(client.OpenPush(c.origin), c.status == 101);
        EXPECT_EQ(client.Handshake().Status, c.status);
        EXPECT_TRUE(client.Handshake().Header("Access-Control-Allow-Origin").isEmpty());
        if (c.status == 101) {
            EXPECT_TRUE(client.NextMessage());
        } else {
            EXPECT_TRUE(client.ClosedWithin(3000));
            EXPECT_FALSE(client.AllReceived().contains("\"state\""));
        }
    }
    LiveClient reader(m_port);
    reader.Send(reader.WithHost(
        "GET /board.json HTTP/1.1\r\nHost: {host}\r\nOrigin: http://quiz.example\r\n\r\n"));
    const Answer answer = reader.Read();
    EXPECT_EQ(answer.Status, 200);
    EXPECT_TRUE(answer.Header("Access-Control-Allow-Origin").isEmpty());
}

TEST_F(LiveServerTest, APushClientSendsOnlyMaskedSmallFrames)
{
    struct Case
    {
        const char *what;
        QByteArray frames;
        QByteArray answer; // what the server sends back for them
        bool closes;
    };
    const Case cases[] = {
        {"a ping", Frame(0x9, "abc"),
         QByteArray("\x8A\x03"
                    "abc",
                    5),
         false},
        {"a pong", Frame(0xA, "abc"), {}, false},
        {"a short text", Frame(0x1, "hello"), {}, false},
        {"an unmasked text", Frame(0x1, "hello", false), CloseFrame(1002), true},
        {"an unmasked ping", Frame(0x9, "abc", false), CloseFrame(1002), true},
        {"a text of 2,000 bytes", Frame(0x1, QByteArray(2000, 't')), CloseFrame(1009), true},
        {"a message of 2,000 bytes in two frames",
         [] {
             QByteArray first = Frame(0x1, QByteArray(1000, 't'));
             first[0] = 0x01; // not final
             return first + Frame(0x0, QByteArray(1000, 't'));
         }(),
         CloseFrame(1009), true},
        {"a reserved bit", QByteArray(1, '\xC1') + Frame(0x1, "x").mid(1), CloseFrame(1002), true},
        {"an unknown opcode", Frame(0x3, "x"), CloseFrame(1002), true},
        {"a ping of 126 bytes", Frame(0x9, QByteArray(126, 'p')), CloseFrame(1002), true},
        {"a close", Frame(0x8, QByteArray("\x03\xe8", 2)), CloseFrame(1000), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveClient client(m_port);
        ASSERT_TRUE(client.OpenPush());
        ASSERT_TRUE(client.NextMessage());
        const qsizetype before = client.AllReceived().size();
        client.Send(c.frames);
        if (c.closes) {
            EXPECT_TRUE(client.ClosedWithin(3000));
        } else {
            EXPECT_FALSE(client.ClosedWithin(300));
        }
        EXPECT_EQ(client.AllReceived().mid(before), c.answer);
    }
}

// Whatever a visitor leaves unread (the answers to requests it never reads,
// the pongs to its own pings) counts against one budget; past it the
// visitor is cut off, the server goes on and the others are served.
TEST_F(LiveServerLimitsTest, EverythingAVisitorLeavesUnreadCountsAgainstOneBudget)
{
    LiveLimits limits;
    limits.MaxUnreadOutput = 256 * 1024;
    StartWith(limits);
    const qint64 server = m_service.ServerProcessId();
    LiveClient reader(m_port);
    ASSERT_TRUE(reader.OpenPush());
    ASSERT_TRUE(reader.NextMessage());

    struct Case
    {
        const char *what;
        bool push;
        QByteArray unit; // sent again and again, nothing read
    };
    const Case cases[] = {
        {"a ping flood", true, Frame(0x9, QByteArray(125, 'p'))},
        {"pings of nothing", true, Frame(0x9, {})},
        {"requests for the script", false, "GET /live.js HTTP/1.1\r\nHost: {host}\r\n\r\n"},
        {"HEAD requests", false, "HEAD / HTTP/1.1\r\nHost: {host}\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveClient attacker(m_port, 4096);
        if (c.push) {
            ASSERT_TRUE(attacker.OpenPush());
        }
        const QByteArray burst = attacker.WithHost(c.unit).repeated(64 * 1024 / c.unit.size() + 1);
        bool cut = false;
        for (qint64 sent = 0; !cut && sent < qint64{64} << 20; sent += burst.size())
            cut = !attacker.Send(burst) || attacker.ClosedNow();
        EXPECT_TRUE(cut || attacker.ClosedWithin(5000));

        m_publisher.publish(Board(4));
        const auto update = reader.NextMessage();
        ASSERT_TRUE(update);
        EXPECT_EQ(Json(*update)["lines"].toArray().size(), 7);
    }
    EXPECT_EQ(m_service.ServerProcessId(), server); // cut off by the budget, not by a crash
    EXPECT_EQ(m_service.ServerStarts(), 1);
}

// An Upgrade header anywhere but on an accepted push changes nothing: the
// request is answered as any other and every limit holds for what follows.
TEST_F(LiveServerTest, AnUpgradeElsewhereKeepsEveryLimit)
{
    const QByteArray upgrades[] = {
        "Upgrade: h2c\r\nConnection: Upgrade, HTTP2-Settings\r\nHTTP2-Settings: "
        "AAMAAABkAAQAAP__\r\n",
        "Upgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n",
    };
    for (const QByteArray &upgrade : upgrades) {
        SCOPED_TRACE(upgrade.left(upgrade.indexOf('\r')).toStdString());
        LiveClient client(m_port);
        client.Send(
            client.WithHost("GET /board.json HTTP/1.1\r\nHost: {host}\r\n" + upgrade + "\r\n"));
        const Answer answer = client.Read();
        EXPECT_EQ(answer.Status, 200);
        EXPECT_TRUE(answer.Body.contains("\"state\""));
        // Then a header without end on the same connection.
        client.Send(client.WithHost("GET / HTTP/1.1\r\nHost: {host}\r\nX-Fill: "));
        const QByteArray fill(64 * 1024, 'h');
        bool cut = false;
        for (int i = 0; i < 4096 && !cut; ++i) // up to 256 MiB
            cut = !client.Send(fill) || client.ClosedNow();
        EXPECT_TRUE(cut);
        EXPECT_TRUE(client.AllReceived().contains("HTTP/1.1 431"));
    }
}

// One address holding every connection it can get leaves the others
// served: each address has its own share.
TEST_F(LiveServerLimitsTest, OneAddressCannotLockTheOthersOut)
{
    StartWith(LiveLimits{}); // 50 from one address, 500 in all
    std::vector<std::unique_ptr<LiveClient>> crowd;
    crowd.reserve(2000);
    for (int i = 0; i < 2000; ++i)
        crowd.push_back(std::make_unique<LiveClient>(m_port));
    int closed = 0;
    for (int round = 0; round < 250; ++round) {
        closed = 0;
        for (auto &client : crowd)
            closed += client->ClosedNow() ? 1 : 0;
        if (closed >= 1950)
            break;
        QThread::msleep(20);
    }
    EXPECT_EQ(closed, 1950);
    EXPECT_EQ(m_service.OpenConnections(), 50);

    LiveClient other(m_port, 0, "127.0.0.2");
    other.Send(other.WithHost("GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n"));
    EXPECT_EQ(other.Read().Status, 200);
    LiveClient push(m_port, 0, "127.0.0.3");
    ASSERT_TRUE(push.OpenPush());
    EXPECT_TRUE(push.NextMessage());
}

// The server is a process of its own: it has a memory cap, none of the
// program's open files, no folder of the program and no way to open a file;
// killed, it is started again on the same port with the newest board.
TEST_F(LiveServerTest, TheServerIsAProcessOfItsOwnThatComesBack)
{
    // A file the program has open, as it has its database.
    rankery::test::TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.file(QStringLiteral("Rankery.MDB"));
    QFile(database).open(QIODevice::WriteOnly);
    const int open
        = ::open(QFile::encodeName(database).constData(), O_RDWR); // inherited unless closed
    ASSERT_GE(open, 0);
    m_service.Stop();
    StartWith(LiveLimits{});

    m_publisher.publish(Board(4));
    WaitForSerial(1); // the server is up and serving
    const qint64 pid = m_service.ServerProcessId();
    ASSERT_GT(pid, 0);
    EXPECT_NE(pid, ::getpid());
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    EXPECT_EQ(QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget(), QStringLiteral("/"));
    for (const QFileInfo &descriptor :
         QDir(proc + QStringLiteral("fd")).entryInfoList(QDir::Files)) {
        SCOPED_TRACE(descriptor.symLinkTarget().toStdString());
        EXPECT_FALSE(descriptor.symLinkTarget().startsWith(QLatin1Char('/'))
                     && QFileInfo(descriptor.symLinkTarget()).isFile());
    }
    QFile status(proc + QStringLiteral("status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    // Without new privileges, as the rule that shuts it out of every file needs.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(status.readAll().contains("NoNewPrivs:\t1"));
#endif
    QFile limits(proc + QStringLiteral("limits"));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    QByteArray space;
    for (const QByteArray &line : limits.readAll().split('\n')) {
        if (line.startsWith("Max address space"))
            space = line;
    }
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(space.contains("unlimited")) << space.toStdString();
#else
    EXPECT_TRUE(space.contains("1073741824")) << space.toStdString();
#endif
    ::close(open);

    LiveClient push(m_port);
    ASSERT_TRUE(push.OpenPush());
    ASSERT_TRUE(push.NextMessage());
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    EXPECT_TRUE(push.ClosedWithin(3000));
    m_publisher.publish(Board(3)); // while no server runs

    // A visitor who arrives meanwhile waits in the queue and is answered.
    LiveClient waiting(m_port);
    waiting.Send(waiting.WithHost("GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n"));
    const Answer answer = waiting.Read(5000);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_TRUE(answer.Body.contains("Secret 3"));
    EXPECT_NE(m_service.ServerProcessId(), pid);
    EXPECT_EQ(m_service.ServerStarts(), 2);
    LiveClient again(m_port);
    ASSERT_TRUE(again.OpenPush());
    const auto board = again.NextMessage();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->contains("Secret 3"));
}

} // namespace
} // namespace rankery::live
