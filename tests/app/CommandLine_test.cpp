/*
 * Two layers are tested here: the parser is called directly with a table of word lists, and the
 * built program is run as a child process. For the second layer the fixture makes a new folder for
 * each test, holding the executable, its command-line module and a database, and run() hands back
 * exit status, output and error text. The tests then look at the database and the files in the
 * folder, since these are the state that successive runs within a test share. Any files, rows and
 * extra environment must be in place before the run that needs them. The expected statuses are 0
 * for success, 1 for an action that failed and 2 for a wrong command line.
 */
#include "app/CommandLine.h"
#include "app/ProgramFolder.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/TestFolder.h"
#include "tests/ui/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>
#include <utility>
#include <vector>

namespace rankery::test {
namespace {

using app::CommandLine;
using Action = CommandLine::Action;

// Checks how words become one action with its values. Help wins over an action given beside it and
// drops that action's file, and a wrong line leaves file and round empty, so a caller sees only
// the error.
TEST(CommandLineTest, ParsesTheOptions)
{
    // An empty field is an expectation too: the parser must leave that part empty. QString counts
    // null and empty as equal, so either will pass.
    struct Case
    {
        QStringList arguments;
        Action action;
        QString file;
        // Filled only together with ExportCsv. --round may stand before or after --export-csv, but
        // without it the line is wrong.
        QString round;
        QString error;
    };
    // A value follows as the next word or after an equals sign, and keeps its commas and spaces:
    // --round=Art, Design gives one round name. Nothing after the equals sign counts as a missing
    // value. Two clashing actions give one of two messages: the pair --import-teams and
    // --export-csv, or either of them twice, is named in full, while a clash with any other action
    // tested says "give one action, once".
    const Case cases[] = {
        {{}, Action::Windows, "", "", ""},
        {{"--help"}, Action::Help, "", "", ""},
        {{"-h"}, Action::Help, "", "", ""},
        {{"--export-csv", "x.csv", "--help"}, Action::Help, "", "", ""},
        {{"--version"}, Action::Version, "", "", ""},
        {{"-v"}, Action::Version, "", "", ""},
        {{"--import-teams", "t.txt"}, Action::ImportTeams, "t.txt", "", ""},
        {{"--import-teams=t.csv"}, Action::ImportTeams, "t.csv", "", ""},
        {{"--export-csv", "out.csv"}, Action::ExportCsv, "out.csv", "", ""},
        {{"--round", "Music", "--export-csv", "o.csv"}, Action::ExportCsv, "o.csv", "Music", ""},
        {{"--export-csv=o.csv", "--round=Art, Design"},
         Action::ExportCsv,
         "o.csv",
         "Art, Design",
         ""},
        // A value may begin with a dash.
        {{"--export-csv", "-odd.csv"}, Action::ExportCsv, "-odd.csv", "", ""},
        {{"--new-evening"}, Action::NewEvening, "", "", ""},
        {{"--new-evening=now"}, Action::Wrong, "", "", "--new-evening takes no value"},
        {{"--new-evening", "--import-teams", "t"}, Action::Wrong, "", "", "give one action, once"},
        {{"--export-csv", "o", "--new-evening"}, Action::Wrong, "", "", "give one action, once"},
        {{"--season-csv", "s.csv"}, Action::SeasonCsv, "s.csv", "", ""},
        {{"--season-csv"}, Action::Wrong, "", "", "--season-csv needs a value"},
        {{"--season-csv", "s", "--export-csv", "o"},
         Action::Wrong,
         "",
         "",
         "give one action, once"},
        {{"--season-csv", "s", "--round", "M"},
         Action::Wrong,
         "",
         "",
         "--round goes with --export-csv"},
        {{"--bogus"}, Action::Wrong, "", "", "unknown option --bogus"},
        {{"-platform", "xcb"}, Action::Wrong, "", "", "unknown option -platform"},
        {{"teams.txt"}, Action::Wrong, "", "", "unexpected argument teams.txt"},
        {{"--import-teams"}, Action::Wrong, "", "", "--import-teams needs a value"},
        {{"--export-csv="}, Action::Wrong, "", "", "--export-csv needs a value"},
        {{"--help=yes"}, Action::Wrong, "", "", "--help takes no value"},
        {{"--round", "Music"}, Action::Wrong, "", "", "--round goes with --export-csv"},
        {{"--import-teams", "t", "--round", "M"},
         Action::Wrong,
         "",
         "",
         "--round goes with --export-csv"},
        {{"--export-csv", "a", "--round", "M", "--round", "N"},
         Action::Wrong,
         "",
         "",
         "--round is given twice"},
        {{"--import-teams", "t", "--export-csv", "o"},
         Action::Wrong,
         "",
         "",
         "give one of --import-teams and --export-csv, once"},
        {{"--export-csv", "a", "--export-csv", "b"},
         Action::Wrong,
         "",
         "",
         "give one of --import-teams and --export-csv, once"},
    };
    for (const Case &c : cases) {
        // The rows have no names of their own, so a failure is reported with the words that were
        // parsed.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.round, c.round);
        EXPECT_EQ(line.error, c.error);
    }
}

// The program itself, copied into a folder with a fresh database, run with
// no display at all.
class CommandLineRun : public ::testing::Test
{
protected:
    // A failed assertion here ends the setup, and GoogleTest then skips the test body, so no test
    // runs against a half-filled folder.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        program = folder.file(QStringLiteral("rankery"));
        // The copy keeps the file's permissions, so it can be executed. Running the copy rather
        // than the built file makes the program look for its module, database and settings in this
        // folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_EXECUTABLE), program));
        // The copy needs exactly this name: it is the one the program reports when the module is
        // not there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_COMMANDS_MODULE),
                                folder.file(QStringLiteral("rankery-commands.so"))));
        ASSERT_TRUE(CreateDatabase(database()));
    }

    struct Run
    {
        // Stays outside the statuses the tests expect, so a crashed run cannot pass for one that
        // ended with 0, 1 or 2.
        int status = -1;
        QString out;
        QString err;
    };
    // Runs the program to its end and collects what it wrote. With a prefix, its first word is the
    // command started, and its other words come before the program and the arguments: {setpriv,
    // --reuid=nobody} becomes setpriv --reuid=nobody, program, arguments.
    Run run(const QStringList &arguments, const QStringList &prefix = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tests may themselves run on a desktop, and the child would inherit its display and
        // platform choice from there.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Goes in after the removals and replaces an inherited value of the same name, so what a
        // test sets has the last word.
        for (const auto &[name, value] : extraEnvironment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        // Relative names such as out.csv are therefore read and written in the test's folder.
        process.setWorkingDirectory(folder.path());
        if (prefix.isEmpty())
            process.start(program, arguments);
        else
            process.start(prefix.front(), prefix.mid(1) + QStringList{program} + arguments);
        // ASSERT_TRUE returns without a value and would not compile in a function that returns a
        // Run. The limit is one minute; a program that cannot be started fails here as well.
        EXPECT_TRUE(process.waitForFinished(60000));
        // QProcess gathers both streams while it waits, so even the long loader account in one of
        // the tests cannot fill a pipe and stall the child.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }
    QString database() const { return folder.file(QStringLiteral("Rankery.MDB")); }
    // Writes the bytes as they are, which lets a test store a byte order mark or invalid UTF-8. An
    // existing file is overwritten, and the file is closed on return, so the next run reads it
    // whole.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Joins the names in the order they were inserted. The inner SELECT does the sorting, because
    // group_concat itself takes rows as they come. A changed order shows up as well as a missing
    // or added name.
    QString teams()
    {
        return QueryOn(database(), QStringLiteral("SELECT group_concat(TeamName, '|') FROM "
                                                  "(SELECT TeamName FROM Teams ORDER BY rowid)"));
    }

    TestFolder folder;
    QString program;
    // Applies to each later run of the same test until it is assigned again.
    std::vector<std::pair<QString, QString>> extraEnvironment;
};

TEST_F(CommandLineRun, HelpVersionAndAWrongOption)
{
    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, app::UsageText());
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    // The comparison above would still hold if an option were dropped from the usage text itself,
    // so each one is looked for by name.
    for (const char *option : {"--import-teams FILE", "--export-csv FILE", "--round NAME",
                               "--new-evening", "--season-csv FILE", "--help", "--version"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;

    // The front answers the version alone; with other words the command-line
    // module reads it. Both say it the same way.
    EXPECT_TRUE(app::VersionText().startsWith(QStringLiteral("rankery (Rankery) 1.")));
    // In the last of the three, --version overrides the export beside it, just as --help does in
    // the parser.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("-v")},
          QStringList{QStringLiteral("--export-csv"), QStringLiteral("x.csv"),
                      QStringLiteral("--version")}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const Run version = run(arguments);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, app::VersionText());
        EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
    }

    // The message comes first and the whole usage text after it, both on the error stream, so
    // output sent to a file or pipe stays empty.
    const Run wrong = run({QStringLiteral("--frobnicate")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(wrong.err,
              QStringLiteral("rankery: unknown option --frobnicate\n") + app::UsageText());
}

// The help in the desktop's language, as the windows speak it.
TEST_F(CommandLineRun, HelpFollowsTheDesktopsLanguage)
{
    // LANGUAGE takes precedence over LC_ALL when the language of messages is chosen, so an
    // inherited value could hide the German setting. The empty value switches it off.
    extraEnvironment = {{QStringLiteral("LANGUAGE"), QString()},
                        {QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")}};
    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: rankery [OPTION]...\n")))
        << help.out.toStdString();
}

// Without its command-line module beside it the program still tells its
// version, and any other action says what is missing.
TEST_F(CommandLineRun, TheVersionNeedsNoModule)
{
    // Only the test's own copy goes; the built module stays for the other tests.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("rankery-commands.so"))));
    const Run version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, app::VersionText());
    // Help, unlike the version alone, is answered by the module, so here it fails with 1.
    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 1);
    EXPECT_TRUE(help.out.isEmpty());
    // Start-up and settings errors begin with a capital "Rankery:", while errors of the command
    // itself begin with "rankery:". The tests compare them exactly.
    EXPECT_TRUE(
        help.err.startsWith(QStringLiteral("Rankery: cannot run the command line: there is no ")
                            + folder.file(QStringLiteral("rankery-commands.so"))))
        << help.err.toStdString();
}

// Every action runs on QtCore and the data alone: the loader's own account
// of the files it opened names no window system, printing or QR code library.
TEST_F(CommandLineRun, ActionsLoadNoWindowSystem)
{
    const QString names = writeFile(QStringLiteral("names.txt"), "Alpha\nBeta\n");
    // Gives the exports below a round, a team and a result to work on, so they go through their
    // real work and load whatever that needs.
    ASSERT_TRUE(
        ExecOn(database(), QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,"
                                          "RoundNumber,MaxScore) VALUES ('r1','Art',1,0);"
                                          "INSERT INTO Teams VALUES ('t0','Zed');"
                                          "INSERT INTO Results VALUES ('x','r1','t0',4,0)")));
    // Makes the glibc loader write each library it handles to the error stream. For this reason
    // the test searches the error text and never expects it to be empty.
    extraEnvironment = {{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}};
    // The version alone is the front's, on the C library: no Qt, no SQLite.
    {
        const Run version = run({QStringLiteral("--version")});
        EXPECT_EQ(version.status, 0);
        // Proves that the loader did write its account. Without this, the three checks for absent
        // names would also pass on an empty text.
        EXPECT_TRUE(version.err.contains(QLatin1String("file=libc.so")));
        EXPECT_FALSE(version.err.contains(QLatin1String("file=libQt6")));
        EXPECT_FALSE(version.err.contains(QLatin1String("file=libicu")));
        EXPECT_FALSE(version.err.contains(QLatin1String("file=libsqlite3")));
    }
    // Failing lines are included because reporting an error must not load a window library either.
    // The pair -v and --help is not the version alone, so it has to reach the module and load
    // QtCore like the rest.
    const struct
    {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QStringLiteral("--help")}, 0},
        {{QStringLiteral("-v"), QStringLiteral("--help")}, 0},
        {{QStringLiteral("--bogus")}, 2},
        {{QStringLiteral("--import-teams"), names}, 0},
        {{QStringLiteral("--export-csv"), QStringLiteral("all.csv")}, 0},
        {{QStringLiteral("--export-csv"), QStringLiteral("art.csv"), QStringLiteral("--round"),
          QStringLiteral("Art")},
         0},
        {{QStringLiteral("--export-csv"), QStringLiteral("no.csv"), QStringLiteral("--round"),
          QStringLiteral("Nothing")},
         1},
        {{QStringLiteral("--new-evening")}, 0},
        {{QStringLiteral("--season-csv"), QStringLiteral("season.csv")}, 0},
    };
    // Matches the library name anywhere in a path: file=libQt6Gui.so.6 is caught,
    // file=libQt6Core.so.6 is not. A new window or printing library must be added here to be
    // noticed.
    const QRegularExpression window(QStringLiteral(
        R"(file=\S*lib(Qt6(Widgets|Gui|PrintSupport|OpenGL|XcbQpa)|cups|qrencode|X11|xcb|GL)\S*)"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Run action = run(c.arguments);
        EXPECT_EQ(action.status, c.status) << action.err.toStdString();
        // The account is there: QtCore and SQLite are loaded.
        EXPECT_TRUE(action.err.contains(QLatin1String("file=libQt6Core.so")));
        EXPECT_TRUE(action.err.contains(QLatin1String("file=libsqlite3.so")));
        const QRegularExpressionMatch loaded = window.match(action.err);
        // On failure the message names the first unwanted library found.
        EXPECT_FALSE(loaded.hasMatch()) << loaded.captured().toStdString();
    }
}

