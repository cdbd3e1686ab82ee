#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

namespace rankery::data {

class DBObject;

// The Rounds table. Holds only its connection: create one for each use.
class RoundDAO
{
public:
    explicit RoundDAO(DBObject &db)
        : m_db(db)
    {
    }

    support::ObjectListRef<Round> GetRoundList(); // by number, then name; null on failure
    std::shared_ptr<Round> GetRound(const QString &roundId); // null when none or on failure
    bool Delete(const QString &roundId);
    bool Save(Round &round); // a new round gets the next free number
    bool Reorder(const QString &roundId, qint32 direction); // 1 = up, 2 = down
    // Makes the round the quiz's tie-break round (the others stop being one),
    // or an ordinary round again.
    bool SetTieBreak(const QString &roundId, bool tieBreak);

private:
    DBObject &m_db;
    qint32 GetNextRound();
};

} // namespace rankery::data
