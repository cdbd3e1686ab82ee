#include "data/SummaryDAO.h"

#include "data/DBObject.h"
#include "data/Recordset.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/StoreSql.h"
#include "data/TeamDAO.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QSet>

#include <algorithm>

namespace rankery::data {

namespace {

constexpr const char *Component = "SummaryDAO";

// A Joker counts only when the stored value is exactly 1; null, 0, -1 and
// anything else count as none.
bool PlayedJoker(const Field &joker)
{
    const QVariant &value = joker.Value();
    switch (value.typeId()) {
    case QMetaType::LongLong: return value.toLongLong() == 1;
    case QMetaType::Double: return value.toDouble() == 1.0;
    case QMetaType::QString:
        return support::IsNumeric(value.toString()) && support::ToDouble(value.toString()) == 1.0;
    default: return false;
    }
}

} // namespace

support::ObjectListRef<Summary> SummaryDAO::GetSummaryForRound(const QString &roundId,
                                                               qint32 sortOrder)
{
    return support::trap({"GetSummaryForRound", Component}, support::ObjectListRef<Summary>(), [&] {
        QString sql
            = QStringLiteral("SELECT A.TeamName,B.Score,B.Joker FROM Teams A  INNER JOIN Results B "
                             "ON A.TeamID=B.TeamID  WHERE B.RoundID='%1' ")
                  .arg(store::Quoted(roundId));
        if (sortOrder == 1)
            sql += QStringLiteral(" ORDER BY A.TeamName,B.Score ");
        else if (sortOrder == 2)
            sql += QStringLiteral(" ORDER BY B.Score, A.TeamName ");

        DBObject &db = AppDatabase();
        auto lines = std::make_shared<support::ObjectList<Summary>>();
        auto rows = store::Rows(sql);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            auto line = std::make_shared<Summary>();
            line->TeamName = db.SetField(rows->Fields(0));
            line->Score = support::ToLong(db.SetField(rows->Fields(1)));
            line->Joker = PlayedJoker(rows->Fields(2));
            if (line->Joker)
                line->Score = support::CheckedMul(line->Score, 2);
            if (!lines->Add(line))
                return support::ObjectListRef<Summary>();
        }
        return SortSummaryList(lines);
    });
}

support::ObjectListRef<Summary> SummaryDAO::GetOverallSummary(qint32 /*sortOrder*/)
{
    return support::trap({"GetOverallSummary", Component}, support::ObjectListRef<Summary>(), [&] {
        // One view of the database for all the queries below: no save by
        // another program can land between two teams, and the file is locked
        // once instead of once per team.
        const auto snapshot = AppDatabase().BeginTransaction(true);
        if (!snapshot)
            return support::ObjectListRef<Summary>();
        auto teams = TeamDAO().GetTeamList();
        if (!teams)
            return support::ObjectListRef<Summary>();
        // A deleted round's results stay in the table, but the board must add
        // up to the rounds the operator can still see.
        auto rounds = RoundDAO().GetRoundList();
        if (!rounds)
            return support::ObjectListRef<Summary>();
        QSet<QString> liveRounds;
        liveRounds.reserve(static_cast<qsizetype>(rounds->elements().size()));
        for (const auto &round : rounds->elements())
            liveRounds.insert(round->RoundID);

        auto lines = std::make_shared<support::ObjectList<Summary>>();
        for (const auto &team : teams->elements()) {
            auto line = std::make_shared<Summary>();
            line->TeamName = team->TeamName;
            // A team whose results cannot be read must not be shown with 0:
            // the whole table fails instead.
            auto results = ResultDAO().GetResultList(QString(), team->TeamID);
            if (!results)
                return support::ObjectListRef<Summary>();
            for (const auto &result : results->elements()) {
                if (!liveRounds.contains(result->RoundID))
                    continue;
                if (result->Joker == 1) {
                    line->Score
                        = support::CheckedAdd(line->Score, support::CheckedMul(result->Score, 2));
                    line->Joker = true;
                } else {
                    line->Score = support::CheckedAdd(line->Score, result->Score);
                }
            }
            if (!lines->Add(line))
                return support::ObjectListRef<Summary>();
        }
        snapshot->Commit();
        return SortSummaryList(lines);
    });
}

support::ObjectListRef<Summary> SummaryDAO::SortSummaryList(support::ObjectListRef<Summary> lines)
{
    return support::trap({"SortSummaryList", Component}, support::ObjectListRef<Summary>(), [&] {
        if (!lines)
            support::raise(support::err::ObjectNotSet);
        // Highest first; equal scores keep the order they came in (by name).
        auto &items = lines->elements();
        std::stable_sort(items.begin(), items.end(),
                         [](const auto &a, const auto &b) { return a->Score > b->Score; });
        // Equal scores share a place and the next score takes the next one.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i == 0)
                items[i]->Position = 1;
            else if (items[i]->Score == items[i - 1]->Score)
                items[i]->Position = items[i - 1]->Position;
            else
                items[i]->Position = items[i - 1]->Position + 1;
        }
        return lines;
    });
}

} // namespace rankery::data
