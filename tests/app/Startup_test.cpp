#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "app/modCommon.h"
#include "ui/board/frmSummary.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ImageCombo.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/SettingsTable.h"
#include "support/Utilities.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/NoPrinters.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rankery::test {
namespace {

// The members are declared in the order they depend on each other: desk is built from program, and
// windows refers into desk. Destruction runs in reverse, so the windows go before the program they
// use, and the folder goes last.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        program.setFolders(folder.path(), QString());
        messages.install();
    }

    void TearDown() override
    {
        // Runs after failed tests as well, so a case that stopped halfway does not leave its
        // windows or its open database behind.
        endProgram();
        // A start installs the desktop's opener: it goes with the program.
        support::SetDocumentOpener(nullptr);
    }

    // What ends a started program before the next case starts one.
    void endProgram()
    {
        // The windows go first, so that none is still loaded when the database beneath them
        // closes.
        windows.UnloadAll();
        program.database().CloseDatabase();
    }

    void writeSettings(const QByteArray &text)
    {
        // Opening for writing only empties an existing file, so each call replaces the settings.
        // The file is closed, and its contents flushed, when the helper returns. A failed
        // assertion leaves only this helper, which is why its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        QFile file(folder.file(QStringLiteral("Rankery.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The windowed program shows what it printed in one box, without "Rankery: ".
    void expectOnlyTheErrorBox(const QString &said)
    {
        // Stops here if there is no box, before the first one is accessed.
        ASSERT_EQ(messages.boxes().size(), 1u);
        const FakeMessageBoxes::Box &box = messages.boxes()[0];
        EXPECT_EQ(box.title, QStringLiteral("Rankery Error"));
        EXPECT_EQ(box.buttons, support::MsgButtons::OK);
        EXPECT_EQ(box.icon, support::MsgIcon::Critical);
        // Nine characters are the length of "Rankery: ". With the line end trimmed as well,
        // "Rankery: cannot open ..." becomes "cannot open ...", and the next line gives it its
        // capital.
        QString words = said.trimmed().mid(9);
        words[0] = words[0].toUpper();
        EXPECT_EQ(box.prompt, words);
    }

    // Runs Main and returns what it wrote to stderr.
    QString startCapturingStderr(bool &started, bool showSplash = false)
    {
        ::testing::internal::CaptureStderr();
        // The result goes out through the reference because the return value carries the text.
        // Nothing may return between the two capture calls, or stderr would stay captured.
        started = app::Main(program, windows, folder.path(), showSplash);
        return QString::fromStdString(::testing::internal::GetCapturedStderr());
    }

    // A database with the rounds Music and Sport.
    void databaseWithTwoRounds()
    {
        ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
        FollowSettings(program.database(), program.settings(), program.folder());
        ASSERT_TRUE(program.database().OpenDatabase());
        for (const char *name : {"Music", "Sport"}) {
            data::Round round;
            round.RoundName = QString::fromLatin1(name);
            ASSERT_TRUE(data::RoundDAO(program.database()).Save(round));
        }
        // Closed again, with the settings put back to their initial state, so that Main has to
        // read the settings and open the database itself.
        ASSERT_TRUE(program.database().CloseDatabase());
        program.settings() = {};
        messages.install();
    }

    template<typename W> ui::Form<W> &form() { return windows.form<W>(); }

    TestFolder folder;
    FakeMessageBoxes messages;
    ModalWatchdog watchdog;
    // The program as main() makes it.
    app::Program program;
    // Works on the fixture's own program, so a test can inspect the settings and the database that
    // the windows use.
    app::ProgramWindows desk{program, std::make_unique<NoPrinters>()};
    ui::Windows &windows = desk.windows;
};

TEST_F(StartupTest, AMissingDatabaseEndsWithoutAWindowAndSaysWhy)
{
    bool started = true;
    // The splash is asked for, which shows that a start bound to fail does not even put that up.
    const QString said = startCapturingStderr(started, true);
    EXPECT_FALSE(started);
    EXPECT_FALSE(form<ui::frmMain>().isLoaded());
    EXPECT_TRUE(VisibleWindows().isEmpty());
    // folder.path() ends in a slash, so the file name follows it directly in the expected text.
    EXPECT_EQ(said, QStringLiteral("Rankery: cannot open database %1Rankery.MDB: "
                                   "[14] unable to open database file\n")
                        .arg(folder.path()));
    expectOnlyTheErrorBox(said);
}

