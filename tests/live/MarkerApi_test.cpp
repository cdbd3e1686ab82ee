// The markers' API as the page server keeps it: what it refuses itself,
// before the program hears of it (no token or a malformed one, a foreign
// page, a body that is not a small JSON object, too many entries, a body
// where none belongs), and what it passes on and back. The program's side
// is a scripted desk on the live service's link, as the program's desk
// takes requests.
#include "live/LiveService.h"
#include "live/ServerLink.h"

#include "tests/live/LiveClient.h"
#include "tests/live/LiveServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>
#include <vector>

namespace rankery::live {
namespace {

const QByteArray kSam = "0123456789abcdef0123456789abcdef";
const QByteArray kAlex = "fedcba9876543210fedcba9876543210";
const QByteArray kSlow = "5105105105105105105105105105105a"; // the desk never answers it

// Answers as the program's desk does, from a script: Sam and Alex are
// markers, any other token is refused; a score is saved as sent, but a
// score for "Taken" is held by Alex. Records every request it is handed.
class ScriptedDesk
{
public:
    explicit ScriptedDesk(MarkerRequests &link)
        : m_link(link)
    {
        // On the server's own thread: the test's thread is busy reading.
        m_connection = QObject::connect(
            &link, &MarkerRequests::MarkerRequested, &link,
            [this](const MarkerRequest &request) { take(request); }, Qt::DirectConnection);
    }
    ~ScriptedDesk() { QObject::disconnect(m_connection); }
    Q_DISABLE_COPY_MOVE(ScriptedDesk)

    std::vector<MarkerRequest> Seen()
    {
        const std::lock_guard lock(m_mutex);
        return m_seen;
    }
    std::vector<quint64> Unanswered()
    {
        const std::lock_guard lock(m_mutex);
        return m_unanswered;
    }

private:
    void take(const MarkerRequest &request)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_seen.push_back(request);
            if (request.Token == kSlow) {
                m_unanswered.push_back(request.Id);
                return;
            }
        }
        if (request.Token != kSam && request.Token != kAlex) {
            m_link.AnswerMarker(request.Id, 403, {{"message", "This marker was removed."}});
            return;
        }
        const QString marker = request.Token == kSam ? "Sam" : "Alex";
        if (request.Path == "/mark/api/quiz") {
            m_link.AnswerMarker(
                request.Id, 200,
                {{"marker", marker},
                 {"halfPoints", true},
                 {"rounds", QJsonArray{QJsonObject{{"name", "Music"}, {"number", 1}}}},
                 {"teams", QJsonArray{QJsonObject{{"name", "Taken"}, {"table", 1}}}}});
            return;
        }
        if (request.Body.value("team").toString() == "Taken" && !request.Body["replace"].toBool()) {
            m_link.AnswerMarker(request.Id, 409, {{"stored", "7"}, {"by", "Alex"}});
            return;
        }
        m_link.AnswerMarker(request.Id, 200,
                            {{"saved", true}, {"score", request.Body["score"]}, {"by", marker}});
    }

    MarkerRequests &m_link;
    QMetaObject::Connection m_connection;
    std::mutex m_mutex;
    std::vector<MarkerRequest> m_seen;
    std::vector<quint64> m_unanswered;
};

QByteArray Entry(const QString &team, const QString &score, bool replace = false)
{
    return QJsonDocument(QJsonObject{{"round", "Music"},
                                     {"team", team},
                                     {"score", score},
                                     {"joker", false},
                                     {"replace", replace}})
        .toJson(QJsonDocument::Compact);
}

// A request to the API: the token's header (when given), the other header
// lines and a JSON body with its type and length.
QByteArray Call(const QByteArray &method, const QByteArray &path, const QByteArray &token,
                const QByteArray &body = {}, const QByteArray &extra = {})
{
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: {host}\r\n";
    if (!token.isEmpty())
        request += "Authorization: Bearer " + token + "\r\n";
    if (!body.isNull())
        request += "Content-Type: application/json\r\nContent-Length: "
                   + QByteArray::number(body.size()) + "\r\n";
    return request + extra + "\r\n" + body;
}

