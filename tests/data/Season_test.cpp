// The season's table from the evenings' standings: matching names, league
// points for shared places, best N evenings. No database: plain records.

#include "data/Season.h"
#include "data/Standings.h"

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using data::SeasonEvening;
using data::SeasonLine;
using data::SeasonRule;
using data::SeasonRules;

// An evening from (name, total) pairs, placed by the program's own rules.
SeasonEvening evening(std::initializer_list<std::pair<const char *, qint32>> teams)
{
    // Only name and score are set on each line; whatever else a Summary holds keeps its default.
    SeasonEvening made;
    for (const auto &[name, score] : teams) {
        auto line = std::make_shared<data::Summary>();
        line->TeamName = QString::fromUtf8(name);
        line->Score = score;
        made.Lines.push_back(line);
    }
    // Places come from ranking, not from the pairs: scores 20, 20, 15 get places 1, 1, 2. The
    // season functions work from these ranked lines, so this has to run before the evening is
    // handed on.
    data::RankSummaries(made.Lines);
    return made;
}

// Stands in for the merge lookup when no teams are merged: every key resolves to itself.
QString keyOf(const QString &key)
{
    return key;
}

// "Team:points:played:best:place" per line, best first.
QStringList table(const std::vector<SeasonLine> &lines)
{
    // Points go through QString::number, which writes a whole total without decimals, so 26 and
    // 21.5 appear just as they do in the expected rows.
    QStringList rows;
    for (const SeasonLine &line : lines)
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(line.TeamName, QString::number(line.Points))
                    .arg(line.Played)
                    .arg(line.BestPlace)
                    .arg(line.Place);
    return rows;
}

TEST(SeasonNames, TeamsMatchIgnoringCaseBlanksPunctuationAndALeadingThe)
{
    struct Case
    {
        const char *name;
        const char *key;
    };
    // "  THE quizzly-bears!" is lowered in case, loses its leading "the", then its blanks, hyphen
    // and exclamation mark. Accents stay, so "Café" and "Cafe" are different teams. "The" and
    // "!!!" keep their text because stripping them would leave an empty key that unrelated names
    // would share.
    const Case cases[] = {
        {"Quizzly Bears", "quizzlybears"},
        {"The Quizzly Bears", "quizzlybears"},
        {"  THE quizzly-bears!", "quizzlybears"},
        {"The.Quizzly Bears", "quizzlybears"},
        {"Theatre Kids", "theatrekids"}, // "The" only as a word of its own
        {"The", "the"},
        {"Café Crème", "cafécrème"},
        {"!!!", "!!!"}, // nothing but punctuation is its own key
    };
    for (const Case &c : cases) {
        // Names the case in a failure message, since all cases share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(data::TeamKey(QString::fromUtf8(c.name)), QString::fromUtf8(c.key));
    }
}

TEST(SeasonNames, CloseNamesMayBeTheSameTeam)
{
    struct Case
    {
        const char *a;
        const char *b;
        bool maybe;
    };
    // Similarity is one minus the letters changed over the longer key's length. One change in 17
    // gives 0.94 and is suggested, two in 12 give 0.83 and are not. "owls" and "howls" reach only
    // 0.8, so it is the containment rule that pairs them.
    const Case cases[] = {
        {"Quiz Team Aguilera", "Quizteama Aguilera", true}, // one letter in 17
        {"Quizzly Bears", "Bears", true}, // one inside the other
        {"Owls", "Howls", true}, // inside, and four letters
        {"Owls", "Foxes", false},
        {"Quizzly Bears", "Quizzly Bees", false}, // two letters in 12: 0.83
        {"Ab", "Abc", false}, // too short to count as inside
        {"The Owls", "owls", false}, // the same team already, nothing to suggest
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // The function compares keys, not names, so both sides go through TeamKey first. "The
        // Owls" and "owls" become equal there, and equal keys are not a suggestion.
        EXPECT_EQ(data::MaybeSameTeam(data::TeamKey(QString::fromUtf8(c.a)),
                                      data::TeamKey(QString::fromUtf8(c.b))),
                  c.maybe);
    }
    // One letter of four differs: 1 - 1/4 = 0.75.
    EXPECT_DOUBLE_EQ(data::KeySimilarity(QStringLiteral("abcd"), QStringLiteral("abed")), 0.75);
}

