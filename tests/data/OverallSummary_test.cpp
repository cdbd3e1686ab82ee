// The overall table on random quizzes against the same table read team by
// team, each team's results through the result store's own query: the
// reference for every rule the table follows (Jokers as stored, half points,
// the tie-break round, deleted rounds and teams, results set aside, both
// rankings, equal names), and for files whose Results table is not the
// program's own.

#include "data/Records.h"
#include "data/Standings.h"
#include "data/SummaryDAO.h"

#include "tests/data/DataTesting.h"

#include <QSet>

#include <algorithm>
#include <random>

namespace rankery::test {
namespace {

using data::Summary;

// Every field a line carries, so that any difference shows.
QStringList Lines(const support::ObjectListRef<Summary> &table)
{
    if (!table)
        return {QStringLiteral("none")};
    QStringList lines;
    for (const auto &line : table->elements()) {
        lines << QStringLiteral("%1 %2 [%3] %4%5 tb=%6%7")
                     .arg(line->Position)
                     .arg(line->TeamName, line->TeamID)
                     .arg(line->Score)
                     .arg(line->Joker ? QStringLiteral("*") : QString(),
                          line->TieBreak ? QString::number(*line->TieBreak) : QStringLiteral("-"),
                          line->TieBroken ? QStringLiteral(" TB") : QString());
    }
    return lines;
}

// The overall table as the stores give it team by team: every team's
// results by its own query, counted when their round still exists, the
// first tie-break round ordering equal totals.
support::ObjectListRef<Summary> TeamByTeam(data::DBObject &db)
{
    auto teams = data::TeamDAO(db).GetTeamList();
    auto rounds = data::RoundDAO(db).GetRoundList();
    if (!teams || !rounds)
        return {};
    QSet<QString> live;
    std::shared_ptr<data::Round> tieBreak;
    for (const auto &round : rounds->elements()) {
        live.insert(round->RoundID);
        if (round->TieBreak && !tieBreak)
            tieBreak = round;
    }
    const qint32 right = tieBreak ? tieBreak->MaxScore * db.Quiz().rules.scale : 0;
    auto lines = std::make_shared<support::ObjectList<Summary>>();
    try {
        for (const auto &team : teams->elements()) {
            auto line = std::make_shared<Summary>();
            line->TeamName = team->TeamName;
            line->TeamID = team->TeamID;
            const auto results = data::ResultDAO(db).GetResultList(QString(), team->TeamID);
            if (!results)
                return {};
            for (const auto &result : results->elements()) {
                if (!live.contains(result->RoundID))
                    continue;
                if (tieBreak && result->RoundID == tieBreak->RoundID)
                    line->TieBreak = data::TieBreakStanding(result->Score, right);
                else
                    data::CountResult(*line, result->Score, data::JokerCounts(result->Joker));
            }
            lines->Add(line);
        }
        data::RankSummaries(lines->elements(), db.Quiz().rules);
    } catch (const std::exception &) {
        return {};
    }
    return lines;
}

struct Quiz
{
    unsigned seed;
    int teams;
    int rounds;
    bool halfPoints;
    bool standard;
    int tieBreak; // the right answer of the first round, a tie-break round; -1: none
    // How the Results table is declared; empty for the program's own.
    const char *results = "";
    bool numericIds = false; // team identifiers that read as numbers
};

constexpr const char *OwnResults
    = "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID TEXT, "
      "Score INTEGER NOT NULL, Joker INTEGER); CREATE INDEX ResultsByRound ON Results (RoundID); "
      "CREATE INDEX ResultsByTeam ON Results (TeamID)";

class OverallSummaryTest : public DataFixture
{
protected:
    void TearDown() override
    {
        settings().HalfPoints = 0;
        settings().Ranking = QStringLiteral("dense");
        followSettings();
        DataFixture::TearDown();
    }

    void reopen()
    {
        connection().CloseDatabase();
        followSettings();
        ASSERT_TRUE(connection().OpenDatabase());
    }

