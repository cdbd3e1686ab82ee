// A marker's Save, from the phone's request to its answer, through the real
// page server on loopback and the program's desk, beside a bare score save
// (the host's: one result through the store) in the same run and folder.
// Prints the median and the 99th percentile of each and whether the marker's
// stays within 2 x the bare save + 5 ms. Build it as Release to measure.

#include "app/LivePage.h"

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "data/Records.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"
#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"
#include "tests/live/LiveClient.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace rankery;

// The benchmark's one connection.
data::DBObject &Connection()
{
    static data::DBObject connection;
    return connection;
}
using Clock = std::chrono::steady_clock;

// Samples must be a multiple of Teams. main makes Samples / Teams = 10 rounds, and sample i uses
// round i / Teams and team i % Teams, so every sample has a pair of its own: sample 57 is the
// second round and the 18th team. With 410 samples there would still be 10 rounds, and sample 400
// would index past the last.
constexpr int Samples = 400;
constexpr int Teams = 40;
// Tokens taken in turn keep each marker below the server's 10 entries a second.
constexpr int Markers = 60;

double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Both values are in milliseconds.
struct Spread
{
    double median = 0;
    double p99 = 0;
};

// Takes its own copy, as it has to sort, and needs at least one sample. Of 400 sorted samples the
// median is the one at index 200, the upper of the two in the middle, and the 99th percentile the
// one at index 396, with three after it. The min keeps a share of 1 inside the vector.
Spread SpreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) {
        return samples[std::min(samples.size() - 1, static_cast<size_t>(share * samples.size()))];
    };
    return {at(0.5), at(0.99)};
}

// The host's save of one score: a result through the store.
std::vector<double> BareSaves(const std::vector<data::Round> &rounds,
                              const std::vector<data::Team> &teams)
{
    std::vector<double> samples;
    for (int i = 0; i < Samples; ++i) {
        data::Result result;
        // The suffix gives a round id other than the saved round's, so these results stay apart
        // from the ones the markers enter later for the same rounds and teams.
        result.RoundID = rounds[static_cast<size_t>(i / Teams)].RoundID + QStringLiteral("-bare");
        result.TeamID = teams[static_cast<size_t>(i % Teams)].TeamID;
        result.Score = 7;
        // The record is filled in before the clock starts, so only the save is measured. A failed
        // save ends the program, since its time would make the bound meaningless.
        const auto start = Clock::now();
        if (!data::ResultDAO(Connection()).Save(result))
            std::abort();
        samples.push_back(Ms(Clock::now() - start));
    }
    return samples;
}