class MarkerApiTest : public LiveServerTest
{
protected:
    void SetUp() override
    {
        LiveLimits limits;
        limits.AnswerMilliseconds = 500;
        limits.MaxWaiting = 3;
        StartWith(limits);
        m_publisher.publish(Board(4)); // places 1 to 3 hidden
        WaitForSerial(1);
    }

    Answer Ask(const QByteArray &request)
    {
        LiveClient client(m_port);
        EXPECT_TRUE(client.Connected());
        client.Send(client.WithHost(request));
        return client.Read();
    }

    void TearDown() override { m_service.Stop(); } // no request reaches a desk that went

    ScriptedDesk m_desk{m_service.Markers()};
};

// Each refused where the program never hears of it, with a JSON reason for
// the page to show and nothing that lets another site's page read it.
TEST_F(MarkerApiTest, RefusesWhatThePageServerCanJudgeWithoutTheProgram)
{
    const QByteArray entry = Entry("Owls", "7");
    const QByteArray own = "Origin: http://{host}\r\n";
    struct Case
    {
        const char *what;
        QByteArray request;
        int status;
        bool goesOn = false; // the connection takes the next request; else it is closed
    };
    const Case cases[] = {
        {"no token", Call("GET", "/mark/api/quiz", {}), 403},
        {"no token for a score", Call("POST", "/mark/api/score", {}, entry), 403},
        {"an empty token", Call("GET", "/mark/api/quiz", "", {}, "Authorization: Bearer\r\n"), 403},
        {"a token in capitals", Call("GET", "/mark/api/quiz", kSam.toUpper()), 403},
        {"a token too short", Call("GET", "/mark/api/quiz", kSam.chopped(1)), 403},
        {"a token too long", Call("GET", "/mark/api/quiz", kSam + "0"), 403},
        {"a token not of hex", Call("GET", "/mark/api/quiz", QByteArray(32, 'g')), 403},
        {"a token as a password",
         Call("GET", "/mark/api/quiz", {}, {}, "Authorization: Basic " + kSam + "\r\n"), 403},
        {"two tokens",
         Call("GET", "/mark/api/quiz", kSam, {}, "Authorization: Bearer " + kAlex + "\r\n"), 403},
        {"the token in the address", Call("GET", "/mark/api/quiz?token=" + kSam, {}), 403},
        {"another site's page, reading",
         Call("GET", "/mark/api/quiz", kSam, {}, "Origin: http://quiz.example\r\n"), 403},
        {"another site's page, scoring",
         Call("POST", "/mark/api/score", kSam, entry, "Origin: http://quiz.example\r\n"), 403},
        {"a page opened from a file",
         Call("POST", "/mark/api/score", kSam, entry, "Origin: null\r\n"), 403},
        {"two origins",
         Call("POST", "/mark/api/score", kSam, entry, own + "Origin: http://quiz.example\r\n"),
         403},
        {"a form's type",
         "POST /mark/api/score HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer " + kSam
             + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
             + QByteArray::number(entry.size()) + "\r\n\r\n" + entry,
         415},
        {"no type",
         "POST /mark/api/score HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer " + kSam
             + "\r\nContent-Length: " + QByteArray::number(entry.size()) + "\r\n\r\n" + entry,
         415},
        {"a body of 4097 bytes",
         Call("POST", "/mark/api/score", kSam, "{\"team\":\"" + QByteArray(4097 - 11, 'x') + "\"}"),
         413},
        {"a length far beyond",
         Call("POST", "/mark/api/score", kSam, "{}").replace("2\r\n", "99999999\r\n"), 413},
        {"no body", Call("POST", "/mark/api/score", kSam, ""), 400},
        {"a body that is not JSON", Call("POST", "/mark/api/score", kSam, "{\"team\": Owls}"), 400,
         true},
        {"a list", Call("POST", "/mark/api/score", kSam, "[1, 2]"), 400, true},
        {"a string", Call("POST", "/mark/api/score", kSam, "\"7\""), 400, true},
        {"JSON and more", Call("POST", "/mark/api/score", kSam, entry + "x"), 400, true},
        {"a chunked body",
         "POST /mark/api/score HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer " + kSam
             + "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}"
               "\r\n0\r\n\r\n",
         400},
        {"a body for the quiz", Call("GET", "/mark/api/quiz", kSam, "{}"), 400},
        {"a body for the marking page", Call("POST", "/mark", kSam, entry), 400},
        {"a body for the board", Call("POST", "/board.json", kSam, entry), 400},
        {"a body elsewhere in the API", Call("POST", "/mark/api/scores", kSam, entry), 400},
        {"a score read", Call("GET", "/mark/api/score", kSam), 405},
        {"the quiz written", Call("POST", "/mark/api/quiz", kSam), 405},
        {"a call that does not exist", Call("GET", "/mark/api/standings", kSam), 404, true},
        {"the API's folder", Call("GET", "/mark/api/", kSam), 404, true},
        {"another name for the quiz", Call("GET", "/mark/api/quiz/", kSam), 404, true},
        {"the board under the API", Call("GET", "/mark/api/../../board.json", kSam), 404, true},
        {"a foreign host",
         "GET /mark/api/quiz HTTP/1.1\r\nHost: quiz.example\r\nAuthorization: Bearer " + kSam
             + "\r\n\r\n",
         421},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveClient client(m_port);
        client.Send(client.WithHost(c.request));
        const Answer answer = client.Read();
        EXPECT_EQ(answer.Status, c.status);
        EXPECT_TRUE(answer.Header("Access-Control-Allow-Origin").isEmpty());
        EXPECT_EQ(answer.Header("Cache-Control"), "no-store");
        if (c.status != 400 && c.status != 421) {
            EXPECT_EQ(answer.Header("Content-Type"), "application/json");
            EXPECT_FALSE(Json(answer.Body)["message"].toString().isEmpty());
        }
        if (c.status == 405) {
            EXPECT_FALSE(answer.Header("Allow").isEmpty());
        }
        if (c.goesOn) {
            client.Send(client.WithHost("GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n"));
            EXPECT_EQ(client.Read().Status, 200);
        } else {
            // Nothing more is read from a client whose body went unread.
            EXPECT_TRUE(client.ClosedWithin(3000));
            EXPECT_EQ(client.AllReceived().count("HTTP/1.1 "), 1);
        }
    }
    EXPECT_TRUE(m_desk.Seen().empty());
}

