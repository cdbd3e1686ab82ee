#include "app/ProgramShell.h"

#include "app/LivePage.h"
#include "app/Settings.h"
#include "app/modCommon.h"
#include "app/modForms.h"
#include "ui/widgets/Form.h"

namespace rankery::app {

bool ProgramShell::RoundEntry()
{
    return app::RoundEntry(m_windows);
}

bool ProgramShell::TeamEntry()
{
    return app::TeamEntry(m_windows);
}

bool ProgramShell::ResultEntry(const QString &roundId)
{
    return app::ResultEntry(m_windows, roundId);
}

bool ProgramShell::ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId)
{
    return app::ViewResults(m_windows, mode, firstVisiblePosition, roundId);
}

bool ProgramShell::ShowAbout()
{
    return app::ShowAbout(m_windows);
}

bool ProgramShell::Settings(qint32 mode)
{
    return app::Settings(mode);
}

bool ProgramShell::SaveSettings(const support::Settings &settings)
{
    return app::SaveSettings(settings);
}

bool ProgramShell::LivePage()
{
    return app::ApplyLivePage(m_live);
}

void ProgramShell::ExitApp()
{
    app::ExitApp(m_windows.services().database);
}

void InstallProgramShell(ui::Windows &windows, live::LiveService &live)
{
    ui::InstallShell(std::make_shared<ProgramShell>(windows, live));
}

} // namespace rankery::app
