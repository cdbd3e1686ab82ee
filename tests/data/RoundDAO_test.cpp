// The round store: quiz order, numbering, the statements it sends, and the
// all-or-nothing renumbering of a move.

#include "data/Records.h"
#include "data/RoundDAO.h"

#include "tests/data/DataTesting.h"

namespace rankery::test {
namespace {

using data::Round;
using data::RoundDAO;

// Checks RoundDAO on a real SQLite file: how a round gets its number, how the list is ordered,
// which statements are sent and what a failure leaves behind. A new round is numbered by Save from
// the highest stored number, whereas a loaded round is written back with the number it holds.
// Reorder builds on both reading and saving: it reads the list, renumbers the rounds and saves
// them inside one transaction, so a failure on the way must restore the old numbers. The tests for
// moves use a second fixture that starts with four rounds.
class RoundDAOTest : public DataFixture
{
protected:
    // name:number pairs in list order.
    QStringList listed()
    {
        QStringList result;
        const auto rounds = RoundDAO(connection()).GetRoundList();
        EXPECT_TRUE(rounds);
        if (rounds) {
            // The order of the list is kept, not sorted, because that order is what the tests
            // compare.
            for (const auto &round : rounds->elements())
                result << QStringLiteral("%1:%2").arg(round->RoundName).arg(round->RoundNumber);
        }
        return result;
    }
};

TEST(RoundRecord, ANewRoundIsRoundOneWithAFreshIdentifier)
{
    const Round a;
    const Round b;
    EXPECT_EQ(a.RoundNumber, 1);
    EXPECT_EQ(a.MaxScore, 0);
    EXPECT_TRUE(a.RoundName.isEmpty());
    EXPECT_FALSE(a.IsSerial);
    EXPECT_EQ(a.RoundID.size(), 26);
    // The identifier is made anew for each record, so two rounds created one after the other can
    // both be stored.
    EXPECT_NE(a.RoundID, b.RoundID);
}

TEST_F(RoundDAOTest, AnEmptyTableListsNothingAndTheFirstRoundIsNumberOne)
{
    const auto empty = RoundDAO(connection()).GetRoundList();
    ASSERT_TRUE(empty);
    // Count() is the index of the last element, so an empty list gives -1. An empty table is a
    // list without elements, not a failed read.
    EXPECT_EQ(empty->Count(), -1);

    Round first;
    // Save replaces this 7. MAX over an empty table is NULL, which makes the first round number 1,
    // and the new number is written back into the caller's record.
    first.RoundNumber = 7;
    first.RoundName = QStringLiteral("Music");
    StatementTrace trace(connection());
    ASSERT_TRUE(RoundDAO(connection()).Save(first));
    EXPECT_EQ(first.RoundNumber, 1);
    // Only a read sets the mark, so a round has to be loaded before Save will update it.
    EXPECT_FALSE(first.IsSerial) << "Save leaves the mark alone";
    EXPECT_EQ(
        trace.statements(),
        (QStringList{QStringLiteral("SELECT MAX(RoundNumber) FROM Rounds"),
                     QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                    "VALUES ('%1','Music',1,0)")
                         .arg(first.RoundID)}));
}

TEST_F(RoundDAOTest, ANewRoundTakesTheNumberAfterTheHighestWhateverItHeld)
{
    // The highest number is 5, so the next is 6. Neither the gap from 2 to 4 nor the 3 held by the
    // new record is used.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                    "VALUES ('a','One',1,0),('b','Five',5,0)")));
    Round round;
    round.RoundNumber = 3;
    ASSERT_TRUE(RoundDAO(connection()).Save(round));
    EXPECT_EQ(round.RoundNumber, 6);
    EXPECT_EQ(
        query(
            QStringLiteral("SELECT RoundNumber FROM Rounds WHERE RoundID='%1'").arg(round.RoundID)),
        QStringLiteral("6"));
}

TEST_F(RoundDAOTest, TheNextNumberIsTheHighestPlusOneRoundedAsAWhole)
{
    struct Case
    {
        const char *highest; // the number stored in the only round
        qint32 next;
    };
    // One is added before rounding, and the order shows: 2.5 becomes 3.5 and then 4, whereas
    // rounding first would give 2 and then 3. With 1.25 the sum is 2.25, which rounds to 2. A
    // highest number that cannot be used does not fail the save; numbering starts again at 1.
    const Case cases[] = {
        {"5", 6},          {"-3", -2}, {"2.5", 4}, // 3.5 rounds to the even 4
        {"3.5", 4}, // 4.5 rounds to the even 4
        {"1.25", 2},       {"'x'", 1}, // not a number: counting starts again
        {"2147483647", 1}, // the next one would not fit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.highest);
        // This also removes the round saved by the previous case, so the stored number under test
        // is the only one MAX can find.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Rounds")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                "VALUES ('a','Old',%1,0)")
                     .arg(QLatin1String(c.highest))));
        Round round;
        ASSERT_TRUE(RoundDAO(connection()).Save(round));
        EXPECT_EQ(round.RoundNumber, c.next);
    }
}

