/*
 * Turns the program's arguments into one CommandLine value and carries that value out without a
 * window. Parsing opens no folder and no database: it ends in an action with its file, round or
 * marker name, or in a wrong line that holds the text to show. Running it answers help, version
 * and wrong lines from text alone. For the remaining actions the program folder is first found and
 * opened with the settings keys the action depends on, and then the work goes to the import and
 * export helpers here or to the season and marker commands.
 */
#include "app/CommandLine.h"

#include "app/MarkerCommands.h"
#include "app/Program.h"
#include "app/ProgramStart.h"
#include "app/SeasonCommands.h"

#include "data/CsvExport.h"
#include "data/DBObject.h"
#include "data/TeamImport.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Version.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace rankery::app {

namespace {

using Action = CommandLine::Action;

// Starts from a fresh line, so a file, round or marker read before the error is dropped and only
// the error text travels on.
CommandLine wrong(const QString &error)
{
    CommandLine line;
    line.action = Action::Wrong;
    line.error = error;
    return line;
}

// The text goes out in the locale's encoding. The flush keeps standard output and standard error
// in the order of the calls even when one of them is a pipe.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Answers the exit status for a failed action, so that a caller can end with the message and the
// status in one return.
int fail(const QString &text)
{
    print(stderr, QStringLiteral("rankery: %1\n").arg(text));
    return 1;
}

// The file is read before the database is touched, so an unreadable file changes nothing. The plan
// then parts the names into New and Present, and only New is added.
int importTeams(data::DBObject &database, const support::Logging &log, const QString &file)
{
    QString reason;
    const auto names = data::TeamImport::ReadNames(file, &reason);
    // A reason that names the file already says what could not be read.
    if (!names)
        return fail(reason.startsWith(file)
                        ? reason
                        : QCoreApplication::translate("CommandLine", "cannot read %1: %2")
                              .arg(file, reason));
    const auto plan = data::TeamImport::PlanImport(database, *names);
    // A failed plan leaves added empty too, so the one test below covers both, and past it plan is
    // known to hold a value for the count of names already present.
    const auto added = plan ? data::TeamImport::AddNames(database, plan->New) : std::nullopt;
    // The table numbers are applied only after the teams were added. The database's own cause is
    // preferred for the message; the log's text stands in when that cause is empty.
    if (!added || !data::TeamImport::ApplyTableNumbers(database, file))
        return fail(QCoreApplication::translate("CommandLine", "cannot add the teams: %1")
                        .arg(database.LastFailureCause().isEmpty() ? log.MessageText()
                                                                   : database.LastFailureCause()));
    print(stdout, data::TeamImport::CountsText(static_cast<qint32>(*added),
                                               static_cast<qint32>(plan->Present.size()))
                      + QLatin1Char('\n'));
    return 0;
}

// An empty round means the whole quiz. The parser refuses an empty value for --round, so an empty
// name here means that the option was not given.
int exportCsv(data::DBObject &database, const QString &file, const QString &round)
{
    QString reason;
    const auto written = round.isEmpty()
                             ? data::CsvExport::ExportQuiz(database, file, &reason)
                             : data::CsvExport::ExportRound(database, file, round, &reason);
    if (!written)
        return fail(QCoreApplication::translate("CommandLine", "cannot export to %1: %2")
                        .arg(file, reason));
    print(stdout, data::CsvExport::WrittenText(*written, round) + QLatin1Char('\n'));
    return 0;
}

QString noValue(const QString &option)
{
    return QCoreApplication::translate("CommandLine", "%1 takes no value").arg(option);
}

QString needsValue(const QString &option)
{
    return QCoreApplication::translate("CommandLine", "%1 needs a value").arg(option);
}

QString oneAction()
{
    return QCoreApplication::translate("CommandLine", "give one action, once");
}

// Reads the arguments one option at a time into a command line. Each step
// answers the command line to end with (help, version or a wrong one), or
// nothing to go on with the next argument.
class ArgumentReader
{
public:
    explicit ArgumentReader(const QStringList &arguments)
        : m_arguments(arguments)
    {
    }

    CommandLine Read()
    {
        for (m_index = 0; m_index < m_arguments.size(); ++m_index) {
            split(m_arguments[m_index]);
            if (std::optional<CommandLine> ended = step())
                return *ended;
        }
        // Checked after the loop, so the two options may come in either order. A lone --round
        // leaves the action at Windows and is refused here instead of opening the windows.
        if (m_roundGiven && m_line.action != Action::ExportCsv)
            return wrong(
                QCoreApplication::translate("CommandLine", "--round goes with --export-csv"));
        return m_line;
    }

private:
    // "--name=value" gives its value with it; any other value is the next argument.
    void split(const QString &argument)
    {
        m_option = argument;
        // Cleared for each argument, or a value given after "=" would carry over to the next
        // option.
        m_value.reset();
        if (!m_option.startsWith(QLatin1String("--")))
            return;
        // The first "=" parts name and value: "--round=A=B" becomes "--round" with "A=B".
        // "--round=" gives an empty value, which is not the same as none: it is refused and the
        // next argument is not taken in its place.
        const qsizetype equals = m_option.indexOf(QLatin1Char('='));
        if (equals > 0) {
            m_value = m_option.mid(equals + 1);
            m_option.truncate(equals);
        }
    }

