// A marker's score from the page server to the file and back, against the
// real server on loopback: the answer comes once the score is stored, an
// open Result Entry shows it with the marker's name, and the host's Ctrl+Z
// takes it back.
#include "app/LivePage.h"
#include "app/modForms.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "live/LiveService.h"
#include "support/Settings.h"

#include "tests/app/AppTesting.h"
#include "tests/common/Modal.h"
#include "tests/live/LiveClient.h"
#include "tests/ui/EntryFixture.h"
#include "tests/ui/PrintQString.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace rankery::test {
namespace {

// A default-made answer, with status 0, is what Call returns when it could not connect, the server
// did not close in time or the reply was no HTTP/1.1 answer, so a check for 200 or 403 fails on
// it.
struct HttpAnswer
{
    int status = 0;
    QJsonObject body;
};

// One API call; the window thread's events go on while it waits, as the
// program's desk answers there.
HttpAnswer Call(quint16 port, const QByteArray &token, const QByteArray &method,
                const QByteArray &path, const QJsonObject &body = {})
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return {};
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Connection: close has the server end the connection after its answer. The wait below takes
    // that end as the end of the answer and never reads a Content-Length.
    QByteArray request = method + ' ' + path
                         + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                         + "\r\nAuthorization: Bearer " + token + "\r\nConnection: close\r\n";
    if (method == "POST")
        request += "Content-Type: application/json\r\nContent-Length: "
                   + QByteArray::number(json.size()) + "\r\n";
    socket.write(request + "\r\n" + (method == "POST" ? json : QByteArray()));
    QByteArray received;
    // The condition gathers bytes as well as testing the state, since it is run again and again
    // while events are handled. The readAll after it picks up what came in between the last read
    // and the close.
    const bool closed = QTest::qWaitFor(
        [&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    received += socket.readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (!closed || !received.startsWith("HTTP/1.1 ") || end < 0)
        return {};
    // "HTTP/1.1 " is 9 characters, so "HTTP/1.1 200 OK" gives "200" here. The body starts 4 bytes
    // past end, after the blank line; one that is no JSON object comes out empty and the status
    // still stands.
    return {received.mid(9, 3).toInt(), QJsonDocument::fromJson(received.mid(end + 4)).object()};
}

class MarkerLinkTest : public EntryFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(EntryFixture::SetUp());
        qputenv("RANKERY_LIVE_ADDRESS", "127.0.0.1");
        port = FreePort();
        settings().LivePage = 1;
        settings().LivePort = port;
        // The desk is connected before ApplyLivePage is called, so no request can find nobody to
        // answer it. The entry window is looked up at each call, not captured, because the tests
        // open it only later; with none visible there is nothing to refresh.
        app::ConnectMarkerDesk(TestLive(), connection(), history, [this] {
            if (ui::frmResultEntry *entry = form<ui::frmResultEntry>().get();
                entry && entry->isVisible())
                entry->ShowStoredScores();
        });
        ASSERT_TRUE(app::ApplyLivePage(TestLive(), settings()));
    }
    void TearDown() override
    {
        // The server goes first, as its desk was given the connection and history of the fixture
        // that is torn down below.
        TestLive().Stop();
        qunsetenv("RANKERY_LIVE_ADDRESS");
        settings().LivePage = 0;
        EntryFixture::TearDown();
    }
    // Each result as score/joker, joined by spaces: one score of 7 with the Joker reads "7/1". It
    // asks the file by its path, not through connection().
    QString stored() const
    {
        return QueryOn(databasePath(),
                       QStringLiteral("SELECT group_concat(Score || '/' || Joker, ' ') FROM "
                                      "Results"));
    }

    quint16 port = 0;
};