    // A random evening: names that tie without regard to case, teams without
    // results, stored Jokers of every kind, negative scores and halves,
    // results of deleted rounds and teams, two results for one team and
    // round (set aside at the open, or added after it and counted), all in
    // a random order in the file.
    void makeQuiz(const Quiz &quiz)
    {
        settings().HalfPoints = quiz.halfPoints ? 1 : 0;
        settings().Ranking = quiz.standard ? QStringLiteral("standard") : QStringLiteral("dense");
        ASSERT_TRUE(
            exec(QStringLiteral("DELETE FROM Rounds; DELETE FROM Teams; DROP TABLE Results; ")
                 + QLatin1String(*quiz.results ? quiz.results : OwnResults)));
        std::mt19937 random(quiz.seed);
        const auto pick = [&](int below) { return static_cast<int>(random() % below); };
        const auto teamId = [&](int t) {
            return quiz.numericIds ? QString::number(1000 + t) : QStringLiteral("t%1").arg(t);
        };

        QStringList rows;
        for (int r = 0; r < quiz.rounds; ++r) {
            const bool tieBreak = r == 0 && quiz.tieBreak >= 0;
            rows << QStringLiteral("('r%1','Round %1',%1,%2,%3)")
                        .arg(r)
                        .arg(tieBreak ? quiz.tieBreak : 10)
                        .arg(tieBreak ? 1 : 0);
        }
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Rounds VALUES ") + rows.join(u',')));
        rows.clear();
        for (int t = 0; t < quiz.teams; ++t) {
            QString name = QStringLiteral("team %1").arg(pick(std::max(1, quiz.teams / 2)));
            if (pick(2))
                name[0] = u'T';
            rows << QStringLiteral("('%1','%2')").arg(teamId(t), name);
        }
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ") + rows.join(u',')));

        const char *jokers[] = {"0", "0", "0", "1", "1", "-1", "2", "NULL", "1.0", "0.5"};
        const auto score = [&] {
            QString text = QString::number(pick(16) - 3);
            if (quiz.halfPoints && pick(3) == 0)
                text += QStringLiteral(".5");
            return text;
        };
        rows.clear();
        // Teams beyond the last one are deleted teams; rounds beyond the
        // last one deleted rounds.
        for (int t = 0; t < quiz.teams + 3; ++t) {
            for (int r = 0; r < quiz.rounds + 2; ++r) {
                const bool twice = (t == 0 && r == 1) || pick(12) == 0;
                if (!twice && pick(7) == 0)
                    continue;
                const int copies = twice ? 2 : 1;
                for (int copy = 0; copy < copies; ++copy) {
                    rows << QStringLiteral("('%1','r%2','%3',%4,%5)")
                                .arg(QStringLiteral("x%1-%2-%3").arg(t).arg(r).arg(copy),
                                     QString::number(r),
                                     // the same identifier in capitals, which
                                     // only a column that ignores case matches
                                     pick(6) == 0 ? teamId(t).toUpper() : teamId(t), score(),
                                     QLatin1String(jokers[pick(10)]));
                }
            }
        }
        std::shuffle(rows.begin(), rows.end(), random);
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO Results (ResultID,RoundID,TeamID,Score,Joker) VALUES ")
                 + rows.join(u',')));
        reopen();

        // Added after the open, so not set aside: both results count.
        rows.clear();
        for (int t = 0; t < quiz.teams; t += 5) {
            rows << QStringLiteral("('late%1','r%2','%3',%4,%5)")
                        .arg(QString::number(t), QString::number(pick(quiz.rounds)), teamId(t),
                             score(), QLatin1String(jokers[pick(10)]));
        }
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO Results (ResultID,RoundID,TeamID,Score,Joker) VALUES ")
                 + rows.join(u',')));
    }
};

TEST_F(OverallSummaryTest, TheTableIsTheOneThatTeamByTeamReadingGives)
{
    const Quiz quizzes[] = {
        {1, 30, 8, false, false, -1},
        {2, 60, 12, true, false, -1},
        {3, 40, 6, false, true, 0},
        {4, 50, 10, true, true, 7},
        {5, 1, 3, false, false, 4},
        {6, 80, 1, false, true, -1},
        {7, 25, 5, false, false, 3,
         "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID TEXT "
         "COLLATE NOCASE, Score INTEGER NOT NULL, Joker INTEGER)"},
        {8, 25, 5, true, false, -1,
         "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID "
         "INTEGER, Score INTEGER NOT NULL, Joker INTEGER)",
         true},
        {9, 25, 5, false, true, 2, "CREATE TABLE Results (ResultID, RoundID, TeamID, Score, Joker)",
         true},
    };
    for (const Quiz &quiz : quizzes) {
        SCOPED_TRACE(quiz.seed);
        ASSERT_NO_FATAL_FAILURE(makeQuiz(quiz));
        ASSERT_TRUE(connection().HoldsSetAside()) << "two results for one team and round";
        const QStringList expected = Lines(TeamByTeam(connection()));
        ASSERT_EQ(expected.size(), quiz.teams);
        EXPECT_EQ(Lines(data::SummaryDAO(connection()).GetOverallSummary(2)), expected);
        // Once more, with every query prepared already.
        EXPECT_EQ(Lines(data::SummaryDAO(connection()).GetOverallSummary(2)), expected);
    }
}

} // namespace
} // namespace rankery::test
