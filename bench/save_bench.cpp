// What a confirmed score costs: one result saved through the store (a
// guarded insert with the folder synced after the commit) beside the same
// row inserted by a bare SQLite connection with its default settings, in the
// same folder. Prints the ratios at the end. Build it as Release to measure;
// the folder must be on a real disk for the syncs to cost what they do.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/Records.h"
#include "data/ResultDAO.h"
#include "support/SettingsTable.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QCoreApplication>
#include <QFile>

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

test::TestFolder &Folder()
{
    static test::TestFolder folder;
    return folder;
}

QString DatabasePath()
{
    return Folder().file(QStringLiteral("Rankery.MDB"));
}

void OpenProgramDatabase()
{
    if (Connection().database() && Connection().database()->IsOpen())
        return;
    Connection().SetQuiz(
        rankery::data::QuizContextOf(rankery::support::DefaultSettings(), Folder().path()));
    if (!QFile::exists(DatabasePath()) && !test::CreateDatabase(DatabasePath()))
        std::abort();
    if (!Connection().OpenDatabase())
        std::abort();
}

// An evening of 30 teams a round: a fresh team and round for every save, so
// the one-result-per-team guard never refuses and looks through no more
// results than a real round has.
constexpr qint64 TeamsPerRound = 30;

void SaveThroughStore(benchmark::State &state, const char *synchronous)
{
    OpenProgramDatabase();
    if (synchronous)
        Connection().database()->Execute(QString::fromLatin1(synchronous));
    static qint64 team = 0; // across repetitions too
    for (auto _ : state) {
        data::Result result;
        ++team;
        result.RoundID = QStringLiteral("store-%1").arg(team / TeamsPerRound);
        result.TeamID = QStringLiteral("%1").arg(team);
        result.Score = 7;
        if (!data::ResultDAO(Connection()).Save(result)) {
            state.SkipWithError(Connection().LastFailureCause().toStdString().c_str());
            break;
        }
    }
    if (synchronous) // back to the program's own setting
        Connection().database()->Execute(QStringLiteral("PRAGMA synchronous=EXTRA"));
}

void BM_SaveResult(benchmark::State &state)
{
    SaveThroughStore(state, nullptr);
}

// The same store with the setting the program used before, to show what the
// folder sync adds.
void BM_SaveResultWithoutFolderSync(benchmark::State &state)
{
    SaveThroughStore(state, "PRAGMA synchronous=FULL");
}

// A bare insert on the same file, with SQLite's default durability or with
// the program's own (the folder synced after each commit).
void BareInsert(benchmark::State &state, const char *synchronous)
{
    OpenProgramDatabase();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE,
                    nullptr);
    if (synchronous && sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("the pragma failed");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Results VALUES (?, ?, ?, 7, 0)", -1, &insert, nullptr);
    static qint64 row = 0;
    for (auto _ : state) {
        ++row;
        const std::string id = data::NewIdentifier().toStdString();
        const std::string round = "bare-" + std::to_string(row / TeamsPerRound);
        const std::string team = std::to_string(row);
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, round.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, team.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            state.SkipWithError("the bare insert failed");
            break;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void BM_BareInsert(benchmark::State &state)
{
    BareInsert(state, nullptr);
}

void BM_BareInsertSamePragmas(benchmark::State &state)
{
    BareInsert(state, "PRAGMA synchronous=EXTRA");
}

BENCHMARK(BM_BareInsert)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_BareInsertSamePragmas)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_SaveResult)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_SaveResultWithoutFolderSync)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = bench::RunWithRatios(argc, argv, "save / bare insert",
                                            {{"BM_SaveResult", "BM_BareInsertSamePragmas"},
                                             {"BM_SaveResult", "BM_BareInsert"},
                                             {"BM_SaveResultWithoutFolderSync", "BM_BareInsert"}});
    Connection().CloseDatabase();
    return status;
}
