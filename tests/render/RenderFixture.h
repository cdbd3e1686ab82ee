#pragma once

#include "support/Globals.h"

#include "tests/common/DisplaySettings.h"
#include "tests/common/FakeMessageBoxes.h"

#include <gtest/gtest.h>

namespace rankery::test {

// Drawing the board in a test: fresh state, the settings a fresh file gives,
// the program folder "/board/", and debug mode, in which every failure shows
// a box, so the boxes count the reports.
class RenderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        support::ResetProgramState();
        UseDefaultDisplaySettings();
        AppPath = QStringLiteral("/board/");
        AppSettings().DebugMode = QStringLiteral("1");
        messages.install();
    }

    FakeMessageBoxes messages;
};

} // namespace rankery::test
