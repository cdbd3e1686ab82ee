// The quiz's optional scoring rules against a real file: half points stored
// as typed, standard ranking, the tie-break round and its column, which is
// added to files made before it.

#include "data/CsvExport.h"
#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/SafetyCopy.h"
#include "data/ScoresheetDAO.h"
#include "data/SummaryDAO.h"
#include "data/TeamDAO.h"
#include "support/Convert.h"

#include "tests/data/DataTesting.h"

#include <QDir>
#include <QProcess>

namespace rankery::test {
namespace {

using data::ResultDAO;
using data::RoundDAO;
using data::SummaryDAO;

class ScoringRulesTest : public DataFixture
{
protected:
    // Puts whole points and dense ranking back before the fixture is taken down, so that a test
    // that changed the rules does not pass them on. The settings are applied with
    // followSettings(), as after every change in these tests.
    void TearDown() override
    {
        settings().HalfPoints = 0;
        settings().Ranking = QStringLiteral("dense");
        followSettings();
        DataFixture::TearDown();
    }

    // "place name score", "*" for a Joker and " TB" for a tie-break decision.
    QStringList overallTable()
    {
        const auto table = SummaryDAO(connection()).GetOverallSummary(2);
        EXPECT_TRUE(table);
        QStringList result;
        // Without a table there is nothing to walk through; the odd entry makes the caller's
        // comparison fail as well, with readable text.
        if (!table)
            return {QStringLiteral("none")};
        for (const auto &line : table->elements()) {
            // A tied Owls line with a Joker reads "1 Owls 15½*". All parts go into a single arg()
            // call, so a percent sign in a team name is not taken for a placeholder.
            result << QStringLiteral("%1 %2 %3%4%5")
                          .arg(QString::number(line->Position), line->TeamName,
                               support::ScoreText(line->Score, connection().Quiz().rules.scale),
                               line->Joker ? QStringLiteral("*") : QString(),
                               line->TieBroken ? QStringLiteral(" TB") : QString());
        }
        return result;
    }

    // The database as it was made before the tie-break round, with a round,
    // a team and a result.
    void makeFileFromBefore()
    {
        // The connection has to let go of the file before it is replaced. Rounds gets four columns
        // here, without TieBreak, which is what the next open has to add.
        connection().CloseDatabase();
        ASSERT_TRUE(QFile::remove(databasePath()));
        for (const char *sql :
             {"CREATE TABLE Rounds (RoundID TEXT NOT NULL PRIMARY KEY, RoundName TEXT COLLATE "
              "NOCASE, RoundNumber INTEGER NOT NULL, MaxScore INTEGER NOT NULL)",
              "CREATE TABLE Teams (TeamID TEXT NOT NULL PRIMARY KEY, TeamName TEXT COLLATE NOCASE)",
              "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID "
              "TEXT, Score INTEGER NOT NULL, Joker INTEGER)",
              "CREATE INDEX ResultsByRound ON Results (RoundID)",
              "CREATE INDEX ResultsByTeam ON Results (TeamID)",
              "INSERT INTO Rounds VALUES ('R1','Music',1,10)",
              "INSERT INTO Teams VALUES ('T1','Owls')",
              "INSERT INTO Results VALUES ('X1','R1','T1',7,1)"}) {
            // The first statement finds no file and creates it; the rest run on the file that is
            // then there. A failed ASSERT leaves only this helper, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE.
            if (QFile::exists(databasePath()))
                ASSERT_TRUE(ExecOn(databasePath(), QString::fromLatin1(sql))) << sql;
            else
                ASSERT_TRUE(CreateEmpty(sql));
        }
    }

    // Makes the file and runs one statement in it, because opening alone would leave a database
    // without any table.
    bool CreateEmpty(const char *firstStatement)
    {
        sqlite3 *db = nullptr;
        const bool made
            = sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                  == SQLITE_OK
              && sqlite3_exec(db, firstStatement, nullptr, nullptr, nullptr) == SQLITE_OK;
        // Runs after a failure too, since SQLite usually hands out a handle even when the open
        // fails, and closing a null one does nothing.
        sqlite3_close(db);
        return made;
    }