TEST_F(MarkerLinkTest, AScoreShownSavedIsStoredShownToTheHostAndTakenBackByCtrlZ)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    const QByteArray sam = data::MarkerDAO(connection()).IssueToken("Sam").toLatin1();
    ASSERT_EQ(sam.size(), 32);

    HttpAnswer saved;
    QString row;
    QString afterUndo;
    // An ASSERT inside the handler leaves only the handler, so this flag tells the test whether
    // the window was reached at all.
    bool ran = false;
    OnModal([&](QWidget *modal) {
        auto *window = qobject_cast<ui::frmResultEntry *>(modal);
        ASSERT_NE(window, nullptr);
        ran = true;
        const QJsonObject entry{{"round", "Music"},
                                {"team", "Brains"},
                                {"score", "7"},
                                {"joker", true},
                                {"replace", false}};
        saved = Call(port, sam, "POST", "/mark/api/score", entry);
        // Shown saved: in the file already, and in the open window.
        EXPECT_EQ(stored(), QStringLiteral("7/1"));
        // Items count from 1, and Brains was added second. The columns read are the score, the
        // Joker and the marker's name, expected as "7 Y Sam".
        const ui::ListItem brains = window->lvTeams->listItems().Item(2);
        row = brains.SubItems(1) + ' ' + brains.SubItems(2) + ' ' + brains.SubItems(4);
        EXPECT_EQ(window->txtEntered->text(), QStringLiteral("1"));

        window->lvTeams->setFocus();
        QTest::keyClick(window->lvTeams, Qt::Key_Z, Qt::ControlModifier);
        // Read before Escape closes the window, so that an empty result is the work of Ctrl+Z and
        // not of the closing.
        afterUndo = stored();
        QTest::keyClick(window->lvTeams, Qt::Key_Escape);
    });
    EXPECT_TRUE(app::ResultEntry(windows, music.RoundID));
    ASSERT_TRUE(ran);
    EXPECT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body.value("saved").toBool(), true);
    EXPECT_EQ(row, QStringLiteral("7 Y Sam"));
    EXPECT_EQ(afterUndo, QString());

    // The quiz as the marker's page reads it, and a removed marker's end.
    const HttpAnswer quiz = Call(port, sam, "GET", "/mark/api/quiz");
    EXPECT_EQ(quiz.status, 200);
    EXPECT_EQ(quiz.body.value("marker").toString(), QStringLiteral("Sam"));
    ASSERT_TRUE(data::MarkerDAO(connection()).Remove("Sam"));
    EXPECT_EQ(Call(port, sam, "GET", "/mark/api/quiz").status, 403);
}

// A marker's phone as fast as the API lets it: each score is sent until it
// is answered saved, waiting a little after each 429.
struct Phone
{
    // A score still answered 429 at its last attempt counts neither here nor as a refusal; it
    // shows as saved falling short of the number of teams.
    int saved = 0;
    int refusals = 0; // anything but 200 and 429
};

