#pragma once

#include "support/Settings.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The program-wide state: the program folder, the settings and the shared
// instances, each created the first time it is used and kept until the
// process ends.
namespace rankery {

namespace support {
class Logging;
class Session;
class Utilities;
} // namespace support

// The program folder, always followed by one "/".
inline QString AppPath;
// Where the guide is read from, followed by one "/": the program folder when
// empty, the installed files for an installed copy.
inline QString AppSharedPath;

// The settings of Rankery.INI while the program runs (the program's own once
// it has installed them); empty or zero until the settings file has been read.
support::Settings &AppSettings();

support::Utilities &AppUtilities();
support::Logging &AppLog();
support::Session &AppSession();

namespace support {
// Tests start each case from a fresh program: fresh shared instances, empty
// settings, and every service (message box, colour chooser, document opener
// and whatever the layers above installed) put back as it was at start.
void ResetProgramState();
// A layer above that installs a service of its own registers how to put it
// back; ResetProgramState runs it once. A second registration under the same
// name replaces the first.
void OnProgramReset(const char *name, std::function<void()> putBack);
// The settings AppSettings gives from now on; null puts back the ones of
// the support layer itself.
void InstallSettings(Settings *settings);
} // namespace support

} // namespace rankery
