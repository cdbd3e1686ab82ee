#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

namespace rankery::data {

class DBObject;

// The standings: one round's table and the whole quiz's, best first, with
// positions. Holds only its connection: create one for each use.
class SummaryDAO
{
public:
    explicit SummaryDAO(DBObject &db)
        : m_db(db)
    {
    }

    support::ObjectListRef<Summary> GetSummaryForRound(const QString &roundId, qint32 sortOrder);
    support::ObjectListRef<Summary> GetOverallSummary(qint32 sortOrder);
    // A tie-break round's own table: each team's answer as typed (a Joker
    // counts for nothing here), nearest to the right answer (the round's Max
    // score) first, or highest first when the round has none.
    support::ObjectListRef<Summary> GetTieBreakSummary(const Round &round);

private:
    DBObject &m_db;
    support::ObjectListRef<Summary> SortSummaryList(support::ObjectListRef<Summary> lines);
};

} // namespace rankery::data
