/*
 * Maps rows of the Teams table to Team records and writes them back with SQL built as text, where
 * the strings put in go through Quoted. Reads end in ReadTeam, which marks a record as stored;
 * Save relies on that mark to choose between UPDATE and INSERT. The TableNumber column may be
 * absent from a file, so reading tolerates that and writing a number calls MakeTableNumbers first.
 * Each method body runs inside support::trap, which holds the value to return on failure: null or
 * false.
 */
#include "data/TeamDAO.h"

#include "data/DBObject.h"
#include "data/Field.h"
#include "data/Recordset.h"
#include "data/StoreSql.h"
#include "support/Failure.h"

namespace rankery::data {

namespace {

constexpr const char *Component = "TeamDAO";

// Reads the row the recordset stands on without moving it, so the caller checks IsEOF first.
std::shared_ptr<Team> ReadTeam(DBObject &db, const Recordset &rows)
{
    auto team = store::LoadedRecord<Team>();
    team->TeamID = db.SetField(rows.Fields(QStringLiteral("TeamID")));
    team->TeamName = db.SetField(rows.Fields(QStringLiteral("TeamName")));
    // Marks the record as already in the table: Save then updates its name instead of inserting a
    // second row.
    team->IsSerial = true;
    // A negative ordinal means the file has no such column. A missing column and a NULL both leave
    // the number unset, while a stored 0 is kept as a number.
    if (const qint32 table = rows.FindOrdinal(QStringLiteral("TableNumber")); table >= 0) {
        const Field number = rows.Fields(table);
        if (!number.IsNull())
            team->TableNumber = number.ToLong();
    }
    return team;
}

} // namespace

using store::Quoted;
using store::Rows;

support::ObjectListRef<Team> TeamDAO::GetTeamList()
{
    return support::trap({"GetTeamList", Component}, support::ObjectListRef<Team>(), [&] {
        auto list = std::make_shared<support::ObjectList<Team>>();
        auto rows = Rows(m_db, QStringLiteral("SELECT * FROM Teams ORDER BY TeamName "));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            // A failed Add gives up the whole list, so a caller never takes a partial list for all
            // the teams.
            if (!list->Add(ReadTeam(m_db, *rows)))
                return support::ObjectListRef<Team>();
        }
        return list;
    });
}

std::shared_ptr<Team> TeamDAO::GetTeam(const QString &teamId)
{
    return support::trap({"GetTeam", Component}, std::shared_ptr<Team>(), [&] {
        auto rows = Rows(
            m_db, QStringLiteral("SELECT * FROM Teams WHERE TeamID='%1'").arg(Quoted(teamId)));
        return rows->IsEOF() ? std::shared_ptr<Team>() : ReadTeam(m_db, *rows);
    });
}

bool TeamDAO::Delete(const QString &teamId)
{
    return support::trap({"Delete", Component}, false, [&] {
        // GetTeam traps its own failures and returns null, so an unknown team and a failed lookup
        // both end here as false, before anything is deleted.
        if (!GetTeam(teamId))
            return false;
        // The team's results stay in Results; no standings count them.
        return m_db.ExecuteSQL(
            QStringLiteral("DELETE FROM Teams WHERE TeamID='%1'").arg(Quoted(teamId)));
    });
}

bool TeamDAO::SetTableNumber(const QString &teamId, std::optional<qint32> tableNumber)
{
    return support::trap({"SetTableNumber", Component}, false, [&] {
        // Clearing a number must not add the column to a file that has none.
        if (!tableNumber && !m_db.HasTableNumbers())
            return true; // no team has a number yet
        if (!m_db.MakeTableNumbers())
            return false;
        // The number goes in without quotes: 7 gives TableNumber=7, no value gives
        // TableNumber=NULL.
        return m_db.ExecuteSQL(
            QStringLiteral("UPDATE Teams SET TableNumber=%1 WHERE TeamID='%2'")
                .arg(tableNumber ? QString::number(*tableNumber) : QStringLiteral("NULL"),
                     Quoted(teamId)),
            support::Failure(support::err::NoCurrentRecord));
    });
}

bool TeamDAO::Save(Team &team)
{
    return support::trap({"Save", Component}, false, [&] {
        if (team.IsSerial) {
            // A team deleted meanwhile (by another program) is not saved.
            return m_db.ExecuteSQL(
                QStringLiteral("UPDATE Teams SET TeamName='%1' WHERE TeamID='%2'")
                    .arg(Quoted(team.TeamName), Quoted(team.TeamID)),
                support::Failure(support::err::NoCurrentRecord));
        }
        if (!team.TableNumber)
            return m_db.ExecuteSQL(
                QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES ('%1','%2')")
                    .arg(Quoted(team.TeamID), Quoted(team.TeamName)));
        // A team brought back keeps its table, in the one statement.
        if (!m_db.MakeTableNumbers())
            return false;
        // One arg call with three strings fills the places in a single pass, so a team name
        // containing %3 is stored as typed. Chained calls would replace it.
        return m_db.ExecuteSQL(
            QStringLiteral("INSERT INTO Teams (TeamID,TeamName,TableNumber) VALUES ('%1','%2',%3)")
                .arg(Quoted(team.TeamID), Quoted(team.TeamName),
                     QString::number(*team.TableNumber)));
    });
}

} // namespace rankery::data
