/*
 * Checks which teams lack a result in each round and how that is put to the operator as a
 * question. Small builders turn short ids into the rounds, teams and results handed to
 * FindMissingScores, and its answer is flattened to one string per round so that a whole outcome
 * compares at once. The second test passes hand-made gaps straight to MissingScoresQuestion, so
 * its wording is tested apart from the search.
 */
#include "ui/MissingScores.h"

#include "tests/ui/PrintQString.h"

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

data::Round Round(const char *id, const char *name, bool tieBreak = false)
{
    data::Round round;
    round.RoundID = QString::fromLatin1(id);
    round.RoundName = QString::fromLatin1(name);
    round.TieBreak = tieBreak;
    return round;
}

data::Team Team(const char *id, const char *name)
{
    data::Team team;
    team.TeamID = QString::fromLatin1(id);
    team.TeamName = QString::fromLatin1(name);
    return team;
}

data::Result Result(const char *round, const char *team)
{
    data::Result result;
    result.RoundID = QString::fromLatin1(round);
    result.TeamID = QString::fromLatin1(team);
    return result;
}

// "Round: team, team" for every round with a missing score.
QStringList Missing(const std::vector<MissingInRound> &missing)
{
    // Keeps the order of the rounds and of the teams within them, so the comparison also fails
    // when either comes back in another order.
    QStringList lines;
    for (const MissingInRound &round : missing)
        lines << round.RoundName + QStringLiteral(": ") + round.Teams.join(QStringLiteral(", "));
    return lines;
}

TEST(MissingScoresTest, EachRoundListsItsTeamsWithoutAResult)
{
    // Music is complete and gets no entry. The tie-break round has no results at all, yet is not
    // reported either.
    const std::vector<data::Round> rounds{Round("r1", "Music"), Round("r2", "Sport"),
                                          Round("r3", "Film"), Round("t", "Tie-break", true)};
    const std::vector<data::Team> teams{Team("a", "Aces"), Team("b", "Brains"), Team("c", "Cats")};
    const std::vector<data::Result> results{
        Result("r1", "a"),   Result("r1", "b"),    Result("r1", "c"), // Music complete
        Result("r2", "b"),   Result("r2", "gone"), // a deleted team's result counts for no one
        Result("gone", "a"), // nor one of a deleted round
        Result("r2", "b"), // twice: still one team
    };
    EXPECT_EQ(Missing(FindMissingScores(rounds, teams, results)),
              (QStringList{"Sport: Aces, Cats", "Film: Aces, Brains, Cats"}));
    EXPECT_TRUE(FindMissingScores(rounds, {}, results).empty()); // no teams, nothing missing
}

TEST(MissingScoresTest, TheQuestionsNameAtMostThreeTeamsAndCountEachRound)
{
    struct Case
    {
        QStringList teams;
        QString question;
    };
    // Three names are still given in full. With four, the last gives way to an ellipsis, but the
    // count in front still says 4.
    const Case cases[] = {
        {{"Aces"}, QStringLiteral("1 team has no score for Pub's Round: Aces. Show anyway?")},
        {{"Aces", "Brains", "Cats"},
         QStringLiteral("3 teams have no score for Pub's Round: Aces, Brains, Cats. Show anyway?")},
        {{"Aces", "Brains", "Cats", "Dogs"},
         QStringLiteral("4 teams have no score for Pub's Round: Aces, Brains, Cats\u2026 Show "
                        "anyway?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.teams.size());
        EXPECT_EQ(MissingScoresQuestion(MissingInRound{"r", "Pub's Round", c.teams}), c.question);
    }
    // Given several rounds, the question gives counts without names, with "team" for one and
    // "teams" for two.
    EXPECT_EQ(MissingScoresQuestion(std::vector<MissingInRound>{
                  {"r1", "Music", {"Aces"}}, {"r2", "Sport", {"Aces", "Brains"}}}),
              QStringLiteral("Teams without a score:\n\nMusic: 1 team\nSport: 2 teams\n\nShow "
                             "anyway?"));
}

} // namespace
} // namespace rankery::ui