// A call the server lets through reaches the program as the marker sent it,
// with the token, and the program's answer goes back as it was given.
TEST_F(MarkerApiTest, PassesEachCallToTheProgramAndItsAnswerBack)
{
    const Answer quiz = Ask(Call("GET", "/mark/api/quiz", kSam));
    EXPECT_EQ(quiz.Status, 200);
    EXPECT_EQ(quiz.Header("Content-Type"), "application/json");
    EXPECT_EQ(Json(quiz.Body)["marker"].toString(), "Sam");
    EXPECT_TRUE(Json(quiz.Body)["halfPoints"].toBool());

    // From its own page, with a charset, a scheme in capitals: all the same.
    const Answer saved
        = Ask(Call("POST", "/mark/api/score", {}, Entry("Owls", "7½"),
                   "Authorization: BEARER " + kAlex + "\r\nOrigin: http://{host}\r\n")
                  .replace("application/json", "application/json; charset=utf-8"));
    EXPECT_EQ(saved.Status, 200);
    EXPECT_EQ(Json(saved.Body)["score"].toString(), "7½");
    EXPECT_EQ(Json(saved.Body)["by"].toString(), "Alex");

    const Answer held = Ask(Call("POST", "/mark/api/score", kSam, Entry("Taken", "8")));
    EXPECT_EQ(held.Status, 409);
    EXPECT_EQ(Json(held.Body)["stored"].toString(), "7");
    EXPECT_EQ(Json(held.Body)["by"].toString(), "Alex");

    // A client that asks whether to send its body is told to, and answered.
    LiveClient asking(m_port);
    const QByteArray entry = Entry("Owls", "6");
    asking.Send(asking.WithHost("POST /mark/api/score HTTP/1.1\r\nHost: {host}\r\n"
                                "Authorization: Bearer "
                                + kSam
                                + "\r\nContent-Type: application/json\r\nExpect: 100-continue\r\n"
                                  "Content-Length: "
                                + QByteArray::number(entry.size()) + "\r\n\r\n"));
    EXPECT_EQ(asking.Read().Status, 100);
    asking.Send(entry);
    EXPECT_EQ(Json(asking.Read().Body)["score"].toString(), "6");

    const QByteArray removed = "00000000000000000000000000000000";
    EXPECT_EQ(Ask(Call("GET", "/mark/api/quiz", removed)).Status, 403);

    const std::vector<MarkerRequest> seen = m_desk.Seen();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].Method, "GET");
    EXPECT_EQ(seen[0].Path, "/mark/api/quiz");
    EXPECT_EQ(seen[0].Token, kSam);
    EXPECT_TRUE(seen[0].Body.isEmpty());
    EXPECT_EQ(seen[1].Method, "POST");
    EXPECT_EQ(seen[1].Path, "/mark/api/score");
    EXPECT_EQ(seen[1].Token, kAlex);
    EXPECT_EQ(seen[1].Body, Json(Entry("Owls", "7½")));
    EXPECT_EQ(seen[4].Token, removed);
    EXPECT_NE(seen[0].Id, seen[1].Id);
}