    // The pattern needs the hyphen, so Rankery.MDB itself is not counted among the copies.
    QStringList safetyCopies() const
    {
        return QDir(folder.path())
            .entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files, QDir::Name);
    }
};

TEST_F(ScoringRulesTest, AHalfPointIsStoredAsTypedAndReadBackExactly)
{
    settings().HalfPoints = 1;
    followSettings();
    const QString round = addRound(QStringLiteral("Music"));
    const QString team = addTeam(QStringLiteral("Owls"));
    data::Result result;
    result.RoundID = round;
    result.TeamID = team;
    result.Score = 15; // 7½
    // Placed before the save, so that its statements are recorded.
    StatementTrace trace(connection());
    ASSERT_TRUE(ResultDAO(connection()).Save(result));
    // A new result is written with one statement, so no second write puts the half in afterwards.
    ASSERT_EQ(trace.writes().size(), 1);
    EXPECT_TRUE(trace.writes().first().contains(QStringLiteral("'%1',7.5,0").arg(team)));
    // Any SQLite tool reads the number typed.
    EXPECT_EQ(query(QStringLiteral("SELECT typeof(Score) || ' ' || Score FROM Results")),
              QStringLiteral("real 7.5"));
    // In memory the score is again counted in halves: 7.5 from the file becomes 15.
    EXPECT_EQ(ResultDAO(connection()).GetResult(result.ResultID)->Score, 15);

    // A whole score stays an integer in the file.
    auto loaded = ResultDAO(connection()).GetResult(result.ResultID);
    // 16 halves are 8, which must go into the file as an integer and not as 8.0.
    loaded->Score = 16;
    ASSERT_TRUE(ResultDAO(connection()).Save(*loaded));
    EXPECT_EQ(query(QStringLiteral("SELECT typeof(Score) || ' ' || Score FROM Results")),
              QStringLiteral("integer 8"));

    // With half points off again a stored half is rounded when read (to
    // even, as every number is), and the file keeps it.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Results SET Score=6.5")));
    // With a scale of 1 a stored 6.5 reads as 6, and 7.5 would read as 8. The last check shows
    // that reading does not write the rounded number back.
    settings().HalfPoints = 0;
    followSettings();
    EXPECT_EQ(ResultDAO(connection()).GetResult(result.ResultID)->Score, 6);
    EXPECT_EQ(query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("6.5"));
}

TEST_F(ScoringRulesTest, HalfPointStandingsAddUpAndAJokerDoublesThem)
{
    settings().HalfPoints = 1;
    followSettings();
    const QString one = addRound(QStringLiteral("One"));
    const QString two = addRound(QStringLiteral("Two"));
    const QString owls = addTeam(QStringLiteral("Owls"));
    const QString larks = addTeam(QStringLiteral("Larks"));
    // Owls play their Joker on 7.5 in the first round and add 0.5 in the second; Larks score 15.5
    // in the first round alone.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('1','%1','%2',7.5,1),"
                                    "('2','%3','%2',0.5,0),('3','%1','%4',15.5,0)")
                         .arg(one, owls, two, larks)));
    // The Joker doubles its own round only: 7.5 times 2 plus 0.5 is 15.5, level with Larks. Teams
    // that share a place are listed by name.
    EXPECT_EQ(overallTable(), (QStringList{"1 Larks 15\u00bd", "1 Owls 15\u00bd*"}));
    const auto round = SummaryDAO(connection()).GetSummaryForRound(one, 2);
    ASSERT_TRUE(round);
    // Count() gives the highest index and not the number of lines: with 1, both Items(0) and
    // Items(1) exist.
    ASSERT_EQ(round->Count(), 1);
    // Scores are counted in halves, so 31 stands for Larks' 15½ and 30 for Owls' doubled 7½.
    EXPECT_EQ(round->Items(0)->Score, 31);
    EXPECT_EQ(round->Items(1)->Score, 30);
}

