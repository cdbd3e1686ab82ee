// New Evening: the archive is whole before anything of the live evening goes.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/Evening.h"
#include "support/Failure.h"

#include "tests/common/ProgramFixture.h"
#include "tests/common/SmallDisk.h"

#include <QDir>
#include <QFile>

namespace rankery::test {
namespace {

// Runs New Evening on real files: the quiz is copied into an archive in the Evenings folder, then
// the live database is emptied of what the host does not keep. The fixture sets the title, passes
// it on with followSettings() and fills the live file, and the tests call StartNewEvening() on the
// open connection. tables() condenses a database into one string, so the archive, the live file
// and the state before can be compared directly. evenings() shows which files the folder is left
// with. The failure tests expect an exception and an unchanged live string.
class EveningTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        settings().QuizTitle = QStringLiteral("Pub Quiz");
        followSettings();
        arrange(databasePath());
    }

    // Two rounds (the second the tie-break, right answer 42), two teams and
    // three results, the first made on 4 December 2026.
    static void arrange(const QString &path)
    {
        // The result identifiers begin with a date and time: 20261204193000 is 19:30 on 4
        // December, while the other two fall just after midnight. The archive is still expected
        // under 2026-12-04, so the earliest result dates the evening.
        ASSERT_TRUE(ExecOn(
            path, QStringLiteral(
                      "INSERT INTO Rounds VALUES ('r1','Music',1,10,0),('r2','Tie',2,42,1);"
                      "INSERT INTO Teams VALUES ('t1','Owls'),('t2','Bears');"
                      "INSERT INTO Results VALUES ('20261204193000000000000001','r1','t1',7,1),"
                      "('20261205000100000000000002','r1','t2',5,0),"
                      "('20261205000200000000000003','r2','t2',40,0);")));
    }

    QString archive(const QString &name) const
    {
        return folder.file(QStringLiteral("Evenings/") + name);
    }

    static QString tables(const QString &path)
    {
        // group_concat gives NULL for an empty table, and NULL joined with || makes the whole
        // string NULL, hence the ifnull. The arranged quiz reads
        // "Music:10:0,Tie:42:1|Owls,Bears|3" and an emptied one "||0". Results are only counted,
        // not compared.
        return QueryOn(
            path, QStringLiteral("SELECT (SELECT ifnull(group_concat(RoundName||':'||"
                                 "MaxScore||':'||TieBreak),'') FROM Rounds) || '|' || "
                                 "(SELECT ifnull(group_concat(TeamName),'') FROM Teams) || '|' || "
                                 "(SELECT count(*) FROM Results)"));
    }

