/*
 * Turns rows of the Rounds table into Round objects and writes them back as SQL text. A loaded
 * round carries IsSerial, and Save goes by that flag to choose between UPDATE and INSERT. Every
 * method runs its body inside support::trap, which is handed the value to return on failure.
 * Changes that touch several rows run in a transaction and reach Commit only after the last
 * statement has succeeded. Reorder is built on GetRoundList and Save, so it depends on the list's
 * order and on the flag set while loading.
 */
#include "data/RoundDAO.h"

#include "data/DBObject.h"
#include "data/Recordset.h"
#include "data/StoreSql.h"
#include "data/Transaction.h"
#include "support/Convert.h"
#include "support/Failure.h"

namespace rankery::data {

namespace {

constexpr const char *Component = "RoundDAO";

// The column is added when the database opens; a file that another tool
// changed behind the program's back may still lack it.
bool readTieBreak(const Recordset &rows)
{
    // A missing column gives a negative ordinal, and the round then reads as an ordinary one
    // instead of failing the whole load.
    const qint32 column = rows.FindOrdinal(QStringLiteral("TieBreak"));
    return column >= 0 && rows.Fields(column).ToJoker();
}

} // namespace

using store::Quoted;
using store::Rows;

// An empty table gives an empty list, so null stays the sign of failure. The order matters to
// callers: Reorder renumbers in it, and ScoreEntry::JokerPlayedIn takes the first match in it.
support::ObjectListRef<Round> RoundDAO::GetRoundList()
{
    return support::trap({"GetRoundList", Component}, support::ObjectListRef<Round>(), [&] {
        auto list = std::make_shared<support::ObjectList<Round>>();
        auto rows
            = Rows(m_db, QStringLiteral("SELECT * FROM Rounds ORDER BY RoundNumber, RoundName "));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            auto round = store::LoadedRecord<Round>();
            round->RoundID = m_db.SetField(rows->Fields(QStringLiteral("RoundID")));
            round->RoundName = m_db.SetField(rows->Fields(QStringLiteral("RoundName")));
            round->RoundNumber = rows->Fields(QStringLiteral("RoundNumber")).ToLong();
            round->MaxScore = rows->Fields(QStringLiteral("MaxScore")).ToLong();
            round->TieBreak = readTieBreak(*rows);
            // Marks the round as stored, so a later Save updates this row instead of inserting a
            // second one.
            round->IsSerial = true;
            // A partial list is never handed out: Reorder would renumber only the rounds in it and
            // leave the others with clashing numbers.
            if (!list->Add(round))
                return support::ObjectListRef<Round>();
        }
        return list;
    });
}

std::shared_ptr<Round> RoundDAO::GetRound(const QString &roundId)
{
    return support::trap({"GetRound", Component}, std::shared_ptr<Round>(), [&] {
        auto rows = Rows(
            m_db, QStringLiteral("SELECT * FROM Rounds WHERE RoundID='%1'").arg(Quoted(roundId)));
        if (rows->IsEOF())
            return std::shared_ptr<Round>();
        auto round = store::LoadedRecord<Round>();
        round->RoundID = m_db.SetField(rows->Fields(QStringLiteral("RoundID")));
        round->RoundName = m_db.SetField(rows->Fields(QStringLiteral("RoundName")));
        round->RoundNumber
            = support::ToLong(m_db.SetField(rows->Fields(QStringLiteral("RoundNumber"))));
        round->MaxScore = support::ToLong(m_db.SetField(rows->Fields(QStringLiteral("MaxScore"))));
        round->TieBreak = readTieBreak(*rows);
        round->IsSerial = true;
        return round;
    });
}

// Looks the round up first, so an unknown identifier gives false without running the DELETE. The
// numbers of the remaining rounds are not closed up: deleting 2 from 1, 2, 3 leaves 1 and 3.
bool RoundDAO::Delete(const QString &roundId)
{
    return support::trap({"Delete", Component}, false, [&] {
        if (!GetRound(roundId))
            return false;
        // The round's results stay; the overall standings skip them.
        return m_db.ExecuteSQL(
            QStringLiteral("DELETE FROM Rounds WHERE RoundID='%1'").arg(Quoted(roundId)));
    });
}