TEST_F(StartupTest, ABadSettingsValueEndsWithoutAWindowAndSaysWhy)
{
    // With a good database in place, the settings value is the only thing that can stop the start.
    ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
    const struct
    {
        const char *line;
        // The reason expected after the file name, or null where the program should start.
        const char *said;
    } cases[] = {
        {"BColorA=abc", "[13] Type mismatch in BColorA"},
        {"FontSize=1e10", "[6] Overflow in FontSize"},
        {"Footer=99999999999", "[6] Overflow in Footer"},
        {"Ranking=", nullptr}, // the default: starts
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared so that Tahoma, checked after the start, must come from this round's file and
        // not from the one before.
        program.settings().FontName.clear();
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(
            writeSettings(QByteArray("[Application]\nFontName=Tahoma\n") + c.line + "\n"));
        bool started = true;
        const QString said = startCapturingStderr(started, true);
        EXPECT_EQ(program.settings().FontName, QStringLiteral("Tahoma")); // read up to the bad key
        if (!c.said) {
            EXPECT_TRUE(started);
            EXPECT_TRUE(messages.boxes().empty());
            // Only a successful start leaves windows and an open database, so only this branch has
            // something to end before the next round.
            endProgram();
            continue;
        }
        EXPECT_FALSE(started);
        EXPECT_FALSE(form<ui::frmMain>().isLoaded());
        EXPECT_TRUE(VisibleWindows().isEmpty());
        EXPECT_EQ(said, QStringLiteral("Rankery: cannot read settings file %1Rankery.INI: %2\n")
                            .arg(folder.path(), QString::fromLatin1(c.said)));
        expectOnlyTheErrorBox(said);
    }
}

// A value out of its key's range starts the program on the nearest allowed
// value, and one box over the main window says which values were used; the
// file stays as it is until the settings are saved.
TEST_F(StartupTest, ValuesOutOfRangeStartOnTheNearestAllowedOnesAndSaySo)
{
    ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
    const struct
    {
        const char *key;
        const char *found;
        const char *used;
    } cases[] = {
        {"CellPadX", "-10", "0"},        {"LeftMargin", "-200", "0"},
        {"Footer", "-1", "0"},           {"FontSize", "4", "6"},
        {"LabelWidth", "0", "1"},        {"LivePort", "99999", "65535"},
        {"Ranking", "olympic", "dense"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        messages.clear();
        // Windows line ends and a comment are included so that the comparison at the end of the
        // round would reveal even a small rewrite of the file.
        const QByteArray file = QByteArray("[Application]\r\nFontName=Tahoma\r\n") + c.key + '='
                                + c.found + "\r\n; the host's note\r\n";
        ASSERT_NO_FATAL_FAILURE(writeSettings(file));
        bool started = false;
        const QString said = startCapturingStderr(started);
        ASSERT_TRUE(started);
        // The adjustment is also printed to stderr, one line per value, although the start
        // succeeds.
        EXPECT_EQ(said,
                  QStringLiteral("Rankery: Rankery.INI: %1: %2 found, %3 used\n")
                      .arg(QLatin1String(c.key), QLatin1String(c.found), QLatin1String(c.used)));
        ui::frmMain *main = form<ui::frmMain>().get();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("Rankery"));
        // Only the last paragraph, which names the value, is compared here; the wording before it
        // is the same for all the cases.
        EXPECT_TRUE(messages.boxes()[0].prompt.endsWith(
            QStringLiteral("\n\n%1: %2 found, %3 used")
                .arg(QLatin1String(c.key), QLatin1String(c.found), QLatin1String(c.used))))
            << messages.boxes()[0].prompt.toStdString();
        EXPECT_EQ(support::FindSetting(QLatin1String(c.key))->textIn(program.settings()),
                  QLatin1String(c.used));
        EXPECT_EQ(program.settings().FontName, QStringLiteral("Tahoma"));
        QFile written(folder.file(QStringLiteral("Rankery.INI")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), file);
        // Ends this round's program, so that the next one starts without a loaded window or an
        // open database.
        endProgram();
    }
}

TEST_F(StartupTest, AGoodStartShowsOnlyTheMainWindowOnTheDefaults)
{
    ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
    bool started = false;
    const QString said = startCapturingStderr(started);
    ASSERT_TRUE(started);
    // An ordinary start prints nothing, and a missing settings file is not worth a message.
    EXPECT_EQ(said, QString());

    ui::frmMain *main = form<ui::frmMain>().get();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{main});
    EXPECT_FALSE(main->isModal());
    EXPECT_EQ(windows.services().programFolder, folder.path());
    EXPECT_EQ(program.settings().FontName, QStringLiteral("Arial"));
    EXPECT_EQ(program.settings().BColorA, 16576);
    // Starting on the defaults does not save them, so the folder gets no settings file.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Rankery.INI"))));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The focus arrives through the event loop some time after the window is shown, so the check
    // waits up to two seconds and does not look just once.
    EXPECT_TRUE(QTest::qWaitFor(
        [main] { return QApplication::focusWidget() == main->cmdRoundSetup; }, 2000));
}

