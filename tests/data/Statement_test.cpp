/*
 * Runs prepared statements against a real SQLite database and checks both their results and their
 * errors. Values are bound by number from 1, Run carries out a write and returns the rows changed,
 * and Next steps through a query whose columns count from 0. A query is reset before new values
 * are bound, while an insert can be bound again straight after Run. Errors arrive as
 * support::Failure carrying SQLite's own number.
 */
#include "data/Statement.h"

#include "tests/data/DataTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace rankery::test {
namespace {

using data::Statement;

class StatementTest : public DataFixture
{
protected:
    data::Database &database() { return *connection().database(); }
};

// One prepared insert run for many rows: each run takes the values bound
// then, empty text stays text, and quotes are values, never SQL.
TEST_F(StatementTest, RunsAgainWithTheValuesBoundEachTime)
{
    Statement insert(database(),
                     QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES (?1,?2)"));
    // The middle name is a null QString, which has to be stored as empty text and not as NULL.
    const QString names[]
        = {QStringLiteral("Alpha"), QString(), QStringLiteral("O'Hara'); DROP TABLE Teams; --")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(insert.Bind(1, QString::number(i)).Bind(2, names[i]).Run(), 1);
    // quote() makes the difference visible: empty text comes back as '' and a missing value as
    // NULL.
    EXPECT_EQ(query(QStringLiteral("SELECT group_concat(quote(TeamName), '|') FROM (SELECT "
                                   "TeamName FROM Teams ORDER BY TeamID)")),
              QStringLiteral("'Alpha'|''|'O''Hara''); DROP TABLE Teams; --'"));

    Statement select(database(),
                     QStringLiteral("SELECT TeamName FROM Teams WHERE TeamID>=?1 ORDER BY TeamID"));
    QStringList read;
    select.Bind(1, QStringLiteral("1"));
    while (select.Next())
        read << select.Text(0);
    EXPECT_EQ(read, (QStringList{QString(), names[2]}));
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    select.Reset();
    select.Bind(1, QStringLiteral("2"));
    ASSERT_TRUE(select.Next());
    EXPECT_EQ(select.Text(0), names[2]);
    EXPECT_FALSE(select.Next());
}

TEST_F(StatementTest, FailuresAreTheEnginesOwn)
{
    struct Case
    {
        const char *name;
        std::function<void()> work;
        int number;
    };
    const Case cases[] = {
        {"a second statement",
         [&] { Statement(database(), QStringLiteral("SELECT 1; DELETE FROM Teams")); },
         SQLITE_ERROR},
        {"a parameter that is not there",
         [&] { Statement(database(), QStringLiteral("SELECT ?1")).Bind(2, qint64(1)); },
         SQLITE_RANGE},
        {"a duplicate key",
         [&] {
             Statement insert(database(), QStringLiteral("INSERT INTO Teams (TeamID) VALUES (?1)"));
             insert.Bind(1, QStringLiteral("same")).Run();
             // The value bound before is still in place, so this run inserts "same" a second time.
             insert.Run();
         },
         SQLITE_CONSTRAINT_PRIMARYKEY},
        {"no current row", [&] { Statement(database(), QStringLiteral("SELECT 1")).Fields(0); },
         SQLITE_MISUSE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.work();
            ADD_FAILURE() << "no failure";
        } catch (const support::Failure &failure) {
            // The duplicate key expects SQLite's extended code, which names the kind of
            // constraint.
            EXPECT_EQ(failure.number(), c.number);
        }
    }
}

} // namespace
} // namespace rankery::test
