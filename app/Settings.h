#pragma once

#include <QtGlobal>

namespace rankery::app {

// Mode 1 reads "Rankery.INI" in the program folder into the setting globals,
// mode 2 writes them; any other mode does nothing. False only after a
// reported failure, which stops the routine at the failing key.
bool Settings(qint32 mode);

} // namespace rankery::app
