#pragma once

#include <QString>

// The season's command-line actions, run without any window.
namespace rankery::data {
class DBObject;
}
namespace rankery::support {
struct Settings;
}

namespace rankery::app {

class ProgramFolderLock;

// --new-evening: archives the evening of the program folder (ending in "/")
// and starts the next one with the same teams and rounds, holding the
// folder's lock in lock: a program running on the folder refuses it. 0 done,
// 1 failed (one line on standard error, the evening as it was).
int RunNewEvening(data::DBObject &database, ProgramFolderLock &lock, const QString &programFolder);

// --season-csv FILE: the season's standings, by the rules of settings and the
// evenings the Season window counts. 0 written, 1 failed.
int RunSeasonCsv(data::DBObject &database, const QString &file, const support::Settings &settings);

} // namespace rankery::app
