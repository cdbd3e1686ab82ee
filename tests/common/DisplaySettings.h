#pragma once

#include "support/SettingsTable.h"

namespace rankery::test {

// The board's settings as a fresh settings file gives them.
inline void UseDefaultDisplaySettings()
{
    support::UseDefaultSettings();
}

} // namespace rankery::test
