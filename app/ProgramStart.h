#pragma once

#include "app/Settings.h"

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

// What a start has to tell once it is known whether it goes on: why it
// cannot, for the box a windowed start shows, and the values its read of
// the settings found out of range. The program keeps them (Program::start).
struct StartNotes
{
    QString failure;
    SettingAdjustments adjusted;
};

// Where the program keeps its database and settings, ending in "/": its own
// folder when that can be written, else the user's data folder
// (app/ProgramFolder.h), made ready: a user data folder is created and given
// the empty database and the Joker picture on first use, and the guide's
// folder is set, both in program. Every start goes through it, with or
// without windows. False (with the line on standard error, kept in the
// program's start notes) when the folder cannot be used.
bool FindProgramFolder(Program &program);
// The program folder, its settings read into settings and the database,
// opened on database. False (with the line on standard error, the cause from
// log, kept in notes) when the program cannot go on. The windows read every
// setting and find the values out of range in notes; a command-line action
// reads only the keys it uses, the others at their defaults, and is told at
// once of a value out of range.
bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings,
                       StartNotes &notes);
bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings, StartNotes &notes,
                       const QStringList &settingKeys);

// Says on standard error why the program cannot start, and keeps the words in
// notes for the box that a windowed start shows; the second form gives the
// last failure log took as the cause.
void TellStartFailure(StartNotes &notes, const QString &text);
void TellStartFailure(StartNotes &notes, const char *what, const QString &file,
                      const support::Logging &log);

// The values read out of range, a line each on standard error.
void TellAdjustedSettingsLines(const SettingAdjustments &adjusted);

} // namespace rankery::app