TEST_F(ScoringRulesTest, TheExportedFileWritesHalvesAsDecimals)
{
    settings().HalfPoints = 1;
    followSettings();
    const QString music = addRound(QStringLiteral("Music"));
    const QString owls = addTeam(QStringLiteral("Owls"));
    const QString art = addRound(QStringLiteral("Art"));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('1','%1','%2',7.5,1),"
                                    "('2','%3','%2',0.5,0)")
                         .arg(music, owls, art)));
    const auto sheet = data::ScoresheetDAO(connection()).GetScoresheet();
    ASSERT_TRUE(sheet);
    // The sheet carries the scale its scores were read with, and the export needs it to turn
    // halves back into decimals.
    const auto quiz = data::CsvExport::QuizRecords(*sheet, sheet->Scale);
    // A heading and one team. The team's record holds its place and name, then a score and a Joker
    // mark for each round, then the total: 15 with J, 0.5 without, 15.5.
    ASSERT_EQ(quiz.size(), 2u);
    // A Joker's half doubled is whole; the other half stays a decimal.
    EXPECT_EQ(quiz[1], (QStringList{"1", "Owls", "15", "J", "0.5", "", "15.5"}));
    const auto round = SummaryDAO(connection()).GetSummaryForRound(music, 2);
    ASSERT_TRUE(round);
    const auto records = data::CsvExport::RoundRecords(*round, connection().Quiz().rules.scale);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[1].contains(QStringLiteral("15")));
    // The ½ sign belongs to the screen and the printed sheet; in the exported records a half is
    // written as .5.
    for (const QStringList &record : quiz)
        EXPECT_FALSE(record.join(QLatin1Char(',')).contains(QChar(0x00bd)));
}

// The printed sheet follows the tables once any team has one; the exported
// file and a quiz without tables keep the standings' order.
TEST_F(ScoringRulesTest, TheScoresheetGoesInTableOrderOnceATeamHasATable)
{
    using Order = data::ScoresheetDAO::Order;
    const QString round = addRound(QStringLiteral("Music"));
    // Keeps the order in which the teams are added, because the table numbers below are given by
    // index: 0 is Delta, 3 is Echo and 4 is Charlie.
    std::vector<std::pair<QString, QString>> teams;
    for (const auto &[name, score] : std::vector<std::pair<QString, qint32>>{
             {"Delta", 2}, {"Bravo", 9}, {"Alpha", 4}, {"Echo", 7}, {"Charlie", 1}}) {
        teams.emplace_back(name, addTeam(name));
        addResult(round, teams.back().second, score);
    }
    // Gives place and name of each line in the order asked for. A sheet that could not be read
    // yields an empty list after the failed expectation, not a crash.
    const auto lines = [&](Order order) {
        QStringList shown;
        const auto sheet = data::ScoresheetDAO(connection()).GetScoresheet(order);
        EXPECT_TRUE(sheet);
        for (const auto &line : sheet ? sheet->Lines : std::vector<data::ScoresheetLine>{})
            shown << QStringLiteral("%1 %2").arg(line.Position).arg(line.TeamName);
        return shown;
    };
    // By score: 9, 7, 4, 2 and 1.
    const QStringList standings{"1 Bravo", "2 Echo", "3 Alpha", "4 Delta", "5 Charlie"};
    EXPECT_EQ(lines(Order::Tables), standings) << "no table numbers";

    data::TeamDAO store(connection());
    // Delta and Charlie share table 5, so the order within a table is tested too.
    ASSERT_TRUE(store.SetTableNumber(teams[0].second, 5)); // Delta
    ASSERT_TRUE(store.SetTableNumber(teams[3].second, 2)); // Echo
    ASSERT_TRUE(store.SetTableNumber(teams[4].second, 5)); // Charlie
    // Echo's table 2 comes first. At table 5 Charlie goes before Delta by name, although Delta
    // stands higher. The teams without a table follow, again by name. The places printed remain
    // those of the standings.
    EXPECT_EQ(lines(Order::Tables),
              (QStringList{"2 Echo", "5 Charlie", "4 Delta", "3 Alpha", "1 Bravo"}));
    // Table numbers leave this order alone, which the exported file depends on.
    EXPECT_EQ(lines(Order::Standings), standings);

    // Every table cleared: the standings' order again.
    for (const auto &team : teams)
        ASSERT_TRUE(store.SetTableNumber(team.second, std::nullopt));
    EXPECT_EQ(lines(Order::Tables), standings);
}

