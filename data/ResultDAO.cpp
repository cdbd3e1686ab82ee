/*
 * Reads and writes the results of teams in rounds. Rows become Result records whose IsSerial is
 * set, and Save uses that flag to choose between updating and inserting. Scores are held in the
 * quiz's units and converted by its scale on the way in and out. SaveEntry joins Save and
 * SetMarker in one transaction, and ReplaceUnreadable writes over a result that had been set aside
 * and then lets it count. Failures end in each method's trap, so callers see a fallback value.
 */
#include "data/ResultDAO.h"

#include "data/DBObject.h"
#include "data/Recordset.h"
#include "data/StoreSql.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace rankery::data {

namespace {
constexpr const char *Component = "ResultDAO";
}

using store::Quoted;
using store::Rows;

support::ObjectListRef<Result> ResultDAO::GetResultList(const QString &roundId,
                                                        const QString &teamId)
{
    // The fallback is a null list, which differs from an empty one: null means the read failed,
    // empty means no result matched. Totals rely on this, so as not to show a team with 0 after a
    // failed read.
    return support::trap({"GetResultList", Component}, support::ObjectListRef<Result>(), [&] {
        // The blanks around the parts are part of the statement as the
        // program has always sent it.
        QString filter;
        // Both identifiers may be empty, which lists the whole table. With round r1 and team t1
        // the filter selects RoundID='r1' AND TeamID='t1'; with the team alone, the WHERE comes
        // from the second part.
        if (!roundId.isEmpty())
            filter = QStringLiteral(" WHERE RoundID='%1' ").arg(Quoted(roundId));
        if (!teamId.isEmpty()) {
            filter += filter.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
            // Filled in before it is appended, so a "%1" inside the round's identifier is not
            // replaced by the team's.
            filter += QStringLiteral(" TeamID='%1'").arg(Quoted(teamId));
        }

        auto list = std::make_shared<support::ObjectList<Result>>();
        auto rows = Rows(m_db, QStringLiteral("SELECT * FROM Results") + filter);
        // The standings read every team's results: find the columns once.
        const qint32 resultColumn = rows->Ordinal(QStringLiteral("ResultID"));
        const qint32 roundColumn = rows->Ordinal(QStringLiteral("RoundID"));
        const qint32 teamColumn = rows->Ordinal(QStringLiteral("TeamID"));
        const qint32 scoreColumn = rows->Ordinal(QStringLiteral("Score"));
        const qint32 jokerColumn = rows->Ordinal(QStringLiteral("Joker"));
        // FindOrdinal gives -1 where Ordinal would raise: a table without this column still loads,
        // with MarkerID left empty.
        const qint32 markerColumn = rows->FindOrdinal(QStringLiteral("MarkerID"));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            auto result = store::LoadedRecord<Result>();
            result->ResultID = m_db.SetField(rows->Fields(resultColumn));
            if (m_db.IsSetAside(result->ResultID))
                continue; // before its score is read: it may not be readable
            result->RoundID = m_db.SetField(rows->Fields(roundColumn));
            result->TeamID = m_db.SetField(rows->Fields(teamColumn));
            // With a scale of 2, a stored 7.5 becomes 15 units. A score that cannot be read raises
            // and so fails the whole list, which is why results set aside are skipped above.
            result->Score = rows->Fields(scoreColumn).ToScore(m_db.Quiz().rules.scale);
            result->Joker = rows->Fields(jokerColumn).ToJoker() ? 1 : 0;
            result->IsSerial = true;
            if (markerColumn >= 0)
                result->MarkerID = m_db.SetField(rows->Fields(markerColumn));
            // A record the list refuses ends the read with null, since a shortened list would give
            // wrong totals.
            if (!list->Add(result))
                return support::ObjectListRef<Result>();
        }
        return list;
    });
}

std::shared_ptr<Result> ResultDAO::GetResult(const QString &resultId)
{
    // Null stands both for no such result and for a failed read. Results set aside are not skipped
    // here, so one with an unreadable score ends in the fallback.
    return support::trap({"GetResult", Component}, std::shared_ptr<Result>(), [&] {
        auto rows = Rows(
            m_db,
            QStringLiteral("SELECT * FROM Results WHERE ResultID='%1'").arg(Quoted(resultId)));
        if (rows->IsEOF())
            return std::shared_ptr<Result>();
        auto result = store::LoadedRecord<Result>();
        result->ResultID = m_db.SetField(rows->Fields(QStringLiteral("ResultID")));
        result->RoundID = m_db.SetField(rows->Fields(QStringLiteral("RoundID")));
        result->TeamID = m_db.SetField(rows->Fields(QStringLiteral("TeamID")));
        result->Score = rows->Fields(QStringLiteral("Score")).ToScore(m_db.Quiz().rules.scale);
        result->Joker = rows->Fields(QStringLiteral("Joker")).ToJoker() ? 1 : 0;
        result->IsSerial = true;
        if (const qint32 marker = rows->FindOrdinal(QStringLiteral("MarkerID")); marker >= 0)
            result->MarkerID = m_db.SetField(rows->Fields(marker));
        return result;
    });
}

bool ResultDAO::Delete(const QString &resultId)
{
    return support::trap({"Delete", Component}, false, [&] {
        // An unknown identifier gives false here; the DELETE itself names no failure for the case
        // that it matches no row.
        if (!GetResult(resultId))
            return false;
        return m_db.ExecuteSQL(
            QStringLiteral("DELETE FROM Results WHERE ResultID='%1'").arg(Quoted(resultId)));
    });
}

