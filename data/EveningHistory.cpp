#include "data/EveningHistory.h"

#include "data/ResultDAO.h"

namespace rankery::data {

namespace {

// Puts values into the stored result; an absent side means no result at all.
bool Store(DBObject &db, const ResultChange &change, const std::optional<ScoreAndJoker> &values)
{
    ResultDAO store(db);
    std::shared_ptr<Result> result = store.GetResult(change.ResultID);
    if (!values)
        return result && store.Delete(change.ResultID);
    const QString storedMarker = result ? result->MarkerID : QString();
    if (!result) {
        // Inserted again under its old identifier, so every reference to it holds.
        result = std::make_shared<Result>();
        result->ResultID = change.ResultID;
        result->RoundID = change.RoundID;
        result->TeamID = change.TeamID;
    }
    result->Score = values->Score;
    result->Joker = values->Joker;
    result->MarkerID = values->MarkerID;
    return store.SaveEntry(*result, storedMarker);
}

} // namespace

bool UndoResultChange(DBObject &db, const ResultChange &change)
{
    return Store(db, change, change.Before);
}

bool RedoResultChange(DBObject &db, const ResultChange &change)
{
    return Store(db, change, change.After);
}

} // namespace rankery::data
