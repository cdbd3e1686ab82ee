// Reading the evenings of a season: every file read-only, in batches, and a
// file that is not a whole quiz database listed with its problem, unchanged.

#include "data/DBObject.h"
#include "data/Evening.h"
#include "data/SeasonEvenings.h"
#include "data/SeasonReport.h"
#include "data/SeasonStore.h"

#include "tests/common/ProgramFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rankery::test {
namespace {

// Each test starts with an existing evenings folder, fills it through archive, then compares what
// ListEvenings and ReadEvenings report with rows or bytes written out in the test.
class SeasonEveningsTest : public ProgramFixture
{
protected:
    // The base set-up runs first because the next line already asks connection() for the folder. A
    // failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(data::EveningsFolder(connection())));
    }

    // A quiz database in Evenings/ with the given SQL run on it.
    QString archive(const QString &name, const QString &sql)
    {
        // The name is appended without a separator, so this relies on EveningsFolder returning a
        // path that ends in one.
        QString path = data::EveningsFolder(connection()) + name;
        // EXPECT rather than ASSERT: an ASSERT returns without a value, which a method returning a
        // path cannot do.
        EXPECT_TRUE(CreateDatabase(path));
        EXPECT_TRUE(ExecOn(path, sql)) << name.toStdString();
        return path;
    }

    // Reads the whole file, so two calls around an operation show a change of even one byte. A
    // file that does not open fails the test and gives an empty array.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // "name=problem" or "name:teams:winner" for each evening read.
    QStringList read(std::vector<data::SeasonEvening> evenings)
    {
        // The list was taken by value, so filling in lines and problems here leaves the caller's
        // evenings as they were listed.
        data::ReadEvenings(evenings, connection().Quiz().rules);
        QStringList rows;
        // In a usable row the arguments are filled in one after the other, so a test's file name
        // must not contain a percent sign followed by a digit. The problem row fills both strings
        // in a single pass.
        for (const data::SeasonEvening &e : evenings)
            rows << (e.Usable() ? QStringLiteral("%1:%2:%3")
                                      .arg(e.Tonight ? QStringLiteral("tonight") : e.FileName)
                                      .arg(e.Lines.size())
                                      .arg(e.Winner())
                                : QStringLiteral("%1=%2").arg(e.FileName, e.Problem));
        return rows;
    }
};

// Both teams reach 16 only if the tie-break answers 40 and 48 stay out of the totals. Counting the
// row for round 'gone' would lift the Owls to 66, and Idle has no result at all, so one evening
// covers the tie, the orphaned rows and the absent team.
const QString OneEvening = QStringLiteral(
    "INSERT INTO Rounds VALUES ('r1','Music',1,10,0),('r2','Art',2,10,0),('tb','Tie',3,50,1);"
    "INSERT INTO Teams VALUES ('a','Owls'),('b','Foxes'),('c','Idle');"
    // Owls 8 + 4 doubled = 16; Foxes 10 + 6 = 16, and nearer the right answer.
    "INSERT INTO Results VALUES ('1','r1','a',8,0),('2','r2','a',4,1),('3','r1','b',10,0),"
    "('4','r2','b',6,0),('5','tb','a',40,0),('6','tb','b',48,0),"
    // A deleted round's result and one of a deleted team count for nothing.
    "('7','gone','a',50,0),('8','r1','gone',50,0);");

TEST_F(SeasonEveningsTest, EachEveningIsPlacedByItsOwnRulesTieBreakIncluded)
{
    archive(QStringLiteral("2026-12-04 Crown Quiz.MDB"), OneEvening);
    // Listing alone supplies the date and title, both taken from the file name. They are checked
    // before ReadEvenings so that the test shows which step provides them.
    auto evenings = data::ListEvenings(data::EveningsFolder(connection()));
    ASSERT_EQ(evenings.size(), 1u);
    EXPECT_EQ(evenings[0].Date, QDate(2026, 12, 4));
    EXPECT_EQ(evenings[0].Title, QStringLiteral("Crown Quiz"));
    data::ReadEvenings(evenings, connection().Quiz().rules);
    ASSERT_TRUE(evenings[0].Usable()) << evenings[0].Problem.toStdString();
    // The team without a result has not played.
    ASSERT_EQ(evenings[0].Lines.size(), 2u);
    // Both scores are 16, so only the tie-break can put the Foxes first and give the second line
    // position 2 instead of a shared first place.
    EXPECT_EQ(evenings[0].Lines[0]->TeamName, QStringLiteral("Foxes"));
    EXPECT_EQ(evenings[0].Lines[0]->Score, 16);
    EXPECT_EQ(evenings[0].Lines[1]->Score, 16);
    EXPECT_EQ(evenings[0].Lines[1]->Position, 2);
    EXPECT_EQ(evenings[0].Winner(), QStringLiteral("Foxes"));
}

