#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// One evening kept for the season: the live evening archived as a whole
// copy in "Evenings/" of the program folder, and a fresh one started on the
// live file.
namespace rankery::data {

class DBObject;

// What the fresh evening keeps of the one just archived.
struct NewEveningChoice
{
    bool KeepTeams = true;
    bool KeepRounds = true; // with their Max scores and tie-break mark
};

// How many rows an evening's three tables hold.
struct EveningCounts
{
    qint64 Rounds = 0;
    qint64 Teams = 0;
    qint64 Results = 0;
    bool operator==(const EveningCounts &) const = default;
};

// The program folder's "Evenings/", where every archived evening is.
QString EveningsFolder(const DBObject &db);

// The quiz title as it may stand in a file name: no path separators, no
// characters a USB stick's file system refuses, no control characters, no
// leading dot, at most 100 characters; "Rankery" when nothing is left.
QString SafeFileTitle(const QString &title);
// "2026-12-18 Pub Quiz.MDB"
QString ArchiveFileName(const QDate &date, const QString &title);

// The date of the live evening: that of its first result, or today's when
// it has none. A result's identifier begins with the date it was made.
QDate LiveEveningDate(DBObject &db);

// What StartNewEvening did.
struct NewEvening
{
    QString ArchivePath;
    // An earlier New Evening that was interrupted after the archive had been
    // written left it there; it was kept instead of making a second one.
    bool FoundArchived = false;
    EveningCounts Archived;
};

// Archives the live evening under Evenings/, then empties it for the next
// one. The archive is a consistent copy (VACUUM INTO) written under a
// temporary name, synced, read back (the three tables and their counts must
// match), and only then renamed into place; the live file is emptied after
// that, in one transaction. Raises, with the cause in words, when anything
// fails before the live file is emptied: the evening is then as it was. An
// evening with no results has nothing to archive and is refused.
NewEvening StartNewEvening(DBObject &db, const NewEveningChoice &choice);

// The three tables of a database file, read through a read-only
// connection; raises when the file is not a whole quiz database.
EveningCounts ReadEveningCounts(const QString &path);

} // namespace rankery::data