bool ResultDAO::Save(Result &result)
{
    return support::trap({"Save", Component}, false, [&] {
        // The insert's NOT EXISTS also sees results that are set aside, so a cell with an
        // unreadable result refuses a new one and has to go through ReplaceUnreadable. Save does
        // not turn IsSerial on after inserting: saving the same record again without setting it
        // would meet its own row and fail as a duplicate.
        if (result.IsSerial) {
            // MarkerID is not among the columns written, so a plain Save keeps whoever is stored
            // as having entered the result.
            return m_db.ExecuteSQL(
                QStringLiteral(
                    "UPDATE Results SET RoundID='%1',TeamID='%2',Score=%3,Joker=%4 WHERE "
                    "ResultID='%5'")
                    .arg(Quoted(result.RoundID), Quoted(result.TeamID),
                         support::ScoreDecimal(result.Score, m_db.Quiz().rules.scale),
                         QString::number(result.Joker), Quoted(result.ResultID)),
                support::Failure(support::err::NoCurrentRecord));
        }
        // One result per team and round, even with a second program saving
        // into the same file: the check and the insert are one statement, so
        // no other save can come between them.
        return m_db.ExecuteSQL(
            QStringLiteral("INSERT INTO Results (ResultID,RoundID,TeamID,Score,Joker) SELECT "
                           "'%1','%2','%3',%4,%5 WHERE NOT EXISTS (SELECT 1 FROM Results WHERE "
                           "RoundID='%2' AND TeamID='%3')")
                .arg(Quoted(result.ResultID), Quoted(result.RoundID), Quoted(result.TeamID),
                     support::ScoreDecimal(result.Score, m_db.Quiz().rules.scale),
                     QString::number(result.Joker)),
            support::Failure(SQLITE_CONSTRAINT_UNIQUE,
                             QCoreApplication::translate(
                                 "ResultDAO", "This team already has a result in this round.")));
    });
}

bool ResultDAO::SetMarker(const QString &resultId, const QString &markerId)
{
    return support::trap({"SetMarker", Component}, false, [&] {
        // The quotes belong to the value, so that no marker is written as a bare NULL and not as a
        // text.
        const QString marker = markerId.isEmpty() ? QStringLiteral("NULL")
                                                  : QStringLiteral("'%1'").arg(Quoted(markerId));
        return m_db.ExecuteSQL(QStringLiteral("UPDATE Results SET MarkerID=%1 WHERE ResultID='%2'")
                                   .arg(marker, Quoted(resultId)),
                               support::Failure(support::err::NoCurrentRecord));
    });
}

bool ResultDAO::SaveEntry(Result &result, const QString &storedMarker)
{
    // An unchanged marker needs one statement and so no transaction. It also means that a result
    // without a marker, before and now, never touches the MarkerID column.
    if (result.MarkerID == storedMarker)
        return Save(result);
    return support::trap({"SaveEntry", Component}, false, [&] {
        // Save comes first because SetMarker updates a row, which a new result has just after its
        // insert. Both trap their own failures and return false, so the results must be tested;
        // leaving without Commit undoes the score as well as the marker.
        const std::unique_ptr<Transaction> transaction = m_db.BeginTransaction();
        if (!transaction || !Save(result) || !SetMarker(result.ResultID, result.MarkerID))
            return false; // rolled back
        transaction->Commit();
        return true;
    });
}

bool ResultDAO::ReplaceUnreadable(Result &result)
{
    return support::trap({"ReplaceUnreadable", Component}, false, [&] {
        // The unreadable score is about to be overwritten, so without a copy of the file nothing
        // is changed.
        if (!m_db.MakeSafetyCopy())
            return false;
        // Forces the update: the row is already in the file, and an insert would be refused
        // because of it.
        result.IsSerial = true;
        if (!Save(result))
            return false;
        // After the save, not before: were the save to fail, the result would count with its score
        // still unreadable and make GetResultList fail.
        m_db.CountAgain(result.ResultID);
        return true;
    });
}

std::optional<bool> ResultDAO::HoldsHalfPoints()
{
    // The fallback holds no value, so a failed read can be told from a plain no.
    return support::trap({"HoldsHalfPoints", Component}, std::optional<bool>(), [&] {
        // What is set aside is known to the program and not to SQL, so the candidates are walked
        // one by one instead of counted.
        if (m_db.HoldsSetAside()) {
            // A score set aside (1e308 among them) holds no half point that shows.
            for (auto rows = Rows(m_db, QStringLiteral("SELECT ResultID FROM Results WHERE "
                                                       "typeof(Score)='real' AND "
                                                       "Score<>CAST(Score AS INTEGER)"));
                 !rows->IsEOF(); rows->MoveNext()) {
                if (!m_db.IsSetAside(m_db.SetField(rows->Fields(0))))
                    return std::optional<bool>(true);
            }
            return std::optional<bool>(false);
        }
        // A stored 7.5 is real and differs from its whole part 7, so it counts. A real 7.0 equals
        // 7 and does not, and the typeof test leaves out integers and texts.
        auto rows
            = Rows(m_db, QStringLiteral("SELECT COUNT(*) FROM Results WHERE typeof(Score)='real' "
                                        "AND Score<>CAST(Score AS INTEGER)"));
        return std::optional<bool>(!rows->IsEOF() && rows->Fields(0).ToLong() > 0);
    });
}

} // namespace rankery::data
