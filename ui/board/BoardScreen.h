#pragma once

#include <QList>

class QScreen;
class QWidget;

namespace rankery::ui {

// The screen the board opens on: the first one other than the main window's
// when there are several, else the only one (null for an empty list).
QScreen *ChooseBoardScreen(const QList<QScreen *> &screens, const QScreen *mainScreen);

// The same for the board window: the main window is the active one, or else
// any other shown top-level window; without one, the primary screen's.
QScreen *FindBoardScreen(const QWidget *board);

} // namespace rankery::ui
