#include "app/modCommon.h"

#include "app/BringForward.h"
#include "app/FolderServer.h"
#include "app/Language.h"
#include "app/LivePage.h"
#include "app/Program.h"
#include "app/ProgramFolder.h"
#include "app/ProgramStart.h"
#include "app/Settings.h"
#include "app/modForms.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Pictures.h"

#include "data/DBObject.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Utilities.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace rankery::app {

namespace {

constexpr const char *Component = "modMain";

// The innermost ExitHandler; null while there is none.
ExitHandler *currentExitHandler = nullptr;

bool openWithDesktop(const QString &fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

// The one started from the desktop's menu sees the same words in a box, and
// the program ends once it is answered.
bool showStartFailure(const StartNotes &notes)
{
    QString text = notes.failure;
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    support::MsgBox(text, support::MsgButtons::OK, support::MsgIcon::Critical,
                    QCoreApplication::translate("modCommon", "Rankery Error"));
    return false;
}

// A second start on the folder asks for the window the host works in: a
// box or dialog over the main window, else the main window. While the splash
// shows there is none yet; the main window comes forward by itself.
void bringWindowForward(ui::Windows &windows)
{
    QWidget *window = QApplication::activeModalWidget();
    ui::Form<ui::frmMain> &main = windows.form<ui::frmMain>();
    if (!window && main.isLoaded() && main.get()->isVisible())
        window = main.get();
    if (window)
        BringForward(window);
}

// Answers second starts for as long as the program runs on the folder: the
// server is the program's, one at a time, and goes with it.
void answerSecondStarts(Program &program, ui::Windows &windows, const QString &folder)
{
    delete program.findChild<FolderServer *>(QString(), Qt::FindDirectChildrenOnly);
    auto *server = new FolderServer(folder, [&windows] { bringWindowForward(windows); });
    server->setParent(&program);
}

// Values out of range were read as the nearest allowed ones: said once, on
// standard error and in a box over the main window.
void tellAdjustedSettings(const SettingAdjustments &adjusted)
{
    TellAdjustedSettingsLines(adjusted);
    const QString text = AdjustedSettingsText(adjusted);
    if (!text.isEmpty())
        support::MsgBox(text, support::MsgButtons::OK, support::MsgIcon::Exclamation,
                        QStringLiteral("Rankery"));
}

// The folder is the program's alone while it runs. A program already
// running there is asked to come forward and this process ends; false, told
// on standard error, when the folder cannot be had or that program did not
// answer.
bool lockFolder(Program &program, ui::Windows &windows, const QString &programFolder)
{
    ProgramFolderLock &folderLock = program.folderLock();
    data::DBObject &database = windows.services().database;
    const std::optional<FolderLock> lock
        = support::trap({"Main", Component}, std::optional<FolderLock>(),
                        [&] { return std::optional(folderLock.Take(programFolder)); });
    if (!lock) {
        TellStartFailure(program.start(), QT_TRANSLATE_NOOP("ProgramStart", "use program folder"),
                         programFolder, windows.services().log);
        return false;
    }
    if (*lock == FolderLock::Taken) {
        if (AskToComeForward(programFolder)) {
            std::fprintf(stderr, "Rankery: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "modCommon",
                                        "Rankery is already running in %1: its window is in front")
                                        .arg(programFolder)));
            std::fflush(stderr);
            ExitApp(database);
        }
        TellStartFailure(program.start(),
                         QCoreApplication::translate(
                             "modCommon", "Rankery is already running in %1, but it did not answer "
                                          "within 2 seconds. End it, or wait for it, and start "
                                          "Rankery again.")
                             .arg(programFolder));
        return false;
    }
    return true;
}

// The splash, then the main window, and the live page once that shows.
bool showWindows(ui::Windows &windows, live::LiveService &live, const SettingAdjustments &adjusted,
                 bool showSplash)
{
    return support::trap({"Main", Component}, false, [&] {
        support::SetDocumentOpener(&openWithDesktop);
        // The main window is built and filled while the splash is on the
        // screen, and shown the moment the splash ends. Keys typed at the
        // splash are not passed on: the splash has the keyboard and ignores
        // them.
        const auto showMainWindow = [&windows, &live, adjusted] {
            if (ui::frmMain *window = windows.form<ui::frmMain>().get()) {
                window->show();
                // A refused port is reported over the main window.
                ApplyLivePage(live, windows.services().settings);
                tellAdjustedSettings(adjusted);
            }
        };
        const bool splashShown = showSplash && ShowSplash(windows, showMainWindow);
        // Set after the splash is up, which needs no icon.
        QApplication::setWindowIcon(QIcon(ui::Picture(QStringLiteral("Program"))));
        windows.form<ui::frmMain>().load();
        if (!splashShown)
            showMainWindow();
        return true;
    });
}

} // namespace

bool Main(Program &program, ui::Windows &windows)
{
    // The desktop's language until the folder's settings may choose another;
    // the choice is read before any window shows, so the whole run speaks it.
    InstallTranslations(QString());
    if (!FindProgramFolder(program))
        return showStartFailure(program.start());
    InstallTranslations(support::Utilities().ReadINIValue(
        program.folder() + QStringLiteral("Rankery.INI"), QStringLiteral("Application"),
        QStringLiteral("Language"), QString()));
    return Main(program, windows, program.folder(), true);
}

bool Main(Program &program, ui::Windows &windows, const QString &programFolder, bool showSplash)
{
    live::LiveService &live = program.live();
    data::DBObject &database = windows.services().database;
    // A marker's score shows at once in an open Result Entry, board and list.
    ConnectMarkerDesk(live, database, windows.services().evening, [&windows] {
        if (ui::frmResultEntry *entry = windows.form<ui::frmResultEntry>().get();
            entry && entry->isVisible())
            entry->ShowStoredScores();
        ShowSavedScores(windows);
    });
    StartNotes &notes = program.start();
    if (!lockFolder(program, windows, programFolder))
        return showStartFailure(notes);
    if (!OpenProgramFolder(database, windows.services().log, programFolder,
                           windows.services().settings, notes))
        return showStartFailure(notes);
    answerSecondStarts(program, windows, programFolder);
    return showWindows(windows, live, notes.adjusted, showSplash);
}

void ExitApp(data::DBObject &database)
{
    support::trapVoid({"ExitApp", Component}, [&] { database.CloseDatabase(); });
    if (currentExitHandler && currentExitHandler->m_handler)
        currentExitHandler->m_handler();
    std::_Exit(0);
}

ExitHandler::ExitHandler(std::function<void()> handler)
    : m_handler(std::move(handler))
    , m_previous(std::exchange(currentExitHandler, this))
{
}

ExitHandler::~ExitHandler()
{
    currentExitHandler = m_previous;
}

} // namespace rankery::app
