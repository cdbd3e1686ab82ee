#include "app/ProgramShell.h"

#include "app/LivePage.h"
#include "app/Settings.h"
#include "app/modCommon.h"
#include "app/modForms.h"

namespace rankery::app {

bool ProgramShell::RoundEntry()
{
    return app::RoundEntry();
}

bool ProgramShell::TeamEntry()
{
    return app::TeamEntry();
}

bool ProgramShell::ResultEntry(const QString &roundId)
{
    return app::ResultEntry(roundId);
}

bool ProgramShell::ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId)
{
    return app::ViewResults(mode, firstVisiblePosition, roundId);
}

bool ProgramShell::ShowAbout()
{
    return app::ShowAbout();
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
    return app::ApplyLivePage();
}

void ProgramShell::ExitApp()
{
    app::ExitApp();
}

void InstallProgramShell()
{
    ui::InstallShell(std::make_shared<ProgramShell>());
}

} // namespace rankery::app