TEST_F(ScoringRulesTest, StandardRankingSkipsThePlacesATieFills)
{
    const QString round = addRound(QStringLiteral("One"));
    for (const auto &[name, score] :
         std::vector<std::pair<QString, qint32>>{{"A", 9}, {"B", 9}, {"C", 9}, {"D", 4}})
        addResult(round, addTeam(name), score);
    // Dense ranking gives the next score the next number, so D is second behind three teams in
    // first place.
    EXPECT_EQ(overallTable(), (QStringList{"1 A 9", "1 B 9", "1 C 9", "2 D 4"}));
    settings().Ranking = QStringLiteral("standard");
    followSettings();
    // Standard ranking counts the teams ahead: three of them, so D is fourth.
    EXPECT_EQ(overallTable(), (QStringList{"1 A 9", "1 B 9", "1 C 9", "4 D 4"}));
}

TEST_F(ScoringRulesTest, ATieBreakRoundOrdersOnlyTeamsOfEqualTotal)
{
    const QString music = addRound(QStringLiteral("Music"));
    const QString eiffel = addRound(QStringLiteral("Eiffel Tower"));
    const QString alpha = addTeam(QStringLiteral("Alpha"));
    const QString beta = addTeam(QStringLiteral("Beta"));
    const QString gamma = addTeam(QStringLiteral("Gamma"));
    // Alpha and Beta are level on 8 and Gamma is behind, so there is one tie to break and one team
    // that the tie-break must not move.
    addResult(music, alpha, 8);
    addResult(music, beta, 8);
    addResult(music, gamma, 5);
    // The right answer is 324 metres.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE Rounds SET MaxScore=324 WHERE RoundID='%1'").arg(eiffel)));
    addResult(eiffel, alpha, 300);
    addResult(eiffel, beta, 330);
    addResult(eiffel, gamma, 324);
    // 8 and 330 make 338, 5 and 324 make 329, 8 and 300 make 308.
    EXPECT_EQ(overallTable(), (QStringList{"1 Beta 338", "2 Gamma 329", "3 Alpha 308"}))
        << "an ordinary round: its scores add up";

    // From here on the round no longer adds to the totals, which fall back to 8, 8 and 5. Beta is
    // 6 away from 324 and Alpha 24.
    ASSERT_TRUE(RoundDAO(connection()).SetTieBreak(eiffel, true));
    EXPECT_EQ(overallTable(), (QStringList{"1 Beta 8 TB", "2 Alpha 8 TB", "3 Gamma 5"}))
        << "330 is nearer to 324 than 300; Gamma's right answer does not lift its total";

    // Without a right answer the higher score wins.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE Rounds SET MaxScore=0 WHERE RoundID='%1'").arg(eiffel)));
    // A maximum of 0 means that no right answer is known, so 330 beats 300 by being higher.
    EXPECT_EQ(overallTable(), (QStringList{"1 Beta 8 TB", "2 Alpha 8 TB", "3 Gamma 5"}));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE Results SET Score=330 WHERE RoundID='%1'").arg(eiffel)));
    // No TB mark appears, because the tie-break decided nothing.
    EXPECT_EQ(overallTable(), (QStringList{"1 Alpha 8", "1 Beta 8", "2 Gamma 5"}))
        << "equal tie-break scores keep sharing the place";

    ASSERT_TRUE(RoundDAO(connection()).SetTieBreak(eiffel, false));
    // Untick the round and its scores count again: 338 for both leaders, and 335 for Gamma, whose
    // answer was set to 330 as well.
    EXPECT_EQ(overallTable(), (QStringList{"1 Alpha 338", "1 Beta 338", "2 Gamma 335"}));
}

TEST_F(ScoringRulesTest, AQuizHasAtMostOneTieBreakRound)
{
    const QString one = addRound(QStringLiteral("One"));
    const QString two = addRound(QStringLiteral("Two"));
    ASSERT_TRUE(RoundDAO(connection()).SetTieBreak(one, true));
    // Ticking the second round has to clear the first in the same call.
    ASSERT_TRUE(RoundDAO(connection()).SetTieBreak(two, true));
    EXPECT_FALSE(RoundDAO(connection()).GetRound(one)->TieBreak);
    EXPECT_TRUE(RoundDAO(connection()).GetRound(two)->TieBreak);
    EXPECT_EQ(query(QStringLiteral("SELECT SUM(TieBreak) FROM Rounds")), QStringLiteral("1"));
    // No such round exists. The mark on the other round must survive, so clearing it may not stand
    // when the new one cannot be set.
    EXPECT_FALSE(RoundDAO(connection()).SetTieBreak(QStringLiteral("gone"), true));
    EXPECT_TRUE(RoundDAO(connection()).GetRound(two)->TieBreak) << "a failed tick changes nothing";
}