// Runs on a thread of its own for each marker and writes to no Phone but the one it is given.
void Mark(quint16 port, const QByteArray &token, const QByteArray &round, int teams, Phone &phone)
{
    for (int team = 0; team < teams; ++team) {
        // The number is padded to two digits to match the names the test adds: team 17 is "Team
        // 17" with score 7, team 5 is "Team 05" with score 5.
        const QByteArray body
            = QJsonDocument(QJsonObject{{"round", QString::fromLatin1(round)},
                                        {"team", QStringLiteral("Team %1").arg(team, 2, 10,
                                                                               QLatin1Char('0'))},
                                        {"score", QString::number(team % 10)},
                                        {"joker", false},
                                        {"replace", false}})
                  .toJson(QJsonDocument::Compact);
        // The pauses alone make 200 times 20 ms, so a score is given at least 4 seconds of
        // refusals before it is dropped.
        for (int attempt = 0; attempt < 200; ++attempt) {
            live::test::LiveClient client(port);
            client.Send("POST /mark/api/score HTTP/1.1\r\nHost: " + client.Host()
                        + "\r\nAuthorization: Bearer " + token
                        + "\r\nContent-Type: application/json\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            const int status = client.Read(8000).Status;
            if (status == 429) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            // Any status but 429 ends the attempts. Sending again after a lost answer could hide
            // the very loss or doubling the test looks for.
            if (status == 200)
                ++phone.saved;
            else
                ++phone.refusals;
            break;
        }
    }
}

TEST_F(MarkerLinkTest, FiveMarkersAndTheHostTypingLoseAndDoubleNothing)
{
    constexpr int markers = 5;
    constexpr int teams = 40;
    constexpr int typed = 12; // the host's scores meanwhile
    for (int round = 1; round <= markers; ++round)
        AddRound(QStringLiteral("Round %1").arg(round));
    const data::Round host = AddRound(QStringLiteral("Host"));
    for (int team = 0; team < teams; ++team)
        AddTeam(QStringLiteral("Team %1").arg(team, 2, 10, QLatin1Char('0')));
    std::vector<QByteArray> tokens;
    for (int marker = 1; marker <= markers; ++marker)
        tokens.push_back(data::MarkerDAO(connection())
                             .IssueToken(QStringLiteral("Marker %1").arg(marker))
                             .toLatin1());

    // Sized before the threads start and never resized, so the references they hold stay good.
    // Each thread writes its own element, and the test reads them only after the joins.
    std::vector<Phone> phones(markers);
    std::atomic<int> finished = 0;
    std::vector<std::thread> threads;
    OnModal([&](QWidget *modal) {
        auto *window = qobject_cast<ui::frmResultEntry *>(modal);
        ASSERT_NE(window, nullptr);
        // The marker is captured by value, since the loop changes it while the threads run.
        for (int marker = 0; marker < markers; ++marker)
            threads.emplace_back([&, marker] {
                Mark(port, tokens[marker], "Round " + QByteArray::number(marker + 1), teams,
                     phones[marker]);
                ++finished;
            });
        // The host types a score on each team in turn; the selection moves on.
        window->lvTeams->listItems().Item(1).setSelected(true);
        window->lvTeams->setFocus();
        for (int score = 0; score < typed; ++score) {
            // Set up before the key is sent, because the digit opens a dialog that this handler
            // has to confirm with Return. The 12 scores type 0 to 9, then 0 and 1, and stay within
            // the 40 teams.
            OnModal([](QWidget *dialog) {
                WaitForKeyboard(dialog);
                Press(Qt::Key_Return);
            });
            QTest::keyClicks(window->lvTeams, QString::number(score % 10));
        }
        // Waiting here keeps the window thread's events going, which the desk needs to answer the
        // phones; a join in this place would block them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished == markers; }, 120000));
        QTest::keyClick(window->lvTeams, Qt::Key_Escape);
    });
    EXPECT_TRUE(app::ResultEntry(windows, host.RoundID));
    for (std::thread &thread : threads)
        thread.join();

    for (int marker = 0; marker < markers; ++marker) {
        SCOPED_TRACE(marker);
        EXPECT_EQ(phones[marker].saved, teams);
        EXPECT_EQ(phones[marker].refusals, 0);
    }
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results R JOIN Rounds "
                                                     "USING (RoundID) WHERE RoundName<>'Host'")),
              QString::number(markers * teams));
    EXPECT_EQ(
        QueryOn(
            databasePath(),
            QStringLiteral("SELECT COUNT(*) FROM Results WHERE RoundID='%1'").arg(host.RoundID)),
        QString::number(typed));
    // A doubled result could make up for a lost one in the counts above, so doubles are looked for
    // by round and team.
    EXPECT_EQ(
        QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Results "
                                               "GROUP BY RoundID, TeamID HAVING COUNT(*)>1)")),
        QStringLiteral("0"));
    // 5 times 40 and 12 make 212. A score saved twice over the same row would leave the row counts
    // right but show here.
    EXPECT_EQ(history.scoresSaved, static_cast<quint64>(markers * teams + typed));
}

} // namespace
} // namespace rankery::test
