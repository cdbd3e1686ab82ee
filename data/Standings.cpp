/*
 * Adds results up into lines, then orders the lines and numbers their places. The sort and the
 * numbering share one comparison, so neighbours share a place exactly when neither total nor
 * tie-break separates them.
 */
#include "data/Standings.h"

#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace rankery::data {

void CountResult(Summary &line, qint32 score, bool joker)
{
    const qint32 counted = joker ? support::CheckedMul(score, 2) : score;
    // The joker mark is set only after both checked steps, so an overflow leaves the line
    // untouched.
    line.Score = support::CheckedAdd(line.Score, counted);
    line.Joker = line.Joker || joker;
}

qint64 TieBreakStanding(qint32 score, qint32 rightAnswer)
{
    if (rightAnswer == 0)
        return score;
    // With a right answer of 100, 97 gives -3 and 104 gives -4, so 97 ranks higher; an exact
    // answer gives 0. Widening first keeps the subtraction within range.
    return -std::llabs(static_cast<qint64>(score) - rightAnswer);
}

namespace {

// Lines compare by total, then (only between equal totals) by tie-break:
// any standing beats none.
int compare(const Summary &a, const Summary &b)
{
    if (a.Score != b.Score)
        return a.Score > b.Score ? -1 : 1;
    if (a.TieBreak.has_value() != b.TieBreak.has_value())
        return a.TieBreak.has_value() ? -1 : 1;
    if (a.TieBreak && *a.TieBreak != *b.TieBreak)
        return *a.TieBreak > *b.TieBreak ? -1 : 1;
    return 0;
}

} // namespace

void RankSummaries(std::vector<std::shared_ptr<Summary>> &lines, const StandingsRules &rules)
{
    // Checked before sorting, because the comparison dereferences both lines.
    if (std::any_of(lines.begin(), lines.end(), [](const auto &line) { return !line; }))
        support::raise(support::err::ObjectNotSet);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &a, const auto &b) { return compare(*a, *b) < 0; });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Summary &line = *lines[i];
        if (i > 0 && compare(line, *lines[i - 1]) == 0)
            line.Position = lines[i - 1]->Position;
        else if (i == 0)
            line.Position = 1;
        else if (rules.ranking == Ranking::Standard)
            line.Position = static_cast<qint32>(i) + 1;
        else
            line.Position = lines[i - 1]->Position + 1;
    }
    // A run of equal totals that the tie-break split into more than one place.
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t end = first + 1;
        while (end < lines.size() && lines[end]->Score == lines[first]->Score)
            ++end;
        // Places never fall along the run, so its two ends show whether any differ. Equal totals
        // with standings 5, 5 and none get places 1, 1, 2, and all three are marked.
        const bool split = lines[end - 1]->Position != lines[first]->Position;
        for (std::size_t i = first; i < end; ++i)
            lines[i]->TieBroken = split;
        first = end;
    }
}

StandingsRules RulesFromSettings(const support::Settings &settings)
{
    StandingsRules rules;
    // Any other text leaves the default, dense.
    if (settings.Ranking.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0)
        rules.ranking = Ranking::Standard;
    rules.scale = support::ScoreScale(settings);
    return rules;
}

} // namespace rankery::data