// One program per program folder: while another holds the folder's lock and
// does not answer, a start says so and ends without a window; once it lets
// go, a start works.
TEST_F(StartupTest, ASecondStartOnAFolderInUseSaysSoAndEndsWithoutAWindow)
{
    ASSERT_TRUE(CreateDatabase(folder.file(QStringLiteral("Rankery.MDB"))));
    const QByteArray lockFile = QFile::encodeName(folder.file(QStringLiteral("Rankery.lock")));
    const int other = ::open(lockFile.constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    // A flock lock belongs to the opened file and not to the process, so this separate descriptor
    // shuts out the start below just as another program would. Nobody is there to answer, so the
    // start has to give up by itself.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    bool started = true;
    const QString said = startCapturingStderr(started, true);
    EXPECT_FALSE(started);
    EXPECT_EQ(said, QStringLiteral("Rankery: Rankery is already running in %1, but it did not "
                                   "answer within 2 seconds. End it, or wait for it, and start "
                                   "Rankery again.\n")
                        .arg(folder.path()));
    expectOnlyTheErrorBox(said);
    messages.clear();
    // The splash was asked for, but the lock is settled before any window is made.
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
    EXPECT_FALSE(form<ui::frmMain>().isLoaded());
    EXPECT_TRUE(VisibleWindows().isEmpty());

    ::close(other);
    // Closing the only descriptor released the lock. The lock file itself is still there, so its
    // mere presence does not block a start.
    EXPECT_EQ(startCapturingStderr(started), QString());
    EXPECT_TRUE(started);
    EXPECT_TRUE(form<ui::frmMain>().get()->isVisible());
}

TEST_F(StartupTest, AProgramFolderThatCannotBeUsedEndsWithoutAWindowAndSaysWhy)
{
    // This folder is never created. Main is called directly because the capturing helper passes
    // the fixture's own folder.
    const QString missing = folder.file(QStringLiteral("gone/"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(app::Main(program, windows, missing, true));
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said, QStringLiteral("Rankery: cannot use program folder %1: [76] Path not found\n")
                        .arg(missing));
    EXPECT_TRUE(VisibleWindows().isEmpty());
    expectOnlyTheErrorBox(said);
}

// The splash is up when Main returns, with the main window already built and
// filled behind it; for at least two seconds it is the only window, and then
// the main window takes its place and the keyboard.
TEST_F(StartupTest, TheSplashHoldsTwoSecondsThenGivesWayToTheMainWindow)
{
    databaseWithTwoRounds();
    // Started before Main, so the measured times include building the windows.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(app::Main(program, windows, folder.path(), true));
    ui::frmAbout *splash = form<ui::frmAbout>().get();
    ui::frmMain *main = form<ui::frmMain>().get();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{splash});
    // Both rounds are already in the list while the main window is still hidden, so it is filled
    // before it is shown.
    EXPECT_EQ(main->cboRounds->comboItems().Count(), 2);

    qint64 mainShownAfter = -1;
    bool onlyTheSplash = true;
    // Each wait of 20 ms lets the event loop run, without which the splash would never give way.
    // After ten seconds the loop gives up with -1 still in mainShownAfter, and the check against
    // 2000 fails.
    while (mainShownAfter < 0 && clock.elapsed() < 10000) {
        QTest::qWait(20);
        if (main->isVisible())
            mainShownAfter = clock.elapsed();
        else
            onlyTheSplash = onlyTheSplash && VisibleWindows() == QList<QWidget *>{splash};
    }
    EXPECT_TRUE(onlyTheSplash);
    EXPECT_GE(mainShownAfter, 2000);
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{main});
    EXPECT_TRUE(QTest::qWaitFor(
        [main] { return QApplication::focusWidget() == main->cmdRoundSetup; }, 2000));
}

// Keys typed while the splash shows go to the splash, which ignores them on
// purpose: none of them opens a window or a box once the main window is up.
TEST_F(StartupTest, KeysTypedAtTheSplashAreIgnored)
{
    databaseWithTwoRounds();
    ASSERT_TRUE(app::Main(program, windows, folder.path(), true));
    ui::frmAbout *splash = form<ui::frmAbout>().get();
    ASSERT_NE(splash, nullptr);
    // Keys sent before the splash has the focus would test nothing, and focusWidget() in the loop
    // below could be null.
    ASSERT_TRUE(QTest::qWaitFor([splash] { return QApplication::focusWidget() == splash; }, 2000));
    for (const Qt::Key key :
         {Qt::Key_F2, Qt::Key_F8, Qt::Key_Return, Qt::Key_Escape, Qt::Key_1, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    // The same window as before, so none of the keys closed the splash early, not even Escape or
    // Return.
    EXPECT_EQ(form<ui::frmAbout>().get(), splash);
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{splash});

    ui::frmMain *main = form<ui::frmMain>().get();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([main] { return main->isVisible(); }, 10000));
    // Gives a key that was held back and delivered late the time to show its effect before the
    // windows are counted.
    QTest::qWait(100);
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{main});
    EXPECT_FALSE(form<ui::frmSummary>().isLoaded());
    EXPECT_TRUE(messages.boxes().empty());
}