// Each marker entry from the request's first byte to the answer's last.
std::vector<double> MarkerSaves(quint16 port, const std::vector<QByteArray> &tokens, bool &allSaved)
{
    // Runs on the phone thread; main reads the samples and allSaved only after joining it.
    std::vector<double> samples;
    allSaved = true;
    for (int i = 0; i < Samples; ++i) {
        // The request names the round and team by the names that main stored, so the two must be
        // spelled alike: sample 57 sends Round 2 and Team 18.
        const QByteArray body
            = QJsonDocument(QJsonObject{
                                {"round", QStringLiteral("Round %1").arg(i / Teams + 1)},
                                {"team", QStringLiteral("Team %1").arg(i % Teams + 1)},
                                {"score", QStringLiteral("7")},
                            })
                  .toJson(QJsonDocument::Compact);
        // A new client for each entry, made before the clock starts so that its set-up is not
        // timed.
        live::test::LiveClient client(port);
        const QByteArray request = "POST /mark/api/score HTTP/1.1\r\nHost: " + client.Host()
                                   + "\r\nAuthorization: Bearer "
                                   + tokens[static_cast<size_t>(i % Markers)]
                                   + "\r\nContent-Type: application/json\r\nContent-Length: "
                                   + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        const auto start = Clock::now();
        client.Send(request);
        const int status = client.Read(10000).Status;
        samples.push_back(Ms(Clock::now() - start));
        // One answer other than 200 leaves allSaved false for good. The loop goes on and the
        // sample is kept, but the printed line and the exit code both tell of it.
        allSaved = allSaved && status == 200;
    }
    return samples;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    test::TestFolder folder;
    support::Settings settings = support::DefaultSettings();
    Connection().SetQuiz(data::QuizContextOf(settings, folder.path()));
    const QString database = folder.file(QStringLiteral("Rankery.MDB"));
    if (!test::CreateDatabase(database) || !Connection().OpenDatabase()) {
        std::fprintf(stderr, "marker_bench: the database did not open\n");
        return 1;
    }
    std::vector<data::Round> rounds;
    // Rounds and teams are kept after saving because BareSaves takes the ids from these records,
    // while MarkerSaves rebuilds the names from the same numbers.
    for (int r = 1; r <= Samples / Teams; ++r) {
        data::Round round;
        round.RoundName = QStringLiteral("Round %1").arg(r);
        if (!data::RoundDAO(Connection()).Save(round))
            return 1;
        rounds.push_back(round);
    }
    std::vector<data::Team> teams;
    for (int t = 1; t <= Teams; ++t) {
        data::Team team;
        team.TeamName = QStringLiteral("Team %1").arg(t);
        if (!data::TeamDAO(Connection()).Save(team))
            return 1;
        teams.push_back(team);
    }
    std::vector<QByteArray> tokens;
    for (int m = 1; m <= Markers; ++m)
        tokens.push_back(data::MarkerDAO(Connection())
                             .IssueToken(QStringLiteral("Marker %1").arg(m))
                             .toLatin1());

    // Listening on port 0 lets the system pick a free port. The probe is closed once the number is
    // known, so that the live page can listen there itself.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    qputenv("RANKERY_LIVE_ADDRESS", "127.0.0.1");
    settings.LivePage = 1;
    settings.LivePort = port;
    render::BoardPublisher board;
    live::LiveService service(board);
    data::Evening evening;
    app::ConnectMarkerDesk(service, Connection(), evening, [] {});
    if (!app::ApplyLivePage(service, settings)) {
        std::fprintf(stderr, "marker_bench: the live page did not start\n");
        return 1;
    }

    // The bare saves are finished before the phone thread starts, so the two kinds of save never
    // compete for the database.
    const std::vector<double> bare = BareSaves(rounds, teams);
    std::vector<double> marker;
    bool allSaved = false;
    // The desk answers on this thread's event loop; the phone is a thread.
    std::thread phone([&] {
        marker = MarkerSaves(port, tokens, allSaved);
        // quit is queued to the application's thread and not called from here. Should the phone
        // finish before exec has begun, the event waits for the loop, whereas a direct quit would
        // have no loop to end.
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    application.exec();
    // marker and allSaved belong to the phone thread until this join; the figures below depend on
    // it having ended.
    phone.join();

    const Spread host = SpreadOf(bare);
    const Spread phoneSpread = SpreadOf(marker);
    std::printf("bare score save:        median %7.3f ms, p99 %7.3f ms (%d saves)\n", host.median,
                host.p99, Samples);
    std::printf("marker save, answered:  median %7.3f ms, p99 %7.3f ms (%d saves%s)\n",
                phoneSpread.median, phoneSpread.p99, Samples, allSaved ? "" : ", NOT ALL SAVED");
    // Each bound comes from the same figure of the bare save: a bare median of 1.5 ms allows the
    // marker 2 x 1.5 + 5 = 8 ms.
    const double medianBound = 2 * host.median + 5;
    const double p99Bound = 2 * host.p99 + 5;
    std::printf("bound 2 x bare + 5 ms:  median %7.3f ms (%s), p99 %7.3f ms (%s)\n", medianBound,
                phoneSpread.median <= medianBound ? "within" : "OVER", p99Bound,
                phoneSpread.p99 <= p99Bound ? "within" : "OVER");
    // Only an entry that was not saved makes the exit code 1. A time over its bound is printed as
    // OVER and still ends with 0.
    return allSaved ? 0 : 1;
}
