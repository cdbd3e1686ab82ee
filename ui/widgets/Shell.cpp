/*
 * Holds the one shell shared program-wide, so that callers get a usable object even before any is
 * installed.
 */
#include "ui/widgets/Shell.h"

#include "support/Globals.h"

namespace rankery::ui {

namespace {

// Windows shown on their own, without the program around them.
class NoShell final : public Shell
{
public:
    bool RoundEntry() override { return false; }
    bool TeamEntry() override { return false; }
    bool ResultEntry(const QString &) override { return false; }
    bool ViewResults(qint32, qint32, const QString &) override { return false; }
    bool ShowAbout() override { return false; }
    bool Settings(qint32) override { return false; }
    bool SaveSettings(const support::Settings &) override { return false; }
    bool LivePage() override { return false; }
    void ExitApp() override { }
};

// Returns a reference so that InstallShell can replace the held pointer.
std::shared_ptr<Shell> &installed()
{
    static std::shared_ptr<Shell> shell = std::make_shared<NoShell>();
    return shell;
}

} // namespace

// The caller's copy keeps its shell alive even if another is installed meanwhile.
std::shared_ptr<Shell> AppShell()
{
    return installed();
}

// A null shell puts the do-nothing one in place, so AppShell never returns null.
void InstallShell(std::shared_ptr<Shell> shell)
{
    installed() = shell ? std::move(shell) : std::make_shared<NoShell>();
    support::OnProgramReset("shell", [] { installed() = std::make_shared<NoShell>(); });
}

} // namespace rankery::ui
