// The result store: the four filters, signed scores, and reads that fail.

#include "data/DBObject.h"
#include "data/Records.h"
#include "data/ResultDAO.h"

#include "tests/data/DataTesting.h"

namespace rankery::test {
namespace {

using data::Result;
using data::ResultDAO;

// Drives ResultDAO against a real SQLite file and checks both what comes back and the exact SQL
// text that was sent. Ordinary rows go in through Save or the fixture's helpers; values that the
// store would not write itself are put in with raw statements, then read through GetResultList and
// GetResult. The record's IsSerial mark links reading and saving: a new record is inserted, a
// loaded one is updated. A read that fails gives an empty answer and leaves its details in the
// shared log, where the next failure replaces them.
class ResultDAOTest : public DataFixture
{
protected:
    // Result identifiers of a list, sorted (the store keeps the engine's order).
    QStringList idsOf(const QString &roundId, const QString &teamId)
    {
        QStringList result;
        const auto list = ResultDAO(connection()).GetResultList(roundId, teamId);
        // A failed read is recorded but does not end the test here: ASSERT needs a function that
        // returns void. The check below then keeps the empty answer from being dereferenced.
        EXPECT_TRUE(list);
        if (list) {
            for (const auto &item : list->elements())
                result << item->ResultID;
        }
        // The statements have no ORDER BY, so the rows may come in any order. Expected lists must
        // therefore be written in sorted order.
        result.sort();
        return result;
    }
};

TEST(ResultRecord, ANewResultHasAnIdentifierAndNothingElse)
{
    const Result result;
    EXPECT_EQ(result.ResultID.size(), 26);
    EXPECT_TRUE(result.RoundID.isEmpty());
    EXPECT_TRUE(result.TeamID.isEmpty());
    EXPECT_EQ(result.Score, 0);
    EXPECT_EQ(result.Joker, 0);
    // False means not yet stored. Save inserts such a record and updates one that carries the
    // mark.
    EXPECT_FALSE(result.IsSerial);
}

TEST_F(ResultDAOTest, EachFilterSendsItsOwnTextAndFindsItsRows)
{
    // No column names are given, so the values follow the table's own order: ResultID, RoundID,
    // TeamID, Score, Joker.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results VALUES "
                       "('r1t1','R1','T1',1,0),('r1t2','R1','T2',2,0),('r2t1','R2','T1',3,1)")));
    struct Case
    {
        const char *round;
        const char *team;
        const char *statement;
        QStringList found;
    };
    // An empty identifier means no filter, not a search for empty text. The spacing is part of the
    // comparison: the round condition ends with a space and the team condition begins with one,
    // hence the double spaces around AND. In the last case the quotes are doubled, so the whole
    // input stays one literal that matches no team.
    const Case cases[] = {
        {"", "", "SELECT * FROM Results", {"r1t1", "r1t2", "r2t1"}},
        {"R1", "", "SELECT * FROM Results WHERE RoundID='R1' ", {"r1t1", "r1t2"}},
        {"", "T1", "SELECT * FROM Results WHERE  TeamID='T1'", {"r1t1", "r2t1"}},
        {"R1", "T1", "SELECT * FROM Results WHERE RoundID='R1'  AND  TeamID='T1'", {"r1t1"}},
        {"R9", "", "SELECT * FROM Results WHERE RoundID='R9' ", {}},
        {"R1",
         "x' OR '1'='1",
         "SELECT * FROM Results WHERE RoundID='R1'  AND  TeamID='x'' OR ''1''=''1'",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        StatementTrace trace(connection());
        EXPECT_EQ(idsOf(QString::fromUtf8(c.round), QString::fromUtf8(c.team)), c.found);
        // The list has one entry, so a second statement during the read would fail the test as
        // well.
        EXPECT_EQ(trace.statements(), QStringList{QString::fromUtf8(c.statement)});
    }
}

TEST_F(ResultDAOTest, ResultsOfADeletedTeamOrRoundAreStillListedByTheOtherIdentifier)
{
    const QString round = addRound(QStringLiteral("History"));
    const QString team = addTeam(QStringLiteral("Owls"));
    const QString id = addResult(round, team, 6);
    // Deleting the team takes only its own row. The result keeps the dead TeamID and is still
    // found by round, and after the round is gone too, by team.
    ASSERT_TRUE(data::TeamDAO(connection()).Delete(team));
    EXPECT_EQ(idsOf(round, QString()), QStringList{id});
    ASSERT_TRUE(data::RoundDAO(connection()).Delete(round));
    EXPECT_EQ(idsOf(QString(), team), QStringList{id});
}

