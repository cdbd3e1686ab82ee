#pragma once

class QWidget;

namespace rankery::app {

// Raises window and gives it the keyboard, as asked for from outside the
// program (a second start), when none of its own events led there.
void BringForward(QWidget *window);

} // namespace rankery::app
