// The team store: name order, the statements it sends, names with quotes.

#include "data/Records.h"
#include "data/TeamDAO.h"

#include "tests/data/DataTesting.h"

namespace rankery::test {
namespace {

using data::Team;
using data::TeamDAO;

// Exercises the team store: listing, loading, saving and deleting teams, and what it reports when
// the table is gone. A new Team has an identifier but IsSerial false, and Save inserts it; one
// that came from GetTeam has IsSerial true, and Save updates its row. Several tests compare the
// exact SQL through StatementTrace, so a change in the wording of a statement fails them even when
// the stored data is right.
class TeamDAOTest : public DataFixture
{
protected:
    QStringList names()
    {
        QStringList result;
        const auto teams = TeamDAO(connection()).GetTeamList();
        EXPECT_TRUE(teams);
        if (teams) {
            for (const auto &team : teams->elements())
                result << team->TeamName;
        }
        return result;
    }
};

// Needs no fixture, because the identifier is made with the record itself, before any database is
// involved.
TEST(TeamRecord, TeamsMadeOneAfterTheOtherCarryDifferentIdentifiers)
{
    const Team a;
    const Team b;
    EXPECT_NE(a.TeamID, b.TeamID);
    EXPECT_TRUE(a.TeamName.isEmpty());
    EXPECT_FALSE(a.IsSerial);
}

TEST_F(TeamDAOTest, ListsTeamsByNameWithoutRegardToCaseAndKeepsDuplicates)
{
    const auto empty = TeamDAO(connection()).GetTeamList();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), -1);

    for (const char *name : {"quizzly bears", "Einstein's Lot", "Agatha", "einstein's lot", "Zed"})
        addTeam(QString::fromUtf8(name));
    // Inserted by SQL to get a NULL name. SQLite sorts NULL before any text, so this team comes
    // first in the list.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Teams VALUES ('n', NULL)")));

    StatementTrace trace(connection());
    const QStringList listed = names();
    EXPECT_EQ(trace.statements(),
              QStringList{QStringLiteral("SELECT * FROM Teams ORDER BY TeamName ")});
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed.at(0), QString()) << "a null name reads as empty";
    EXPECT_EQ(listed.at(1), QStringLiteral("Agatha"));
    // The two spellings are equal when case is ignored, so the query may return them in either
    // order. Lowering both lets the test accept either.
    EXPECT_EQ(listed.mid(2, 2).join(QLatin1Char('|')).toLower(),
              QStringLiteral("einstein's lot|einstein's lot"));
    EXPECT_EQ(listed.mid(4), (QStringList{QStringLiteral("quizzly bears"), QStringLiteral("Zed")}));
}

TEST_F(TeamDAOTest, SaveInsertsANewTeamAndUpdatesALoadedOne)
{
    Team team;
    team.TeamName = QStringLiteral("O'Neil's");
    StatementTrace trace(connection());
    ASSERT_TRUE(TeamDAO(connection()).Save(team));
    // Save leaves the flag of the record it was given alone. That is why the test loads the team
    // again before updating it, and why the last step inserts a second time.
    EXPECT_FALSE(team.IsSerial);

    auto loaded = TeamDAO(connection()).GetTeam(team.TeamID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->TeamName, QStringLiteral("O'Neil's"));
    EXPECT_EQ(loaded->TeamID, team.TeamID);
    EXPECT_TRUE(loaded->IsSerial);

    loaded->TeamName = QStringLiteral("Owls");
    ASSERT_TRUE(TeamDAO(connection()).Save(*loaded));
    // Each quote in the name is doubled in the SQL, yet the name loaded above has single ones. The
    // trace is compared before names() adds a SELECT of its own.
    EXPECT_EQ(trace.statements(),
              (QStringList{
                  QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES ('%1','O''Neil''s')")
                      .arg(team.TeamID),
                  QStringLiteral("SELECT * FROM Teams WHERE TeamID='%1'").arg(team.TeamID),
                  QStringLiteral("UPDATE Teams SET TeamName='Owls' WHERE TeamID='%1'")
                      .arg(team.TeamID)}));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Owls")});

    // Saving the unloaded record a second time inserts again and fails on the key.
    EXPECT_FALSE(TeamDAO(connection()).Save(team));
}

