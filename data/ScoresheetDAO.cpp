#include "data/ScoresheetDAO.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/SummaryDAO.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QHash>

namespace rankery::data {

namespace {

constexpr const char *Component = "ScoresheetDAO";

QString cellKey(const QString &teamId, const QString &roundId)
{
    return teamId + QLatin1Char('/') + roundId;
}

} // namespace

QString CellText(const ScoresheetCell &cell)
{
    if (!cell.HasResult)
        return {};
    return support::ScoreDecimal(cell.Score) + (cell.Joker ? QStringLiteral("J") : QString());
}

std::optional<Scoresheet> ScoresheetDAO::GetScoresheet()
{
    return support::trap({"GetScoresheet", Component}, std::optional<Scoresheet>(), [&] {
        // The standings, the rounds and the results from one view of the
        // file, so that the totals add up to the cells beside them.
        const auto snapshot = AppDatabase().BeginTransaction(true);
        if (!snapshot)
            return std::optional<Scoresheet>();
        const auto standings = SummaryDAO().GetOverallSummary(2);
        const auto rounds = RoundDAO().GetRoundList();
        const auto results = ResultDAO().GetResultList(QString(), QString());
        if (!standings || !rounds || !results)
            return std::optional<Scoresheet>();

        QHash<QString, ScoresheetCell> cells;
        for (const auto &result : results->elements())
            cells.insert(cellKey(result->TeamID, result->RoundID),
                         {true, result->Score, result->Joker == 1});

        Scoresheet sheet;
        for (const auto &round : rounds->elements())
            sheet.Rounds.push_back(*round);
        for (const auto &line : standings->elements()) {
            ScoresheetLine row{line->Position, line->TeamName, {}, line->Score};
            row.Cells.reserve(sheet.Rounds.size());
            for (const Round &round : sheet.Rounds)
                row.Cells.push_back(cells.value(cellKey(line->TeamID, round.RoundID)));
            sheet.Lines.push_back(std::move(row));
        }
        snapshot->Commit();
        return std::optional<Scoresheet>(std::move(sheet));
    });
}

std::optional<std::vector<Round>> ScoresheetDAO::FindRounds(const QString &roundName)
{
    using Found = std::optional<std::vector<Round>>;
    return support::trap({"FindRounds", Component}, Found(), [&] {
        const auto rounds = RoundDAO().GetRoundList();
        if (!rounds)
            return Found();
        std::vector<Round> found;
        for (const auto &round : rounds->elements()) {
            if (round->RoundName.compare(roundName, Qt::CaseInsensitive) == 0)
                found.push_back(*round);
        }
        return Found(std::move(found));
    });
}

} // namespace rankery::data
