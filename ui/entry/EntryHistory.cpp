/*
 * Maps a key press to a history request without acting on it.
 */
#include "ui/entry/EntryHistory.h"

#include <QKeyEvent>

namespace rankery::ui {

HistoryKey HistoryKeyOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Equality, not a bit test, so that Ctrl+Shift+Z falls through to Redo below.
    if (event.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return HistoryKey::Undo;
    if ((event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

} // namespace rankery::ui
