#pragma once

#include <QDateTime>
#include <QString>

namespace rankery::data {

class Database;

// A safety copy of the open database beside it, made before anything changes
// many rows at once. A copy is whole or absent: it is written under a
// temporary name, synced and only then given its real name
// "Rankery-YYYYMMDD-HHMMSS-mmm.MDB" (with "-2", "-3", ... when a copy of the
// same millisecond is there already). A copy that cannot be made leaves no
// file behind.
namespace SafetyCopy {

// Raises, with the copy's name and the cause, when the copy cannot be made;
// gives the copy's path otherwise.
QString Make(Database &database, const QDateTime &when = QDateTime::currentDateTime());

// The real name of a copy made at when; counter 1 is the first copy of that
// millisecond.
QString Name(const QDateTime &when, int counter = 1);

// The temporary name a copy has while this process writes it.
QString TemporaryName();

// Removes temporary copies that a process which no longer runs left in
// folder (it was killed while copying), with their journals. Failures to
// remove are ignored: the next start tries again.
void RemoveStale(const QString &folder);

} // namespace SafetyCopy

} // namespace rankery::data