    // Called at most once for an option, as it may move m_index. With "--import-teams",
    // "teams.txt" the index goes from 0 to 1 and the loop in Read goes on at 2, so the file name
    // is not read as an argument of its own. The next argument is taken even when it starts with a
    // dash.
    std::optional<QString> takeValue()
    {
        if (m_value)
            return m_value;
        if (m_index + 1 < m_arguments.size())
            return m_arguments[++m_index];
        return std::nullopt;
    }

    // Windows stands for no action so far. A different second action is refused and the first one
    // kept, but the same action passes again, so callers that store a value also check that none
    // is stored yet.
    bool setAction(Action action)
    {
        if (m_line.action != Action::Windows && m_line.action != action)
            return false;
        m_line.action = action;
        return true;
    }

    bool is(const char *name) const { return m_option == QLatin1String(name); }

    std::optional<CommandLine> step()
    {
        // Ends the reading at once: "--export-csv out.csv --help" gives the help, and what follows
        // is not looked at. A mistake earlier in the line is reported first.
        if (is("--help") || is("-h") || is("--version") || is("-v")) {
            if (m_value)
                return wrong(noValue(m_option));
            return CommandLine{
                is("--help") || is("-h") ? Action::Help : Action::Version, {}, {}, {}, {}};
        }
        if (is("--import-teams") || is("--export-csv") || is("--round"))
            return fileOrRound();
        if (is("--new-evening")) {
            if (m_value)
                return wrong(noValue(m_option));
            if (!setAction(Action::NewEvening))
                return wrong(oneAction());
            return std::nullopt;
        }
        if (is("--season-csv")) {
            const std::optional<QString> given = takeValue();
            if (!given || given->isEmpty())
                return wrong(needsValue(m_option));
            // The file test catches a repeated --season-csv, which setAction lets pass. It can
            // rely on emptiness because empty file names were refused above.
            if (!setAction(Action::SeasonCsv) || !m_line.file.isEmpty())
                return wrong(oneAction());
            m_line.file = *given;
            return std::nullopt;
        }
        if (is("--marker-link") || is("--remove-marker"))
            return marker();
        // Taken whole from the list, so that the message shows "--colour=red" as it was typed and
        // not just the part before "=".
        const QString &argument = m_arguments[m_index];
        if (m_option.startsWith(QLatin1Char('-')))
            return wrong(
                QCoreApplication::translate("CommandLine", "unknown option %1").arg(argument));
        return wrong(
            QCoreApplication::translate("CommandLine", "unexpected argument %1").arg(argument));
    }

    // --import-teams FILE, --export-csv FILE, --round NAME.
    std::optional<CommandLine> fileOrRound()
    {
        const std::optional<QString> given = takeValue();
        if (!given || given->isEmpty())
            return wrong(needsValue(m_option));
        if (is("--round")) {
            if (m_roundGiven)
                return wrong(QCoreApplication::translate("CommandLine", "--round is given twice"));
            m_roundGiven = true;
            m_line.round = *given;
            return std::nullopt;
        }
        const Action action = is("--import-teams") ? Action::ImportTeams : Action::ExportCsv;
        // Tested ahead of setAction so that a clash with these two gets the general message, not
        // the one below that names only import and export.
        if (m_line.action == Action::NewEvening || m_line.action == Action::SeasonCsv)
            return wrong(oneAction());
        if (!setAction(action) || !m_line.file.isEmpty())
            return wrong(QCoreApplication::translate(
                "CommandLine", "give one of --import-teams and --export-csv, once"));
        m_line.file = *given;
        return std::nullopt;
    }

    // --marker-link NAME, --remove-marker NAME.
    std::optional<CommandLine> marker()
    {
        const std::optional<QString> given = takeValue();
        // Trimmed for the test only: a name of mere spaces is refused, while any other is passed
        // on with its spaces as given.
        if (!given || given->trimmed().isEmpty())
            return wrong(needsValue(m_option));
        if (!setAction(is("--marker-link") ? Action::MarkerLink : Action::RemoveMarker)
            || !m_line.file.isEmpty() || !m_line.marker.isEmpty())
            return wrong(oneAction());
        m_line.marker = *given;
        return std::nullopt;
    }

