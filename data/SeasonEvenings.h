#pragma once

#include "data/Records.h"
#include "data/Standings.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The evenings of a season as they are read: every file of Evenings/ and the
// live evening ("tonight"), each with its standings, or with the problem
// that keeps it out.
namespace rankery::data {

class DBObject;

struct SeasonEvening
{
    QString Path;
    QString FileName; // empty for tonight
    QDate Date; // invalid when the file name holds none
    QString Title;
    bool Tonight = false;
    // Why the file cannot count ("not a database", "has triggers"); empty
    // when it was read. A file with a problem is never changed.
    QString Problem;
    // Every team with at least one result, best first, placed by the
    // evening's rules (tie-break included); Score in the quiz's units.
    std::vector<std::shared_ptr<Summary>> Lines;

    bool Usable() const { return Problem.isEmpty(); }
    // The names of the teams in first place, joined by " & ".
    QString Winner() const;
};

// The files of folder (ending in "/"), in file-name order, so by date: every
// plain file but the temporaries of New Evening (".*") and SQLite's own
// side files ("-journal", "-wal", "-shm"). Nothing is read yet.
std::vector<SeasonEvening> ListEvenings(const QString &folder);

// The live evening of the program folder, as tonight: the quiz title, the
// date of its first result (today's without one).
SeasonEvening Tonight(DBObject &db);

// Reads each evening's standings: every file opened read-only (attached in
// batches to one connection in memory), checked, then one query per
// evening. An evening that cannot be read gets its Problem instead.
// The evenings' places follow rules.
void ReadEvenings(std::vector<SeasonEvening> &evenings, const StandingsRules &rules);

} // namespace rankery::data
