#pragma once

#include "support/Settings.h"

namespace rankery {

// The settings of Rankery.INI while the program runs (the program's own once
// it has installed them); empty or zero until the settings file has been read.
support::Settings &AppSettings();

namespace support {
// The settings AppSettings gives from now on; null puts back the ones of
// the support layer itself.
void InstallSettings(Settings *settings);
} // namespace support

} // namespace rankery
