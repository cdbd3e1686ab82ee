#pragma once

#include <QString>
#include <QStringList>

// The program's command line: without options it opens its windows; the
// options import teams or export the results without any window or display.
namespace rankery::app {

class Program;

struct CommandLine
{
    enum class Action {
        Windows, // no options: the program as usual
        ImportTeams, // --import-teams FILE
        ExportCsv, // --export-csv FILE [--round NAME]
        NewEvening, // --new-evening: archive the evening, start the next one
        SeasonCsv, // --season-csv FILE
        MarkerLink, // --marker-link NAME
        RemoveMarker, // --remove-marker NAME
        Help, // --help
        Version, // --version
        Wrong, // the usage goes to standard error; Error says what was wrong
    };
    Action action = Action::Windows;
    QString file;
    QString round; // empty: the whole quiz
    QString error;
    QString marker; // the marker's name
};

// The arguments after the program's name. Windows only when there are none,
// and Version for a lone --version or -v: the front (app/main.cpp) opens the
// windows and answers the version on those two alone, without reading on.
CommandLine ParseCommandLine(const QStringList &arguments);

// What --help prints.
QString UsageText();
// What --version prints.
QString VersionText();

// Carries out every action but Windows and gives the exit status: 0 done,
// 1 failed (one line on standard error), 2 a wrong command line. Import,
// export and the new evening need a QCoreApplication and no display; the
// help, the version and a wrong command line need neither.
int RunCommandLine(Program &program, const CommandLine &line);

} // namespace rankery::app
