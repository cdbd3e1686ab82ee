#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {
class Logging;
}

namespace rankery::ui {

// Why the database refused a change, in the operator's words, from the
// failure the store reported (SQLite's extended result code and message).
QString SaveFailureCause(int number, const QString &description);

// Tells the operator that what (for example "The score was not saved") did
// not happen and why, from the last failure the log received. With the log's
// error count from before the attempt, a failure older than it is not taken
// for the cause.
void ShowSaveFailure(const support::Logging &log, const QString &what, qint64 errorsBefore = -1);

} // namespace rankery::ui