// From the empty database the build makes, through the stores, to both board
// modes opened from the main window, with the splash as the operator sees it.
TEST_F(StartupTest, EndToEndFromTheBuildsEmptyDatabaseToTheBoard)
{
    const QString database = folder.file(QStringLiteral("Rankery.MDB"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/Rankery.MDB"), database));
    // QFile::copy takes over the permissions of the source, so the copy is made writable whatever
    // those are.
    ASSERT_TRUE(QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_EQ(QueryOn(database, QStringLiteral("SELECT COUNT(*) FROM Rounds")),
              QStringLiteral("0"));

    FollowSettings(program.database(), program.settings(), program.folder());
    ASSERT_TRUE(program.database().OpenDatabase());
    data::Round music;
    music.RoundName = QStringLiteral("Music");
    ASSERT_TRUE(data::RoundDAO(program.database()).Save(music));
    data::Round sport;
    sport.RoundName = QStringLiteral("Sport");
    ASSERT_TRUE(data::RoundDAO(program.database()).Save(sport));
    // The second pair holds the points for Music and for Sport. Music alone ranks Owls 9, Foxes 7,
    // Bears 5, Hares 3; the totals are Foxes 15, Owls 10, Bears 7, Hares 6. The leader changes, so
    // a board that showed one round in place of the sum would be noticed.
    const std::pair<const char *, std::pair<qint32, qint32>> scores[]
        = {{"Owls", {9, 1}}, {"Foxes", {7, 8}}, {"Bears", {5, 2}}, {"Hares", {3, 3}}};
    for (const auto &[name, score] : scores) {
        data::Team team;
        team.TeamName = QString::fromLatin1(name);
        ASSERT_TRUE(data::TeamDAO(program.database()).Save(team));
        // The round numbers used here are those that music and sport hold after they were saved,
        // so both rounds must be saved before the results.
        for (const auto &[round, points] :
             {std::pair{music.RoundID, score.first}, std::pair{sport.RoundID, score.second}}) {
            data::Result result;
            result.RoundID = round;
            result.TeamID = team.TeamID;
            result.Score = points;
            ASSERT_TRUE(data::ResultDAO(program.database()).Save(result));
        }
    }
    ASSERT_TRUE(program.database().CloseDatabase());
    program.settings() = {};
    messages.install();

    ASSERT_TRUE(app::Main(program, windows, folder.path(), true));
    ui::frmMain *main = form<ui::frmMain>().get();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([main] { return main->isVisible(); }, 10000));
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{main});
    ASSERT_EQ(main->cboRounds->comboItems().Count(), 2);
    EXPECT_EQ(main->cboRounds->SelectedItem().Text(), QStringLiteral("[1] Music"));

    auto shownTeams = [this] {
        QStringList shown;
        const ui::frmSummary *board = form<ui::frmSummary>().get();
        // Line(i) gives null past the last line, which ends the loop. The board is fetched anew on
        // each call because it is unloaded and opened again between the two modes; without a board
        // the list is empty.
        for (qsizetype i = 0; board && board->Line(i); ++i) {
            if (board->LineShown(*board->Line(i)))
                shown << board->Line(i)->team.text;
        }
        return shown;
    };

    // The round, top three hidden.
    main->cmdDisplayRound->click();
    ASSERT_TRUE(form<ui::frmSummary>().isLoaded());
    EXPECT_EQ(form<ui::frmSummary>().get()->Heading()->text(), QStringLiteral("Music Results"));
    // With Owls, Foxes and Bears in the three hidden places, only the fourth team is left.
    EXPECT_EQ(shownTeams(), QStringList{QStringLiteral("Hares")});
    // Escape unloads the board, so the one opened next is new and carries nothing over from the
    // round.
    QTest::keyClick(form<ui::frmSummary>().get(), Qt::Key_Escape);
    EXPECT_FALSE(form<ui::frmSummary>().isLoaded());

    // The whole quiz, everything shown.
    main->chkShowAllRound->setChecked(true);
    main->cmdDisplayRankery->click();
    ASSERT_TRUE(form<ui::frmSummary>().isLoaded());
    EXPECT_EQ(form<ui::frmSummary>().get()->Heading()->text(), QStringLiteral("Rankery Results"));
    // The order matters as well as the names: the totals put Foxes ahead of Owls, unlike the Music
    // round.
    EXPECT_EQ(shownTeams(), (QStringList{QStringLiteral("Foxes"), QStringLiteral("Owls"),
                                         QStringLiteral("Bears"), QStringLiteral("Hares")}));
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::test