TEST_F(CommandLineRun, ImportsTeamsAndExportsTheQuiz)
{
    // Holds a byte order mark, a header, a quoted name with a comma, a blank line and a name that
    // differs from an earlier one only in case.
    const QString file
        = writeFile(QStringLiteral("teams.csv"),
                    "\xEF\xBB\xBFTeam,Captain\r\n\"Smith, Jones\",Ann\r\nAlpha,Bo\r\n"
                    "\r\nalpha,Cy\r\n");
    const Run import = run({QStringLiteral("--import-teams"), file});
    EXPECT_EQ(import.status, 0) << import.err.toStdString();
    // Smith, Jones and Alpha are added and alpha is skipped as the same name as Alpha. The header
    // and the blank line count as neither.
    EXPECT_EQ(import.out, QStringLiteral("2 teams added, 1 skipped.\n"));
    EXPECT_EQ(teams(), QStringLiteral("Smith, Jones|Alpha"));

    // Again: every name is there already.
    const Run again = run({QStringLiteral("--import-teams=teams.csv")});
    EXPECT_EQ(again.status, 0);
    // The three are the two stored teams and the repeated alpha, which is counted again.
    EXPECT_EQ(again.out, QStringLiteral("0 teams added, 3 skipped.\n"));
    EXPECT_EQ(teams(), QStringLiteral("Smith, Jones|Alpha"));

    // Each team scores the length of its name, with the joker set: 12 for "Smith, Jones" and 5 for
    // "Alpha". The joker doubles them, hence 24 and 10 in the file below, and the round's MaxScore
    // of 10 does not cap them.
    ASSERT_TRUE(ExecOn(database(),
                       QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                      "VALUES ('r1','Music',1,10);"
                                      "INSERT INTO Results SELECT 'x'||TeamID,'r1',TeamID,"
                                      "length(TeamName),1 FROM Teams;")));
    const Run exported = run({QStringLiteral("--export-csv"), QStringLiteral("out.csv")});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, QStringLiteral("2 teams and 1 round written.\n"));
    QFile out(folder.file(QStringLiteral("out.csv")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Compared as bytes, so the byte order mark, the CRLF line ends and the quotes round the name
    // with a comma all belong to the format.
    EXPECT_EQ(out.readAll(), QByteArray("\xEF\xBB\xBFPlace,Team,Music,Music Joker,Total\r\n"
                                        "1,\"Smith, Jones\",24,J,24\r\n"
                                        "2,Alpha,10,J,10\r\n"));

    const Run round = run({QStringLiteral("--export-csv"), QStringLiteral("music.csv"),
                           QStringLiteral("--round"), QStringLiteral("MUSIC")});
    EXPECT_EQ(round.status, 0) << round.err.toStdString();
    // The round Music is found whatever the case of the letters, and the message repeats the name
    // as it was typed.
    EXPECT_EQ(round.out, QStringLiteral("2 teams of round MUSIC written.\n"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("music.csv"))));
}

