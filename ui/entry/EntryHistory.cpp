#include "ui/entry/EntryHistory.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"

#include <QKeyEvent>

namespace rankery::ui {

namespace {

// Puts values into the stored result; an absent side means no result at all.
bool Store(const ResultChange &change, const std::optional<ScoreAndJoker> &values)
{
    data::ResultDAO store(AppDatabase());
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

HistoryKey HistoryKeyOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return HistoryKey::Undo;
    if ((event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

} // namespace rankery::ui