// Names come back with every character they were stored with, invisible ones
// at the start included: otherwise two teams would read back as one name.
TEST_F(TeamDAOTest, NamesReadBackWithEveryStoredCharacter)
{
    // U+FEFF is also the byte order mark, which text decoders may drop at the start of their
    // input; hence names with one, with two, and with nothing else. U+200B is another character
    // that does not show.
    const QString stored[] = {
        QStringLiteral("Alpha"),
        QString(QChar(0xFEFF)) + QStringLiteral("Alpha"),
        QString(QChar(0xFEFF)) + QChar(0xFEFF) + QStringLiteral("Alpha"),
        QStringLiteral("Al") + QChar(0xFEFF) + QStringLiteral("pha"),
        QString(QChar(0xFEFF)),
        QStringLiteral("Alpha") + QChar(0xFEFF),
        QString(QChar(0x200B)) + QStringLiteral("Alpha"),
    };
    for (const QString &name : stored) {
        Team team;
        team.TeamName = name;
        ASSERT_TRUE(TeamDAO(connection()).Save(team));
        const auto loaded = TeamDAO(connection()).GetTeam(team.TeamID);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->TeamName, name) << qPrintable(QString::number(name.size()));
    }
    // Seven different names must still be seven once exact duplicates are removed.
    QStringList listed = names();
    listed.removeDuplicates();
    EXPECT_EQ(listed.size(), std::size(stored));
}

TEST_F(TeamDAOTest, DeleteOfAnUnknownTeamRunsNoStatementAndKeepsTheTeamsResults)
{
    const QString owls = addTeam(QStringLiteral("Owls"));
    addTeam(QStringLiteral("Larks"));
    addResult(addRound(QStringLiteral("History")), owls, 4);

    StatementTrace trace(connection());
    EXPECT_FALSE(TeamDAO(connection()).Delete(QStringLiteral("unknown")));
    // The quotes must stay part of the identifier. The text then matches no team, instead of
    // turning the condition into one that is true for every row.
    EXPECT_FALSE(TeamDAO(connection()).Delete(QStringLiteral("' OR 1=1 OR '")));
    // Delete returns false for an identifier it does not find and sends no DELETE for it.
    EXPECT_EQ(trace.writes(), QStringList());
    EXPECT_EQ(names().size(), 2);

    EXPECT_TRUE(TeamDAO(connection()).Delete(owls));
    EXPECT_EQ(trace.writes(),
              QStringList{QStringLiteral("DELETE FROM Teams WHERE TeamID='%1'").arg(owls)});
    EXPECT_EQ(names(), QStringList{QStringLiteral("Larks")});
    EXPECT_FALSE(TeamDAO(connection()).GetTeam(owls));
    // Only the row in Teams goes; the result that refers to Owls remains.
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("1"));
}

TEST_F(TeamDAOTest, FailuresAreReportedUnderTheStoresName)
{
    ReportedFailures reported(log(), folder.path());
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE Teams")));
    Team team;
    EXPECT_FALSE(TeamDAO(connection()).GetTeamList());
    EXPECT_FALSE(TeamDAO(connection()).GetTeam(team.TeamID));
    EXPECT_FALSE(TeamDAO(connection()).Save(team));
    EXPECT_TRUE(reported.has(QStringLiteral("GetTeamList/TeamDAO [91]")));
    EXPECT_TRUE(reported.has(QStringLiteral("GetTeam/TeamDAO [91]")));
    // A failed Save is reported by the shared ExecuteSQL of DBObject, not under TeamDAO as the two
    // reads are.
    EXPECT_TRUE(reported.has(QStringLiteral("ExecuteSQL/DBObject [1] no such table: Teams")));
}

} // namespace
} // namespace rankery::test