TEST_F(RoundDAOTest, ListsByNumberThenNameWithoutRegardToCase)
{
    // The rows go in out of order. Three rounds share number 2, so their names decide: compared by
    // bytes, "Music" would come before "art", as capitals sort ahead of small letters.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES "
                            "('a','picture',2,0),('b','Music',2,0),('c','art',2,0),"
                            "('d','Zebra',1,0),('e',NULL,3,0)")));
    StatementTrace trace(connection());
    // The NULL name of round e is read as empty text, which leaves just ":3".
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Zebra:1"), QStringLiteral("art:2"),
                                     QStringLiteral("Music:2"), QStringLiteral("picture:2"),
                                     QStringLiteral(":3")}));
    // The statement names no collation, so the case-blind order does not come from its text. The
    // space at the end belongs to the comparison.
    EXPECT_EQ(trace.statements(),
              QStringList{QStringLiteral("SELECT * FROM Rounds ORDER BY RoundNumber, RoundName ")});
}

TEST_F(RoundDAOTest, ARoundIsReadBackAsSavedAndUpdatedInPlace)
{
    Round round;
    round.RoundName = QStringLiteral("Brendan's Bonus");
    ASSERT_TRUE(RoundDAO(connection()).Save(round));

    auto loaded = RoundDAO(connection()).GetRound(round.RoundID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->RoundID, round.RoundID);
    EXPECT_EQ(loaded->RoundName, QStringLiteral("Brendan's Bonus"));
    EXPECT_EQ(loaded->RoundNumber, 1);
    // The read has set the mark, which turns the next Save into an update.
    EXPECT_TRUE(loaded->IsSerial);

    loaded->RoundName = QStringLiteral("O'Neil's");
    // An update writes the number as it stands, even a negative one. The trace below shows no
    // SELECT MAX, so nothing is renumbered.
    loaded->RoundNumber = -2;
    loaded->MaxScore = 40;
    StatementTrace trace(connection());
    ASSERT_TRUE(RoundDAO(connection()).Save(*loaded));
    EXPECT_EQ(trace.statements(),
              QStringList{QStringLiteral(
                              "UPDATE Rounds SET RoundName='O''Neil''s',RoundNumber=-2,MaxScore=40 "
                              "WHERE RoundID='%1'")
                              .arg(round.RoundID)});
    // Still one row: the save changed the stored round and did not add another.
    EXPECT_EQ(count(QStringLiteral("Rounds")), QStringLiteral("1"));
    auto again = RoundDAO(connection()).GetRound(round.RoundID);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->RoundName, QStringLiteral("O'Neil's"));
    EXPECT_EQ(again->MaxScore, 40);

    // A "%1" in a name is text like any other.
    again->RoundName = QStringLiteral("100%1 %2 sure");
    // If the statement were filled in one value at a time, the marks inside the name would be
    // taken for places still to be filled.
    ASSERT_TRUE(RoundDAO(connection()).Save(*again));
    EXPECT_EQ(RoundDAO(connection()).GetRound(round.RoundID)->RoundName,
              QStringLiteral("100%1 %2 sure"));
}

TEST_F(RoundDAOTest, GetRoundOfAnUnknownOrTamperedIdentifierFindsNothing)
{
    addRound(QStringLiteral("History"));
    // An identifier of the usual 26 characters that no round has.
    EXPECT_FALSE(RoundDAO(connection()).GetRound(QStringLiteral("12345678901234567890123456")));
    StatementTrace trace(connection());
    EXPECT_FALSE(RoundDAO(connection()).GetRound(QStringLiteral("x' OR '1'='1")));
    // The quotes are doubled, so the input stays a single literal and the condition cannot match
    // History.
    EXPECT_EQ(trace.statements(),
              QStringList{QStringLiteral("SELECT * FROM Rounds WHERE RoundID='x'' OR ''1''=''1'")});
}