TEST_F(ResultDAOTest, ANegativeScoreAndAJokerAreWrittenAsPlainDecimalsAndReadBack)
{
    Result result;
    result.RoundID = QStringLiteral("R1");
    result.TeamID = QStringLiteral("T1");
    result.Score = -3;
    result.Joker = 1;
    StatementTrace trace(connection());
    // IsSerial is still false here, so this Save takes the insert path.
    ASSERT_TRUE(ResultDAO(connection()).Save(result));

    auto loaded = ResultDAO(connection()).GetResult(result.ResultID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Score, -3);
    EXPECT_EQ(loaded->Joker, 1);
    EXPECT_EQ(loaded->RoundID, QStringLiteral("R1"));
    EXPECT_EQ(loaded->TeamID, QStringLiteral("T1"));
    EXPECT_TRUE(loaded->IsSerial);

    // The loaded record carries the mark, so the next Save sends an UPDATE for the same ResultID.
    loaded->Score = -12;
    loaded->Joker = 0;
    ASSERT_TRUE(ResultDAO(connection()).Save(*loaded));
    // writes() leaves out the SELECT that GetResult sent in between. The insert is conditional: if
    // R1 and T1 already have a result, it adds no second row for that pair. The update has no such
    // condition and goes by ResultID alone.
    EXPECT_EQ(
        trace.writes(),
        (QStringList{QStringLiteral("INSERT INTO Results (ResultID,RoundID,TeamID,Score,Joker) "
                                    "SELECT '%1','R1','T1',-3,1 WHERE NOT EXISTS (SELECT 1 FROM "
                                    "Results WHERE RoundID='R1' AND TeamID='T1')")
                         .arg(result.ResultID),
                     QStringLiteral("UPDATE Results SET RoundID='R1',TeamID='T1',Score=-12,Joker=0 "
                                    "WHERE ResultID='%1'")
                         .arg(result.ResultID)}));
    EXPECT_EQ(ResultDAO(connection()).GetResult(result.ResultID)->Score, -12);
    EXPECT_FALSE(ResultDAO(connection()).GetResult(QStringLiteral("missing")));
}

TEST_F(ResultDAOTest, DeleteRemovesOneKnownResultAndNothingForAnUnknownOne)
{
    // R1, T1 and T2 are in neither Rounds nor Teams; a result can be stored without them.
    const QString keep = addResult(QStringLiteral("R1"), QStringLiteral("T1"), 1);
    const QString drop = addResult(QStringLiteral("R1"), QStringLiteral("T2"), 2);
    StatementTrace trace(connection());
    // An unknown identifier is settled before any DELETE is sent: the answer is false and the list
    // of writes stays empty. Without escaping, this text would turn the condition into one that is
    // true for other rows.
    EXPECT_FALSE(ResultDAO(connection()).Delete(QStringLiteral("' OR ''='")));
    EXPECT_EQ(trace.writes(), QStringList());
    EXPECT_TRUE(ResultDAO(connection()).Delete(drop));
    EXPECT_EQ(trace.writes(),
              QStringList{QStringLiteral("DELETE FROM Results WHERE ResultID='%1'").arg(drop)});
    EXPECT_EQ(idsOf(QString(), QString()), QStringList{keep});
}

