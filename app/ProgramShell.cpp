/*
 * Passes what the windows ask for on to the launchers in app, handing each the part it needs: the
 * windows, the settings with their folder, or the database. Saving the settings does more, as the
 * quiz, the live page and the look must then follow what was saved.
 */
#include "app/ProgramShell.h"

#include "app/LivePage.h"
#include "app/Settings.h"
#include "app/modCommon.h"
#include "app/modForms.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Services.h"

#include "data/DBObject.h"

namespace rankery::app {

bool ProgramShell::RoundEntry()
{
    // The app:: is needed in these methods: inside the class the plain name finds the method
    // itself, not the launcher.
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
    const ui::Services &services = m_windows.services();
    return app::Settings(mode, services.programFolder, services.settings);
}

bool ProgramShell::SaveSettings(const support::Settings &settings)
{
    const ui::Services &services = m_windows.services();
    // The launcher copies the new settings into services.settings before it writes, so they are in
    // force even after a failed write.
    const bool saved = app::SaveSettings(services.programFolder, services.settings, settings);
    // What the program now holds, saved or not, is what the evening runs on.
    followSettings();
    return saved;
}

void ProgramShell::followSettings()
{
    const ui::Services &services = m_windows.services();
    services.database.SetQuiz(data::QuizContextOf(services.settings, services.programFolder));
    // A refused port is reported over the window that saved.
    app::ApplyLivePage(m_live, services.settings);
    ShowNewLook(m_windows);
}

void ProgramShell::ExitApp()
{
    // Ends in std::_Exit, so unless an ExitHandler leaves by throwing, control does not come back
    // and no destructor runs.
    app::ExitApp(m_windows.services().database);
}

} // namespace rankery::app