TEST_F(RoundDAOTest, DeleteRemovesOnlyThatRoundAndLeavesItsResults)
{
    const QString history = addRound(QStringLiteral("History"));
    const QString music = addRound(QStringLiteral("Music"));
    addResult(history, addTeam(QStringLiteral("Owls")), 5);

    StatementTrace trace(connection());
    EXPECT_FALSE(RoundDAO(connection()).Delete(QStringLiteral("nothing-like-it")));
    // Delete finds out that the round is unknown before it sends a DELETE, so a false answer means
    // that nothing was written.
    EXPECT_EQ(trace.writes(), QStringList()) << "no statement for an unknown round";
    EXPECT_FALSE(RoundDAO(connection()).Delete(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(count(QStringLiteral("Rounds")), QStringLiteral("2"));

    // Cleared so that the next comparison sees only what the successful Delete writes.
    trace.clear();
    EXPECT_TRUE(RoundDAO(connection()).Delete(history));
    EXPECT_EQ(trace.writes(),
              QStringList{QStringLiteral("DELETE FROM Rounds WHERE RoundID='%1'").arg(history)});
    // Music keeps number 2: deleting a round leaves a gap, which only a later move closes.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Music:2")});
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("1"));
    EXPECT_TRUE(RoundDAO(connection()).GetRound(music));
}

TEST_F(RoundDAOTest, ABadNumberFailsTheReadUnderTheStoresName)
{
    ReportedFailures reported(log(), folder.path());
    // SQLite sorts numbers before text, so b with 2 comes ahead of a with 'one'. The list
    // therefore fails on b's MaxScore, which is too large for 32 bits, with 6; reading a by itself
    // fails on the text with 13.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) "
                                    "VALUES ('a','One','one',0),('b','Two',2,9999999999)")));
    EXPECT_FALSE(RoundDAO(connection()).GetRoundList()); // stops at b, the first row
    EXPECT_FALSE(RoundDAO(connection()).GetRound(QStringLiteral("a")));
    EXPECT_FALSE(RoundDAO(connection()).GetRound(QStringLiteral("b")));
    EXPECT_TRUE(reported.has(QStringLiteral("GetRoundList/RoundDAO [6]")));
    EXPECT_TRUE(reported.has(QStringLiteral("GetRound/RoundDAO [13]")));
    EXPECT_TRUE(reported.has(QStringLiteral("GetRound/RoundDAO [6]")));
}

TEST_F(RoundDAOTest, AMissingTableIsReportedByTheDatabaseAndAgainByTheStore)
{
    ReportedFailures reported(log(), folder.path());
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Rounds")));
    EXPECT_FALSE(RoundDAO(connection()).GetRoundList());
    // The order counts: first the database reports the SQL error, then the store reports that it
    // got no record set to read. Both entries belong to the one failed call.
    EXPECT_EQ(
        reported.entries(),
        (QStringList{
            QStringLiteral("GetRecordSet/DBObject [1] no such table: Rounds"),
            QStringLiteral(
                "GetRoundList/RoundDAO [91] Object variable or With block variable not set")}));
}

// Adds four rounds to an otherwise empty table, numbered 1 to 4 in the order of their names, so
// that a move can be read off the list.
class RoundReorderTest : public RoundDAOTest
{
protected:
    // The inherited SetUp has to run first, as addRound writes to the database it prepares.
    void SetUp() override
    {
        RoundDAOTest::SetUp();
        for (const char *name : {"A", "B", "C", "D"})
            ids << addRound(QString::fromLatin1(name));
    }
    // Identifiers in the order A to D, so index 2 is round C, whose number is 3.
    QStringList ids;
};

