// The markers' API end to end: HTTP requests on loopback to the real page
// server, passed over its link to the real marker desk on a real database.
// Each call gets its status, and only the entries the laptop accepted are
// in the file.
#include "app/MarkerDesk.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "data/RoundDAO.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"

#include "tests/common/ProgramFixture.h"
#include "tests/live/LiveClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <atomic>

namespace rankery::test {
namespace {

using live::test::Answer;
using live::test::LiveClient;

// Text that is no JSON object gives an empty object, so a broken answer fails the comparisons that
// follow instead of stopping the test run.
QJsonObject Json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The score travels as text, just as it was typed. It is read as UTF-8 so that "5½" reaches the
// desk whole.
QByteArray Entry(const char *team, const char *score, bool joker = false, bool replace = false,
                 const char *round = "Music")
{
    return QJsonDocument(QJsonObject{{"round", QString::fromUtf8(round)},
                                     {"team", QString::fromUtf8(team)},
                                     {"score", QString::fromUtf8(score)},
                                     {"joker", joker},
                                     {"replace", replace}})
        .toJson(QJsonDocument::Compact);
}

// Builds the raw request with {host} left open; Ask or the caller fills it in with WithHost once
// the client, and so the port, is known. Lines in extra must each end in \r\n, since they are put
// straight before the blank line that ends the head.
QByteArray Call(const QByteArray &method, const QByteArray &path, const QByteArray &token,
                const QByteArray &body = {}, const QByteArray &extra = {})
{
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: {host}\r\n";
    // An empty token leaves the header out altogether, which is how the "no token" case is made.
    if (!token.isEmpty())
        request += "Authorization: Bearer " + token + "\r\n";
    // Null and empty differ here: the default body is null and sends no content headers, as fits a
    // GET, while an empty but non-null body would send a length of 0.
    if (!body.isNull())
        request += "Content-Type: application/json\r\nContent-Length: "
                   + QByteArray::number(body.size()) + "\r\n";
    return request + extra + "\r\n" + body;
}

// The quiz has two ordinary rounds, a tie-break and three teams without table numbers. Two markers
// hold working tokens and a third has been removed. The page server runs on a thread of its own,
// so the test thread can block on its sockets while the desk answers.
class MarkerApiProgramTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFixture::SetUp());
        const data::Round music = AddRound(QStringLiteral("Music"));
        const data::Round sport = AddRound(QStringLiteral("Sport"));
        const data::Round tie = AddRound(QStringLiteral("Beans"));
        // A maximum of 10 makes "11" the first whole score to be refused in Music and Sport.
        ASSERT_TRUE(
            ExecOn(databasePath(),
                   QStringLiteral("UPDATE Rounds SET MaxScore=10 WHERE RoundID IN ('%1', "
                                  "'%2'); UPDATE Rounds SET MaxScore=324 WHERE RoundID='%3'")
                       .arg(music.RoundID, sport.RoundID, tie.RoundID)));
        ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(tie.RoundID, true));
        m_music = music.RoundID;
        for (const char *name : {"Owls", "Aces", "Brains"})
            AddTeam(QString::fromUtf8(name));
        data::MarkerDAO markers(connection());
        m_sam = markers.IssueToken(QStringLiteral("Sam")).toLatin1();
        m_kim = markers.IssueToken(QStringLiteral("Kim")).toLatin1();
        // Lee's token is issued and then withdrawn, so it has the right form and once worked. Its
        // refusal must therefore come from the lookup and not from the token's shape.
        m_gone = markers.IssueToken(QStringLiteral("Lee")).toLatin1();
        ASSERT_TRUE(markers.Remove(QStringLiteral("Lee")));
        ASSERT_EQ(m_sam.size(), 32);

        // The desk runs on the live page's thread here, since this test's
        // own thread waits on its sockets; in the program it runs on the
        // window thread. Either way one thread at a time uses the database.
        QObject::connect(
            &m_service.Markers(), &live::MarkerRequests::MarkerRequested, &m_service.Markers(),
            [this](const live::MarkerRequest &request) {
                // Counted before the answer goes out, so a test that has read its answer already
                // sees the call in the count.
                ++m_deskCalls;
                const app::DeskAnswer answer
                    = m_desk.Answer(request.Token, request.Method, request.Path, request.Body);
                // The request's Id leads the answer back to the connection that asked.
                m_service.Markers().AnswerMarker(request.Id, answer.status, answer.body);
            },
            Qt::DirectConnection);
        QString error;
        // Port 0 takes any free port, so the number can be read only after the start has
        // succeeded.
        ASSERT_TRUE(m_service.Start(QStringLiteral("127.0.0.1"), 0, &error)) << error.toStdString();
        m_port = m_service.Port();
    }
    void TearDown() override
    {
        // The page server is stopped before the database is torn down, because the desk uses that
        // database on the server's thread.
        m_service.Stop();
        ProgramFixture::TearDown();
    }

    // Each request gets its own connection, so a refusal that closes the connection cannot disturb
    // the next case. The connection check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    Answer Ask(const QByteArray &request)
    {
        LiveClient client(m_port);
        EXPECT_TRUE(client.Connected());
        client.Send(client.WithHost(request));
        return client.Read();
    }
    // The round's scores as the file holds them: "Owls 7/0 Sam, ...".
    QString Stored() const
    {
        // The inner query sorts by ResultID, so scores come in the order in which their rows were
        // made, and a replaced score keeps its place. The left join keeps rows without a marker,
        // which read as "laptop". Scores of rounds other than Music do not appear.
        return QueryOn(databasePath(),
                       QStringLiteral("SELECT group_concat(T.TeamName || ' ' || R.Score || '/' || "
                                      "R.Joker || ' ' || ifnull(M.Name, 'laptop'), ', ') FROM "
                                      "(SELECT * FROM Results WHERE RoundID='%1' ORDER BY "
                                      "ResultID) R JOIN Teams T USING (TeamID) LEFT JOIN Markers "
                                      "M USING (MarkerID)")
                           .arg(m_music));
    }

    // The order of these members matters: the service is built on the publisher and the desk on
    // the evening, so each must be declared after what it uses. They are then destroyed in
    // reverse.
    render::BoardPublisher m_publisher;
    live::LiveService m_service{m_publisher};
    data::Evening m_evening;
    app::MarkerDesk m_desk{connection(), m_evening};
    quint16 m_port = 0;
    // Atomic because the server's thread counts and the test's thread reads.
    std::atomic<int> m_deskCalls = 0;
    QString m_music;
    QByteArray m_sam;
    QByteArray m_kim;
    QByteArray m_gone;
};

