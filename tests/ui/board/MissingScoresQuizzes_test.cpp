// The missing-score check on random quizzes, compared with a reading of the
// same rows written out here: every round in play that lacks a score, its
// count and the first teams named, for the whole quiz and each round alone.
#include "ui/board/MissingScores.h"

#include "data/DBObject.h"

#include "tests/common/ProgramFixture.h"
#include "tests/ui/PrintQString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rankery::ui {
namespace {

using test::ProgramFixture;

struct TeamRow
{
    qint64 rowid;
    QString id;
    QString name;
};

struct RoundRow
{
    QString id;
    QString name;
    int number;
    bool tieBreak;
};

struct ResultRow
{
    QString round;
    QString team;
};

struct QuizRows
{
    std::vector<RoundRow> rounds;
    std::vector<TeamRow> teams;
    std::vector<ResultRow> results;
};

// How Results.TeamID compares in the file at hand.
enum class Match { Exact, IgnoringCase };

bool Matches(Match match, const QString &a, const QString &b)
{
    return a.compare(b, match == Match::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

// The answer read straight from the rows: a round (not a tie-break) is in
// play once a result of it belongs to a team row, and then lists each team
// row without a result of it, by name without regard to case, then by row.
std::vector<MissingInRound> Expected(const QuizRows &quiz, Match match, const QString &roundId,
                                     qint32 named)
{
    std::vector<RoundRow> rounds = quiz.rounds;
    std::stable_sort(rounds.begin(), rounds.end(), [](const RoundRow &a, const RoundRow &b) {
        if (a.number != b.number)
            return a.number < b.number;
        if (const int byName = a.name.toLower().compare(b.name.toLower()); byName != 0)
            return byName < 0;
        return a.id < b.id;
    });
    std::vector<TeamRow> teams = quiz.teams;
    std::stable_sort(teams.begin(), teams.end(), [](const TeamRow &a, const TeamRow &b) {
        if (const int byName = a.name.toLower().compare(b.name.toLower()); byName != 0)
            return byName < 0;
        return a.rowid < b.rowid;
    });
    const auto scored = [&](const RoundRow &round, const TeamRow &team) {
        return std::any_of(quiz.results.begin(), quiz.results.end(), [&](const ResultRow &r) {
            return r.round == round.id && Matches(match, r.team, team.id);
        });
    };
    std::vector<MissingInRound> missing;
    for (const RoundRow &round : rounds) {
        if (round.tieBreak || (!roundId.isEmpty() && round.id != roundId))
            continue;
        MissingInRound line{round.id, round.name, 0, {}};
        bool inPlay = false;
        for (const TeamRow &team : teams) {
            if (scored(round, team)) {
                inPlay = true;
            } else {
                if (line.Count < named)
                    line.Teams << team.name;
                ++line.Count;
            }
        }
        if (inPlay && line.Count > 0)
            missing.push_back(line);
    }
    return missing;
}

// One line per round: "r2 Music (4): Aces, Cats, Dogs".
QString Lines(const std::optional<std::vector<MissingInRound>> &missing)
{
    if (!missing)
        return QStringLiteral("not read");
    QStringList lines;
    for (const MissingInRound &round : *missing)
        lines << QStringLiteral("%1 %2 (%3): %4")
                     .arg(round.RoundID, round.RoundName)
                     .arg(round.Count)
                     .arg(round.Teams.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

struct Quiz
{
    const char *what;
    unsigned seed;
    int teams;
    int rounds;
    int percentScored; // of the pairs of team and round in play
    // The tables Teams and Results as another program may have made them.
    const char *teamsTable;
    const char *resultsTable;
    Match match;
    bool idTwice; // two team rows share an identifier
};

QString Quoted(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''"))
           + QLatin1Char('\'');
}

// Random rows of a quiz, with their SQL: names that tie without regard to
// case, rounds of one number, a tie-break round, rounds not yet played,
// complete rounds, results twice, results of teams and rounds that are gone,
// all stored in random order.
QuizRows MakeQuiz(const Quiz &quiz, QString &sql)
{
    std::mt19937 random(quiz.seed);
    const auto chance
        = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const QStringList names = {"Aces", "aces", "Brains", "Cats", "Dogs", "eels", "Eels", "Owls"};
    QuizRows rows;
    for (int r = 0; r < quiz.rounds; ++r)
        rows.rounds.push_back({QStringLiteral("r%1").arg(r), names[int(random() % names.size())],
                               int(random() % 4), r == 1});
    for (int t = 0; t < quiz.teams; ++t)
        rows.teams.push_back(
            {t + 1, QStringLiteral("t%1").arg(t), names[int(random() % names.size())]});
    if (quiz.idTwice && quiz.teams > 2)
        rows.teams.back().id = rows.teams[1].id;

    std::vector<ResultRow> stored;
    for (const RoundRow &round : rows.rounds) {
        const int kind = int(random() % 4); // not played, complete, or partly
        for (const TeamRow &team : rows.teams) {
            if (kind == 0 || (kind == 3 && !chance(quiz.percentScored)))
                continue;
            QString id = team.id;
            if (quiz.match == Match::IgnoringCase && chance(50))
                id = id.toUpper();
            stored.push_back({round.id, id});
            if (chance(10))
                stored.push_back({round.id, id}); // twice, from another program
        }
    }
    for (int gone = 0; gone < 4; ++gone) {
        stored.push_back({rows.rounds[random() % rows.rounds.size()].id, QStringLiteral("gone")});
        stored.push_back({QStringLiteral("gone"), rows.teams[random() % rows.teams.size()].id});
    }
    std::shuffle(stored.begin(), stored.end(), random);
    rows.results = stored;

    sql = QStringLiteral("DELETE FROM Rounds; DROP TABLE Teams; DROP TABLE Results; %1; %2; ")
              .arg(QLatin1String(quiz.teamsTable), QLatin1String(quiz.resultsTable));
    for (const RoundRow &round : rows.rounds)
        sql += QStringLiteral("INSERT INTO Rounds VALUES (%1, %2, %3, 0, %4); ")
                   .arg(Quoted(round.id), Quoted(round.name))
                   .arg(round.number)
                   .arg(round.tieBreak ? 1 : 0);
    for (const TeamRow &team : rows.teams)
        sql += QStringLiteral("INSERT INTO Teams (rowid, TeamID, TeamName) VALUES (%1, %2, %3); ")
                   .arg(team.rowid)
                   .arg(Quoted(team.id), Quoted(team.name));
    for (std::size_t i = 0; i < stored.size(); ++i)
        sql += QStringLiteral("INSERT INTO Results VALUES ('x%1', %2, %3, 1, 0); ")
                   .arg(i)
                   .arg(Quoted(stored[i].round), Quoted(stored[i].team));
    return rows;
}

constexpr const char *OwnTeams
    = "CREATE TABLE Teams (TeamID TEXT NOT NULL PRIMARY KEY, TeamName TEXT COLLATE NOCASE)";
constexpr const char *OwnResults
    = "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID TEXT, "
      "Score INTEGER NOT NULL, Joker INTEGER); CREATE INDEX ResultsByRound ON Results (RoundID); "
      "CREATE INDEX ResultsByTeam ON Results (TeamID)";

class MissingScoresQuizzesTest : public ProgramFixture
{
};

TEST_F(MissingScoresQuizzesTest, EveryQuizGetsTheAnswerItsRowsGive)
{
    const Quiz quizzes[] = {
        {"a small evening", 1, 5, 4, 60, OwnTeams, OwnResults, Match::Exact, false},
        {"one team", 2, 1, 5, 50, OwnTeams, OwnResults, Match::Exact, false},
        {"most pairs scored", 3, 12, 7, 90, OwnTeams, OwnResults, Match::Exact, false},
        {"few pairs scored", 4, 12, 7, 15, OwnTeams, OwnResults, Match::Exact, false},
        {"a bigger evening", 5, 40, 10, 80, OwnTeams, OwnResults, Match::Exact, false},
        {"teams without a key, one identifier twice", 6, 9, 6, 70,
         "CREATE TABLE Teams (TeamID TEXT, TeamName TEXT COLLATE NOCASE)", OwnResults, Match::Exact,
         true},
        {"results matching teams without regard to case", 7, 9, 6, 70, OwnTeams,
         "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID TEXT "
         "COLLATE NOCASE, Score INTEGER NOT NULL, Joker INTEGER); CREATE INDEX ResultsByTeam ON "
         "Results (TeamID)",
         Match::IgnoringCase, false},
        {"both, without indexes", 8, 9, 6, 70,
         "CREATE TABLE Teams (TeamID TEXT, TeamName TEXT COLLATE NOCASE)",
         "CREATE TABLE Results (ResultID TEXT, RoundID TEXT, TeamID TEXT COLLATE NOCASE, Score "
         "INTEGER NOT NULL, Joker INTEGER)",
         Match::IgnoringCase, true},
    };
    for (const Quiz &quiz : quizzes) {
        SCOPED_TRACE(quiz.what);
        QString sql;
        const QuizRows rows = MakeQuiz(quiz, sql);
        ASSERT_TRUE(test::ExecOn(databasePath(), sql));
        std::vector<QString> asked = {QString()};
        for (const RoundRow &round : rows.rounds)
            asked.push_back(round.id);
        asked.push_back(QStringLiteral("gone"));
        for (const QString &roundId : asked) {
            for (const qint32 named : {3, 1000}) {
                SCOPED_TRACE((roundId + QStringLiteral(" naming %1").arg(named)).toStdString());
                EXPECT_EQ(Lines(FindMissingScores(connection(), roundId, named)),
                          Lines(Expected(rows, quiz.match, roundId, named)));
            }
        }
    }
}

} // namespace
} // namespace rankery::ui
