// The markers' requests taken one an event-loop turn: what the host does
// meanwhile waits for one save, not for every phone's, and the windows are
// shown the last save.

#include "app/MarkerQueue.h"

#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "live/MarkerRequest.h"

#include "tests/common/ProgramFixture.h"
#include "tests/ui/PrintQString.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

class MarkerQueueTest : public ProgramFixture
{
protected:
    // The count comes back as text, so the checks compare it with QString::number or a literal.
    QString storedCount() const
    {
        return QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results"));
    }
};

TEST_F(MarkerQueueTest, TheHostWaitsForOneSaveOfAPhonesRoomAndTheWindowsShowTheLast)
{
    constexpr int phones = 5;
    AddRound(QStringLiteral("Music"));
    for (int team = 1; team <= phones; ++team)
        AddTeam(QStringLiteral("Team %1").arg(team));
    const QByteArray sam
        = data::MarkerDAO(connection()).IssueToken(QStringLiteral("Sam")).toLatin1();

    live::MarkerRequests requests;
    data::Evening evening;
    std::vector<QString> storedWhenShown;
    // The callback notes how many results were stored each time the windows would be refreshed,
    // which lets the end of the test judge both the last refresh and their number.
    auto *queue = new app::MarkerQueue(requests, connection(), evening,
                                       [&] { storedWhenShown.push_back(storedCount()); });
    // All five requests are taken before the event loop gets a turn, like a room of phones sending
    // at once.
    for (int team = 1; team <= phones; ++team) {
        live::MarkerRequest request;
        request.Id = static_cast<quint64>(team);
        request.Token = sam;
        request.Method = "POST";
        request.Path = "/mark/api/score";
        request.Body = QJsonObject{
            {"round", "Music"}, {"team", QStringLiteral("Team %1").arg(team)}, {"score", "7"}};
        queue->Take(request);
    }
    // The host's key, come in after the phones' requests.
    QString storedWhenTheHostRan;
    // Queued calls run in the order they were posted, so this one comes after the first save's
    // turn and before the second's. It must count 1; a queue that emptied itself in one turn would
    // give 5.
    QMetaObject::invokeMethod(
        queue, [&] { storedWhenTheHostRan = storedCount(); }, Qt::QueuedConnection);

    EXPECT_TRUE(QTest::qWaitFor([&] { return storedCount() == QString::number(phones); }, 10000));
    EXPECT_EQ(storedWhenTheHostRan, QStringLiteral("1"));
    ASSERT_FALSE(storedWhenShown.empty());
    EXPECT_EQ(storedWhenShown.back(), QString::number(phones));
    // Saves may share a refresh, so fewer than five are fine, but no save may cause more than one.
    EXPECT_LE(storedWhenShown.size(), static_cast<size_t>(phones));
}

} // namespace
} // namespace rankery::test
