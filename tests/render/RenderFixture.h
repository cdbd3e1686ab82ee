#pragma once

#include "render/BoardLook.h"
#include "support/Globals.h"
#include "support/Settings.h"
#include "support/SettingsTable.h"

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
        m_settings = support::DefaultSettings();
        m_settings.DebugMode = QStringLiteral("1");
        support::InstallSettings(&m_settings); // the log's debug mode follows them
        AppPath = QStringLiteral("/board/");
        messages.install();
    }

    void TearDown() override { support::InstallSettings(nullptr); }

    support::Settings &settings() { return m_settings; }
    // The board's look as the test's settings now give it.
    render::BoardLook boardLook() const
    {
        return render::BoardLookOf(m_settings, QStringLiteral("/board/"));
    }

    support::Settings m_settings;
    FakeMessageBoxes messages;
};

} // namespace rankery::test
