// The standings over plain records: Joker doubling, the order of the lines
// and the places of equal totals under either ranking rule.

#include "data/Standings.h"
#include "support/Failure.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace rankery::test {
namespace {

using data::Ranking;
using data::RankSummaries;
using data::Summary;

struct Scored
{
    const char *team;
    std::vector<std::pair<qint32, bool>> results; // score, Joker played
};

// Totals and the Joker mark come from data::CountResult, one call per result, and are not set by
// hand. The lines keep the order given and are not ranked yet.
std::vector<std::shared_ptr<Summary>> linesOf(const std::vector<Scored> &teams)
{
    std::vector<std::shared_ptr<Summary>> lines;
    for (const Scored &team : teams) {
        auto line = std::make_shared<Summary>();
        line->TeamName = QString::fromLatin1(team.team);
        for (const auto &[score, joker] : team.results)
            data::CountResult(*line, score, joker);
        lines.push_back(line);
    }
    return lines;
}

// "position name score", with a "*" after the score for a Joker.
QStringList shown(const std::vector<std::shared_ptr<Summary>> &lines)
{
    QStringList result;
    for (const auto &line : lines) {
        result << QStringLiteral("%1 %2 %3%4")
                      .arg(QString::number(line->Position), line->TeamName,
                           QString::number(line->Score),
                           line->Joker ? QStringLiteral("*") : QString());
    }
    return result;
}

// New lines are built on each call, because RankSummaries reorders them and writes their places.
// The same teams can so be ranked under both rules.
QStringList ranked(const std::vector<Scored> &teams, Ranking ranking = Ranking::Dense)
{
    auto lines = linesOf(teams);
    RankSummaries(lines, {ranking});
    return shown(lines);
}

TEST(Standings, AJokerDoublesItsOwnRoundOnlyAndMarksTheLine)
{
    struct Case
    {
        Scored team;
        const char *line;
    };
    // Only the round with the Joker is doubled: 5 x 2 + 3 = 13, and -3 x 2 + 2 = -4, so a Joker
    // doubles a loss as well. One played on a 0 still marks the line, and a team without results
    // is placed with 0.
    const Case cases[] = {
        {{"A", {{7, true}}}, "1 A 14*"},
        {{"A", {{5, true}, {3, false}}}, "1 A 13*"},
        {{"A", {{5, false}, {3, false}}}, "1 A 8"},
        {{"A", {{-3, true}, {2, false}}}, "1 A -4*"},
        {{"A", {{0, true}}}, "1 A 0*"},
        {{"A", {}}, "1 A 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ranked({c.team}), QStringList{QString::fromLatin1(c.line)});
    }
}

TEST(Standings, OnlyAStoredOneCountsAsAJoker)
{
    // 65537 is 2^16 + 1 and 4294967297 is 2^32 + 1. Cut down to 16 and 32 bits they would turn
    // into 1, so the stored value has to be compared in full. 2 and -1 show that being other than
    // zero is not enough.
    for (const qint64 stored : {0LL, -1LL, 2LL, 65537LL, 4294967297LL})
        EXPECT_FALSE(data::JokerCounts(stored)) << stored;
    EXPECT_TRUE(data::JokerCounts(1));
}

TEST(Standings, EqualTotalsSharePlacesDenseOrStandard)
{
    struct Case
    {
        std::vector<qint32> totals; // teams A, B, C, ... in the order they come
        QStringList dense;
        QStringList standard;
    };
    // Dense places go up by one per distinct total; a standard place is one more than the number
    // of teams ahead. In 8, 10, 5, 10, 8, A has two teams ahead and is 2 or 3, and C has four
    // ahead and is 3 or 5. Equal teams here come out in the order they went in.
    const Case cases[] = {
        {{20, 15, 15, 9},
         {"1 A 20", "2 B 15", "2 C 15", "3 D 9"},
         {"1 A 20", "2 B 15", "2 C 15", "4 D 9"}},
        {{8, 10, 5, 10, 8},
         {"1 B 10", "1 D 10", "2 A 8", "2 E 8", "3 C 5"},
         {"1 B 10", "1 D 10", "3 A 8", "3 E 8", "5 C 5"}},
        {{6, 6, 6, 4}, {"1 A 6", "1 B 6", "1 C 6", "2 D 4"}, {"1 A 6", "1 B 6", "1 C 6", "4 D 4"}},
        {{9, 7, 5, 5, 5},
         {"1 A 9", "2 B 7", "3 C 5", "3 D 5", "3 E 5"},
         {"1 A 9", "2 B 7", "3 C 5", "3 D 5", "3 E 5"}},
        {{-2, 0, -2, -5},
         {"1 B 0", "2 A -2", "2 C -2", "3 D -5"},
         {"1 B 0", "2 A -2", "2 C -2", "4 D -5"}},
        {{4, 4, 4}, {"1 A 4", "1 B 4", "1 C 4"}, {"1 A 4", "1 B 4", "1 C 4"}},
        {{3, 2, 1}, {"1 A 3", "2 B 2", "3 C 1"}, {"1 A 3", "2 B 2", "3 C 1"}},
        {{3}, {"1 A 3"}, {"1 A 3"}},
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dense.join(QStringLiteral(", ")).toStdString());
        std::vector<Scored> teams;
        // A case may have at most five totals, one for each name here.
        static const char *const names[] = {"A", "B", "C", "D", "E"};
        for (std::size_t i = 0; i < c.totals.size(); ++i)
            teams.push_back({names[i], {{c.totals[i], false}}});
        EXPECT_EQ(ranked(teams, Ranking::Dense), c.dense);
        EXPECT_EQ(ranked(teams, Ranking::Standard), c.standard);
    }
}

TEST(Standings, TheDefaultRulesRankDense)
{
    auto lines = linesOf({{"A", {{5, false}}}, {"B", {{5, false}}}, {"C", {{1, false}}}});
    // Called without rules: C follows the shared first place as 2, where the standard rule would
    // give 3.
    RankSummaries(lines);
    EXPECT_EQ(shown(lines), (QStringList{"1 A 5", "1 B 5", "2 C 1"}));
}

// CountResult does the doubling before RankSummaries compares totals, so the order needs no rule
// of its own for Jokers. C's 0 x 2 + 11 = 11 ties with A, yet its line still carries the mark.
TEST(Standings, JokersDecideTheOrderThroughTheirDoubledScore)
{
    // 6 with a Joker beats 11 without one; a Joker of 0 is worth nothing.
    EXPECT_EQ(ranked({{"A", {{11, false}}}, {"B", {{6, true}}}, {"C", {{0, true}, {11, false}}}}),
              (QStringList{"1 B 12*", "2 A 11", "2 C 11*"}));
}

TEST(Standings, ATotalPast32BitsFailsAndLeavesTheLineAsItWas)
{
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    struct Case
    {
        qint32 before;
        qint32 score;
        bool joker;
        bool fits;
    };
    // Both sides of each limit are tried. max / 2 is 1073741823 and doubles to 2147483646, which
    // fits; one more doubles to 2147483648, one past the top. min is even, so min / 2 doubles to
    // exactly min.
    const Case cases[] = {
        {max - 1, 1, false, true},     {max, 1, false, false},        {0, max / 2, true, true},
        {0, max / 2 + 1, true, false}, {min + 1, -1, false, true},    {min, -1, false, false},
        {0, min / 2, true, true},      {0, min / 2 - 1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.score << (c.joker ? "*" : ""));
        Summary line;
        line.Score = c.before;
        if (c.fits) {
            EXPECT_NO_THROW(data::CountResult(line, c.score, c.joker));
            continue;
        }
        // EXPECT_THROW checks only the type, so the failure is caught here to check its number as
        // well.
        try {
            data::CountResult(line, c.score, c.joker);
            ADD_FAILURE() << "no overflow";
        } catch (const support::Failure &failure) {
            EXPECT_EQ(failure.number(), support::err::Overflow);
        }
        // CountResult has to find the overflow before it writes anything: neither the score nor
        // the Joker mark may change, even when the doubling itself is what overflows.
        EXPECT_EQ(line.Score, c.before);
        EXPECT_FALSE(line.Joker);
    }
}

TEST(Standings, AMissingLineFailsTheRankingWithoutReorderingTheRest)
{
    auto lines = linesOf({{"A", {{1, false}}}, {"B", {{2, false}}}});
    // B has more than A and would move to the front, so the unchanged order below shows that the
    // null is found before any line is moved.
    lines.insert(lines.begin() + 1, nullptr);
    try {
        RankSummaries(lines);
        ADD_FAILURE() << "a missing line was ranked";
    } catch (const support::Failure &failure) {
        EXPECT_EQ(failure.number(), support::err::ObjectNotSet);
    }
    EXPECT_EQ(lines[0]->TeamName, QStringLiteral("A"));
    EXPECT_EQ(lines[2]->TeamName, QStringLiteral("B"));
}

TEST(Standings, HalfPointsAddInHalvesWithoutDriftAndAJokerDoublesThem)
{
    // Scores are held in units: with half points a unit is half a point.
    struct Case
    {
        Scored team;
        qint32 units;
    };
    // CountResult adds whole units and need not know what a unit stands for, which keeps halves
    // exact.
    const Case cases[] = {
        {{"A", {{15, true}}}, 30}, // 7.5 with a Joker is 15
        {{"A", {{1, false}, {1, false}, {1, false}}}, 3}, // ½ + ½ + ½ = 1½
        {{"A", {{-3, true}, {1, false}}}, -5}, // -1½ doubled, plus ½: -2½
        // A tenth of a point cannot be held, so ten halves are five points exactly.
        {{"A", std::vector<std::pair<qint32, bool>>(10, {1, false})}, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.units);
        auto lines = linesOf({c.team});
        EXPECT_EQ(lines[0]->Score, c.units);
    }
    // The limit is 32 bits of half points: 1,073,741,823½ points.
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    Summary line;
    // Doubling max / 2 leaves room for one unit. The next single unit fills it, and the one after
    // that fails and leaves the total at max.
    EXPECT_NO_THROW(data::CountResult(line, max / 2, true));
    EXPECT_EQ(line.Score, max - 1);
    EXPECT_NO_THROW(data::CountResult(line, 1, false));
    EXPECT_THROW(data::CountResult(line, 1, false), support::Failure);
    EXPECT_EQ(line.Score, max);
}

TEST(Standings, ATieBreakOrdersOnlyEqualTotalsAndMarksTheLinesItSeparated)
{
    struct Team
    {
        const char *name;
        qint32 total;
        // Empty means no tie-break result. The value is 64 bits wide, unlike the total, because
        // the distance between two 32-bit answers may not fit in 32 bits.
        std::optional<qint64> tieBreak;
    };
    struct Case
    {
        const char *what;
        std::vector<Team> teams;
        QStringList dense; // "place name total", "TB" when separated by the tie-break
        QStringList standard;
    };
    // The total is compared first, so 9 with a tie-break of 100 stays behind 10. A and B with 4
    // each still share place 1 but are marked, since C with 2 was separated from them. Having no
    // result is not the same as 0, which would beat B's -2.
    const Case cases[] = {
        {"higher tie-break wins a shared first place",
         {{"A", 10, 3}, {"B", 10, 5}, {"C", 8, 9}},
         {"1 B 10 TB", "2 A 10 TB", "3 C 8"},
         {"1 B 10 TB", "2 A 10 TB", "3 C 8"}},
        {"a tie-break never lifts a lower total",
         {{"A", 10, std::nullopt}, {"B", 9, 100}},
         {"1 A 10", "2 B 9"},
         {"1 A 10", "2 B 9"}},
        {"equal tie-breaks keep sharing",
         {{"A", 10, 4}, {"B", 10, 4}, {"C", 10, 2}, {"D", 6, std::nullopt}},
         {"1 A 10 TB", "1 B 10 TB", "2 C 10 TB", "3 D 6"},
         {"1 A 10 TB", "1 B 10 TB", "3 C 10 TB", "4 D 6"}},
        {"a team without a tie-break result comes after those with one",
         {{"A", 7, std::nullopt}, {"B", 7, -2}},
         {"1 B 7 TB", "2 A 7 TB"},
         {"1 B 7 TB", "2 A 7 TB"}},
        {"nobody answered: the tie stays",
         {{"A", 7, std::nullopt}, {"B", 7, std::nullopt}},
         {"1 A 7", "1 B 7"},
         {"1 A 7", "1 B 7"}},
        {"a tie lower down is broken as well",
         {{"A", 12, std::nullopt}, {"B", 5, 1}, {"C", 5, 2}},
         {"1 A 12", "2 C 5 TB", "3 B 5 TB"},
         {"1 A 12", "2 C 5 TB", "3 B 5 TB"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const Ranking ranking : {Ranking::Dense, Ranking::Standard}) {
            std::vector<std::shared_ptr<Summary>> lines;
            for (const Team &team : c.teams) {
                auto line = std::make_shared<Summary>();
                line->TeamName = QString::fromLatin1(team.name);
                line->Score = team.total;
                line->TieBreak = team.tieBreak;
                lines.push_back(line);
            }
            RankSummaries(lines, {ranking});
            QStringList result;
            for (const auto &line : lines) {
                result << QStringLiteral("%1 %2 %3%4")
                              .arg(QString::number(line->Position), line->TeamName,
                                   QString::number(line->Score),
                                   line->TieBroken ? QStringLiteral(" TB") : QString());
            }
            EXPECT_EQ(result, ranking == Ranking::Dense ? c.dense : c.standard);
        }
    }
}

TEST(Standings, TheNearestAnswerWinsATieBreakWithARightAnswer)
{
    struct Case
    {
        qint32 answer;
        qint32 right;
        qint64 standing;
    };
    // With a right answer the result is minus the distance to it, so 0 is best, and 330 and 318
    // both give -6 for 324. A right answer of 0 gives the answer itself. The last case needs
    // 64-bit subtraction, as a distance of 4294967295 does not fit in a signed 32-bit number.
    const Case cases[] = {
        {324, 324, 0},
        {330, 324, -6},
        {318, 324, -6},
        {0, 324, -324},
        {-5, 3, -8},
        {7, 0, 7}, // no right answer: the higher score wins
        {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), -4294967295LL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " for " << c.right);
        EXPECT_EQ(data::TieBreakStanding(c.answer, c.right), c.standing);
    }
    // 330 and 318 are as near to 324 as each other: they share, 300 comes after.
    auto lines = linesOf({{"Far", {{5, false}}}, {"Over", {{5, false}}}, {"Under", {{5, false}}}});
    // Far gets -24 and the other two -6 each. Far is put in first, so it has to move down for the
    // order to come out right.
    lines[0]->TieBreak = data::TieBreakStanding(300, 324);
    lines[1]->TieBreak = data::TieBreakStanding(330, 324);
    lines[2]->TieBreak = data::TieBreakStanding(318, 324);
    RankSummaries(lines);
    EXPECT_EQ(shown(lines), (QStringList{"1 Over 5", "1 Under 5", "2 Far 5"}));
}

} // namespace
} // namespace rankery::test