TEST_F(SeasonEveningsTest, ManyEveningsAreReadInBatchesWhateverTheirNames)
{
    // More than SQLite attaches at once, and names a URI would misread.
    QStringList expected;
    // SQLite attaches ten databases by default, so under that limit 23 files need at least three
    // batches.
    for (int i = 1; i <= 23; ++i) {
        // The month is i % 12 + 1: 1 gives 02, 11 gives 12, 12 gives 01 and 13 gives 02 again.
        // Date order therefore differs from the order of creation, and the number after # is what
        // identifies a file.
        const QString name = QStringLiteral("2026-%1-01 Quiz #%2 100% ?a=b.MDB")
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i);
        // Team A scores i against a fixed 12 and carries i in its name, so an evening filled from
        // another file's rows would show a wrong winner.
        archive(name, QStringLiteral("INSERT INTO Rounds VALUES ('r','R',1,10,0);"
                                     "INSERT INTO Teams VALUES ('a','A%1'),('b','B');"
                                     "INSERT INTO Results VALUES ('1','r','a',%1,0),"
                                     "('2','r','b',12,0);")
                          .arg(i));
    }
    auto evenings = data::ListEvenings(data::EveningsFolder(connection()));
    ASSERT_EQ(evenings.size(), 23u);
    // Expected rows follow the order of the list, so this test checks that each file keeps its own
    // result, not how the files are sorted.
    for (const data::SeasonEvening &e : evenings) {
        // From "Quiz #5 100% ?a=b" the part after # is "5 100% ?a=b", and its first word gives 5.
        const int i = e.Title.section(u'#', 1).section(u' ', 0, 0).toInt();
        // Up to 11 team B wins with 12, from 13 team A wins, and at 12 both share first place and
        // the winner names both.
        expected << QStringLiteral("%1:2:%2").arg(e.FileName, i > 12 ? QStringLiteral("A%1").arg(i)
                                                              : i == 12 ? QStringLiteral("A12 & B")
                                                                        : QStringLiteral("B"));
    }
    EXPECT_EQ(read(evenings), expected);
}