TEST_F(ResultDAOTest, AnUnreadableRowFailsTheListAndTheResult)
{
    // Only a file edited by hand can hold a null score: the schema forbids it.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Results")));
    // Columns without types or constraints keep what is inserted, including NULL and text.
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TABLE Results (ResultID, RoundID, TeamID, Score, Joker)")));
    ReportedFailures reported(log(), folder.path());
    struct Case
    {
        const char *row;
        int number;
    };
    // 4294967296 is 2^32. Cut down to 32 bits it would quietly become 0, so the store has to check
    // the range and report an overflow. The last row shows that a joker which is no number at all
    // fails the read too.
    const Case cases[] = {
        {"('x','R','T',NULL,0)", 94},
        {"('x','R','T','seven',0)", support::err::TypeMismatch},
        {"('x','R','T',4294967296,0)", support::err::Overflow},
        {"('x','R','T',7,'yes')", support::err::TypeMismatch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Results")));
        // A readable row in the same round: one bad row has to fail the whole list, not just be
        // left out of it.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('ok','R','U',1,0)")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO Results VALUES %1").arg(QLatin1String(c.row))));
        EXPECT_FALSE(ResultDAO(connection()).GetResultList(QStringLiteral("R"), QString()));
        // The message starts with the number in brackets, so the part before the first "]" is, for
        // the null score, "[94".
        EXPECT_EQ(log().MessageText().section(QLatin1Char(']'), 0, 0),
                  QStringLiteral("[%1").arg(c.number));
        EXPECT_EQ(log().FunctionName(), QStringLiteral("GetResultList"));
        EXPECT_EQ(log().ObjectName(), QStringLiteral("ResultDAO"));
        // This call puts its own failure in the log, so the checks on GetResultList have to come
        // before it.
        EXPECT_FALSE(ResultDAO(connection()).GetResult(QStringLiteral("x")));
        EXPECT_EQ(log().FunctionName(), QStringLiteral("GetResult"));
    }
}

TEST_F(ResultDAOTest, AStoredJokerCountsOnlyAsOneAndANullOneAsNone)
{
    struct Case
    {
        const char *stored;
        qint32 read;
    };
    // Nothing is rounded: 1.4 and 0.9 both read as 0, while 1.0 and the text '1' equal one and
    // count. 4294967297 is 2^32 + 1 and would become 1 if cut down to 32 bits; it has to read as
    // 0, and unlike a score of that size it does not fail the read.
    const Case cases[] = {
        {"1", 1},  {"1.0", 1}, {"'1'", 1}, {"0", 0},   {"NULL", 0},
        {"-1", 0}, {"2", 0},   {"1.4", 0}, {"0.9", 0}, {"4294967297", 0},
    };
    const QString id = addResult(QStringLiteral("R1"), QStringLiteral("T1"), 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // No WHERE is needed, as the table holds a single result.
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE Results SET Joker=%1").arg(QLatin1String(c.stored))));
        const auto list = ResultDAO(connection()).GetResultList(QStringLiteral("R1"), QString());
        ASSERT_TRUE(list);
        // Count() is the index of the last element, so 0 stands for one result and -1 for an empty
        // list.
        ASSERT_EQ(list->Count(), 0);
        EXPECT_EQ(list->Items(0)->Joker, c.read);
        const auto one = ResultDAO(connection()).GetResult(id);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->Joker, c.read);
    }
}

// Asked before half points are turned off.
TEST_F(ResultDAOTest, HalfPointsAreOnlyScoresWithAFraction)
{
    const QString round = addRound(QStringLiteral("Music"));
    addResult(round, addTeam(QStringLiteral("Owls")), 7);
    addResult(round, addTeam(QStringLiteral("Larks")), 9);
    // The updates build on each other, so their order matters. The two scores go from 7 and 7 to
    // 8.0 and 8.0, then one becomes 7.5, and the last case finds that row by its 7.5 and makes it
    // -0.5. One fraction in either row is enough for a yes.
    const struct Case
    {
        const char *scores; // what the two rows hold
        const char *update;
        bool halves;
    } cases[] = {
        {"whole numbers", "UPDATE Results SET Score=7", false},
        {"a whole number stored as real", "UPDATE Results SET Score=8.0", false},
        {"one half",
         "UPDATE Results SET Score=7.5 WHERE ResultID=(SELECT MIN(ResultID) FROM Results)", true},
        {"a negative half", "UPDATE Results SET Score=-0.5 WHERE Score=7.5", true},
    };
    // Compared as an optional, so that a plain no is not confused with no answer.
    EXPECT_EQ(ResultDAO(connection()).HoldsHalfPoints(), std::optional<bool>(false));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scores);
        ASSERT_TRUE(exec(QString::fromLatin1(c.update)));
        EXPECT_EQ(ResultDAO(connection()).HoldsHalfPoints(), std::optional<bool>(c.halves));
    }
}

TEST_F(ResultDAOTest, HalfPointsOfAClosedDatabaseHaveNoAnswer)
{
    ASSERT_TRUE(connection().CloseDatabase());
    // A caller has to tell this from false: the scores could not be read, which says nothing about
    // half points.
    EXPECT_EQ(ResultDAO(connection()).HoldsHalfPoints(), std::nullopt);
}

} // namespace
} // namespace rankery::test