// A marker's link from the command line, the window running or not: a new
// token each time (the file keeps only its hash), and removal ends it.
TEST_F(CommandLineRun, MarkerLinksAreMadeAndEnded)
{
    const CommandLine parsed = app::ParseCommandLine({QStringLiteral("--marker-link=Sam Smith")});
    EXPECT_EQ(parsed.action, Action::MarkerLink);
    EXPECT_EQ(parsed.marker, QStringLiteral("Sam Smith"));
    EXPECT_EQ(app::ParseCommandLine({QStringLiteral("--remove-marker")}).error,
              QStringLiteral("--remove-marker needs a value"));
    EXPECT_EQ(app::ParseCommandLine({QStringLiteral("--marker-link"), QStringLiteral("A"),
                                     QStringLiteral("--remove-marker"), QStringLiteral("A")})
                  .error,
              QStringLiteral("give one action, once"));

    // The part in brackets captures the token, 32 lower-case hex digits after the # sign. The
    // newline before the end means the link must be the whole output.
    const QRegularExpression link(QStringLiteral("^http://[^/]+:8765/mark#([0-9a-f]{32})\n$"));
    const Run first = run({QStringLiteral("--marker-link"), QStringLiteral("Sam")});
    EXPECT_EQ(first.status, 0) << first.err.toStdString();
    const QRegularExpressionMatch token = link.match(first.out);
    ASSERT_TRUE(token.hasMatch()) << first.out.toStdString();
    const QString hash = QueryOn(database(), QStringLiteral("SELECT TokenHash FROM Markers"));
    EXPECT_EQ(hash.size(), 64);
    // The stored text has 64 characters and must not be the token itself.
    EXPECT_NE(hash, token.captured(1));

    const Run second = run({QStringLiteral("--marker-link=sam")});
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(link.match(second.out).captured(1), token.captured(1));
    // "sam" finds the marker made as "Sam": there is still one row, with its first spelling, and
    // only the hash has been replaced.
    EXPECT_EQ(QueryOn(database(), QStringLiteral("SELECT COUNT(*) || ' ' || Name FROM Markers")),
              QStringLiteral("1 Sam"));
    EXPECT_NE(QueryOn(database(), QStringLiteral("SELECT TokenHash FROM Markers")), hash);

    EXPECT_EQ(run({QStringLiteral("--remove-marker"), QStringLiteral("SAM")}).status, 0);
    // Removal fills a field and keeps the row, so the name must count as unknown afterwards, which
    // the next run checks.
    EXPECT_FALSE(QueryOn(database(), QStringLiteral("SELECT Removed FROM Markers")).isEmpty());
    const Run unknown = run({QStringLiteral("--remove-marker"), QStringLiteral("Sam")});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, QStringLiteral("rankery: there is no marker Sam\n"));
}

