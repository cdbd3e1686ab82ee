// The standings: Joker doubling, positions for ties, name order, which
// results count, and the tables that must fail rather than mislead.

#include "data/Records.h"
#include "data/SummaryDAO.h"

#include "tests/data/DataTesting.h"

#include <limits>

namespace rankery::test {
namespace {

using data::SummaryDAO;

// Checks the standings SummaryDAO builds for one round and for the whole evening, with teams,
// rounds and results stored first through DataFixture's helpers or raw SQL. A round's table comes
// from one joined query, while the overall table is added up from separate reads of teams, rounds
// and results, so several tests put the same data through both. The table is flattened to short
// strings, so that one comparison covers place, name, score, Joker and line order at once. Where
// the data cannot give a true table, the tests expect a null one and look in the log for the
// reason.
class SummaryDAOTest : public DataFixture
{
protected:
    // "position name score" lines, with a "*" after the score for a Joker.
    static QStringList lines(const support::ObjectListRef<data::Summary> &table)
    {
        QStringList result;
        for (const auto &line : table->elements()) {
            result << QStringLiteral("%1 %2 %3%4")
                          .arg(QString::number(line->Position), line->TeamName,
                               QString::number(line->Score),
                               line->Joker ? QStringLiteral("*") : QString());
        }
        return result;
    }
    // Uses sort order 2, by score, unless told otherwise. EXPECT_TRUE records a missing table but
    // does not leave the function, so the conditional is needed to keep lines() from following a
    // null pointer; "none" then fails the caller's comparison as well.
    QStringList roundTable(const QString &roundId, qint32 sortOrder = 2)
    {
        const auto table = SummaryDAO(connection()).GetSummaryForRound(roundId, sortOrder);
        EXPECT_TRUE(table);
        return table ? lines(table) : QStringList{QStringLiteral("none")};
    }
    QStringList overallTable()
    {
        const auto table = SummaryDAO(connection()).GetOverallSummary(2);
        EXPECT_TRUE(table);
        return table ? lines(table) : QStringList{QStringLiteral("none")};
    }
};

TEST_F(SummaryDAOTest, ARoundWithoutResultsGivesAnEmptyTable)
{
    addTeam(QStringLiteral("Owls"));
    const QString round = addRound(QStringLiteral("History"));
    const auto table = SummaryDAO(connection()).GetSummaryForRound(round, 2);
    ASSERT_TRUE(table);
    // Count() gives -1 for an empty list, not 0. A round nobody has played is therefore a table
    // with no lines, which callers can tell from the null table that means failure.
    EXPECT_EQ(table->Count(), -1);
}

TEST_F(SummaryDAOTest, ARoundsTableSendsTheJoinWithTheChosenOrder)
{
    const QString round = QStringLiteral("R1");
    const QString base
        = QStringLiteral("SELECT A.TeamName,B.Score,B.Joker FROM Teams A  INNER JOIN Results B "
                         "ON A.TeamID=B.TeamID  WHERE B.RoundID='R1' ");
    // Only 1 and 2 add an ORDER BY; other values still give a table, in whatever order the
    // database returns. Both orders are ascending, yet the finished tables run from the highest
    // score down, so the final order and the places are settled after the query. The comparison is
    // exact, double and trailing spaces included.
    struct Case
    {
        qint32 sortOrder;
        const char *order;
    };
    const Case cases[] = {
        {1, " ORDER BY A.TeamName,B.Score "},
        {2, " ORDER BY B.Score, A.TeamName "},
        {0, ""},
        {3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sortOrder);
        // Made afresh for each case, so that it holds the one statement of this call and nothing
        // from the case before.
        StatementTrace trace(connection());
        ASSERT_TRUE(SummaryDAO(connection()).GetSummaryForRound(round, c.sortOrder));
        EXPECT_EQ(trace.statements(), QStringList{base + QLatin1String(c.order)});
    }
}

TEST_F(SummaryDAOTest, AJokerDoublesTheRoundScoreOnlyWhenItIsExactlyOne)
{
    const QString round = addRound(QStringLiteral("History"));
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT INTO Teams VALUES ('a','Aces'),('b','Bees'),('c','Cats'),('d','Dogs')")));
    // The last two values of each row are Score and Joker. Only Aces, with Joker 1, is doubled,
    // from 7 to 14; -1, NULL and 2 leave the scores 8, 6 and 3 as stored.
    ASSERT_TRUE(
        exec(QStringLiteral(
                 "INSERT INTO Results VALUES "
                 "('1','%1','a',7,1),('2','%1','b',8,-1),('3','%1','c',6,NULL),('4','%1','d',3,2)")
                 .arg(round)));
    EXPECT_EQ(roundTable(round), (QStringList{"1 Aces 14*", "2 Bees 8", "3 Cats 6", "4 Dogs 3"}));
}

TEST_F(SummaryDAOTest, TheRoundAndTheOverallTableCountAStoredJokerAlike)
{
    struct Case
    {
        const char *stored;
        const char *line;
    };
    // 1.4 and 0.6 are here because both would become 1 if they were rounded to a whole number
    // before the test for a Joker. They must count as no Joker, while 1.0 equals one and doubles 7
    // to 14.
    const Case cases[] = {
        {"1", "1 Owls 14*"}, {"1.0", "1 Owls 14*"}, {"1.4", "1 Owls 7"},  {"0.6", "1 Owls 7"},
        {"2", "1 Owls 7"},   {"-1", "1 Owls 7"},    {"NULL", "1 Owls 7"}, {"0", "1 Owls 7"},
    };
    const QString round = addRound(QStringLiteral("History"));
    addResult(round, addTeam(QStringLiteral("Owls")), 7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // The UPDATE needs no WHERE, because the single result added above is the only row.
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE Results SET Joker=%1").arg(QLatin1String(c.stored))));
        EXPECT_EQ(roundTable(round), QStringList{QLatin1String(c.line)});
        EXPECT_EQ(overallTable(), QStringList{QLatin1String(c.line)});
    }
}

TEST_F(SummaryDAOTest, EqualScoresShareAPlaceAndTheNextScoreTakesTheNextOne)
{
    struct Case
    {
        std::vector<qint32> scores; // teams T0, T1, ... in name order
        QStringList table;
    };
    // Places are not skipped after a tie: 20, 15, 15, 9 gives 1, 2, 2, 3 and not 1, 2, 2, 4. The
    // second row has two ties in one table, and the third shows that nought ranks above negative
    // scores.
    const Case cases[] = {
        {{20, 15, 15, 9}, {"1 T0 20", "2 T1 15", "2 T2 15", "3 T3 9"}},
        {{8, 10, 5, 10, 8}, {"1 T1 10", "1 T3 10", "2 T0 8", "2 T4 8", "3 T2 5"}},
        {{-2, 0, -2, -5}, {"1 T1 0", "2 T0 -2", "2 T2 -2", "3 T3 -5"}},
        {{4, 4, 4}, {"1 T0 4", "1 T1 4", "1 T2 4"}},
        {{3}, {"1 T0 3"}},
    };
    int roundNumber = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.join(QStringLiteral(", ")).toStdString());
        // A new round for every case keeps the cases apart. Only Teams is emptied below, so older
        // results stay and match the reused ids t0, t1 and so on, but they belong to another
        // round. The round is never added to Rounds, which a round's table does not need.
        const QString round = QStringLiteral("R%1").arg(++roundNumber);
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM Teams")));
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('t%1','T%1')").arg(i)));
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('%1-%2','%1','t%2',%3,0)")
                                 .arg(round)
                                 .arg(i)
                                 .arg(c.scores[i])));
        }
        EXPECT_EQ(roundTable(round, 2), c.table);
        EXPECT_EQ(roundTable(round, 1), c.table) << "ties stay in name order with either sort";
    }
}

