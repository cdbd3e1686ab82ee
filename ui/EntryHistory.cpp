#include "ui/EntryHistory.h"

#include "data/ResultDAO.h"

namespace rankery::ui {

namespace {

// Puts values into the stored result; an absent side means no result at all.
bool Store(const ResultChange &change, const std::optional<ScoreAndJoker> &values)
{
    data::ResultDAO store;
    std::shared_ptr<data::Result> result = store.GetResult(change.ResultID);
    if (!values)
        return result && store.Delete(change.ResultID);
    if (!result) {
        // Inserted again under its old identifier, so every reference to it holds.
        result = std::make_shared<data::Result>();
        result->ResultID = change.ResultID;
        result->RoundID = change.RoundID;
        result->TeamID = change.TeamID;
    }
    result->Score = values->Score;
    result->Joker = values->Joker;
    return store.Save(*result);
}

} // namespace

bool UndoResultChange(const ResultChange &change)
{
    return Store(change, change.Before);
}

bool RedoResultChange(const ResultChange &change)
{
    return Store(change, change.After);
}

Evening &EveningHistory()
{
    static Evening evening;
    return evening;
}

} // namespace rankery::ui