// A whole number in a CSV's second column is the team's table, by which the
// marking page orders the teams; a second column of other text gives none.
TEST_F(CommandLineRun, ACsvsSecondColumnGivesTheTableNumbers)
{
    const QString captains = writeFile(QStringLiteral("captains.csv"), "Team,Captain\nOwls,Ann\n");
    ASSERT_EQ(run({QStringLiteral("--import-teams"), captains}).status, 0);
    EXPECT_EQ(QueryOn(database(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Teams') "
                                                 "WHERE name='TableNumber'")),
              QStringLiteral("0"))
        << "a file without table numbers keeps its layout";

    // Covers a plain number, a word, a number with spaces round it for a team already stored as
    // Owls, and zero.
    const QString tables = writeFile(QStringLiteral("tables.csv"),
                                     "Team,Table\nAces,3\nBears,x\n\"owls\", 12 \nCats,0\n");
    const Run import = run({QStringLiteral("--import-teams"), tables});
    EXPECT_EQ(import.status, 0) << import.err.toStdString();
    // owls counts as skipped because the team exists, yet the result below shows that its table 12
    // was stored all the same. Neither x nor 0 gives a table number.
    EXPECT_EQ(import.out, QStringLiteral("3 teams added, 1 skipped.\n"));
    EXPECT_EQ(QueryOn(database(), QStringLiteral("SELECT group_concat(TeamName || ' ' || "
                                                 "ifnull(TableNumber, '-'), ', ') FROM (SELECT * "
                                                 "FROM Teams ORDER BY TeamName)")),
              QStringLiteral("Aces 3, Bears -, Cats -, Owls 12"));
}

