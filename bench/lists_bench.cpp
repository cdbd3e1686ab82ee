// Teams in and results out, each beside the least the same work can cost on
// the same database in the same run:
//   Import: 1,000 teams through the team import, beside 1,000 bare SQLite
//           inserts in one transaction;
//   Export: the whole quiz to a CSV file, beside one aggregate SQL query and a
//           whole-file save of as many bytes;
//   Scoresheet: the grid printed to a PDF file, beside the fixed-width report
//           of the same teams.
// Prints the ratios (fastest repetition) at the end. Build it as Release.

#include "ui/results/ReportPrinter.h"
#include "ui/results/ScoresheetPrinter.h"

#include "data/CsvExport.h"
#include "data/DBObject.h"
#include "data/Database.h"
#include "data/ScoresheetDAO.h"
#include "data/TeamImport.h"
#include "support/SaveFile.h"
#include "support/SettingsTable.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <utility>

#include "bench/Ratios.h"

namespace {

// The benchmark's one connection, kept from one run to the next.
rankery::data::DBObject &Connection()
{
    // Built on the first call and shared by every benchmark here, so the database that Evening
    // opens is the one that the timed code works on.
    static rankery::data::DBObject connection;
    return connection;
}

using namespace rankery;

test::TestFolder &Folder()
{
    static test::TestFolder folder;
    return folder;
}

// Runs one statement whose rows, if it has some, are dropped. It needs the connection open. An SQL
// error ends the program, so a failed set-up can't pass for a fast timing.
void Exec(const char *sql)
{
    if (sqlite3_exec(Connection().database()->handle(), sql, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        std::abort();
}

// A fresh database with teams x rounds of scores, open as the program's;
// kept while the next benchmark asks for the same size.
void Evening(int teams, int rounds)
{
    static std::pair<int, int> current{-1, -1};
    // Google Benchmark may call a benchmark function several times while it settles the number of
    // iterations, and this return spares a rebuild for each call. The test on teams leaves out
    // Evening(0, 0): the import benchmarks leave teams behind, so an empty database has to be made
    // anew each time.
    if (current == std::pair{teams, rounds} && teams > 0)
        return;
    current = {teams, rounds};
    // The old database is closed before its file is removed and made again at the same path.
    Connection().CloseDatabase();
    const QString path = Folder().file(QStringLiteral("Rankery.MDB"));
    QFile::remove(path);
    if (!test::CreateDatabase(path))
        std::abort();
    Connection().SetQuiz(
        rankery::data::QuizContextOf(rankery::support::DefaultSettings(), Folder().path()));
    if (!Connection().OpenDatabase())
        std::abort();
    // One transaction holds the whole fill. For 100 teams and 20 rounds that is 20 + 100 + 2,000 =
    // 2,120 inserts, which would otherwise be committed one by one.
    Exec("BEGIN");
    for (int r = 1; r <= rounds; ++r) {
        Exec(QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES "
                            "('r%1','Round %1',%1,0)")
                 .arg(r)
                 .toUtf8()
                 .constData());
    }
    for (int t = 1; t <= teams; ++t) {
        Exec(QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES ('t%1','Team %1')")
                 .arg(t)
                 .toUtf8()
                 .constData());
        // Scores run from 0 to 10: team 1 in round 1 gets (31 + 17) % 11 = 4. The joker falls
        // where t + r is a multiple of rounds, which is once for each team: with 8 rounds, team 3
        // plays it in round 5. With no rounds the loop body never runs, so the remainder by rounds
        // is never taken with zero.
        for (int r = 1; r <= rounds; ++r)
            Exec(QStringLiteral("INSERT INTO Results (ResultID,RoundID,TeamID,Score,Joker) VALUES "
                                "('x%1_%2','r%2','t%1',%3,%4)")
                     .arg(t)
                     .arg(r)
                     .arg((t * 31 + r * 17) % 11)
                     .arg((t + r) % rounds == 0 ? 1 : 0)
                     .toUtf8()
                     .constData());
    }
    Exec("COMMIT");
}

// The names are all different, from Squad 1 up to count. Both import benchmarks make the list
// before their loops, so building it is not timed.
QStringList Names(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Squad %1").arg(i);
    return names;
}

void BM_ImportStore(benchmark::State &state)
{
    Evening(0, 0);
    const QStringList names = Names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The clock stands still while the teams of the last iteration are deleted, so each import
        // starts from an empty table and only AddTeams is measured.
        state.PauseTiming();
        Exec("DELETE FROM Teams");
        state.ResumeTiming();
        if (!data::TeamImport::AddTeams(Connection(), names))
            state.SkipWithError("AddTeams failed");
    }
}

// The bound for BM_ImportStore: the same names go in through one prepared statement and one
// transaction, with plain counters as ids.
void BM_ImportInsert(benchmark::State &state)
{
    Evening(0, 0);
    const QStringList names = Names(static_cast<int>(state.range(0)));
    sqlite3 *db = Connection().database()->handle();
    for (auto _ : state) {
        state.PauseTiming();
        // The ids 0, 1, 2 and so on come back in every iteration, so the rows of the last one must
        // go first.
        Exec("DELETE FROM Teams");
        state.ResumeTiming();
        // Takes the write lock at once instead of at the first insert. The commit below is inside
        // the timing too, so the bound includes the cost of making the rows durable.
        Exec("BEGIN IMMEDIATE");
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Teams (TeamID,TeamName) VALUES (?,?)", -1, &insert,
                           nullptr);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QByteArray id = QByteArray::number(i);
            const QByteArray name = names[i].toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy. The two byte arrays die at the end
            // of this pass, while a binding outlives sqlite3_reset.
            sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A statement that has been stepped must be reset before new values can be bound to
            // it; the compiled SQL is kept for the next name.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec("COMMIT");
    }
}

