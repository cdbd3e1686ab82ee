#include "data/SummaryDAO.h"

#include "data/DBObject.h"
#include "data/OverallTotals.h"
#include "data/Recordset.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/Standings.h"
#include "data/StoreSql.h"
#include "data/TeamDAO.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

namespace rankery::data {

namespace {
constexpr const char *Component = "SummaryDAO";
} // namespace

support::ObjectListRef<Summary> SummaryDAO::GetSummaryForRound(const QString &roundId,
                                                               qint32 sortOrder)
{
    return support::trap({"GetSummaryForRound", Component}, support::ObjectListRef<Summary>(), [&] {
        // Results that count nowhere are found by their identifier, which
        // only a file holding such results needs.
        const bool setAside = m_db.HoldsSetAside();
        QString sql = QStringLiteral("SELECT A.TeamName,B.Score,B.Joker%1 FROM Teams A  INNER JOIN "
                                     "Results B ON A.TeamID=B.TeamID  WHERE B.RoundID='%2' ")
                          .arg(setAside ? QStringLiteral(",B.ResultID") : QString(),
                               store::Quoted(roundId));
        if (sortOrder == 1)
            sql += QStringLiteral(" ORDER BY A.TeamName,B.Score ");
        else if (sortOrder == 2)
            sql += QStringLiteral(" ORDER BY B.Score, A.TeamName ");

        auto lines = std::make_shared<support::ObjectList<Summary>>();
        auto rows = store::Rows(m_db, sql);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            if (setAside && m_db.IsSetAside(m_db.SetField(rows->Fields(3))))
                continue;
            auto line = std::make_shared<Summary>();
            line->TeamName = m_db.SetField(rows->Fields(0));
            CountResult(*line, rows->Fields(1).ToScore(m_db.Quiz().rules.scale),
                        rows->Fields(2).ToJoker());
            if (!lines->Add(line))
                return support::ObjectListRef<Summary>();
        }
        return SortSummaryList(lines);
    });
}

support::ObjectListRef<Summary> SummaryDAO::GetOverallSummary(qint32 /*sortOrder*/)
{
    return support::trap({"GetOverallSummary", Component}, support::ObjectListRef<Summary>(), [&] {
        // One view of the database for all the reads below: no save by
        // another program can land between two teams, and the file is locked
        // once instead of once per read.
        const auto snapshot = m_db.BeginTransaction(true);
        if (!snapshot)
            return support::ObjectListRef<Summary>();
        auto teams = TeamDAO(m_db).GetTeamList();
        if (!teams)
            return support::ObjectListRef<Summary>();
        // A deleted round's results stay in the table, but the board must add
        // up to the rounds the operator can still see.
        auto rounds = RoundDAO(m_db).GetRoundList();
        if (!rounds)
            return support::ObjectListRef<Summary>();
        const OverallRounds counted(rounds->elements(), m_db.Quiz().rules.scale);

        auto lines = std::make_shared<support::ObjectList<Summary>>();
        for (const auto &team : teams->elements()) {
            auto line = std::make_shared<Summary>();
            line->TeamName = team->TeamName;
            line->TeamID = team->TeamID;
            if (!lines->Add(line))
                return support::ObjectListRef<Summary>();
        }
        // One read of all the results; should a result there stop it, the
        // teams' own queries count from nought again and report what stopped
        // them.
        if (!CountInOnePass(m_db, lines->elements(), counted)) {
            for (const auto &line : lines->elements()) {
                line->Score = 0;
                line->Joker = false;
                line->TieBreak.reset();
            }
            if (!CountTeamByTeam(m_db, lines->elements(), counted))
                return support::ObjectListRef<Summary>();
        }
        snapshot->Commit();
        return SortSummaryList(lines);
    });
}

support::ObjectListRef<Summary> SummaryDAO::GetTieBreakSummary(const Round &round)
{
    return support::trap({"GetTieBreakSummary", Component}, support::ObjectListRef<Summary>(), [&] {
        const bool setAside = m_db.HoldsSetAside();
        const QString sql
            = QStringLiteral("SELECT A.TeamName,B.Score%1 FROM Teams A INNER JOIN Results B ON "
                             "A.TeamID=B.TeamID WHERE B.RoundID='%2' ORDER BY A.TeamName")
                  .arg(setAside ? QStringLiteral(",B.ResultID") : QString(),
                       store::Quoted(round.RoundID));
        const qint32 right = support::CheckedMul(round.MaxScore, m_db.Quiz().rules.scale);
        auto lines = std::make_shared<support::ObjectList<Summary>>();
        std::vector<qint32> answers;
        for (auto rows = store::Rows(m_db, sql); !rows->IsEOF(); rows->MoveNext()) {
            if (setAside && m_db.IsSetAside(m_db.SetField(rows->Fields(2))))
                continue;
            auto line = std::make_shared<Summary>();
            line->TeamName = m_db.SetField(rows->Fields(0));
            answers.push_back(rows->Fields(1).ToScore(m_db.Quiz().rules.scale));
            line->TieBreak = TieBreakStanding(answers.back(), right);
            if (!lines->Add(line))
                return support::ObjectListRef<Summary>();
        }
        // Every line has the same total (none), so the standing alone sets
        // the order and the places; the answer is what the board shows.
        std::vector<std::pair<std::shared_ptr<Summary>, qint32>> shown;
        for (std::size_t i = 0; i < answers.size(); ++i)
            shown.emplace_back(lines->elements()[i], answers[i]);
        RankSummaries(lines->elements(), m_db.Quiz().rules);
        for (auto &[line, answer] : shown) {
            line->Score = answer;
            line->TieBroken = false;
        }
        return lines;
    });
}

support::ObjectListRef<Summary> SummaryDAO::SortSummaryList(support::ObjectListRef<Summary> lines)
{
    return support::trap({"SortSummaryList", Component}, support::ObjectListRef<Summary>(), [&] {
        if (!lines)
            support::raise(support::err::ObjectNotSet);
        RankSummaries(lines->elements(), m_db.Quiz().rules);
        return lines;
    });
}

} // namespace rankery::data