TEST_F(ScoringRulesTest, AFileFromBeforeGetsTheTieBreakColumnAfterASafetyCopy)
{
    ASSERT_NO_FATAL_FAILURE(makeFileFromBefore());
    // Joins every old column into one text, to be compared after the table has been changed.
    const QString rowsBefore = query(QStringLiteral(
        "SELECT group_concat(RoundID||RoundName||RoundNumber||MaxScore) FROM Rounds"));
    // This open is what makes the safety copy and then adds the column.
    ASSERT_TRUE(connection().OpenDatabase());

    EXPECT_EQ(safetyCopies().size(), 1);
    // Four columns show that the copy was taken before TieBreak was added. value(0) gives an empty
    // name when there is no copy, so the test fails instead of crashing.
    EXPECT_EQ(QueryOn(folder.file(safetyCopies().value(0)),
                      QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Rounds')")),
              QStringLiteral("4"))
        << "the copy is the file as it was";
    EXPECT_EQ(query(QStringLiteral("SELECT group_concat(RoundID||RoundName||RoundNumber||MaxScore) "
                                   "FROM Rounds")),
              rowsBefore);
    EXPECT_EQ(query(QStringLiteral("SELECT TieBreak FROM Rounds")), QStringLiteral("0"));
    // The column refuses NULL and defaults to 0. The default fills the rows already there, and it
    // lets an INSERT that does not name the column succeed, as the sqlite3 program's does below.
    EXPECT_EQ(query(QStringLiteral("SELECT \"notnull\" || ' ' || dflt_value FROM "
                                   "pragma_table_info('Rounds') WHERE name='TieBreak'")),
              QStringLiteral("1 0"));
    // Owls' 7 is doubled by the Joker to 14, so the old rows count as before.
    EXPECT_EQ(overallTable(), QStringList{"1 Owls 14*"});

    // SQLite's own client still reads and writes the file.
    QProcess sqlite;
    // Runs as a separate program while the connection here is still open, so the open database
    // must not keep a lock on the file.
    sqlite.start(
        QStringLiteral("sqlite3"),
        {databasePath(), QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,"
                                        "MaxScore) VALUES ('R2','Film',2,0); SELECT "
                                        "RoundName, TieBreak FROM Rounds ORDER BY 1;")});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    EXPECT_EQ(sqlite.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()),
              QStringLiteral("Film|0\nMusic|0\n"));

    // Opened again, the file needs nothing more.
    ASSERT_TRUE(connection().CloseDatabase());
    ASSERT_TRUE(connection().OpenDatabase());
    // Still one copy: with the column in place, opening changes nothing and so needs no copy.
    EXPECT_EQ(safetyCopies().size(), 1);
}

TEST_F(ScoringRulesTest, AFileThatCannotTakeTheColumnIsNotOpenedAndKeepsItsRows)
{
    ASSERT_NO_FATAL_FAILURE(makeFileFromBefore());
    // The safety copy, and so the change, cannot be made: a folder stands
    // where the copy is written.
    ASSERT_TRUE(QDir(folder.path()).mkdir(data::SafetyCopy::TemporaryName()));

    // The copy comes before the change, so when it fails the column is not added and the open is
    // refused.
    EXPECT_FALSE(connection().OpenDatabase());
    EXPECT_EQ(log().FunctionName(), QStringLiteral("OpenDatabase"));
    // The count of four shows that no half-finished change was left in the file. It is read
    // through a connection of its own, because the tested one is not open.
    EXPECT_EQ(
        QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Rounds')")),
        QStringLiteral("4"));
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results")),
              QStringLiteral("1"));
}

} // namespace
} // namespace rankery::test
