// The standings as the board asks for them, beside the same table computed by
// one aggregate SQL query on the same database (the lower bound), for a small
// evening, a big one and a very big one. Prints store/query ratios at the end
// and the process's peak memory as a counter. Build it as Release to measure.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/Records.h"
#include "data/SummaryDAO.h"
#include "support/SettingsTable.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "bench/Ratios.h"

namespace {

// The benchmark's one connection, kept from one run to the next.
rankery::data::DBObject &Connection()
{
    // Built on the first call and destroyed only after main returns, so main closes the database
    // itself while the QCoreApplication still exists.
    static rankery::data::DBObject connection;
    return connection;
}

using namespace rankery;

// The dimensions of one evening. There must be at least one round, because the fill picks a middle
// one, and fewer than 1000, because of the cache key in For().
struct Size
{
    int teams;
    int rounds;
};
// The 20-round entries also feed the growth fit in main, which leaves 30 x 8 out.
constexpr Size Sizes[] = {{30, 8}, {100, 20}, {300, 20}, {1000, 20}, {3000, 20}, {10000, 20}};

// One database per size, filled once; the shared connection follows the
// benchmark that runs.
class Evening
{
public:
    // Fills the evening on the first request for a size and returns the same one afterwards, so
    // the store and query benchmarks read identical data.
    static Evening &For(const Size &size)
    {
        static std::map<int, std::unique_ptr<Evening>> evenings;
        // Teams and rounds packed into one key: 30 x 8 becomes 30008 and 100 x 20 becomes 100020.
        auto &evening = evenings[size.teams * 1000 + size.rounds];
        if (!evening)
            evening = std::make_unique<Evening>(size);
        // Needed on every call, not just the first: a benchmark of another size may have moved the
        // shared connection to its own database.
        evening->use();
        return *evening;
    }

    // Fills the database through a connection of its own, closed again before use() opens the
    // shared one on the file.
    explicit Evening(const Size &size)
    {
        const QString path = m_folder.file(QStringLiteral("Rankery.MDB"));
        if (!test::CreateDatabase(path))
            std::abort();
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // One transaction around the whole fill; otherwise each insert would commit by itself, and
        // 10000 x 20 has 200,000 results.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        std::vector<std::string> rounds;
        for (int r = 0; r < size.rounds; ++r) {
            rounds.push_back(data::NewIdentifier().toStdString());
            exec(db, "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('"
                         + rounds.back() + "','Round " + std::to_string(r + 1) + "',"
                         + std::to_string(r + 1) + ",0)");
        }
        // The middle round, which the round benchmarks ask for: with 20 rounds index 10, named
        // "Round 11".
        m_roundId = QString::fromStdString(rounds[rounds.size() / 2]);
        for (int t = 0; t < size.teams; ++t) {
            const std::string team = data::NewIdentifier().toStdString();
            // 7919 is prime and divides none of the sizes, so the names are a permutation of 0 to
            // teams - 1 without duplicates. With 100 teams the first ones are 0, 19 and 38, so
            // rows don't go in by name.
            exec(db, "INSERT INTO Teams VALUES ('" + team + "','Team "
                         + std::to_string((t * 7919) % size.teams) + "')");
            for (int r = 0; r < size.rounds; ++r) {
                // Scores run from 0 to 10, with many ties; team 1 in round index 2 gets 65 % 11 =
                // 10.
                const int score = (t * 31 + r * 17) % 11;
                // Gives each team exactly one Joker, as r passes through every remainder once:
                // with 20 rounds, team 3 plays it at r = 17.
                const int joker = (t + r) % size.rounds == 0 ? 1 : 0;
                exec(db, "INSERT INTO Results VALUES ('" + data::NewIdentifier().toStdString()
                             + "','" + rounds[r] + "','" + team + "'," + std::to_string(score) + ","
                             + std::to_string(joker) + ")");
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Gathers the planner's statistics once all rows are in and before the shared connection
        // opens the file.
        sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    const QString &roundId() const { return m_roundId; }

private:
    static void exec(sqlite3 *db, const std::string &sql)
    {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
    }

    void use()
    {
        // Repeated runs of one size return here and keep the open connection. The path alone isn't
        // enough, since it can match while the database is closed.
        if (Connection().DatabasePath() == m_folder.file(QStringLiteral("Rankery.MDB"))
            && Connection().database() && Connection().database()->IsOpen())
            return;
        // The quiz context carries the folder, so it has to be set before the database is opened.
        Connection().SetQuiz(
            rankery::data::QuizContextOf(rankery::support::DefaultSettings(), m_folder.path()));
        if (!Connection().OpenDatabase())
            std::abort();
    }

    test::TestFolder m_folder;
    QString m_roundId;
};

void CountPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is the high-water mark of the whole process and never falls, so a benchmark's figure
    // includes earlier ones and the filling of the databases.
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

// The same table as the stores build: score with Jokers doubled, Joker mark,
// best first, ties by name, positions shared by equal scores.
struct Line
{
    QString name;
    qint64 score;
    bool joker;
    int position;
};

// Runs on the store's own SQLite handle, and prepares the statement anew on each call, so that
// cost is part of the measured time. The SQL must return name, score and Joker mark in that order,
// best score first.
std::vector<Line> QueryTable(const char *sql, const QString &roundId)
{
    sqlite3 *db = Connection().database()->handle();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    const QByteArray round = roundId.toUtf8();
    // OverallQuery has no parameter, and its caller passes an empty id. SQLITE_STATIC makes SQLite
    // keep the pointer without copying, so round must live until the statement is finalized.
    if (!roundId.isEmpty())
        sqlite3_bind_text(statement, 1, round.constData(), static_cast<int>(round.size()),
                          SQLITE_STATIC);
    std::vector<Line> lines;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Line line{
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))),
            sqlite3_column_int64(statement, 1), sqlite3_column_int(statement, 2) != 0, 1};
        // Compares with the previous row only, which works because the rows come sorted by score.
        // Totals 50, 50, 40 get positions 1, 1, 2: no place is skipped after a tie.
        if (!lines.empty())
            line.position = lines.back().position + (line.score == lines.back().score ? 0 : 1);
        lines.push_back(std::move(line));
    }
    sqlite3_finalize(statement);
    return lines;
}