    QStringList evenings() const
    {
        // Hidden files are listed too, because a temporary copy has a name starting with a dot and
        // would otherwise be missed. A folder that does not exist gives an empty list.
        return QDir(folder.file(QStringLiteral("Evenings")))
            .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST(EveningNames, TheTitleIsMadeSafeForAFileName)
{
    struct Case
    {
        QString title;
        QString safe;
    };
    // Forbidden and control characters are expected as spaces, with runs joined and dots and
    // spaces gone from the ends: "../../etc/passwd" gives "etc passwd". Where nothing is left, the
    // name is Rankery. The literal with \x01 is split because the c of "control" is a hex digit
    // and would be read as part of the escape. The last title is 99 + 2 = 101 UTF-16 units, so a
    // plain cut at 100 would split the pair.
    const Case cases[] = {
        {"Pub Quiz", "Pub Quiz"},
        {"", "Rankery"},
        {"../../etc/passwd", "etc passwd"},
        {"A/B\\C:D*E?F\"G<H>I|J", "A B C D E F G H I J"},
        {"Line\nbreak\tand\x01"
         "control",
         "Line break and control"},
        {QStringLiteral("Zero\u200bwidth and \u2028separator"), "Zero width and separator"},
        {"...", "Rankery"},
        {" .hidden. ", "hidden"},
        {QString(150, u'x'), QString(100, u'x')},
        {QStringLiteral("Caf\u00e9 Quiz \U0001F600"), QStringLiteral("Caf\u00e9 Quiz \U0001F600")},
        // A cut never leaves half of a character outside the basic plane.
        {QString(99, u'x') + QStringLiteral("\U0001F600"), QString(99, u'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(data::SafeFileTitle(c.title), c.safe);
    }
    // The title goes through the same cleaning here, and month and day are padded to two digits,
    // so names sort by date.
    EXPECT_EQ(data::ArchiveFileName(QDate(2026, 1, 9), QStringLiteral("a/b")),
              QStringLiteral("2026-01-09 a b.MDB"));
}

TEST_F(EveningTest, TheFreshEveningKeepsWhatTheHostChose)
{
    struct Case
    {
        bool keepTeams;
        bool keepRounds;
        QString live;
    };
    const Case cases[] = {
        {true, true, "Music:10:0,Tie:42:1|Owls,Bears|0"},
        {false, true, "Music:10:0,Tie:42:1||0"},
        {true, false, "|Owls,Bears|0"},
        {false, false, "||0"},
    };
    // Read once for the whole loop: arrange() puts the same rows back for each case, so each
    // archive must match this string.
    const QString before = tables(databasePath());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.keepTeams << c.keepRounds);
        // The archive of the previous case holds the same evening. Left in place it would be found
        // again, and FoundArchived would be true.
        QDir(folder.file(QStringLiteral("Evenings"))).removeRecursively();
        // The previous case may have kept rounds or teams, and arrange() inserts fixed rows, so
        // the tables must be empty first.
        ASSERT_TRUE(ExecOn(databasePath(), QStringLiteral("DELETE FROM Rounds; DELETE FROM Teams; "
                                                          "DELETE FROM Results")));
        arrange(databasePath());

        const data::NewEvening done
            = data::StartNewEvening(connection(), {c.keepTeams, c.keepRounds});
        EXPECT_EQ(done.ArchivePath, archive(QStringLiteral("2026-12-04 Pub Quiz.MDB")));
        EXPECT_FALSE(done.FoundArchived);
        EXPECT_EQ(done.Archived, (data::EveningCounts{2, 2, 3}));
        EXPECT_EQ(tables(done.ArchivePath), before);
        EXPECT_EQ(tables(databasePath()), c.live);
        // The one name also shows that no temporary file stayed behind.
        EXPECT_EQ(evenings(), QStringList{QStringLiteral("2026-12-04 Pub Quiz.MDB")});
    }
}

TEST_F(EveningTest, AnEveningWithoutResultsIsTodaysAndHasNothingToArchive)
{
    EXPECT_EQ(data::LiveEveningDate(connection()), QDate(2026, 12, 4));
    ASSERT_TRUE(ExecOn(databasePath(), QStringLiteral("DELETE FROM Results")));
    EXPECT_EQ(data::LiveEveningDate(connection()), QDate::currentDate());
    // Caught by hand and not with EXPECT_THROW, so that the text of the failure can be checked.
    // ADD_FAILURE covers the path on which nothing is thrown.
    try {
        data::StartNewEvening(connection(), {});
        ADD_FAILURE() << "an evening without results was archived";
    } catch (const support::Failure &failure) {
        EXPECT_TRUE(failure.description().contains(QStringLiteral("no results")));
    }
    EXPECT_TRUE(evenings().isEmpty());
    EXPECT_EQ(tables(databasePath()), QStringLiteral("Music:10:0,Tie:42:1|Owls,Bears|0"));
}

// An interrupted New Evening may have left the whole archive with the
// evening still live: running it again keeps that archive and makes no
// second one. Another evening of the same date and title gets a number.
TEST_F(EveningTest, TheSameEveningIsArchivedOnceAndAnotherGetsANumber)
{
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Evenings"))));
    // Stands in for the interrupted run: VACUUM INTO writes a complete copy under the final name
    // while the live rows stay. It creates the file but not its folder, hence the mkpath before
    // it.
    ASSERT_TRUE(connection().database()->Execute(
                    QStringLiteral("VACUUM INTO '%1'")
                        .arg(archive(QStringLiteral("2026-12-04 Pub Quiz.MDB"))))
                == 0);
    // A temporary copy left by a run killed earlier still.
    QFile stale(archive(QStringLiteral(".2026-12-04 Pub Quiz.MDB.tmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("half");
    stale.close();

    const data::NewEvening again = data::StartNewEvening(connection(), {});
    EXPECT_TRUE(again.FoundArchived);
    EXPECT_EQ(again.ArchivePath, archive(QStringLiteral("2026-12-04 Pub Quiz.MDB")));
    // The stale temporary file must be gone as well, since hidden files are listed.
    EXPECT_EQ(evenings(), QStringList{QStringLiteral("2026-12-04 Pub Quiz.MDB")});
    EXPECT_EQ(tables(databasePath()), QStringLiteral("Music:10:0,Tie:42:1|Owls,Bears|0"));

    // The run before emptied Results, so this row is the whole of the next evening. Its identifier
    // carries the same date, which leads to the same base name with different content.
    ASSERT_TRUE(
        ExecOn(databasePath(), QStringLiteral("INSERT INTO Results VALUES "
                                              "('20261204200000000000000009','r1','t1',3,0)")));
    const data::NewEvening other = data::StartNewEvening(connection(), {});
    EXPECT_FALSE(other.FoundArchived);
    EXPECT_EQ(other.ArchivePath, archive(QStringLiteral("2026-12-04 Pub Quiz (2).MDB")));
    // The numbered name sorts first because a space comes before a dot.
    EXPECT_EQ(evenings(), (QStringList{QStringLiteral("2026-12-04 Pub Quiz (2).MDB"),
                                       QStringLiteral("2026-12-04 Pub Quiz.MDB")}));
    EXPECT_EQ(data::ReadEveningCounts(other.ArchivePath), (data::EveningCounts{2, 2, 1}));
}

TEST_F(EveningTest, AnArchiveThatCannotBeWrittenLeavesTheEveningAsItWas)
{
    // "Evenings" is taken by a file.
    QFile blocker(folder.file(QStringLiteral("Evenings")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Asks for neither teams nor rounds to be kept, so a deletion that ran in spite of the failure
    // would show in each part of the string.
    EXPECT_THROW(data::StartNewEvening(connection(), {false, false}), support::Failure);
    EXPECT_EQ(tables(databasePath()), QStringLiteral("Music:10:0,Tie:42:1|Owls,Bears|3"));
}

TEST_F(EveningTest, AFullDiskLeavesTheEveningAsItWasAndNoPartOfAnArchive)
{
    SmallDisk disk("256k");
    ASSERT_TRUE(disk.isMounted()) << disk.reason().toStdString();
    // The connection lets go of the old file before the program folder moves to the small disk;
    // OpenDatabase() below then opens the file there.
    connection().CloseDatabase();
    programFolder = disk.path();
    followSettings();
    ASSERT_TRUE(CreateDatabase(disk.file(QStringLiteral("Rankery.MDB"))));
    arrange(disk.file(QStringLiteral("Rankery.MDB")));
    // Enough rows that the copy cannot fit in what is left.
    ASSERT_TRUE(
        ExecOn(disk.file(QStringLiteral("Rankery.MDB")),
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                              "WHERE i<1500) INSERT INTO Teams SELECT 'x'||i, "
                              "printf('%.60c', 'T') || i FROM n")));
    ASSERT_TRUE(connection().OpenDatabase());
    const QString before = tables(disk.file(QStringLiteral("Rankery.MDB")));
    // Filled only after the rows are in, so that the setup itself does not run out of room. The
    // 1500 names of 60 letters and a number take over 90 KB by themselves.
    ASSERT_TRUE(disk.fill(16 * 1024));

    EXPECT_THROW(data::StartNewEvening(connection(), {}), support::Failure);
    EXPECT_EQ(tables(disk.file(QStringLiteral("Rankery.MDB"))), before);
    EXPECT_TRUE(QDir(disk.file(QStringLiteral("Evenings")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    // The disk object is destroyed at the end of this body, before the fixture's teardown, so the
    // file on it must be closed here.
    connection().CloseDatabase();
}

} // namespace
} // namespace rankery::test
