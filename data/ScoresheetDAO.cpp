#include "data/ScoresheetDAO.h"

#include "data/DBObject.h"
#include "data/Recordset.h"
#include "data/RoundDAO.h"
#include "data/Standings.h"
#include "data/StoreSql.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace rankery::data {

namespace {
constexpr const char *Component = "ScoresheetDAO";
}

std::optional<Scoresheet> ScoresheetDAO::GetScoresheet(Order order)
{
    return support::trap({"GetScoresheet", Component}, std::optional<Scoresheet>(), [&] {
        // The rounds and the results from one view of the file, so that the
        // totals add up to the cells beside them.
        const auto snapshot = m_db.BeginTransaction(true);
        if (!snapshot)
            return std::optional<Scoresheet>();
        const auto rounds = RoundDAO(m_db).GetRoundList();
        if (!rounds)
            return std::optional<Scoresheet>();

        Scoresheet sheet;
        sheet.Scale = m_db.Quiz().rules.scale;
        // A deleted round's results stay in the table but count nowhere.
        QHash<QString, std::size_t> columns;
        for (const auto &round : rounds->elements()) {
            columns.insert(round->RoundID, sheet.Rounds.size());
            if (round->TieBreak && !sheet.TieBreakRound) // the first, should the file hold more
                sheet.TieBreakRound = sheet.Rounds.size();
            sheet.Rounds.push_back(*round);
        }
        const qint32 rightAnswer
            = sheet.TieBreakRound ? support::CheckedMul(sheet.Rounds[*sheet.TieBreakRound].MaxScore,
                                                        m_db.Quiz().rules.scale)
                                  : 0;

        // Every team once, in the order of the team list (by name), with its
        // results on the rows that follow; a team without any has one row.
        std::vector<std::shared_ptr<Summary>> lines;
        std::vector<ScoresheetLine> rows;
        QHash<const Summary *, std::size_t> rowOf;
        // Results that count nowhere are found by their identifier, which
        // only a file holding such results needs.
        const bool setAside = m_db.HoldsSetAside();
        const bool tables = order == Order::Tables && m_db.HasTableNumbers();
        const qint32 tableField = setAside ? 6 : 5;
        auto results = store::Rows(
            m_db,
            QStringLiteral("SELECT T.TeamID,T.TeamName,R.RoundID,R.Score,R.Joker%1%2 FROM Teams T "
                           "LEFT JOIN Results R ON R.TeamID=T.TeamID ORDER BY T.TeamName,T.rowid")
                .arg(setAside ? QStringLiteral(",R.ResultID") : QString(),
                     tables ? QStringLiteral(",T.TableNumber") : QString()));
        QString teamId;
        for (; !results->IsEOF(); results->MoveNext()) {
            const QString id = m_db.SetField(results->Fields(0));
            if (lines.empty() || id != teamId) {
                teamId = id;
                auto line = std::make_shared<Summary>();
                line->TeamID = id;
                line->TeamName = m_db.SetField(results->Fields(1));
                rowOf.insert(line.get(), rows.size());
                rows.push_back(
                    {0, line->TeamName, std::vector<ScoresheetCell>(sheet.Rounds.size()), 0, {}});
                if (tables && !results->Fields(tableField).IsNull())
                    rows.back().TableNumber = results->Fields(tableField).ToLong();
                lines.push_back(std::move(line));
            }
            const auto column = columns.constFind(m_db.SetField(results->Fields(2)));
            if (column == columns.cend())
                continue;
            if (setAside && m_db.IsSetAside(m_db.SetField(results->Fields(5))))
                continue; // before its score is read: it may not be readable
            Summary &line = *lines.back();
            const ScoresheetCell cell{true, results->Fields(3).ToScore(m_db.Quiz().rules.scale),
                                      results->Fields(4).ToJoker()};
            rows.back().Cells[*column] = cell;
            // A tie-break round adds to no total; it only orders equal ones.
            if (sheet.TieBreakRound == *column)
                line.TieBreak = TieBreakStanding(cell.Score, rightAnswer);
            else
                CountResult(line, cell.Score, cell.Joker);
        }

        RankSummaries(lines, m_db.Quiz().rules);
        for (const auto &line : lines) {
            ScoresheetLine &row = rows[rowOf.value(line.get())];
            row.Position = line->Position;
            row.Total = line->Score;
        }
        if (std::ranges::any_of(rows,
                                [](const auto &row) { return row.TableNumber.has_value(); })) {
            // The rows are in team-list order (by name): a stable sort keeps
            // it among the teams without a table and at a shared one.
            std::ranges::stable_sort(rows, [](const auto &a, const auto &b) {
                return a.TableNumber.value_or(std::numeric_limits<qint32>::max())
                       < b.TableNumber.value_or(std::numeric_limits<qint32>::max());
            });
            sheet.Lines = std::move(rows);
        } else {
            sheet.Lines.reserve(lines.size());
            for (const auto &line : lines)
                sheet.Lines.push_back(std::move(rows[rowOf.value(line.get())]));
        }
        snapshot->Commit();
        return std::optional<Scoresheet>(std::move(sheet));
    });
}

std::optional<std::vector<Round>> ScoresheetDAO::FindRounds(const QString &roundName)
{
    using Found = std::optional<std::vector<Round>>;
    return support::trap({"FindRounds", Component}, Found(), [&] {
        const auto rounds = RoundDAO(m_db).GetRoundList();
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