TEST_F(CommandLineRun, FailuresSayWhyAndEndWithOne)
{
    // One known team makes any change by a failed import visible in the loop below.
    ASSERT_TRUE(ExecOn(database(), QStringLiteral("INSERT INTO Teams VALUES ('t1','Alpha')")));
    struct Case
    {
        const char *name;
        QStringList arguments;
        QString error;
    };
    // The file name in a message is the one given on the command line, relative or full. bad.txt
    // is written while this table is built, before the first run. /dev/zero never ends, so the
    // reader has to stop at the first NUL instead of reading to the end.
    const Case cases[] = {
        {"missing team file",
         {"--import-teams", "none.txt"},
         "rankery: cannot read none.txt: File not found\n"},
        {"team file not utf-8",
         {"--import-teams", writeFile(QStringLiteral("bad.txt"), "Caf\xE9\n")},
         QStringLiteral("rankery: cannot read %1: The file is not UTF-8 text\n")
             .arg(folder.file(QStringLiteral("bad.txt")))},
        {"a device without end",
         {"--import-teams", "/dev/zero"},
         "rankery: cannot read /dev/zero: line 1 holds a NUL character\n"},
        {"a folder as the team file",
         {"--import-teams", folder.path()},
         QStringLiteral("rankery: %1 is a folder\n").arg(folder.path())},
        {"no such round",
         {"--export-csv", "r.csv", "--round", "Nope"},
         "rankery: cannot export to r.csv: There is no round named Nope\n"},
        {"missing folder",
         {"--export-csv", "no/such/out.csv"},
         "rankery: cannot export to no/such/out.csv: Path not found\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Run result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.error);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_EQ(teams(), QStringLiteral("Alpha"));
    }
    // The round is looked up before anything is left at the target, so a wrong name creates no
    // file.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("r.csv"))));

    // Without a database the program cannot start: the start-up line, and 1.
    ASSERT_TRUE(QFile::remove(database()));
    const Run noDatabase = run({QStringLiteral("--export-csv"), QStringLiteral("o.csv")});
    EXPECT_EQ(noDatabase.status, 1);
    EXPECT_TRUE(noDatabase.err.startsWith(QStringLiteral("Rankery: cannot open database")))
        << noDatabase.err.toStdString();
}

// Root may read anything, so the unreadable file is tried as nobody.
TEST_F(CommandLineRun, AnUnreadableTeamFileSaysSo)
{
    // Only root can start the program under another user's id.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    ASSERT_FALSE(setpriv.isEmpty());
    const QString file = writeFile(QStringLiteral("secret.txt"), "Alpha\n");
    // Qt's permission flags are hex digits for owner, user, group and other, with 4 for read, 2
    // for write and 1 for execute. 0x7777 opens the folder to all, which SQLite needs for a
    // journal beside the database.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(database(), QFile::Permissions(0x6666)));
    // Reading and writing are left to the owner, root. Folder and database are open to nobody, so
    // this file is the one thing that can stop the import.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::Permissions(0x6000)));

    const Run result = run({QStringLiteral("--import-teams"), file},
                           {setpriv, QStringLiteral("--reuid=nobody"),
                            QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              QStringLiteral("rankery: %1 cannot be read: permission denied\n").arg(file));
    EXPECT_TRUE(teams().isEmpty());
}

TEST_F(CommandLineRun, NewEveningArchivesTheEveningUnlessTheProgramIsRunning)
{
    // The ResultID starts with 20261204, and the archive is expected under 2026-12-04. The one
    // result is archived; the team and the round carry over into the new evening.
    ASSERT_TRUE(
        ExecOn(database(), QStringLiteral("INSERT INTO Rounds VALUES ('r1','Music',1,10,0);"
                                          "INSERT INTO Teams VALUES ('t1','Alpha');"
                                          "INSERT INTO Results VALUES "
                                          "('20261204190000000000000001','r1','t1',7,0);")));
    const Run started = run({QStringLiteral("--new-evening")});
    EXPECT_EQ(started.status, 0) << started.err.toStdString();
    EXPECT_EQ(started.out, QStringLiteral("The evening was archived as 2026-12-04 Rankery.MDB (1 "
                                          "results); the new evening has 1 teams and 1 rounds.\n"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Evenings/2026-12-04 Rankery.MDB"))));
    EXPECT_EQ(QueryOn(database(), QStringLiteral("SELECT count(*) FROM Results")),
              QStringLiteral("0"));
    EXPECT_EQ(teams(), QStringLiteral("Alpha"));

    // With the windows open on the folder, they would go on showing the old
    // evening: the command refuses.
    ASSERT_TRUE(ExecOn(database(), QStringLiteral("INSERT INTO Results VALUES "
                                                  "('20261211190000000000000001','r1','t1',3,0)")));
    // The test process holds the folder's lock in place of an open window. The object must live
    // until the run has ended, as the lock is what makes the command refuse.
    app::ProgramFolderLock running;
    ASSERT_EQ(running.Take(folder.path()), app::FolderLock::Held);
    const Run refused = run({QStringLiteral("--new-evening")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Rankery is running in")))
        << refused.err.toStdString();
    // The refused command must leave the new result where it was.
    EXPECT_EQ(QueryOn(database(), QStringLiteral("SELECT count(*) FROM Results")),
              QStringLiteral("1"));
}

// Each action reads only the settings it uses: a bad value in any other key
// stops nothing, and the file is never rewritten.
TEST_F(CommandLineRun, EachActionReadsOnlyTheSettingsItUses)
{
    ASSERT_TRUE(ExecOn(database(), QStringLiteral("INSERT INTO Teams VALUES ('t1','Alpha');"
                                                  "INSERT INTO Teams VALUES ('t2','Beta');")));
    const QString names = writeFile(QStringLiteral("names.txt"), "Gamma\n");
    const QStringList import{QStringLiteral("--import-teams"), names};
    const QStringList exportCsv{QStringLiteral("--export-csv"), QStringLiteral("out.csv")};
    struct Case
    {
        // Lines that go below the [Application] heading, which the loop adds.
        const char *ini;
        QStringList arguments;
        int status;
        QString err;
    };
    const QString iniFile = folder.file(QStringLiteral("Rankery.INI"));
    // The same bad value is tried against both actions. Ranking=olympic passes unnoticed on
    // import, but on export it is reported and dense is used, still with status 0. HalfPoints=x
    // has no fallback and ends the export with 1.
    const Case cases[] = {
        {"BColorA=abc\nFooter=99999999999\nFontSize=1e10\n", import, 0, {}},
        {"BColorA=abc\nFooter=99999999999\nFontSize=1e10\n", exportCsv, 0, {}},
        {"HalfPoints=x\nRanking=olympic\n", import, 0, {}},
        {"Ranking=olympic\nCellPadX=-10\n", exportCsv, 0,
         "Rankery: Rankery.INI: Ranking: olympic found, dense used\n"},
        {"HalfPoints=x\n", exportCsv, 1,
         QStringLiteral("Rankery: cannot read settings file %1: [13] Type mismatch in "
                        "HalfPoints\n")
             .arg(iniFile)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QByteArray ini = QByteArray("[Application]\n") + c.ini;
        writeFile(QStringLiteral("Rankery.INI"), ini);
        // An out.csv from an earlier row would otherwise look like the result of this one. On the
        // first row there is none, and the failed removal does not matter.
        QFile::remove(folder.file(QStringLiteral("out.csv")));
        const Run result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err.toStdString();
        EXPECT_EQ(result.err, c.err);
        // Only an export that succeeded may leave a file; an import or a failed export must not.
        EXPECT_EQ(QFile::exists(folder.file(QStringLiteral("out.csv"))),
                  c.arguments == exportCsv && c.status == 0);
        QFile kept(iniFile);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), ini);
    }
    // Gamma comes from the first import. The later one finds it there and still ends with 0.
    EXPECT_EQ(teams(), QStringLiteral("Alpha|Beta|Gamma"));
}

// Root may write anywhere, so the read-only folder is tried as nobody.
TEST_F(CommandLineRun, AReadOnlyTargetFolderLeavesNothingBehind)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    ASSERT_FALSE(setpriv.isEmpty());
    const QString target = folder.file(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(target));
    // The program folder and its database are the user's; the target is not.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(database(), QFile::Permissions(0x6666)));
    // Read and search for all, write for none, so the program can reach the folder but cannot
    // create a file in it.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::Permissions(0x5555)));

    // The target is given by its full name, and the program drops to nobody before it starts,
    // since root would get past the folder's permissions.
    const Run result = run({QStringLiteral("--export-csv"), target + QStringLiteral("/out.csv")},
                           {setpriv, QStringLiteral("--reuid=nobody"),
                            QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Permission denied")))
        << result.err.toStdString();
    EXPECT_TRUE(QDir(target).isEmpty()) << "no file and no temporary file";
}

} // namespace
} // namespace rankery::test
