#pragma once

#include <QString>
#include <QtGlobal>

class QComboBox;

// Start-up and shutdown of the program.
namespace rankery::app {

// The entry point's work: program folder, settings, database, splash, main
// window. Returns false when the program must end without a window.
bool Main();
[[noreturn]] void ExitApp();

// Selects the first item whose text equals text, ignoring letter case.
bool SelectComboText(QComboBox &combo, const QString &text);

} // namespace rankery::app
