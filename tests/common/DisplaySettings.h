#pragma once

#include "support/Globals.h"
#include "support/SettingsTable.h"

namespace rankery::test {

// The board's settings as a fresh settings file gives them.
inline void UseDefaultDisplaySettings()
{
    AppSettings() = support::DefaultSettings();
}

} // namespace rankery::test