void BM_ExportStore(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString file = Folder().file(QStringLiteral("quiz.csv"));
    for (auto _ : state) {
        if (!data::CsvExport::ExportQuiz(Connection(), file))
            state.SkipWithError("ExportQuiz failed");
    }
    // Read after the loop from the last file written, so the size stands beside the time in the
    // results.
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}

void BM_ExportQuery(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Exec("BEGIN");
    // An export outside the timing, made only to learn how long the real CSV file is; the bound
    // then saves that many filler bytes.
    if (!data::CsvExport::ExportQuiz(Connection(), Folder().file(QStringLiteral("size.csv"))))
        std::abort();
    Exec("COMMIT");
    const QByteArray bytes(QFileInfo(Folder().file(QStringLiteral("size.csv"))).size(), 'x');
    sqlite3 *db = Connection().database()->handle();
    // A joker score counts double: scores of 4 and 5 with the joker on the 5 give 4 + 10 = 14. The
    // left join keeps teams that have no results, and equal totals are ordered by name.
    const char *sql = "SELECT T.TeamName, SUM(CASE WHEN R.Joker=1 THEN R.Score*2 ELSE R.Score "
                      "END) AS Total FROM Teams T LEFT JOIN Results R ON R.TeamID=T.TeamID "
                      "GROUP BY T.TeamID ORDER BY Total DESC, T.TeamName";
    for (auto _ : state) {
        // Compiling the query is part of each iteration, as is stepping through every row. The
        // count goes to DoNotOptimize so that the compiler has to keep it.
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
        int rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(query);
        benchmark::DoNotOptimize(rows);
        support::SaveWholeFile(Folder().file(QStringLiteral("bound.csv")), bytes);
    }
}

void BM_ScoresheetPrint(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The scoresheet is read once before the loop, so the timing covers printing and not the
    // database.
    const auto sheet = data::ScoresheetDAO(Connection()).GetScoresheet();
    if (!sheet)
        std::abort();
    for (auto _ : state) {
        // Each iteration sets up its own printer and writes to the same file name. BM_ReportPrint
        // does the same, so this cost is on both sides of the ratio.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Folder().file(QStringLiteral("sheet.pdf")));
        ui::ScoresheetPrinter::Print(printer, *sheet, QStringLiteral("Friday Quiz"),
                                     QDate(2026, 12, 18));
    }
}

void BM_ReportPrint(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto sheet = data::ScoresheetDAO(Connection()).GetScoresheet();
    if (!sheet)
        std::abort();
    // The report's rows come from the same scoresheet lines, turned into text before the loop, so
    // both printers show the same teams and neither is timed reading them.
    std::vector<ui::ReportRow> rows;
    for (const data::ScoresheetLine &line : sheet->Lines)
        rows.push_back(
            {QString::number(line.Position), line.TeamName, QString::number(line.Total)});
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Folder().file(QStringLiteral("report.pdf")));
        ui::ReportPrinter::Print(printer, QStringLiteral("Rankery Results"), rows,
                                 ui::ReportPrinter::Standings::Quiz);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is constructed, so this has to come
    // first. A platform already set in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the printers draw text
    // Both halves of a pair are registered with the same arguments, so that like is set beside
    // like: 1,000 teams for the import, and 30 x 8 = 240 or 100 x 20 = 2,000 results for the
    // others.
    bench::RegisterRepeated("ImportStore", BM_ImportStore)->Arg(1000);
    bench::RegisterRepeated("ImportInsert", BM_ImportInsert)->Arg(1000);
    bench::RegisterRepeated("ExportStore", BM_ExportStore)->Args({30, 8})->Args({100, 20});
    bench::RegisterRepeated("ExportQuery", BM_ExportQuery)->Args({30, 8})->Args({100, 20});
    bench::RegisterRepeated("ScoresheetPrint", BM_ScoresheetPrint)->Args({30, 8})->Args({100, 20});
    bench::RegisterRepeated("ReportPrint", BM_ReportPrint)->Args({30, 8})->Args({100, 20});
    const int status = bench::RunWithRatios(argc, argv, "work / its bound",
                                            {{"ImportStore", "ImportInsert"},
                                             {"ExportStore", "ExportQuery"},
                                             {"ScoresheetPrint", "ReportPrint"}});
    // Closed here and not left to the end of the program: Evening calls Connection before Folder,
    // so the static folder is destroyed before the static connection.
    Connection().CloseDatabase();
    return status;
}