// Several calls sent at once on one connection are answered in their order,
// each after the program's answer to the one before; a body sent a byte at
// a time is read whole.
TEST_F(MarkerApiTest, AnswersCallsOnOneConnectionInTheirOrder)
{
    LiveClient client(m_port);
    QByteArray calls;
    for (const char *score : {"1", "2", "3"})
        calls += Call("POST", "/mark/api/score", kSam, Entry("Owls", score));
    calls += "GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n";
    calls += Call("GET", "/mark/api/quiz", kSam);
    client.Send(client.WithHost(calls));
    for (const char *score : {"1", "2", "3"}) {
        const Answer answer = client.Read();
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(Json(answer.Body)["score"].toString(), score);
    }
    EXPECT_TRUE(client.Read().Body.contains("\"state\""));
    EXPECT_EQ(Json(client.Read().Body)["marker"].toString(), "Sam");

    const QByteArray slow
        = client.WithHost(Call("POST", "/mark/api/score", kSam, Entry("Owls", "4")));
    for (const char byte : slow) {
        client.Send(QByteArray(1, byte));
        QThread::usleep(200);
    }
    const Answer answer = client.Read();
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(Json(answer.Body)["score"].toString(), "4");
    EXPECT_EQ(m_desk.Seen().size(), 5u);
}

// Ten entries a second for each marker; past that the server says so and
// the program never hears of them. Another marker is not held up, and the
// first may go on once the second has passed.
TEST_F(MarkerApiTest, TakesAtMostTenEntriesASecondFromEachMarker)
{
    LiveClient client(m_port);
    int saved = 0;
    int refused = 0;
    for (int i = 0; i < 15; ++i) {
        client.Send(client.WithHost(Call("POST", "/mark/api/score", kSam, Entry("Owls", "1"))));
        const Answer answer = client.Read();
        if (answer.Status == 200)
            ++saved;
        if (answer.Status == 429) {
            ++refused;
            EXPECT_EQ(answer.Header("Retry-After"), "1");
            EXPECT_FALSE(Json(answer.Body)["message"].toString().isEmpty());
        }
    }
    EXPECT_EQ(saved + refused, 15);
    // The fifteen took less than a second unless the machine is very slow;
    // either way no more than ten went through in any second.
    EXPECT_LE(saved, 10 * 2);
    EXPECT_GE(refused, 1);
    EXPECT_EQ(Ask(Call("POST", "/mark/api/score", kAlex, Entry("Owls", "2"))).Status, 200);
    // Reading the quiz is not an entry.
    EXPECT_EQ(Ask(Call("GET", "/mark/api/quiz", kSam)).Status, 200);
    QThread::msleep(1100);
    EXPECT_EQ(Ask(Call("POST", "/mark/api/score", kSam, Entry("Owls", "3"))).Status, 200);
    EXPECT_EQ(static_cast<int>(m_desk.Seen().size()), saved + 3);
}

