// The command-line bulk paths as a host runs them, each beside the sqlite3
// shell doing the same work on the same kind of file with the same pragmas
// (synchronous=EXTRA, the rollback journal), both started as processes:
//   Import: `rankery --import-teams` of 10,000 and 100,000 names into an
//           empty quiz, beside `.import` of the same file and one INSERT of
//           its rows into Teams;
//   Export: `rankery --export-csv` of 1,000 teams x 20 rounds, beside
//           `.mode csv` of one grid query writing the same columns (empty
//           cells as NULL, which the shell writes as nothing; it quotes
//           names with blanks, a few bytes more);
//   Version: `rankery --version`, beside `sqlite3 -version`: what starting
//           the program costs a command-line action.
// Prints the ratios (fastest repetition) at the end. Build it as Release.

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "bench/Ratios.h"

extern char **environ;

namespace {

using namespace rankery;

test::TestFolder &Folder()
{
    static test::TestFolder folder;
    return folder;
}

// The program and its command-line module copied into a folder of their
// own, beside the database.
QString Program()
{
    static const QString program = [] {
        QString copy = Folder().file(QStringLiteral("rankery"));
        if (!QFile::copy(QStringLiteral(RANKERY_EXECUTABLE), copy)
            || !QFile::copy(QStringLiteral(RANKERY_COMMANDS_MODULE),
                            Folder().file(QStringLiteral("rankery-commands.so"))))
            std::abort();
        return copy;
    }();
    return program;
}

QString Database()
{
    return Folder().file(QStringLiteral("Rankery.MDB"));
}

QString Sqlite3()
{
    static const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        std::abort(); // installed by ./setup.sh test
    return shell;
}

// Runs a program to its end, its output thrown away; false unless it ended with 0.
bool Run(const QStringList &arguments)
{
    std::vector<std::string> texts;
    for (const QString &argument : arguments)
        texts.push_back(QFile::encodeName(argument).toStdString());
    std::vector<char *> argv;
    argv.reserve(texts.size() + 1);
    for (std::string &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)
           && WEXITSTATUS(status) == 0;
}

// An empty quiz file, made once and copied over the database before each run.
void EmptyQuiz()
{
    static const QString blank = [] {
        QString path = Folder().file(QStringLiteral("blank.MDB"));
        if (!test::CreateDatabase(path))
            std::abort();
        return path;
    }();
    QFile::remove(Database());
    if (!QFile::copy(blank, Database()))
        std::abort();
}

QString NamesFile(int count)
{
    QString path = Folder().file(QStringLiteral("names-%1.txt").arg(count));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        for (int i = 1; i <= count; ++i)
            file.write("Squad " + QByteArray::number(i) + '\n');
    }
    return path;
}

void BM_ImportProgram(benchmark::State &state)
{
    const QString names = NamesFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyQuiz();
        state.ResumeTiming();
        if (!Run({Program(), QStringLiteral("--import-teams"), names}))
            state.SkipWithError("rankery --import-teams failed");
    }
}

void BM_ImportSqlite(benchmark::State &state)
{
    const QString names = NamesFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyQuiz();
        state.ResumeTiming();
        if (!Run({Sqlite3(), Database(), QStringLiteral("PRAGMA synchronous=EXTRA"),
                  QStringLiteral("CREATE TEMP TABLE Names(TeamName TEXT)"),
                  QStringLiteral(".import --schema temp %1 Names").arg(names),
                  QStringLiteral("INSERT INTO Teams SELECT printf('%026d',rowid),TeamName FROM "
                                 "temp.Names")}))
            state.SkipWithError("sqlite3 .import failed");
    }
}