TEST_F(MarkerApiProgramTest, EachCallGetsItsStatusAndOnlyAcceptedScoresAreStored)
{
    // It has the form of a real token, 32 lower-case hex digits, so it passes the check of form
    // that stops the upper-case one and is refused as unknown.
    const QByteArray unknown = "00112233445566778899aabbccddeeff";
    struct Case
    {
        const char *what;
        QByteArray request;
        int status;
        const char *says = nullptr; // in the message, or in the body
    };
    // The cases share one database and build on each other, so their order counts. Sam's 7 for
    // Owls makes Kim's 8 a conflict (409) until Kim sends it again with replace. Aces has no score
    // until Kim's 6 with the Joker, and that Joker is what makes the one in Sport a second one. A
    // case added in the middle can change the answers after it.
    const Case cases[] = {
        {"a score", Call("POST", "/mark/api/score", m_sam, Entry("Owls", "7")), 200, "\"saved\""},
        {"no token", Call("POST", "/mark/api/score", {}, Entry("Aces", "5")), 403},
        {"a malformed token", Call("POST", "/mark/api/score", m_sam.toUpper(), Entry("Aces", "5")),
         403},
        {"an unknown token", Call("POST", "/mark/api/score", unknown, Entry("Aces", "5")), 403,
         "no longer works"},
        {"a removed marker's token", Call("POST", "/mark/api/score", m_gone, Entry("Aces", "5")),
         403, "no longer works"},
        {"a removed marker reading", Call("GET", "/mark/api/quiz", m_gone), 403},
        {"an unknown team", Call("POST", "/mark/api/score", m_sam, Entry("Zebras", "5")), 404,
         "Zebras"},
        {"an unknown round",
         Call("POST", "/mark/api/score", m_sam, Entry("Aces", "5", false, false, "Art")), 404,
         "Art"},
        {"a bad JSON body", Call("POST", "/mark/api/score", m_sam, "{\"team\": Aces}"), 400},
        {"a field of the wrong kind",
         Call("POST", "/mark/api/score", m_sam, R"({"round": "Music", "team": 7, "score": "5"})"),
         400},
        {"an oversized body",
         Call("POST", "/mark/api/score", m_sam, "{\"team\":\"" + QByteArray(5000, 'x') + "\"}"),
         413},
        {"a wrong type",
         Call("POST", "/mark/api/score", m_sam, Entry("Aces", "5"))
             .replace("application/json", "text/plain"),
         415},
        {"a foreign page",
         Call("POST", "/mark/api/score", m_sam, Entry("Aces", "5"),
              "Origin: http://quiz.example\r\n"),
         403},
        {"a body on the page", Call("POST", "/mark", m_sam, Entry("Aces", "5")), 400},
        {"over the maximum", Call("POST", "/mark/api/score", m_sam, Entry("Aces", "11")), 422,
         "more than 10"},
        {"a half in a whole-point quiz",
         Call("POST", "/mark/api/score", m_sam, Entry("Aces", "5½")), 422,
         "Score must be"}, // the dialog's own words
        {"not a number", Call("POST", "/mark/api/score", m_sam, Entry("Aces", "five")), 422,
         "numeric"},
        {"another marker's team", Call("POST", "/mark/api/score", m_kim, Entry("Owls", "8")), 409,
         "\"by\":\"Sam\""},
        {"replaced", Call("POST", "/mark/api/score", m_kim, Entry("Owls", "8", false, true)), 200},
        {"a Joker", Call("POST", "/mark/api/score", m_kim, Entry("Aces", "6", true)), 200,
         "\"joker\":true"},
        {"a second Joker",
         Call("POST", "/mark/api/score", m_kim, Entry("Aces", "4", true, false, "Sport")), 422,
         "already played its Joker in Music"},
        {"a Joker in the tie-break",
         Call("POST", "/mark/api/score", m_kim, Entry("Brains", "300", true, false, "Beans")), 200,
         "\"joker\":false"}, // an answer, which no Joker doubles and no maximum limits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Answer answer = Ask(c.request);
        EXPECT_EQ(answer.Status, c.status);
        // Without this header a browser does not let a page from another origin read the answer.
        // It must be missing from accepted and refused calls alike.
        EXPECT_TRUE(answer.Header("Access-Control-Allow-Origin").isEmpty());
        if (c.says) {
            EXPECT_TRUE(answer.Body.contains(c.says)) << answer.Body.toStdString();
        }
    }
    // Of the many entries sent for Aces in Music, the 6 alone is stored, so the refused ones left
    // no trace, whatever their status said.
    EXPECT_EQ(Stored(), QStringLiteral("Owls 8/0 Kim, Aces 6/1 Kim"));
}

