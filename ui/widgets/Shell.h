#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rankery::support {
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

// What the windows ask of the program around them: the other windows, filled
// from the stores, the settings file and the program's end. The program
// installs its own at start-up; until then every call does nothing and
// answers false.
class Shell
{
public:
    Shell() = default;
    virtual ~Shell() = default;
    Q_DISABLE_COPY_MOVE(Shell)

    // Also refreshes an open round set-up window without showing it again.
    virtual bool RoundEntry() = 0;
    virtual bool TeamEntry() = 0;
    virtual bool ResultEntry(const QString &roundId) = 0;
    // Modes: 1 a round in the results window, 2 the whole quiz there,
    // 3 a round on the board, 4 the whole quiz on the board.
    virtual bool ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId) = 0;
    virtual bool ShowAbout() = 0;
    // Mode 1 reads the settings file into the program's settings, mode 2 writes it.
    virtual bool Settings(qint32 mode) = 0;
    // Takes settings as the program's own, writes them to the settings file
    // and reads them back from it. False after a reported failure; a failed
    // write leaves the file as it was.
    virtual bool SaveSettings(const support::Settings &settings) = 0;
    // Serves the live page, or stops it, as the settings now say; a port that
    // cannot be used is reported there. False when the page is not served
    // though the settings ask for it.
    virtual bool LivePage() = 0;
    // Ends the program; the program's own shell does not return.
    virtual void ExitApp() = 0;
};

// The shell in use, kept alive for the whole of a call even if the call
// installs another: AppShell()->RoundEntry().
std::shared_ptr<Shell> AppShell();
// Installs the program's shell; null puts back the one that does nothing.
void InstallShell(std::shared_ptr<Shell> shell);

} // namespace rankery::ui
