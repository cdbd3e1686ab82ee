#pragma once

class QKeyEvent;
class QWidget;

// What every window of the program does alike with keys, its place on the
// screen and the keyboard.
namespace rankery::ui {

// The character code of a key press: Escape 27, Enter (either key) 13,
// otherwise the first character typed, 0 for keys that type nothing.
int CharCode(const QKeyEvent &event);

// Moves window so that its frame is centred on around's frame, or on its own
// screen when around is null, and kept whole on that screen.
void CentreWindow(QWidget &window, const QWidget *around);

// The window that has the keyboard, unless it is exclude or hidden.
QWidget *ActiveWindowOtherThan(const QWidget *exclude);

// Hands the keyboard back to window, if it is still shown: without a window
// manager nobody else does once the window in front of it closes.
void GiveKeyboardBack(QWidget *window);

} // namespace rankery::ui
