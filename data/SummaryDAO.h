#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

namespace rankery::data {

// The standings: one round's table and the whole quiz's, best first, with
// positions. Holds no state: create one for each use.
class SummaryDAO
{
public:
    support::ObjectListRef<Summary> GetSummaryForRound(const QString &roundId, qint32 sortOrder);
    support::ObjectListRef<Summary> GetOverallSummary(qint32 sortOrder);

private:
    support::ObjectListRef<Summary> SortSummaryList(support::ObjectListRef<Summary> lines);
};

} // namespace rankery::data
