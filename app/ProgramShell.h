#pragma once

#include "ui/widgets/Shell.h"

namespace rankery::live {
class LiveService;
}
namespace rankery::ui {
class Windows;
}

namespace rankery::app {

// The windows' way up: each call goes to the launcher of the same name.
class ProgramShell final : public ui::Shell
{
public:
    ProgramShell(ui::Windows &windows, live::LiveService &live)
        : m_windows(windows)
        , m_live(live)
    {
    }

    bool RoundEntry() override;
    bool TeamEntry() override;
    bool ResultEntry(const QString &roundId) override;
    bool ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId) override;
    bool ShowAbout() override;
    bool Settings(qint32 mode) override;
    bool SaveSettings(const support::Settings &settings) override;
    void ExitApp() override;

private:
    // The parts that follow the settings take those the program holds.
    void followSettings();

    ui::Windows &m_windows;
    live::LiveService &m_live;
};

} // namespace rankery::app
