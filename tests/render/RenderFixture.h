#pragma once

#include "render/BoardLook.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/common/FakeMessageBoxes.h"

#include <gtest/gtest.h>

namespace rankery::test {

// Drawing the board in a test: the settings a fresh file gives, the program
// folder "/board/", a log of its own that takes every trapped failure, and
// debug mode, in which every failure shows a box, so the boxes count the
// reports.
class RenderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings = support::DefaultSettings();
        m_settings.DebugMode = QStringLiteral("1");
        m_log.followSettings(&m_settings);
        messages.install();
    }

    support::Settings &settings() { return m_settings; }
    support::Logging &log() { return m_log; }
    // The board's look as the test's settings now give it.
    render::BoardLook boardLook() const { return render::BoardLookOf(m_settings, programFolder); }

    const QString programFolder = QStringLiteral("/board/");
    support::Settings m_settings;
    FakeMessageBoxes messages;
    support::Logging m_log;
    support::ReportFailuresTo m_reports{m_log};
};

} // namespace rankery::test