// Results of deleted rounds and teams count nowhere, as in the store.
constexpr const char *OverallQuery = "SELECT T.TeamName,"
                                     " COALESCE(SUM(CASE WHEN D.RoundID IS NULL THEN 0 WHEN "
                                     "R.Joker=1 THEN R.Score*2 ELSE R.Score END),0) AS Total,"
                                     " COALESCE(MAX(D.RoundID IS NOT NULL AND R.Joker=1),0)"
                                     " FROM Teams T LEFT JOIN Results R ON R.TeamID=T.TeamID LEFT "
                                     "JOIN Rounds D ON D.RoundID=R.RoundID"
                                     " GROUP BY T.TeamID ORDER BY Total DESC, T.TeamName";

// The inner join drops teams without a result in the round; the fill gives every team one, so the
// row count still equals the teams.
constexpr const char *RoundQuery
    = "SELECT A.TeamName, CASE WHEN B.Joker=1 THEN B.Score*2 ELSE B.Score END AS Total, B.Joker=1"
      " FROM Teams A INNER JOIN Results B ON A.TeamID=B.TeamID WHERE B.RoundID=?"
      " ORDER BY Total DESC, A.TeamName";

void Label(benchmark::State &state, const Size &size)
{
    state.SetLabel(std::to_string(size.teams) + " teams x " + std::to_string(size.rounds)
                   + " rounds");
}

void BM_OverallStore(benchmark::State &state, Size size)
{
    // Outside the timed loop, so filling and opening the database isn't measured.
    Evening::For(size);
    for (auto _ : state) {
        auto table = data::SummaryDAO(Connection()).GetOverallSummary(2);
        // Count() is taken as one less than the number of rows: 30 teams must give 29.
        if (!table || table->Count() + 1 != size.teams)
            state.SkipWithError("GetOverallSummary failed");
        benchmark::DoNotOptimize(table);
    }
    Label(state, size);
    CountPeakMemory(state);
}

void BM_OverallQuery(benchmark::State &state, Size size)
{
    Evening::For(size);
    for (auto _ : state) {
        auto table = QueryTable(OverallQuery, QString());
        if (static_cast<int>(table.size()) != size.teams)
            state.SkipWithError("the aggregate query failed");
        benchmark::DoNotOptimize(table);
    }
    Label(state, size);
    CountPeakMemory(state);
}

void BM_RoundStore(benchmark::State &state, Size size)
{
    const Evening &evening = Evening::For(size);
    for (auto _ : state) {
        auto table = data::SummaryDAO(Connection()).GetSummaryForRound(evening.roundId(), 2);
        if (!table || table->Count() + 1 != size.teams)
            state.SkipWithError("GetSummaryForRound failed");
        benchmark::DoNotOptimize(table);
    }
    Label(state, size);
    CountPeakMemory(state);
}

void BM_RoundQuery(benchmark::State &state, Size size)
{
    // The cached evening hands out the same round id as in BM_RoundStore, so both sides compute
    // the same table.
    const Evening &evening = Evening::For(size);
    for (auto _ : state) {
        auto table = QueryTable(RoundQuery, evening.roundId());
        if (static_cast<int>(table.size()) != size.teams)
            state.SkipWithError("the round query failed");
        benchmark::DoNotOptimize(table);
    }
    Label(state, size);
    CountPeakMemory(state);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const Size &size : Sizes) {
        // Makes names such as "OverallStore/100x20"; the growth report builds the same strings to
        // look up its times, so the two must change together.
        const QByteArray suffix = QByteArrayLiteral("/") + QByteArray::number(size.teams) + 'x'
                                  + QByteArray::number(size.rounds);
        const std::pair<const char *, void (*)(benchmark::State &, Size)> runs[] = {
            {"OverallStore", BM_OverallStore},
            {"OverallQuery", BM_OverallQuery},
            {"RoundStore", BM_RoundStore},
            {"RoundQuery", BM_RoundQuery},
        };
        for (const auto &[name, function] : runs)
            bench::RegisterRepeated((name + suffix).constData(), function, size);
    }
    // How the overall table grows with the teams, 20 rounds each.
    const auto growth = [](const bench::FastestReporter &reporter) {
        std::printf("\ngrowth with the teams, 100 to 10,000 x 20 (time ~ teams^k):\n");
        for (const char *name : {"OverallStore", "OverallQuery", "RoundStore", "RoundQuery"}) {
            std::vector<std::pair<double, double>> points;
            for (const Size &size : Sizes) {
                // Keeps the rounds constant, so that the exponent reflects the number of teams
                // alone.
                if (size.rounds == 20)
                    points.emplace_back(
                        size.teams, reporter.microseconds(std::string(name) + '/'
                                                          + std::to_string(size.teams) + "x20"));
            }
            // With k = 1 twice the teams take twice the time, with k = 2 four times.
            std::printf("  %-14s k = %.2f\n", name, bench::GrowthExponent(points));
        }
    };
    const int status = bench::RunWithRatios(
        argc, argv, "store / single aggregate query",
        {{"OverallStore", "OverallQuery"}, {"RoundStore", "RoundQuery"}}, growth);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the process: %.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    Connection().CloseDatabase();
    return status;
}