// Teams level on an evening get the average of the points for all the places they fill together,
// so the points handed out do not depend on ties.
TEST(SeasonPoints, SharedPlacesShareThePointsOfThePlacesTheyCover)
{
    struct Case
    {
        const char *name;
        SeasonEvening lines;
        std::vector<double> points;
    };
    // With the table 10, 8, 6, 5, 4, 3, 2, 1 the first two get (10 + 8) / 2 = 9 and D to F get (5
    // + 4 + 3) / 3 = 4. C stands at place 2 but earns the 6 points of third, because two teams are
    // ahead of it: points follow the number of teams, not the place shown.
    const Case cases[] = {
        // 1, 1 (places 1-2), 2 (3), 3, 3, 3 (4-6), 4 (7)
        {"dense places",
         evening({{"A", 20}, {"B", 20}, {"C", 15}, {"D", 10}, {"E", 10}, {"F", 10}, {"G", 5}}),
         {9, 9, 6, 4, 4, 4, 2}},
        // Places 8 and 9 shared: 1 and 0.
        {"past the table",
         evening({{"A", 9},
                  {"B", 8},
                  {"C", 7},
                  {"D", 6},
                  {"E", 5},
                  {"F", 4},
                  {"G", 3},
                  {"H", 2},
                  {"I", 2},
                  {"J", 1}}),
         {10, 8, 6, 5, 4, 3, 2, 0.5, 0.5, 0}},
        {"all equal", evening({{"A", 3}, {"B", 3}, {"C", 3}}), {8, 8, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles are compared exactly, which works because every expected value here is a
        // whole number or a half. A new case with thirds would need a tolerance.
        EXPECT_EQ(data::LeaguePoints(c.lines.Lines, {10, 8, 6, 5, 4, 3, 2, 1}), c.points);
    }
}

TEST(SeasonPoints, ThePointsTableReadsWholeNumbers)
{
    // Commas, semicolons and blanks all separate, in any mixture and also at the ends.
    EXPECT_EQ(data::ParsePointsTable(QStringLiteral(" 12, 9;7  5 ")),
              (std::vector<qint32>{12, 9, 7, 5}));
    // Empty text is a valid table without entries, which differs from the refusal checked next.
    EXPECT_EQ(data::ParsePointsTable(QString()), std::vector<qint32>{});
    // One bad entry refuses the whole text, including the good numbers before it: fractions,
    // negatives, words and numbers that are too large.
    for (const char *bad : {"10, 8.5", "10, -1", "ten", "10, 8, 100001"})
        EXPECT_FALSE(data::ParsePointsTable(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(data::PointsTableText({10, 8, 6}), QStringLiteral("10, 8, 6"));
    for (const auto &[points, text] : std::vector<std::pair<double, const char *>>{
             {21.5, "21.5"}, {26, "26"}, {20.0 / 3, "6.67"}, {0.005, "0"}, {0, "0"}})
        EXPECT_EQ(data::PointsText(points, SeasonRule::LeaguePoints, 1), QString::fromLatin1(text));
}

// Three evenings worked by hand; "The Quizzly Bears" is the same team.
//              evening 1        evening 2            evening 3
//   Bears      9  1st  10       6  2nd (3-4) 5.5     3  3rd  6
//   Owls       7  2nd (2-3) 7   8  1st (1-2) 9       10 1st  10
//   Foxes      4  3rd (4) 5     6  2nd (3-4) 5.5     5  2nd  8
//   Aguilera   7  2nd (2-3) 7   -                    -
//   Quizteama  -                8  1st (1-2) 9       -
class SeasonStandingsTest : public ::testing::Test
{
protected:
    // The Owls and Aguilera tie at 7, so they share the points of second and third: (8 + 6) / 2 =
    // 7. The Foxes then earn the 5 points of fourth.
    SeasonEvening first
        = evening({{"Quizzly Bears", 9}, {"Owls", 7}, {"Quiz Team Aguilera", 7}, {"Foxes", 4}});
    SeasonEvening second
        = evening({{"Owls", 8}, {"Quizteama Aguilera", 8}, {"The Quizzly Bears", 6}, {"Foxes", 6}});
    SeasonEvening third = evening({{"Owls", 10}, {"Foxes", 5}, {"Quizzly Bears", 3}});
    // Holds addresses of the three evenings above, in playing order. Order matters: a team is
    // shown under the name it used last. The pointers are valid only as long as the fixture.
    std::vector<const SeasonEvening *> all{&first, &second, &third};
};

TEST_F(SeasonStandingsTest, TotalsAndLeaguePointsMatchTheTableWorkedByHand)
{
    struct Case
    {
        const char *name;
        SeasonRules rules;
        std::vector<const SeasonEvening *> evenings;
        QStringList expected;
    };
    // Default rules add up the plain scores: the Owls have 7 + 8 + 10 = 25.
    const SeasonRules totals;
    SeasonRules league;
    league.Rule = SeasonRule::LeaguePoints;
    SeasonRules bestTwo = league;
    // Only the two best evenings count towards the points. The Owls drop their 7 and keep 9 + 10 =
    // 19, the Bears drop 5.5 and keep 10 + 6 = 16, yet both still show three evenings played.
    bestTwo.Best = 2;
    const Case cases[] = {
        {"totals",
         totals,
         all,
         {"Owls:25:3:1:1", "Quizzly Bears:18:3:1:2", "Foxes:15:3:2:3", "Quizteama Aguilera:8:1:1:4",
          "Quiz Team Aguilera:7:1:2:5"}},
        {"league points",
         league,
         all,
         {"Owls:26:3:1:1", "Quizzly Bears:21.5:3:1:2", "Foxes:18.5:3:2:3",
          "Quizteama Aguilera:9:1:1:4", "Quiz Team Aguilera:7:1:2:5"}},
        {"best two evenings",
         bestTwo,
         all,
         {"Owls:19:3:1:1", "Quizzly Bears:16:3:1:2", "Foxes:13.5:3:2:3",
          "Quizteama Aguilera:9:1:1:4", "Quiz Team Aguilera:7:1:2:5"}},
        {"first evening left out",
         league,
         {&second, &third},
         {"Owls:19:2:1:1", "Foxes:13.5:2:2:2", "Quizzly Bears:11.5:2:2:3",
          "Quizteama Aguilera:9:1:1:4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The evenings to count are chosen by the caller: leaving out the first one takes the
        // Bears from 21.5 to 5.5 + 6 = 11.5, behind the Foxes with 13.5.
        EXPECT_EQ(table(data::SeasonStandings(c.evenings, c.rules, keyOf)), c.expected);
    }
}

TEST_F(SeasonStandingsTest, AMergeAddsTheEveningsUpAndEqualPointsSharePlaces)
{
    // Maps the one spelling's key to the other's and passes every other key through, as a stored
    // merge would.
    const auto merged = [](const QString &key) {
        return key == data::TeamKey(QStringLiteral("Quizteama Aguilera"))
                   ? data::TeamKey(QStringLiteral("Quiz Team Aguilera"))
                   : key;
    };
    SeasonRules bestTwo;
    bestTwo.Rule = SeasonRule::LeaguePoints;
    bestTwo.Best = 2;
    // Bears 10 + 6, Aguilera 7 + 9: both 16, sharing second place.
    EXPECT_EQ(table(data::SeasonStandings(all, bestTwo, merged)),
              (QStringList{"Owls:19:3:1:1", "Quizteama Aguilera:16:2:1:2", "Quizzly Bears:16:3:1:2",
                           "Foxes:13.5:3:2:3"}));
    // Standard ranking counts the teams ahead, so after two teams in second place the Foxes come
    // fourth. The default ranking above gave them third.
    bestTwo.ranking = data::Ranking::Standard;
    EXPECT_EQ(table(data::SeasonStandings(all, bestTwo, merged)).last(),
              QStringLiteral("Foxes:13.5:3:2:4"));

    // Two names of one team in the same evening count once, with the better line.
    SeasonEvening twice = evening({{"Owls", 9}, {"The Owls", 4}, {"Foxes", 5}});
    // The Owls keep 9, not 9 + 4 = 13, and have played one evening, not two.
    EXPECT_EQ(table(data::SeasonStandings({&twice}, {}, keyOf)),
              (QStringList{"Owls:9:1:1:1", "Foxes:5:1:2:2"}));
}

TEST_F(SeasonStandingsTest, SuggestionsLeaveOutTeamsOfOneEveningAndPairsKeptApart)
{
    // The callback tells whether a pair has been ruled out as one team; this one rules out none.
    const auto none = [](const QString &, const QString &) { return false; };
    // The two Aguilera spellings are close and never appear in the same evening, which makes them
    // the only pair worth suggesting.
    const auto suggestions = data::SuggestSameTeams(all, keyOf, none);
    ASSERT_EQ(suggestions.size(), 1u);
    // The name seen last comes first.
    EXPECT_EQ(suggestions[0].NameA, QStringLiteral("Quizteama Aguilera"));
    EXPECT_EQ(suggestions[0].NameB, QStringLiteral("Quiz Team Aguilera"));

    // With every pair kept apart, even the Aguilera spellings are no longer suggested.
    EXPECT_TRUE(data::SuggestSameTeams(all, keyOf, [](const QString &, const QString &) {
                    return true;
                }).empty());
    // "Owl" and "Owls" played the same evening: two teams.
    SeasonEvening both = evening({{"Owl", 3}, {"Owls", 4}});
    EXPECT_TRUE(data::SuggestSameTeams({&both}, keyOf, none).empty());
}

} // namespace
} // namespace rankery::test
