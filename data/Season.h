#pragma once

#include "data/Records.h"
#include "data/SeasonEvenings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// The season's standings, from the standings of its evenings: pure
// computations over records and numbers, no database.
namespace rankery::data {

enum class SeasonRule {
    TotalPoints, // the sum of each evening's totals
    LeaguePoints, // points by place from a table
};

struct SeasonRules
{
    SeasonRule Rule = SeasonRule::TotalPoints;
    // League points of places 1, 2, ...; every later place gets 0.
    std::vector<qint32> Points{10, 8, 6, 5, 4, 3, 2, 1};
    qint32 Best = 0; // only a team's best N evenings count; 0: all of them
    Ranking ranking = Ranking::Dense; // how equal points share a place
    qint32 scale = 1; // units in one point of a score (StandingsRules::scale)
};

// The settings' rules: SeasonRule "league" or else totals, SeasonPoints as
// whole numbers separated by commas or blanks (the default table when it
// holds none), SeasonBest, and the quiz's Ranking.
SeasonRules SeasonRulesFromSettings(const support::Settings &settings);
// "10, 8, 6" as a table; nothing when a part is not a whole number from 0 to
// 100000.
std::optional<std::vector<qint32>> ParsePointsTable(const QString &text);
QString PointsTableText(const std::vector<qint32> &points);

struct SeasonLine
{
    QString TeamName; // as the team was last called
    QString Key; // the team's matching key, aliases applied
    double Points = 0; // totals in the quiz's units, or league points
    qint32 Played = 0; // evenings with at least one result
    qint32 BestPlace = 0; // the best place of any evening
    qint32 Place = 0; // equal points share a place, by the Ranking setting
};

// A team's name for matching across evenings: letter case, blanks,
// punctuation and a leading "The" do not count. "The Quizzly Bears" and
// "quizzly-bears" are the same team.
QString TeamKey(const QString &name);
// How alike two keys are, from 0 to 1: one less the edit distance over the
// longer length.
double KeySimilarity(const QString &a, const QString &b);
// Keys close enough to be offered as "may be the same team": a similarity
// of at least 0.85, or the shorter one (three characters at least) inside
// the longer.
bool MaybeSameTeam(const QString &a, const QString &b);

// The league points of each line of one evening's standings (best first,
// placed): a run of lines that share a place shares the points of the
// places it covers, averaged.
std::vector<double> LeaguePoints(const std::vector<std::shared_ptr<Summary>> &lines,
                                 const std::vector<qint32> &points);

// The standings of the counted evenings, in the order given (oldest first:
// a team is shown by its latest name). resolve maps a TeamKey to the key
// of the team it was merged into. A team listed twice in one evening (two
// names merged) counts once there, with its better line.
std::vector<SeasonLine> SeasonStandings(const std::vector<const SeasonEvening *> &evenings,
                                        const SeasonRules &rules,
                                        const std::function<QString(const QString &)> &resolve);

// Points as the list, the board and the file show them: totals as scores
// ("7½" on the board, "7.5" in a file), league points with up to two
// decimals.
QString PointsText(double points, SeasonRule rule, qint32 scale, bool forFile = false);

// Names that may be the same team: keys of different teams (after the
// aliases) never in one evening together, close by MaybeSameTeam, and not
// kept apart by the host.
struct SameTeamSuggestion
{
    QString KeyA, NameA; // the one seen last keeps its name
    QString KeyB, NameB;
};
std::vector<SameTeamSuggestion>
SuggestSameTeams(const std::vector<const SeasonEvening *> &evenings,
                 const std::function<QString(const QString &)> &resolve,
                 const std::function<bool(const QString &, const QString &)> &keptApart);

} // namespace rankery::data
