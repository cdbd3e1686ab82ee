/*
 * Checks over real loopback connections that the page server hands out its fixed pages and the
 * board's data, refuses other requests, keeps its limits and never sends a hidden place. Boards go
 * in through the fixture's publisher and come back either as pushed messages or as /board.json,
 * and the tests compare what arrives with what was published. Tests on LiveServerTest find a
 * server already running with default limits; those on LiveServerLimitsTest must call StartWith
 * before they open a client, because that fixture starts nothing. The last two tests need no
 * server and call the JSON functions directly.
 */
#include "live/LiveJson.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"

#include "tests/live/LiveClient.h"
#include "tests/live/LiveServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace rankery::live {
namespace {

using test::Answer;
using test::LiveClient;

TEST_F(LiveServerTest, ServesThePageAndItsPartsWithTheSafetyHeaders)
{
    struct Case
    {
        const char *path;
        const char *type;
        const char *contains;
    };
    // Nothing has been published when these run, so the board's data must report the state "none"
    // rather than fail.
    const Case cases[] = {
        {"/", "text/html", "The standings will appear here."},
        {"/index.html", "text/html", "/live.js"},
        {"/live.css", "text/css", ".line"},
        {"/live.js", "text/javascript", "WebSocket"},
        {"/board.json", "application/json", "\"state\":\"none\""},
        {"/mark", "text/html", "/mark.js"},
        {"/mark.css", "text/css", "#keys"},
        {"/mark.js", "text/javascript", "Authorization"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        for (const char *method : {"GET", "HEAD"}) {
            SCOPED_TRACE(method);
            // Each method and path gets its own connection, so bytes left over from one answer
            // cannot be taken for part of the next.
            LiveClient client(m_port);
            client.Send(QByteArray(method) + ' ' + c.path + " HTTP/1.1\r\nHost: " + client.Host()
                        + "\r\n\r\n");
            // A HEAD answer states the length of a body that is not sent, so Read is told of the
            // method; otherwise it could wait for bytes that never come.
            const bool head = QByteArray(method) == "HEAD";
            const Answer answer = client.Read(3000, head);
            EXPECT_EQ(answer.Status, 200);
            EXPECT_TRUE(answer.Header("Content-Type").startsWith(c.type));
            EXPECT_EQ(answer.Header("Cache-Control"), "no-store");
            EXPECT_EQ(answer.Header("X-Content-Type-Options"), "nosniff");
            EXPECT_TRUE(answer.Header("Content-Security-Policy").startsWith("default-src 'self'"));
            if (head) {
                EXPECT_GT(answer.Header("Content-Length").toInt(), 0);
                EXPECT_FALSE(client.Fill(200)); // nothing follows the head
            } else {
                EXPECT_TRUE(answer.Body.contains(c.contains));
            }
        }
    }
}

// Each answer is read before the next request goes out, so the second and third succeed only if
// the server keeps the connection open after answering.
TEST_F(LiveServerTest, AnswersSeveralRequestsOnOneConnection)
{
    LiveClient client(m_port);
    for (int i = 0; i < 3; ++i) {
        client.Send(client.WithHost("GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n"));
        EXPECT_EQ(client.Read().Status, 200);
    }
}

// Whatever is asked, no file of the disk comes back and nothing but the
// page's own paths exists; only GET and HEAD without a body are served.
TEST_F(LiveServerTest, RefusesOtherMethodsAndEveryOtherPath)
{
    struct Case
    {
        QByteArray request;
        std::vector<int> statuses; // any of these; 0 is a closed connection
    };
    // The {host} mark stays in the text until WithHost fills it in for the client in use.
    // Sequences such as %00 are plain characters here, so they reach the server still encoded and
    // do not end the C string.
    const auto get = [](const char *path) {
        return QByteArray("GET ") + path + " HTTP/1.1\r\nHost: {host}\r\n\r\n";
    };
    // A body is refused with 400 before the method matters: POST with four bytes gets 400, POST
    // without a body gets 405. A Content-Length of 0 counts as no body, so that PATCH also gets
    // 405. Where several statuses are listed, the exact refusal is left open and only a successful
    // answer would be wrong.
    const Case cases[] = {
        {"POST / HTTP/1.1\r\nHost: {host}\r\nContent-Length: 4\r\n\r\nabcd", {400}},
        {"POST / HTTP/1.1\r\nHost: {host}\r\n\r\n", {405}},
        {"PUT /board.json HTTP/1.1\r\nHost: {host}\r\nContent-Length: 2\r\n\r\n{}", {400}},
        {"DELETE / HTTP/1.1\r\nHost: {host}\r\n\r\n", {405}},
        {"OPTIONS * HTTP/1.1\r\nHost: {host}\r\n\r\n", {405, 400, 0}},
        {"TRACE / HTTP/1.1\r\nHost: {host}\r\n\r\n", {405}},
        {"PATCH / HTTP/1.1\r\nHost: {host}\r\nContent-Length: 0\r\n\r\n", {405}},
        {"BREW / HTTP/1.1\r\nHost: {host}\r\n\r\n", {405, 400, 0}},
        {get("/../../../../etc/passwd"), {404, 400, 0}},
        {get("/%2e%2e/%2e%2e/%2e%2e/etc/passwd"), {404, 400, 0}},
        {get("/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"), {404, 400, 0}},
        {get("/live.js%00.html"), {404, 400, 0}},
        {get("/index.html%00"), {404, 400, 0}},
        {get("/..\\..\\..\\etc\\passwd"), {404, 400, 0}},
        {get("/%5c..%5c..%5cetc%5cpasswd"), {404, 400, 0}},
        {get("/etc/passwd"), {404}},
        {get("/LIVE.JS"), {404}},
        {get("/live.js/"), {404}},
        {get("/page/index.html"), {404}},
        {get("/:/live/index.html"), {404, 400, 0}},
        {get("/CMakeLists.txt"), {404}},
        {get("http://x/../../etc/passwd"), {404, 400, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request.left(c.request.indexOf('\r')).toStdString());
        LiveClient client(m_port);
        client.Send(client.WithHost(c.request));
        const Answer answer = client.Read();
        EXPECT_NE(std::find(c.statuses.begin(), c.statuses.end(), answer.Status), c.statuses.end())
            << "status " << answer.Status;
        // A Unix password file normally has an entry starting "root:". The search covers all bytes
        // received, not just the parsed body, so a leak under an error status would show too.
        EXPECT_FALSE(client.AllReceived().contains("root:"));
        if (answer.Status == 405) {
            EXPECT_EQ(answer.Header("Allow"), "GET, HEAD");
        }
        if (answer.Status != 0) {
            EXPECT_EQ(answer.Header("Cache-Control"), "no-store");
            EXPECT_EQ(answer.Header("X-Content-Type-Options"), "nosniff");
        }
    }
    EXPECT_EQ(Get("GET / HTTP/1.1\r\nHost: {host}\r\n\r\n").Status, 200); // still serving
}

TEST_F(LiveServerTest, CapsTheRequestLineAndTheHeaders)
{
    struct Case
    {
        const char *what;
        QByteArray request;
        std::vector<int> statuses;
    };
    // With "GET " and " HTTP/1.1" around it this makes a request line of 4 + 9001 + 9 = 9014
    // bytes. The accepted case has 6 + 8100 + 9 = 8115, so the two lie on either side of the cap.
    const QByteArray longPath = "/" + QByteArray(9000, 'a');
    const Case cases[] = {
        {"a request line just under the cap",
         "GET /?" + QByteArray(8100, 'a') + " HTTP/1.1\r\nHost: {host}\r\n\r\n",
         {200}},
        {"an over-long request line",
         "GET " + longPath + " HTTP/1.1\r\nHost: {host}\r\n\r\n",
         {400, 0}},
        {"an over-long line that never ends", "GET " + longPath, {400, 0}},
        {"headers just under the cap",
         "GET / HTTP/1.1\r\nHost: {host}\r\nX-Fill: " + QByteArray(8000, 'b') + "\r\n\r\n",
         {200}},
        {"a header of 100 KiB",
         "GET / HTTP/1.1\r\nHost: {host}\r\nX-Fill: " + QByteArray(100 * 1024, 'b') + "\r\n\r\n",
         {431, 0}},
        {"many small headers over the cap",
         [] {
             QByteArray request = "GET / HTTP/1.1\r\nHost: {host}\r\n";
             // The longest of these headers is 11 bytes with its line end, yet together they come
             // to about 20 KB, so a check on single headers alone would let them through.
             for (int i = 0; i < 2000; ++i)
                 request += "X-" + QByteArray::number(i) + ": 1\r\n";
             return request + "\r\n";
         }(),
         {431, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveClient client(m_port);
        client.Send(client.WithHost(c.request));
        const Answer answer = client.Read();
        EXPECT_NE(std::find(c.statuses.begin(), c.statuses.end(), answer.Status), c.statuses.end())
            << "status " << answer.Status;
        // A refused request may have bytes still on their way; the connection has to close so that
        // they are not read as another request.
        if (answer.Status != 200) {
            EXPECT_TRUE(client.ClosedWithin(3000));
        }
    }
    EXPECT_EQ(Get("GET / HTTP/1.1\r\nHost: {host}\r\n\r\n").Status, 200);
}

// A visitor that sends a byte now and then never holds a connection longer
// than the time a request head may take; one that sends nothing goes after
// the idle time. Others are served meanwhile.
TEST_F(LiveServerLimitsTest, ClosesSlowAndIdleConnections)
{
    LiveLimits limits;
    // The client below pauses about 250 ms between bytes, well under the idle time, so it is the
    // limit on the whole head that must stop it.
    limits.HeadMilliseconds = 1000;
    limits.IdleMilliseconds = 1500;
    StartWith(limits);

    LiveClient slow(m_port);
    LiveClient idle(m_port);
    const QByteArray request = slow.WithHost("GET / HTTP/1.1\r\nHost: {host}\r\n\r\n");
    int sent = 0;
    bool refused = false;
    for (; sent < request.size() && !refused; ++sent) {
        // Fill both sets the pace and watches for the refusal: it waits up to 250 ms and reports
        // whether anything arrived. At that pace the one-second limit falls after a handful of
        // bytes, long before the head is complete.
        refused = !slow.Send(request.mid(sent, 1)) || slow.Fill(250);
        EXPECT_EQ(Get(request).Status, 200);
    }
    EXPECT_TRUE(refused);
    EXPECT_LT(sent, request.size());
    // The 408 was already taken in by Fill during the loop; Read now parses it.
    EXPECT_EQ(slow.Read().Status, 408);
    EXPECT_TRUE(slow.ClosedWithin(3000));
    EXPECT_TRUE(idle.ClosedWithin(3000));
}

TEST_F(LiveServerLimitsTest, KeepsAtMostTheLimitOfConnectionsOpen)
{
    LiveLimits limits;
    StartWith(limits); // 500, 50 from one address
    // Twelve addresses, none of them over its own limit.
    std::vector<std::unique_ptr<LiveClient>> clients;
    for (int i = 0; i < 600; ++i) {
        const QByteArray from = "127.0.0." + QByteArray::number(2 + i % 12);
        clients.push_back(std::make_unique<LiveClient>(m_port, 0, from.constData()));
    }
    // Give the server's thread a moment to take them all.
    int closed = 0;
    for (int round = 0; round < 250; ++round) {
        closed = 0;
        for (auto &client : clients)
            closed += client->ClosedNow() ? 1 : 0;
        // Both sides are checked because the clients may notice the closing at another moment than
        // the server's count settles. The rounds allow about five seconds.
        if (closed >= 100 && m_service.OpenConnections() == 500)
            break;
        QThread::msleep(20);
    }
    EXPECT_EQ(m_service.OpenConnections(), 500);
    EXPECT_EQ(closed, 100);

    // This destroys clients 400 to 599. If the refused ones are the last hundred opened, the other
    // hundred were being served, and the count falls from 500 to 400.
    clients.resize(400); // a hundred leave: a new visitor is served again
    for (int i = 0; i < 100 && m_service.OpenConnections() > 400; ++i)
        QThread::msleep(20);
    EXPECT_EQ(Get("GET / HTTP/1.1\r\nHost: {host}\r\n\r\n").Status, 200);
}

TEST_F(LiveServerTest, PortInUseIsReportedAndNothingIsServed)
{
    // Port 0 lets the system choose a free port, and this socket holds it until the test ends, so
    // the second service is certain to find it taken.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    LiveService other(m_publisher);
    QString error;
    EXPECT_FALSE(other.Start(QStringLiteral("127.0.0.1"), taken.serverPort(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(Get("GET / HTTP/1.1\r\nHost: {host}\r\n\r\n").Status, 200); // the first one goes on
}

// Hidden places are never in anything a visitor receives; revealed ones
// arrive by push and in the board's data.
TEST_F(LiveServerTest, HiddenPlacesNeverLeaveUntilRevealed)
{
    // The push connection opens before anything is published, so its first message is the empty
    // state and each later one can be matched to a publish.
    LiveClient push(m_port);
    ASSERT_TRUE(push.OpenPush());
    const auto first = push.NextMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ(Json(*first)["state"].toString(), QStringLiteral("none"));

    m_publisher.publish(Board(4));
    const auto shown = push.NextMessage();
    ASSERT_TRUE(shown);
    const QJsonObject board = Json(*shown);
    EXPECT_EQ(board["state"].toString(), QStringLiteral("open"));
    EXPECT_EQ(board["heading"].toString(), QStringLiteral("Rankery Results"));
    EXPECT_EQ(board["background"].toString(), QStringLiteral("#000080"));
    EXPECT_EQ(board["note"].toString(), QString());
    const QJsonArray lines = board["lines"].toArray();
    // Ten teams less places 1 to 3 leave seven lines. The first is place 4 with a total of 200 - 4
    // = 196, and the joker at place 5 becomes index 1.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0]["position"].toInt(), 4);
    EXPECT_EQ(lines[0]["place"].toString(), QStringLiteral("4"));
    EXPECT_EQ(lines[0]["total"].toString(), QStringLiteral("196"));
    EXPECT_EQ(lines[0]["name"].toString(), QStringLiteral("Team 4"));
    EXPECT_EQ(lines[0]["back"].toString(), QStringLiteral("#00ff00"));
    EXPECT_TRUE(lines[1]["joker"].toBool());

    // Without this wait the reader could fetch the data from before the publish, and finding no
    // "Secret" in it would prove nothing.
    WaitForSerial(1);
    LiveClient reader(m_port);
    for (const char *path : {"/", "/live.js", "/live.css", "/board.json"}) {
        reader.Send(QByteArray("GET ") + path + " HTTP/1.1\r\nHost: " + reader.Host() + "\r\n\r\n");
        EXPECT_EQ(reader.Read().Status, 200);
    }
    EXPECT_FALSE(reader.AllReceived().contains("Secret"));

    m_publisher.publish(Board(3)); // "3" pressed
    m_publisher.publish(Board(2));
    // Two publishes in a row must give two messages, each with the board as it stood then: the
    // first shows place 3 but not yet place 2.
    const auto third = push.NextMessage();
    const auto second = push.NextMessage();
    ASSERT_TRUE(third && second);
    EXPECT_TRUE(third->contains("Secret 3"));
    EXPECT_FALSE(third->contains("Secret 2"));
    EXPECT_FALSE(push.AllReceived().contains("Secret 1"));

    m_publisher.boardClosed();
    const auto closed = push.NextMessage();
    ASSERT_TRUE(closed);
    EXPECT_EQ(Json(*closed)["state"].toString(), QStringLiteral("closed"));
    // The last board published hid only place 1, so nine lines remain; closing the board must not
    // reveal the tenth.
    EXPECT_EQ(Json(*closed)["lines"].toArray().size(), 9); // what the board last showed
    EXPECT_FALSE(push.AllReceived().contains("Secret 1"));
}

// A push client that never reads is dropped once it has left the backlog's
// worth unread; the others go on getting every update.
TEST_F(LiveServerLimitsTest, DropsAPushClientThatNeverReads)
{
    LiveLimits limits;
    limits.MaxUnreadOutput = 256 * 1024;
    StartWith(limits);

    LiveClient stuck(m_port, 4096);
    ASSERT_TRUE(stuck.OpenPush());
    LiveClient reader(m_port);
    ASSERT_TRUE(reader.OpenPush());
    // Takes the opening message first, so that each read in the loop below answers one publish.
    ASSERT_TRUE(reader.NextMessage());
    for (int i = 0; i < 200 && m_service.PushClients() < 2; ++i)
        QThread::msleep(10);
    ASSERT_EQ(m_service.PushClients(), 2);

    const render::BoardSnapshot big = Board(1, 300); // about 30 KB of data
    // The reader takes a message per round and so builds up no backlog of its own, while the other
    // client's grows by about 30 KB. Some nine messages fill 256 KB, on top of what the sockets
    // hold; 300 rounds leave ample room.
    for (int i = 0; i < 300 && m_service.PushClients() == 2; ++i) {
        m_publisher.publish(big);
        ASSERT_TRUE(reader.NextMessage());
    }
    for (int i = 0; i < 200 && m_service.PushClients() > 1; ++i)
        QThread::msleep(10);
    EXPECT_EQ(m_service.PushClients(), 1);

    m_publisher.publish(Board(4));
    std::optional<QByteArray> last;
    // Reads until 300 ms pass without a message and keeps the last, so the check sees the newest
    // board even if older ones were still queued.
    for (auto message = reader.NextMessage(); message; message = reader.NextMessage(300))
        last = message;
    ASSERT_TRUE(last);
    EXPECT_EQ(Json(*last)["lines"].toArray().size(), 7);
}

TEST(LiveJson, ColoursAreCssAndHiddenLinesAreLeftOut)
{
    EXPECT_EQ(CssColour(0), QStringLiteral("#000000"));
    EXPECT_EQ(CssColour(255), QStringLiteral("#ff0000"));
    EXPECT_EQ(CssColour(65280), QStringLiteral("#00ff00"));
    EXPECT_EQ(CssColour(16711680), QStringLiteral("#0000ff"));
    // 13408512 is 204 * 65536 + 153 * 256 + 0: blue cc, green 99, red 00, which CSS writes in the
    // opposite order.
    EXPECT_EQ(CssColour(13408512), QStringLiteral("#0099cc"));

    // Even a snapshot that never went through the publisher keeps its hidden lines in.
    render::BoardSnapshot snapshot = Board(4);
    // Board(1) hides nothing, so one line is hidden by hand. Places 2 and 3 may then appear under
    // the other pages, which is why the whole text is searched for "Secret 1" only and the main
    // lines are searched separately for "Secret".
    snapshot.OtherPages = Board(1).Lines; // as if they were on another page
    snapshot.OtherPages[0].Hidden = true;
    snapshot.OtherPages[0].Page = 1;
    snapshot.OtherPages[1].Page = 1;
    const QByteArray text = BoardJson(snapshot);
    EXPECT_FALSE(text.contains("Secret 1"));
    const QJsonObject board = Json(text);
    EXPECT_EQ(board["lines"].toArray().size(), 7);
    EXPECT_FALSE(board["lines"].toArray()[0].toObject().contains("boardPage"));
    EXPECT_FALSE(QJsonDocument(board["lines"].toArray()).toJson().contains("Secret"));
    const QJsonArray others = board["otherPages"].toArray();
    ASSERT_EQ(others.size(), 9);
    EXPECT_EQ(others[0]["name"].toString(), QStringLiteral("Secret 2"));
    // Page counts from 0 in the snapshot and boardPage from 1, so page 1 comes out as 2.
    EXPECT_EQ(others[0]["boardPage"].toInt(), 2);
    EXPECT_EQ(board["unshown"].toInt(), 3); // only how many
    EXPECT_EQ(board["unshownOtherPages"].toInt(), 1);
}

// A place shown alone across the board comes as the spotlight, beside the
// lines that still keep it out; once it is in its line there is none.
TEST(LiveJson, ASpotlightComesApartFromTheLinesAndOnlyWhileShown)
{
    render::BoardSnapshot snapshot = Board(4);
    snapshot.Spotlight = {snapshot.Lines[2]};
    // Only the copy in the spotlight is revealed; the same place in Lines stays hidden, so the
    // lines still number seven.
    snapshot.Spotlight[0].Hidden = false;
    const QJsonObject board = Json(BoardJson(snapshot));
    const QJsonArray spotlight = board["spotlight"].toArray();
    ASSERT_EQ(spotlight.size(), 1);
    EXPECT_EQ(spotlight[0]["name"].toString(), QStringLiteral("Secret 3"));
    EXPECT_EQ(spotlight[0]["place"].toString(), QStringLiteral("3"));
    EXPECT_EQ(board["lines"].toArray().size(), 7);

    snapshot.Spotlight.clear();
    // The key must be missing altogether, not present with an empty list.
    EXPECT_FALSE(BoardJson(snapshot).contains("\"spotlight\""));
}

} // namespace
} // namespace rankery::live