// Neither statement writes TieBreak, so a change to that field of the object is not stored here;
// SetTieBreak is the way to change it.
bool RoundDAO::Save(Round &round)
{
    return support::trap({"Save", Component}, false, [&] {
        // One arg() call for all values, so a "%1" inside a name stays text.
        QString sql;
        if (round.IsSerial) {
            sql = QStringLiteral("UPDATE Rounds SET RoundName='%1',RoundNumber=%2,MaxScore=%3 "
                                 "WHERE RoundID='%4'")
                      .arg(Quoted(round.RoundName), QString::number(round.RoundNumber),
                           QString::number(round.MaxScore), Quoted(round.RoundID));
        } else {
            // The number the caller set is overwritten in the caller's own object, and it stays
            // changed even when the INSERT then fails.
            round.RoundNumber = GetNextRound();
            sql = QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                 "VALUES ('%1','%2',%3,%4)")
                      .arg(Quoted(round.RoundID), Quoted(round.RoundName),
                           QString::number(round.RoundNumber), QString::number(round.MaxScore));
        }
        if (round.IsSerial) // a round deleted meanwhile is not saved
            return m_db.ExecuteSQL(sql, support::Failure(support::err::NoCurrentRecord));
        return m_db.ExecuteSQL(sql);
    });
}

bool RoundDAO::SetTieBreak(const QString &roundId, bool tieBreak)
{
    return support::trap({"SetTieBreak", Component}, false, [&] {
        // A quiz has at most one tie-break round: ticking one unticks the others.
        auto transaction = m_db.BeginTransaction();
        if (!transaction)
            return false;
        // Needed only when ticking. Unticking a round leaves the others as they are, and the
        // TieBreak<>0 condition keeps rows that are not ticked out of the update.
        if (tieBreak
            && !m_db.ExecuteSQL(
                QStringLiteral("UPDATE Rounds SET TieBreak=0 WHERE TieBreak<>0 AND RoundID<>'%1'")
                    .arg(Quoted(roundId))))
            return false;
        // An identifier without a row fails here, before Commit, so the unticking above is not
        // committed on its own and the quiz keeps its earlier tie-break round.
        if (!m_db.ExecuteSQL(QStringLiteral("UPDATE Rounds SET TieBreak=%1 WHERE "
                                            "RoundID='%2'")
                                 .arg(QString::number(tieBreak ? 1 : 0), Quoted(roundId)),
                             support::Failure(support::err::NoCurrentRecord)))
            return false;
        transaction->Commit();
        return true;
    });
}

// Moves the round by giving it the neighbouring number, then numbers the others from 1 in their
// old order, leaving that number out. With A=1, B=2, C=3, moving B down gives B 3, A 1 and C 2;
// moving B up gives B 1, A 2 and C 3. A direction other than 1 or 2 keeps the round's number but
// still renumbers the others.
bool RoundDAO::Reorder(const QString &roundId, qint32 direction)
{
    return support::trap({"Reorder", Component}, false, [&] {
        // Every round is renumbered: all of it happens, or none of it.
        auto transaction = m_db.BeginTransaction();
        if (!transaction)
            return false;
        // Without the list nothing can be renumbered; that is a failure, not
        // a move that happened.
        auto rounds = GetRoundList();
        if (!rounds)
            return false;

        // The counter below starts at 1 and so never meets -1: when no round has the identifier,
        // no number is left out.
        qint32 target = -1;
        for (const auto &round : rounds->elements()) {
            if (round->RoundID != roundId)
                continue;
            target = round->RoundNumber;
            if (direction == 2)
                target = support::CheckedAdd(target, 1);
            else if (direction == 1)
                target = support::CheckedAdd(target, -1);
            round->RoundNumber = target;
            // The rounds come from GetRoundList with IsSerial set, so Save takes its UPDATE branch
            // and keeps the number given here.
            if (!Save(*round))
                return false;
            break;
        }

        qint32 counter = 1;
        for (const auto &round : rounds->elements()) {
            if (round->RoundID == roundId)
                continue;
            // Steps over the number the moved round already has, so no two rounds share one.
            if (counter == target)
                ++counter;
            round->RoundNumber = counter;
            if (!Save(*round))
                return false;
            ++counter;
        }
        transaction->Commit();
        return true;
    });
}

// Gives one more than the highest number in use and does not fill gaps: rounds 1, 2 and 4 give 5.
// It falls back to 1 when the query fails.
qint32 RoundDAO::GetNextRound()
{
    return support::trap({"GetNextRound", Component}, qint32(1), [&] {
        qint32 next = 1;
        auto rows = Rows(m_db, QStringLiteral("SELECT MAX(RoundNumber) FROM Rounds"));
        // MAX over an empty table still returns one row, holding NULL, so this test alone does not
        // cover that case. A value that is not numeric leaves next at 1.
        if (!rows->IsEOF()) {
            const Field highest = rows->Fields(0);
            const QString text = m_db.SetField(highest);
            // The sum becomes the round number, so a fraction is rounded
            // after the 1 is added, not before.
            if (highest.IsNumber() || support::IsNumeric(text))
                next = support::ToLong(support::ToDouble(text) + 1.0);
        }
        return next;
    });
}

} // namespace rankery::data