TEST_F(RoundReorderTest, MovingARoundRenumbersAllOfThemInOrder)
{
    struct Case
    {
        int round; // index into A..D, -1 for an identifier that is not there
        qint32 direction;
        QStringList after; // in list order
    };
    // Direction 1 moves towards lower numbers, 2 towards higher ones. The moved round takes its
    // own number less or plus one, and the others count up from 1, passing over that number.
    // Moving C up gives it 2, so A gets 1, B skips to 3 and D gets 4. At the ends there is no
    // stop: D moved down becomes 5, and A moved up becomes 0 with the others at 1, 2 and 3.
    const Case cases[] = {
        {2, 1, {"A:1", "C:2", "B:3", "D:4"}},  {1, 2, {"A:1", "C:2", "B:3", "D:4"}},
        {3, 2, {"A:1", "B:2", "C:3", "D:5"}},  {0, 1, {"A:0", "B:1", "C:2", "D:3"}},
        {1, 7, {"A:1", "B:2", "C:3", "D:4"}}, // neither up nor down: renumbered only
        {-1, 1, {"A:1", "B:2", "C:3", "D:4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("round %1 direction %2").arg(c.round).arg(c.direction).toStdString());
        // Puts the numbers back to 1 to 4 before each case by counting the names that sort
        // earlier: C has A and B before it and gets 1 + 2 = 3.
        ASSERT_TRUE(exec(QStringLiteral(
            "UPDATE Rounds SET RoundNumber = "
            "(SELECT 1 + COUNT(*) FROM Rounds B WHERE B.RoundName < Rounds.RoundName)")));
        const QString id = c.round < 0 ? QStringLiteral("not-a-round") : ids.at(c.round);
        // True even for an identifier that is not there: the renumbering still takes place and no
        // round is moved.
        EXPECT_TRUE(RoundDAO(connection()).Reorder(id, c.direction));
        EXPECT_EQ(listed(), c.after);
    }
}

TEST_F(RoundReorderTest, NumberGapsCloseUp)
{
    // The numbers become 10, 20, 30 and 40. A move changes a number by one, not a place in the
    // list, so D at 39 still follows C, while the others close up to 1, 2 and 3.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Rounds SET RoundNumber = RoundNumber * 10")));
    EXPECT_TRUE(RoundDAO(connection()).Reorder(ids.at(3), 1)); // D 40 -> 39
    EXPECT_EQ(listed(), (QStringList{"A:1", "B:2", "C:3", "D:39"}));
}

TEST_F(RoundReorderTest, AFailureHalfWayLeavesEveryNumberAsItWas)
{
    // The third save of the move breaks; the first two must not stay.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER NoMoreThanTwo BEFORE UPDATE ON Rounds "
                                    "WHEN NEW.RoundName = 'D' "
                                    "BEGIN SELECT RAISE(ABORT, 'the disk said no'); END")));
    ReportedFailures reported(log(), folder.path());
    // D keeps number 4 in this move, yet it is saved like the others and so sets off the trigger.
    // RAISE(ABORT) undoes only that one statement, so Reorder has to roll back the saves made
    // before it.
    EXPECT_FALSE(RoundDAO(connection()).Reorder(ids.at(2), 1));
    EXPECT_EQ(listed(), (QStringList{"A:1", "B:2", "C:3", "D:4"}));
    // 1811 is SQLite's extended code for a constraint raised by a trigger.
    EXPECT_TRUE(reported.has(QStringLiteral("ExecuteSQL/DBObject [1811] the disk said no")));

    // The database is usable afterwards: no transaction was left open.
    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER NoMoreThanTwo")));
    EXPECT_TRUE(RoundDAO(connection()).Reorder(ids.at(2), 1));
    EXPECT_EQ(listed(), (QStringList{"A:1", "C:2", "B:3", "D:4"}));
}

TEST_F(RoundReorderTest, ARoundListThatCannotBeReadIsAFailureNotAMove)
{
    // One number that cannot be read fails the whole list, and Reorder needs that list before it
    // can save anything.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Rounds SET RoundNumber='first' WHERE RoundName='A'")));
    EXPECT_FALSE(RoundDAO(connection()).Reorder(ids.at(2), 1));
    // Read with plain SQL, since GetRoundList would fail on the same row. The inner query sorts by
    // name, so the numbers appear in the order A to D.
    EXPECT_EQ(query(QStringLiteral("SELECT GROUP_CONCAT(RoundNumber) FROM (SELECT RoundNumber FROM "
                                   "Rounds ORDER BY RoundName)")),
              QStringLiteral("first,2,3,4"));
}

TEST_F(RoundReorderTest, ALockedDatabaseFailsTheMoveBeforeAnythingChanges)
{
    // The other connection holds the write lock, so the move already fails on opening its
    // transaction, with code 5, before a round is saved.
    OtherProgram other(connection(), databasePath(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(other.holding());
    ReportedFailures reported(log(), folder.path());

    EXPECT_FALSE(RoundDAO(connection()).Reorder(ids.at(2), 1));
    EXPECT_TRUE(reported.has(QStringLiteral("BeginTransaction/DBObject [5] database is locked")));

    // The lock is released before the list is read again to compare the numbers.
    ASSERT_TRUE(other.letGo("ROLLBACK"));
    EXPECT_EQ(listed(), (QStringList{"A:1", "B:2", "C:3", "D:4"}));
}

} // namespace
} // namespace rankery::test