// The quiz as a marker reads it: the rounds and the teams, each team's
// scores as entered and who entered them, and nothing of the standings.
TEST_F(MarkerApiProgramTest, TheQuizHoldsScoresAsEnteredAndNoPlace)
{
    // Sam's score is later read with Kim's token, which shows that a marker also sees what others
    // entered. The Joker is set so that a doubled 18 would show up in place of the 9.
    ASSERT_EQ(Ask(Call("POST", "/mark/api/score", m_sam, Entry("Brains", "9", true))).Status, 200);
    const Answer answer = Ask(Call("GET", "/mark/api/quiz", m_kim));
    ASSERT_EQ(answer.Status, 200);
    const QJsonObject quiz = Json(answer.Body);
    EXPECT_EQ(quiz["marker"].toString(), "Kim");
    const QStringList top = quiz.keys();
    // The whole set of keys is compared, so a field added later fails here until someone has
    // decided that markers may see it. Sets are used because the order of the keys does not
    // matter.
    EXPECT_EQ(QSet<QString>(top.begin(), top.end()),
              (QSet<QString>{"marker", "halfPoints", "rounds", "teams", "texts"}));
    const QJsonArray teams = quiz["teams"].toArray();
    ASSERT_EQ(teams.size(), 3);
    for (const QJsonValue &team : teams) {
        const QStringList keys = team.toObject().keys();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
                  (QSet<QString>{"name", "table", "scores"}));
    }
    EXPECT_EQ(teams[0]["name"].toString(), "Aces"); // no table numbers: by name
    // Sorted by name the teams are Aces, Brains, Owls, which puts Brains at index 1.
    EXPECT_EQ(teams[1]["scores"]["Music"]["score"].toString(), "9");
    EXPECT_TRUE(teams[1]["scores"]["Music"]["joker"].toBool());
    EXPECT_EQ(teams[1]["scores"]["Music"]["by"].toString(), "Sam");
    // Beside the page's own words ("Replace %1 with %2?"), nothing names a place.
    QJsonObject data = quiz;
    data.remove(QStringLiteral("texts"));
    // Turned to lower case so that the words below are found however a key or value writes them.
    const QString held = QString::fromUtf8(QJsonDocument(data).toJson()).toLower();
    for (const char *word : {"place", "total", "position", "standing"})
        EXPECT_FALSE(held.contains(QLatin1String(word))) << word;
}

// Ten entries a second for each marker reach the laptop; the rest are
// refused in the page server and never saved.
TEST_F(MarkerApiProgramTest, EntriesPastTheRateAreNeitherAnsweredNorSaved)
{
    // One connection carries all 14 entries, which keeps the loop quick enough to pass ten within
    // a second.
    LiveClient client(m_port);
    int saved = 0;
    int refused = 0;
    for (int i = 0; i < 14; ++i) {
        // The scores run from 0 to 9 and stay within the maximum of 10, and replace is set, so the
        // rate is the one reason left for a refusal.
        client.Send(client.WithHost(
            Call("POST", "/mark/api/score", m_sam,
                 Entry("Owls", QByteArray::number(i % 10).constData(), false, true))));
        const int status = client.Read().Status;
        saved += status == 200 ? 1 : 0;
        refused += status == 429 ? 1 : 0;
    }
    // Together the two counts must make 14, so no entry may get a status other than 200 or 429.
    EXPECT_EQ(saved + refused, 14);
    // Exactly four refusals cannot be asked for: on a slow machine the loop may run into the next
    // second, where more entries are let through.
    EXPECT_GE(refused, 1);
    // As many desk calls as saved entries means that the refused ones stopped before they reached
    // the desk.
    EXPECT_EQ(m_deskCalls.load(), saved);
    // Kim is let through right after Sam was refused, so the limit is counted for each marker
    // apart.
    EXPECT_EQ(Ask(Call("POST", "/mark/api/score", m_kim, Entry("Aces", "3"))).Status, 200);
}

} // namespace
} // namespace rankery::test