TEST_F(SummaryDAOTest, EqualScoresAreListedInNameOrderWithoutRegardToCase)
{
    const QString round = addRound(QStringLiteral("History"));
    // Added out of name order, so the expected listing cannot come from the order of insertion.
    for (const char *name : {"zebras", "Apes", "moles", "Bats"})
        addResult(round, addTeam(QString::fromLatin1(name)), 5);
    EXPECT_EQ(roundTable(round), (QStringList{"1 Apes 5", "1 Bats 5", "1 moles 5", "1 zebras 5"}));
    EXPECT_EQ(overallTable(), (QStringList{"1 Apes 5", "1 Bats 5", "1 moles 5", "1 zebras 5"}));
}

TEST_F(SummaryDAOTest, ARoundsTableListsOnlyTeamsThatStillExist)
{
    const QString round = addRound(QStringLiteral("History"));
    addResult(round, addTeam(QStringLiteral("Owls")), 3);
    const QString gone = addTeam(QStringLiteral("Larks"));
    addResult(round, gone, 9);
    // Deleting the team leaves its result in place, and the inner join drops that row for want of
    // a team. Larks' 9 would have led the table, so Owls moving up to place 1 shows that places
    // are counted without it.
    ASSERT_TRUE(data::TeamDAO(connection()).Delete(gone));
    EXPECT_EQ(roundTable(round), QStringList{"1 Owls 3"});
}

