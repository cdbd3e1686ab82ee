// The season's standings for 52 evenings of 40 teams and 8 rounds, as the
// Season window makes them (every file listed, attached read-only in
// batches, checked, one query per evening, the evenings placed and the
// season's table made), beside the lower bound: the same files attached in
// the same batches and one aggregate SQL query per batch adding up each
// team's points, of the same shape as the evening's own query. Prints the ratio at the end. Build
// it as Release to measure.

#include "data/ArchiveConnection.h"
#include "data/DBObject.h"
#include "data/Evening.h"
#include "data/Recordset.h"
#include "data/Season.h"
#include "data/SeasonReport.h"
#include "support/SettingsTable.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "bench/Ratios.h"

namespace {

// The benchmark's one connection, kept from one run to the next.
rankery::data::DBObject &Connection()
{
    static rankery::data::DBObject connection;
    return connection;
}

using namespace rankery;

constexpr int Evenings = 52;
constexpr int Teams = 40;
constexpr int Rounds = 8;

void exec(sqlite3 *db, const std::string &sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

// The program folder with its 52 archived evenings, made once.
class Season
{
public:
    static Season &Get()
    {
        static Season season;
        return season;
    }

    Season()
    {
        Connection().SetQuiz(
            rankery::data::QuizContextOf(rankery::support::DefaultSettings(), m_folder.path()));
        if (!test::CreateDatabase(m_folder.file(QStringLiteral("Rankery.MDB")))
            || !Connection().OpenDatabase() || !QDir().mkpath(data::EveningsFolder(Connection())))
            std::abort();
        for (int e = 0; e < Evenings; ++e) {
            const QString path = data::EveningsFolder(Connection())
                                 + data::ArchiveFileName(QDate(2026, 1, 2).addDays(7 * e),
                                                         QStringLiteral("Pub Quiz"));
            m_files << path;
            if (!test::CreateDatabase(path))
                std::abort();
            sqlite3 *db = nullptr;
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr);
            exec(db, "BEGIN");
            for (int r = 0; r < Rounds; ++r)
                exec(db, "INSERT INTO Rounds VALUES ('r" + std::to_string(r) + "','Round "
                             + std::to_string(r) + "'," + std::to_string(r + 1) + ",10,0)");
            for (int t = 0; t < Teams; ++t) {
                // Every fourth evening a team plays as "The Team n".
                const std::string name = (e + t) % 4 == 0 ? "The Team " + std::to_string(t)
                                                          : "Team " + std::to_string(t);
                exec(db, "INSERT INTO Teams VALUES ('t" + std::to_string(t) + "','" + name + "')");
                for (int r = 0; r < Rounds; ++r)
                    exec(db, "INSERT INTO Results VALUES ('" + std::to_string(t * 100 + r) + "','r"
                                 + std::to_string(r) + "','t" + std::to_string(t) + "',"
                                 + std::to_string((t * 31 + r * 17 + e * 7) % 11) + ","
                                 + std::to_string((t + r + e) % Rounds == 0 ? 1 : 0) + ")");
            }
            exec(db, "COMMIT");
            sqlite3_close(db);
        }
    }

    const QStringList &files() const { return m_files; }

private:
    test::TestFolder m_folder;
    QStringList m_files;
};

void BM_SeasonStandings(benchmark::State &state)
{
    Season::Get();
    data::SeasonRules rules;
    rules.Rule = data::SeasonRule::LeaguePoints;
    for (auto _ : state) {
        data::SeasonReport season;
        season.Load(Connection());
        const auto lines = season.Standings(rules);
        if (lines.size() != Teams)
            state.SkipWithError("the season's standings are not whole");
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel("52 evenings x 40 teams x 8 rounds");
}

// Each batch's files attached read-only, and one query adding up every
// team's total over them, with the Joker doubling.
void BM_SeasonQuery(benchmark::State &state)
{
    const QStringList &files = Season::Get().files();
    for (auto _ : state) {
        data::ArchiveConnection connection;
        const int batch = connection.AttachLimit();
        QHash<QString, double> totals;
        for (qsizetype first = 0; first < files.size(); first += batch) {
            QStringList parts;
            const qsizetype end = std::min<qsizetype>(files.size(), first + batch);
            for (qsizetype i = first; i < end; ++i) {
                const QString schema = QStringLiteral("e%1").arg(i - first);
                connection.AttachReadOnly(files[i], schema);
                parts << QStringLiteral(
                             "SELECT T.TeamName AS Name, (SELECT SUM(CASE WHEN "
                             "S.Joker = 1 THEN S.Score * 2 ELSE S.Score END) FROM "
                             "%1.Results S WHERE S.TeamID = T.TeamID AND S.RoundID IN "
                             "(SELECT RoundID FROM %1.Rounds)) AS Points FROM %1.Teams T")
                             .arg(schema);
            }
            for (auto rows = connection.Rows(QStringLiteral("SELECT Name, SUM(Points) FROM (%1) "
                                                            "GROUP BY Name")
                                                 .arg(parts.join(QStringLiteral(" UNION ALL "))));
                 !rows->IsEOF(); rows->MoveNext())
                totals[rows->Fields(0).Value().toString()] += rows->Fields(1).Value().toDouble();
            for (qsizetype i = first; i < end; ++i)
                connection.Detach(QStringLiteral("e%1").arg(i - first));
        }
        if (totals.size() != 2 * Teams)
            state.SkipWithError("the query did not see every team");
        benchmark::DoNotOptimize(totals);
    }
    state.SetLabel("52 evenings x 40 teams x 8 rounds");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::RegisterRepeated("SeasonStandings", BM_SeasonStandings);
    bench::RegisterRepeated("SeasonQuery", BM_SeasonQuery);
    return bench::RunWithRatios(argc, argv, "Season: standings / one query per batch",
                                {{"SeasonStandings", "SeasonQuery"}});
}