// A program that does not answer holds up nobody for long: the marker is
// told, its answer when it comes is dropped, the connection goes on, and
// only so many wait at once.
TEST_F(MarkerApiTest, AnswersForAProgramThatDoesNotAnswer)
{
    LiveClient waiting(m_port);
    waiting.Send(waiting.WithHost(Call("POST", "/mark/api/score", kSlow, Entry("Owls", "5"))));
    const Answer late = waiting.Read();
    EXPECT_EQ(late.Status, 503);
    EXPECT_FALSE(Json(late.Body)["message"].toString().isEmpty());
    ASSERT_EQ(m_desk.Unanswered().size(), 1u);
    m_service.Markers().AnswerMarker(m_desk.Unanswered()[0], 200, {{"saved", true}});
    waiting.Send(waiting.WithHost(Call("GET", "/mark/api/quiz", kSam)));
    const Answer next = waiting.Read();
    EXPECT_EQ(next.Status, 200);
    EXPECT_EQ(Json(next.Body)["marker"].toString(), "Sam");

    // Three wait at most; the fourth is told at once, and others are served
    // once the three are answered.
    std::vector<std::unique_ptr<LiveClient>> clients;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<LiveClient>(m_port));
        clients.back()->Send(clients.back()->WithHost(Call("GET", "/mark/api/quiz", kSlow)));
    }
    int busy = 0;
    int timedOut = 0;
    for (auto &client : clients) {
        const Answer answer = client->Read();
        EXPECT_EQ(answer.Status, 503);
        const QString message = Json(answer.Body)["message"].toString();
        busy += message.contains("busy") ? 1 : 0;
        timedOut += message.contains("did not answer") ? 1 : 0;
    }
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(timedOut, 3);
    EXPECT_EQ(Ask(Call("GET", "/mark/api/quiz", kSam)).Status, 200);
}

// The marking page and its API show nothing of the standings; a marker's
// token opens no hidden place of the board.
TEST_F(MarkerApiTest, AMarkerSeesNoHiddenPlace)
{
    for (const char *path : {"/mark", "/mark.js", "/mark.css"}) {
        SCOPED_TRACE(path);
        const Answer page = Ask(QByteArray("GET ") + path + " HTTP/1.1\r\nHost: {host}\r\n\r\n");
        EXPECT_EQ(page.Status, 200);
        EXPECT_FALSE(page.Body.contains("Secret"));
        EXPECT_FALSE(page.Body.contains("board.json"));
        EXPECT_FALSE(page.Body.contains("/push"));
    }
    const Answer board = Ask(Call("GET", "/board.json", kSam));
    EXPECT_EQ(board.Status, 200);
    EXPECT_FALSE(board.Body.contains("Secret 1"));
    for (const QByteArray &path :
         {QByteArray("/mark/api/board"), QByteArray("/mark/api/standings"),
          QByteArray("/mark/api/quiz.json"), QByteArray("/mark/board.json"),
          QByteArray("/mark/api/%71uiz")}) {
        SCOPED_TRACE(path.toStdString());
        const Answer probe = Ask(Call("GET", path, kSam));
        EXPECT_EQ(probe.Status, 404);
        EXPECT_FALSE(probe.Body.contains("Secret"));
    }
    EXPECT_TRUE(m_desk.Seen().empty());
}

// A server killed while a marker waits is started again; the answer meant
// for the request it held goes nowhere, never to a request of the new one.
TEST_F(MarkerApiTest, AnAnswerForAServerThatWentIsDropped)
{
    LiveClient waiting(m_port);
    waiting.Send(waiting.WithHost(Call("GET", "/mark/api/quiz", kSlow)));
    for (int i = 0; i < 200 && m_desk.Unanswered().empty(); ++i)
        QThread::msleep(10);
    ASSERT_EQ(m_desk.Unanswered().size(), 1u);
    const qint64 pid = m_service.ServerProcessId();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    EXPECT_TRUE(waiting.ClosedWithin(3000));
    EXPECT_EQ(waiting.AllReceived(), QByteArray());

    LiveClient next(m_port);
    next.Send(next.WithHost(Call("GET", "/mark/api/quiz", kSlow)));
    for (int i = 0; i < 500 && m_desk.Unanswered().size() < 2; ++i)
        QThread::msleep(10);
    ASSERT_EQ(m_desk.Unanswered().size(), 2u);
    EXPECT_NE(m_service.ServerProcessId(), pid);
    m_service.Markers().AnswerMarker(m_desk.Unanswered()[0], 200, {{"marker", "Old"}});
    const Answer answer = next.Read();
    EXPECT_EQ(answer.Status, 503); // its own answer never came
    EXPECT_FALSE(answer.Body.contains("Old"));
}

} // namespace
} // namespace rankery::live