TEST_F(SummaryDAOTest, TheOverallTableAddsEveryRoundWithJokersAndListsEveryTeam)
{
    const QString one = addRound(QStringLiteral("One"));
    const QString two = addRound(QStringLiteral("Two"));
    const QString owls = addTeam(QStringLiteral("Owls"));
    const QString larks = addTeam(QStringLiteral("Larks"));
    addTeam(QStringLiteral("Idle"));
    addResult(one, owls, 5, 1);
    addResult(two, owls, 3);
    addResult(one, larks, 6);
    addResult(two, larks, 4, -1);

    // Started after the rows are stored, so that the inserts do not appear among the statements
    // compared below.
    StatementTrace trace(connection());
    // Owls have 5 doubled plus 3, which is 13, and carry the star although only one of their two
    // rounds had a Joker. Larks have 6 plus 4, since a Joker of -1 doubles nothing. Idle has no
    // result at all and is still listed, with 0.
    EXPECT_EQ(overallTable(), (QStringList{"1 Owls 13*", "2 Larks 10", "3 Idle 0"}));
    // The teams, the rounds that exist, and every result in one read.
    EXPECT_EQ(trace.withoutTransactions(),
              (QStringList{"SELECT * FROM Teams ORDER BY TeamName ",
                           "SELECT * FROM Rounds ORDER BY RoundNumber, RoundName ",
                           "SELECT * FROM Results"}));
}

// An evening far bigger than the statement cache: the table costs the same
// three queries and keeps no statement for each team.
TEST_F(SummaryDAOTest, ABigEveningsTableCostsThreeQueriesWhateverItsSize)
{
    ASSERT_TRUE(exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                       "INSERT INTO Teams SELECT 't'||i,'Team '||i FROM n")));
    const QString round = addRound(QStringLiteral("Music"));
    // The score is the number in the team's id modulo 7: t13 gets 6 and t14 gets 0. Scores thus
    // run from 0 to 6, which fixes the first and last lines checked below.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results SELECT 'x'||TeamID,'%1',TeamID,substr(TeamID,2)%7,0 "
                       "FROM Teams")
            .arg(round)));
    // The second pass shows that building the table again costs no less and no more, and that the
    // idle statements do not pile up from one call to the next.
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        StatementTrace trace(connection());
        const auto table = SummaryDAO(connection()).GetOverallSummary(2);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->elements().size(), 3000u);
        EXPECT_EQ(table->elements().front()->Score, 6);
        EXPECT_EQ(table->elements().back()->Score, 0);
        EXPECT_EQ(trace.withoutTransactions().size(), 3);
        // With 3000 teams, one kept statement per team would go far past this bound.
        EXPECT_LT(connection().database()->IdleQueries(), 100u);
    }
}

// A team whose identifier is empty (only a file edited by hand holds one)
// counts the results stored under the empty identifier, not every team's.
TEST_F(SummaryDAOTest, ATeamWithAnEmptyIdentifierCountsOnlyItsOwnResults)
{
    const QString round = addRound(QStringLiteral("Music"));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('','Blanks'),('o','Owls')")));
    // The third result names a team that is not in Teams, so its 9 points must reach neither line.
    // Owls' 5 is doubled to 10.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('1','%1','',4,0),"
                                    "('2','%1','o',5,1),('3','%1','gone',9,0)")
                         .arg(round)));
    EXPECT_EQ(overallTable(), (QStringList{"1 Owls 10*", "2 Blanks 4"}));
}

TEST_F(SummaryDAOTest, TheOverallTableCountsOnlyRoundsThatStillExist)
{
    const QString kept = addRound(QStringLiteral("Kept"));
    const QString dropped = addRound(QStringLiteral("Dropped"));
    const QString owls = addTeam(QStringLiteral("Owls"));
    const QString larks = addTeam(QStringLiteral("Larks"));
    addResult(kept, owls, 4);
    addResult(dropped, owls, 10, 1);
    addResult(kept, larks, 6);
    // The state before the deletion: Owls have 4 plus 10 doubled, which is 24. Without the dropped
    // round they keep 4 and fall behind Larks' 6, so the deletion changes the order as well as the
    // sum.
    ASSERT_EQ(overallTable(), (QStringList{"1 Owls 24*", "2 Larks 6"}));

    ASSERT_TRUE(data::RoundDAO(connection()).Delete(dropped));
    EXPECT_EQ(overallTable(), (QStringList{"1 Larks 6", "2 Owls 4"}))
        << "the board adds up to the rounds the operator can see";
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("3"))
        << "the results themselves stay";

    // A deleted team's results count nowhere.
    ASSERT_TRUE(data::TeamDAO(connection()).Delete(larks));
    EXPECT_EQ(overallTable(), QStringList{"1 Owls 4"});
}

