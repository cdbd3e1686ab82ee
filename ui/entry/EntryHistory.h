#pragma once

#include "data/EveningHistory.h"

class QKeyEvent;

namespace rankery::ui {

// The keys of an entry window's history: Ctrl+Z takes the newest step back,
// Ctrl+Y or Ctrl+Shift+Z does it again.
enum class HistoryKey { None, Undo, Redo };
HistoryKey HistoryKeyOf(const QKeyEvent &event);

} // namespace rankery::ui
