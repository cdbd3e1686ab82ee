#include "app/modCommon.h"

#include "app/LivePage.h"
#include "app/ProgramFolder.h"
#include "app/ProgramShell.h"
#include "app/Settings.h"
#include "app/modForms.h"
#include "ui/Form.h"
#include "ui/Pictures.h"
#include "ui/frmMain.h"

#include "data/DBObject.h"
#include "support/Failure.h"
#include "support/Globals.h"
#include "support/Logging.h"
#include "support/Utilities.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace rankery::app {

namespace {

constexpr const char *Component = "modMain";

std::function<void()> &exitHandler()
{
    static std::function<void()> handler;
    return handler;
}

bool openWithDesktop(const QString &fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

// The operator who started the program from a terminal learns why it ended.
void tellStartFailure(const char *what, const QString &file)
{
    std::fprintf(stderr, "Rankery: cannot %s %s: %s\n", what, qPrintable(file),
                 qPrintable(AppLog().MessageText()));
    std::fflush(stderr);
}

} // namespace

bool Main()
{
    QString folder;
    if (!FindProgramFolder(folder))
        return false;
    return Main(folder, true);
}

bool FindProgramFolder(QString &programFolder)
{
    const ProgramFolders folders = ChooseProgramFolders(
        QCoreApplication::applicationDirPath() + QLatin1Char('/'), UserDataFolder());
    const bool ready = support::trap({"Main", Component}, false, [&] {
        PrepareProgramFolder(folders);
        return true;
    });
    if (!ready) {
        tellStartFailure("use program folder", folders.program);
        return false;
    }
    programFolder = folders.program;
    AppSharedPath = folders.shared;
    return true;
}

bool OpenProgramFolder(const QString &programFolder)
{
    AppPath = programFolder;
    if (!Settings(1)) {
        tellStartFailure("read settings file", AppPath + QStringLiteral("Rankery.INI"));
        return false;
    }
    if (!AppDatabase().OpenDatabase()) {
        tellStartFailure("open database", AppPath + QStringLiteral("Rankery.MDB"));
        return false;
    }
    return true;
}

bool Main(const QString &programFolder, bool showSplash)
{
    InstallProgramShell();
    const std::optional<FolderLock> lock
        = support::trap({"Main", Component}, std::optional<FolderLock>(),
                        [&] { return std::optional(LockProgramFolder(programFolder)); });
    if (!lock) {
        tellStartFailure("use program folder", programFolder);
        return false;
    }
    if (*lock == FolderLock::Taken) {
        std::fprintf(stderr, "Rankery: Rankery is already running in %s\n",
                     qPrintable(programFolder));
        std::fflush(stderr);
        return false;
    }
    if (!OpenProgramFolder(programFolder))
        return false;
    return support::trap({"Main", Component}, false, [&] {
        support::SetDocumentOpener(&openWithDesktop);
        // The main window is built and filled while the splash is on the
        // screen, and shown the moment the splash ends. Keys typed at the
        // splash are not passed on: the splash has the keyboard and ignores
        // them.
        const auto showMainWindow = [] {
            if (ui::frmMain *window = ui::form<ui::frmMain>().get()) {
                window->show();
                ApplyLivePage(); // a refused port is reported over the main window
            }
        };
        const bool splashShown = showSplash && ShowSplash(showMainWindow);
        // Set after the splash is up, which needs no icon.
        QApplication::setWindowIcon(QIcon(ui::Picture(QStringLiteral("Program"))));
        ui::form<ui::frmMain>().load();
        if (!splashShown)
            showMainWindow();
        return true;
    });
}

void ExitApp()
{
    support::trapVoid({"ExitApp", Component}, [] { AppDatabase().CloseDatabase(); });
    if (const std::function<void()> handler = exitHandler())
        handler();
    std::_Exit(0);
}

void SetExitHandler(std::function<void()> handler)
{
    exitHandler() = std::move(handler);
    support::OnProgramReset("exit handler", [] { exitHandler() = {}; });
}

} // namespace rankery::app
