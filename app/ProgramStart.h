#pragma once

#include <QString>
#include <QStringList>

// What every start does before its first window or its command-line work,
// with QtCore and the data only: the command-line actions run on it alone.
namespace rankery::data {
class DBObject;
}
namespace rankery::support {
class Logging;
struct Settings;
} // namespace rankery::support

namespace rankery::app {

class Program;

// Where the program keeps its database and settings, ending in "/": its own
// folder when that can be written, else the user's data folder
// (app/ProgramFolder.h), made ready: a user data folder is created and given
// the empty database and the Joker picture on first use, and the guide's
// folder is set, both in program. Every start goes through it, with or
// without windows. False (with the line on standard error) when the folder
// cannot be used.
bool FindProgramFolder(Program &program);
// The program folder, its settings read into settings and the database,
// opened on database. False (with the line on standard error, the cause from
// log) when the program cannot go on. The windows read every setting; a command-line action
// reads only the keys it uses, the others at their defaults, and is told at
// once of a value out of range.
bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings);
bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings,
                       const QStringList &settingKeys);

// Says on standard error why the program cannot start, and keeps the words
// for the box that a windowed start shows; the second form gives the last
// failure log took as the cause.
void TellStartFailure(const QString &text);
void TellStartFailure(const char *what, const QString &file, const support::Logging &log);
QString StartFailureText();

// The values read out of range, a line each on standard error.
void TellAdjustedSettingsLines();

} // namespace rankery::app
