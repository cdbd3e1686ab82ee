#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

#include <optional>

namespace rankery::data {

class DBObject;

// The Results table. Holds only its connection: create one for each use.
class ResultDAO
{
public:
    explicit ResultDAO(DBObject &db)
        : m_db(db)
    {
    }

    // An empty identifier means no condition on that column.
    support::ObjectListRef<Result> GetResultList(const QString &roundId, const QString &teamId);
    std::shared_ptr<Result> GetResult(const QString &resultId);
    bool Delete(const QString &resultId);
    bool Save(Result &result);
    // Who entered the result: a marker, or the host (empty). Only a file
    // with markers (DBObject::HasMarkers) holds a marker.
    bool SetMarker(const QString &resultId, const QString &markerId);
    // Save and, in the same transaction, SetMarker with result.MarkerID when
    // it is not the marker stored before (storedMarker).
    bool SaveEntry(Result &result, const QString &storedMarker);
    // Writes result over the stored one of the same identifier that cannot
    // be read (DBObject::UnreadableResult), after a safety copy of the file;
    // from then on it counts.
    bool ReplaceUnreadable(Result &result);
    // Whether some stored score is not a whole number; nothing (reported)
    // when it cannot be read.
    std::optional<bool> HoldsHalfPoints();

private:
    DBObject &m_db;
};

} // namespace rankery::data