    // A reference, not a copy: the list must outlive the reader.
    const QStringList &m_arguments;
    qsizetype m_index = 0;
    QString m_option; // the argument, without its "=value"
    std::optional<QString> m_value; // given after "="
    CommandLine m_line;
    bool m_roundGiven = false;
};

} // namespace

// For example, "--export-csv out.csv --round Final" gives ExportCsv with the file "out.csv" and
// the round "Final".
CommandLine ParseCommandLine(const QStringList &arguments)
{
    return ArgumentReader(arguments).Read();
}

// The English text is also the key to its translations, so a changed word here shows English until
// the translations are brought in line. An option added to the reader has to be described here by
// hand.
QString UsageText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: rankery [OPTION]...\n"
        "Scores a team quiz evening. Without an option, opens the program's windows.\n"
        "\n"
        "  --import-teams FILE  add a team for every name in FILE and exit: one name\n"
        "                       a line, or the first column of a .csv file; names\n"
        "                       already there are skipped\n"
        "  --export-csv FILE    write the whole quiz's results to FILE as CSV and exit\n"
        "  --round NAME         with --export-csv: only the standings of round NAME\n"
        "  --new-evening        archive this evening in Evenings/ and start the next\n"
        "                       one with the same teams and rounds\n"
        "  --season-csv FILE    write the season's standings to FILE as CSV and exit\n"
        "  --marker-link NAME   add the marker NAME when new and print a new link for\n"
        "                       the marker's phone; the marker's older link ends\n"
        "  --remove-marker NAME end the marker's access to the marking page\n"
        "  -h, --help           show this help and exit\n"
        "  -v, --version        show the version and exit\n"
        "\n"
        "The teams and results are those of Rankery.MDB in the program's data folder.\n"
        "No option needs a display.\n"
        "\n"
        "Exit status: 0 when done, 1 when the import or export failed, 2 when the\n"
        "command line is wrong.\n");
}

QString VersionText()
{
    return QStringLiteral("rankery (%1) %2.%3.%4\n%5\n")
        .arg(QLatin1String(version::ProductName))
        .arg(version::Major)
        .arg(version::Minor)
        .arg(version::Revision)
        .arg(QLatin1String(version::LegalCopyright));
}

// Two passes over the action: the first answers what needs no program folder, the second runs only
// once the folder is open.
int RunCommandLine(Program &program, const CommandLine &line)
{
    switch (line.action) {
    case Action::Help: print(stdout, UsageText()); return 0;
    case Action::Version: print(stdout, VersionText()); return 0;
    case Action::Wrong:
        print(stderr, QStringLiteral("rankery: %1\n").arg(line.error) + UsageText());
        return 2;
    case Action::ImportTeams:
    case Action::ExportCsv:
    case Action::NewEvening:
    case Action::SeasonCsv:
    case Action::MarkerLink:
    case Action::RemoveMarker: break;
    case Action::Windows: return 2;
    }
    // The import reads no setting; the export's places and scores follow the
    // ranking and the half points; the new evening's archive is named by the
    // quiz title, and the season follows its own settings as well.
    QStringList keys;
    // Keys add up over these tests: the season collects seven, the new evening just QuizTitle, and
    // removing a marker none.
    if (line.action == Action::ExportCsv || line.action == Action::SeasonCsv)
        keys << QStringLiteral("Ranking") << QStringLiteral("HalfPoints");
    if (line.action == Action::NewEvening || line.action == Action::SeasonCsv)
        keys << QStringLiteral("QuizTitle");
    if (line.action == Action::MarkerLink)
        keys << QStringLiteral("LivePort");
    if (line.action == Action::SeasonCsv)
        keys << QStringLiteral("SeasonName") << QStringLiteral("SeasonRule")
             << QStringLiteral("SeasonPoints") << QStringLiteral("SeasonBest");
    // The order matters, as opening uses the folder that the first call finds.
    if (!FindProgramFolder(program)
        || !OpenProgramFolder(program.database(), program.log(), program.folder(),
                              program.settings(), program.start(), keys))
        return 1;
    const support::Settings &settings = program.settings();
    switch (line.action) {
    case Action::ImportTeams: return importTeams(program.database(), program.log(), line.file);
    case Action::NewEvening:
        return RunNewEvening(program.database(), program.folderLock(), program.folder());
    case Action::SeasonCsv: return RunSeasonCsv(program.database(), line.file, settings);
    case Action::MarkerLink:
        return RunMarkerLink(program.database(), program.log(), line.marker,
                             static_cast<quint16>(settings.LivePort));
    case Action::RemoveMarker: return RunRemoveMarker(program.database(), line.marker);
    // Only ExportCsv is left for this branch, since the first switch has already returned for
    // help, version, wrong lines and Windows. A new action needs a case in both switches, or it
    // would end up here as an export.
    default: return exportCsv(program.database(), line.file, line.round);
    }
}

} // namespace rankery::app