TEST_F(SummaryDAOTest, ScoresBeyond32BitsFailTheTableWithTheOverflowReported)
{
    // This is 1073741824. Doubled it makes 2147483648, one more than a qint32 can hold.
    const qint32 big = std::numeric_limits<qint32>::max() / 2 + 1; // doubled it no longer fits
    const QString one = addRound(QStringLiteral("One"));
    const QString two = addRound(QStringLiteral("Two"));
    const QString owls = addTeam(QStringLiteral("Owls"));

    addResult(one, owls, big, 1);
    EXPECT_FALSE(SummaryDAO(connection()).GetSummaryForRound(one, 2));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("GetSummaryForRound"));
    EXPECT_EQ(log().ObjectName(), QStringLiteral("SummaryDAO"));
    EXPECT_TRUE(log().MessageText().startsWith(QStringLiteral("[6] ")));

    // Without the Joker the same score fits again, which shows that the doubling and not the
    // stored score made the table fail.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Results SET Joker=0")));
    ASSERT_TRUE(SummaryDAO(connection()).GetSummaryForRound(one, 2));
    // Two undoubled scores of 1073741824 each fit alone, but their sum is again one too large.
    addResult(two, owls, big);
    EXPECT_FALSE(SummaryDAO(connection()).GetOverallSummary(2)) << "the sum no longer fits";
    EXPECT_EQ(log().FunctionName(), QStringLiteral("GetOverallSummary"));
    EXPECT_TRUE(log().MessageText().startsWith(QStringLiteral("[6] ")));

    // Negative sums overflow the same way.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Results SET Score=-2147483647")));
    // Both rows now hold -2147483647; together they make -4294967294, below the lowest qint32.
    EXPECT_FALSE(SummaryDAO(connection()).GetOverallSummary(2));
}

TEST_F(SummaryDAOTest, AScoreThatCannotBeReadFailsTheTableInsteadOfShowingNought)
{
    const QString round = addRound(QStringLiteral("One"));
    const QString owls = addTeam(QStringLiteral("Owls"));
    addResult(round, addTeam(QStringLiteral("Larks")), 5);
    // The score is stored as the text 'lots'. Larks' sound result does not rescue the table: one
    // unreadable row fails all of it.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results VALUES ('bad','%1','%2','lots',0)").arg(round, owls)));
    ReportedFailures reported(log(), folder.path());

    EXPECT_FALSE(SummaryDAO(connection()).GetSummaryForRound(round, 2));
    EXPECT_TRUE(reported.has(QStringLiteral("GetSummaryForRound/SummaryDAO [13]")));
    EXPECT_FALSE(SummaryDAO(connection()).GetOverallSummary(2));
    // The report names ResultDAO here because the overall table loads its results through that
    // store, whereas the round's table reads the score from its own join.
    EXPECT_TRUE(reported.has(QStringLiteral("GetResultList/ResultDAO [13]")));
}

TEST_F(SummaryDAOTest, ANullScoreFailsTheRoundsTable)
{
    // Only a file edited by hand can hold one: the program's schema forbids it.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Results")));
    // Columns declared without types or constraints accept the NULL score inserted below.
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TABLE Results (ResultID, RoundID, TeamID, Score, Joker)")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('t','Owls')")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Results VALUES ('1','R','t',NULL,0)")));
    EXPECT_FALSE(SummaryDAO(connection()).GetSummaryForRound(QStringLiteral("R"), 2));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("GetSummaryForRound"));
}

TEST_F(SummaryDAOTest, ADatabaseLockedByAnotherProgramGivesNoTableRatherThanAWrongOne)
{
    const QString round = addRound(QStringLiteral("One"));
    addResult(round, addTeam(QStringLiteral("Owls")), 5);
    OtherProgram other(connection(), databasePath(), "BEGIN EXCLUSIVE");
    // Checked first, because without the lock in place the failures expected below would prove
    // nothing.
    ASSERT_TRUE(other.holding());

    EXPECT_FALSE(SummaryDAO(connection()).GetOverallSummary(2));
    EXPECT_FALSE(SummaryDAO(connection()).GetSummaryForRound(round, 2));

    // Once the lock is gone the same connection must give the right table, so the failed reads may
    // leave nothing behind that blocks later ones.
    ASSERT_TRUE(other.letGo("ROLLBACK"));
    EXPECT_EQ(overallTable(), QStringList{"1 Owls 5"});
}

TEST_F(SummaryDAOTest, MissingTablesFailBothTables)
{
    // Dropping Teams alone is enough, since the round's join and the overall table both read it.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Teams")));
    EXPECT_FALSE(SummaryDAO(connection()).GetSummaryForRound(QStringLiteral("R"), 2));
    EXPECT_FALSE(SummaryDAO(connection()).GetOverallSummary(2));
}

} // namespace
} // namespace rankery::test