// teams x rounds of scores, a Joker now and then; made once per size.
void Evening(int teams, int rounds)
{
    static std::pair<int, int> current{-1, -1};
    if (current == std::pair{teams, rounds})
        return;
    current = {teams, rounds};
    EmptyQuiz();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(Database()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const auto exec = [&](const QString &sql) {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
    };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                        "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) SELECT "
                        "printf('r%02d',i),'Round '||i,i,0 FROM n")
             .arg(rounds));
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                        "INSERT INTO Teams SELECT printf('t%05d',i),'Team '||i FROM n")
             .arg(teams));
    exec(QStringLiteral("INSERT INTO Results SELECT T.TeamID||R.RoundID,R.RoundID,T.TeamID,"
                        "(T.rowid*31+R.RoundNumber*17)%11,(T.rowid+R.RoundNumber)%20=0 FROM "
                        "Teams T,Rounds R"));
    exec(QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

QString GridQuery(int rounds)
{
    QString columns;
    for (int r = 1; r <= rounds; ++r) {
        const QString id = QStringLiteral("r%1").arg(r, 2, 10, QLatin1Char('0'));
        columns += QStringLiteral("MAX(CASE WHEN R.RoundID='%1' THEN CASE WHEN R.Joker=1 THEN "
                                  "R.Score*2 ELSE R.Score END END) AS \"Round %2\","
                                  "MAX(CASE WHEN R.RoundID='%1' AND R.Joker=1 THEN 'J' END) AS "
                                  "\"Round %2 Joker\",")
                       .arg(id)
                       .arg(r);
    }
    return QStringLiteral("SELECT RANK() OVER (ORDER BY SUM(CASE WHEN R.Joker=1 THEN R.Score*2 "
                          "ELSE R.Score END) DESC) AS Place,T.TeamName AS Team,%1SUM(CASE WHEN "
                          "R.Joker=1 THEN R.Score*2 ELSE R.Score END) AS Total FROM Teams T LEFT "
                          "JOIN Results R ON R.TeamID=T.TeamID GROUP BY T.TeamID ORDER BY Total "
                          "DESC,T.TeamName")
        .arg(columns);
}

void BM_ExportProgram(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString out = Folder().file(QStringLiteral("program.csv"));
    for (auto _ : state) {
        if (!Run({Program(), QStringLiteral("--export-csv"), out}))
            state.SkipWithError("rankery --export-csv failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(out).size());
}

void BM_ExportSqlite(benchmark::State &state)
{
    Evening(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString out = Folder().file(QStringLiteral("sqlite.csv"));
    const QString query = GridQuery(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        if (!Run({Sqlite3(), Database(), QStringLiteral("PRAGMA synchronous=EXTRA"),
                  QStringLiteral(".headers on"), QStringLiteral(".mode csv"),
                  QStringLiteral(".output %1").arg(out), query}))
            state.SkipWithError("sqlite3 .mode csv failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(out).size());
}

void BM_VersionProgram(benchmark::State &state)
{
    for (auto _ : state) {
        if (!Run({Program(), QStringLiteral("--version")}))
            state.SkipWithError("rankery --version failed");
    }
}

void BM_VersionSqlite(benchmark::State &state)
{
    for (auto _ : state) {
        if (!Run({Sqlite3(), QStringLiteral("-version")}))
            state.SkipWithError("sqlite3 -version failed");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::RegisterRepeated("ImportProgram", BM_ImportProgram)->Arg(10000)->Arg(100000);
    bench::RegisterRepeated("ImportSqlite", BM_ImportSqlite)->Arg(10000)->Arg(100000);
    bench::RegisterRepeated("ExportProgram", BM_ExportProgram)->Args({1000, 20});
    bench::RegisterRepeated("ExportSqlite", BM_ExportSqlite)->Args({1000, 20});
    bench::RegisterRepeated("VersionProgram", BM_VersionProgram);
    bench::RegisterRepeated("VersionSqlite", BM_VersionSqlite);
    return bench::RunWithRatios(argc, argv, "rankery / the sqlite3 shell",
                                {{"ImportProgram", "ImportSqlite"},
                                 {"ExportProgram", "ExportSqlite"},
                                 {"VersionProgram", "VersionSqlite"}});
}