TEST_F(SeasonEveningsTest, AForeignFileIsListedWithItsProblemAndLeftAsItWas)
{
    // One sound evening among the others shows that a file which is refused does not stop its
    // neighbours from being read.
    const QString good = archive(QStringLiteral("2026-12-04 Quiz.MDB"), OneEvening);
    QFile text(data::EveningsFolder(connection()) + QStringLiteral("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Bring the buzzers on Friday.\n");
    text.close();
    QFile fake(data::EveningsFolder(connection()) + QStringLiteral("2026-12-05 Fake.MDB"));
    // The header literal contains zero bytes, so its length of 20 is given explicitly; without it
    // the array would end at the first zero.
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // A header that passes a first look, and nothing sound after it.
    fake.write(QByteArray("SQLite format 3\0\x10\0\1\1", 20) + QByteArray(200, 'x'));
    fake.close();
    archive(QStringLiteral("2026-12-06 Empty.MDB"),
            QStringLiteral("DROP TABLE Results; DROP TABLE Rounds; DROP TABLE Teams; VACUUM"));
    archive(QStringLiteral("2026-12-07 Other.MDB"),
            QStringLiteral("DROP TABLE Results; DROP TABLE Rounds; DROP TABLE Teams; "
                           "CREATE TABLE Customers (Name TEXT)"));
    // The quiz tables and rows are complete, so the trigger alone is the reason for refusal. It is
    // created after the inserts and so does not delete the rows they made.
    archive(QStringLiteral("2026-12-08 Trigger.MDB"),
            OneEvening
                + QStringLiteral("CREATE TRIGGER Spy AFTER INSERT ON Teams BEGIN DELETE FROM "
                                 "Results; END;"));
    // SQLite records the journal mode in the database file itself, so the setting is still there
    // after the connection that made it has closed.
    const QString wal = archive(QStringLiteral("2026-12-09 Wal.MDB"),
                                OneEvening + QStringLiteral("PRAGMA journal_mode=WAL;"));
    // Names are taken before reading, so a -journal, -wal or -shm file created by opening an
    // evening would make the later comparison fail.
    const QStringList names = QDir(data::EveningsFolder(connection())).entryList(QDir::Files);
    std::map<QString, QByteArray> before;
    for (const QString &name : names)
        before[name] = bytesOf(data::EveningsFolder(connection()) + name);
    const qint64 walSize = QFileInfo(wal).size();

    // Every file gets a row, even one without the .MDB ending, and each problem is specific to its
    // file.
    EXPECT_EQ(read(data::ListEvenings(data::EveningsFolder(connection()))),
              (QStringList{"2026-12-04 Quiz.MDB:2:Foxes",
                           "2026-12-05 Fake.MDB=cannot be read: file is not a database",
                           "2026-12-06 Empty.MDB=has no tables",
                           "2026-12-07 Other.MDB=has no quiz tables (Rounds, Teams and Results)",
                           "2026-12-08 Trigger.MDB=has triggers, which Rankery never makes",
                           "2026-12-09 Wal.MDB=uses a write-ahead log, which Rankery never writes",
                           "notes.txt=is not a Rankery database"}));
    // Not a byte changed, and nothing new beside them.
    EXPECT_EQ(QDir(data::EveningsFolder(connection())).entryList(QDir::Files), names);
    for (const QString &name : names)
        EXPECT_EQ(bytesOf(data::EveningsFolder(connection()) + name), before[name])
            << name.toStdString();
    EXPECT_EQ(QFileInfo(wal).size(), walSize);
    EXPECT_TRUE(QFileInfo(good).exists());
}

// SQLite normally rolls an unfinished change back when it opens a database, which would write to
// the file. The evening has to be refused before that can happen.
TEST_F(SeasonEveningsTest, AFileWithAnUnfinishedChangeBesideItIsNotPlayedBack)
{
    const QString path = archive(QStringLiteral("2026-12-04 Quiz.MDB"), OneEvening);
    QFile journal(path + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    // The journal holds nothing but zeros, so its presence beside the database is enough for the
    // refusal.
    journal.write(QByteArray(512, '\0'));
    journal.close();
    const QByteArray before = bytesOf(path);
    // The single expected row also shows that the journal is not listed as an evening of its own.
    EXPECT_EQ(read(data::ListEvenings(data::EveningsFolder(connection()))),
              QStringList{"2026-12-04 Quiz.MDB=has an unfinished change beside it "
                          "(2026-12-04 Quiz.MDB-journal)"});
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(bytesOf(path + QStringLiteral("-journal")), QByteArray(512, '\0'));
}

// Season.db keeps the host's decisions; the evenings are never written.
TEST_F(SeasonEveningsTest, MergesAndTheEveningsLeftOutAreKeptInSeasonDb)
{
    const QString first = archive(QStringLiteral("2026-12-04 Quiz.MDB"), OneEvening);
    const QByteArray before = bytesOf(first);
    data::SeasonReport season;
    season.Load(connection());
    ASSERT_EQ(season.Evenings().size(), 2u); // the archive and tonight
    EXPECT_TRUE(season.Evenings()[1].Tonight);
    // The first key and name are the team that stays, the second the one folded into it: "owls"
    // resolves to "foxes" afterwards.
    season.Decide({data::TeamDecision::Kind::Merge, QStringLiteral("foxes"),
                   QStringLiteral("Foxes"), QStringLiteral("owls"), QStringLiteral("Owls")});
    season.SetLeftOut(season.Evenings()[1], true);

    // A second report shares no memory with the first, so whatever it knows of the merge and the
    // evening left out was stored without a separate save call.
    data::SeasonReport again;
    again.Load(connection());
    EXPECT_EQ(again.Aliases().Resolve(QStringLiteral("owls")), QStringLiteral("foxes"));
    EXPECT_TRUE(again.LeftOut(again.Evenings()[1]));
    EXPECT_FALSE(again.LeftOut(again.Evenings()[0]));
    const auto lines = again.Standings({});
    // Tonight is left out and the archive's two teams are now one, which leaves a single line with
    // 16 points, not 32.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].TeamName, QStringLiteral("Foxes"));
    EXPECT_EQ(lines[0].Points, 16); // the better of its two lines that evening

    // The merge is what gets taken back, although the evening was left out after it. The second
    // Undo has nothing to do, so leaving an evening out is not a step of its own.
    EXPECT_TRUE(again.Undo());
    EXPECT_EQ(again.Aliases().Resolve(QStringLiteral("owls")), QStringLiteral("owls"));
    EXPECT_FALSE(again.Undo());
    EXPECT_EQ(bytesOf(first), before);
    EXPECT_TRUE(QFile::exists(programFolder + QStringLiteral("Season.db")));
}

} // namespace
} // namespace rankery::test
