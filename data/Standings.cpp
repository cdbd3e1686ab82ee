#include "data/Standings.h"

#include "support/Convert.h"
#include "support/Failure.h"

#include <algorithm>

namespace rankery::data {

void CountResult(Summary &line, qint32 score, bool joker)
{
    const qint32 counted = joker ? support::CheckedMul(score, 2) : score;
    line.Score = support::CheckedAdd(line.Score, counted);
    line.Joker = line.Joker || joker;
}

void RankSummaries(std::vector<std::shared_ptr<Summary>> &lines, const StandingsRules &rules)
{
    if (std::any_of(lines.begin(), lines.end(), [](const auto &line) { return !line; }))
        support::raise(support::err::ObjectNotSet);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &a, const auto &b) { return a->Score > b->Score; });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Summary &line = *lines[i];
        if (i > 0 && line.Score == lines[i - 1]->Score)
            line.Position = lines[i - 1]->Position;
        else if (i == 0)
            line.Position = 1;
        else if (rules.ranking == Ranking::Standard)
            line.Position = static_cast<qint32>(i) + 1;
        else
            line.Position = lines[i - 1]->Position + 1;
    }
}

} // namespace rankery::data
