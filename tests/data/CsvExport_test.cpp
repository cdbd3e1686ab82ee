/*
 * Checks the CSV export against exact bytes, against failing targets and against the program's own
 * standings. The first fixture holds a small quiz whose places and totals can be worked out by
 * hand; the second test class fills a random one and compares scoresheet and standings under both
 * ranking rules. The exported file is then read back by Python's csv module, so the quoting and
 * the sums are judged by a reader that shares no code with the export.
 */
#include "data/CsvExport.h"
#include "data/ScoresheetDAO.h"
#include "data/SummaryDAO.h"
#include "support/Logging.h"

#include "tests/data/DataTesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <random>

namespace rankery::test {
namespace {

using data::CsvExport;

class CsvExportTest : public DataFixture
{
protected:
    // Music, Art and Sport with Jokers, a tie, a missing score, a name that
    // looks like a formula and one that needs quotes; a deleted round's score
    // counts nowhere.
    void SetUp() override
    {
        // The base fixture is set up first, because the rows below are added through it.
        DataFixture::SetUp();
        const QString music = addRound(QStringLiteral("Music"));
        const QString art = addRound(QStringLiteral("Art, Design"));
        const QString sport = addRound(QStringLiteral("=Sport"));
        const QString gone = addRound(QStringLiteral("Gone"));
        const QString alpha = addTeam(QStringLiteral("Alpha"));
        const QString quoted = addTeam(QStringLiteral("The \"Quiz\" Kings"));
        const QString formula = addTeam(QStringLiteral("=HYPERLINK(\"x\")"));
        const QString minus = addTeam(QStringLiteral("-5 Squad"));
        addResult(music, alpha, 5);
        // A Joker doubles the round: 7 counts as 14, so Alpha has 5 + 14 + 3 = 22, level with
        // Bravo's single 22.
        addResult(art, alpha, 7, 1);
        addResult(sport, alpha, 3);
        addResult(music, quoted, 10);
        addResult(art, quoted, 9);
        // Doubled to 6, which gives 10 + 9 + 6 = 25 and first place.
        addResult(sport, quoted, 3, 1);
        addResult(music, formula, 4);
        // A negative score, to show that a number keeps its bare minus sign while the team name
        // "-5 Squad" gets an apostrophe in front.
        addResult(art, formula, -2);
        addResult(music, minus, 1);
        addResult(music, addTeam(QStringLiteral("Bravo")), 22);
        addResult(gone, minus, 100);
        // Deleted only after its score of 100 is stored. If that score still counted, this team
        // would lead with 101 instead of coming last with 1.
        ASSERT_TRUE(data::RoundDAO(connection()).Delete(gone));
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    // Lists folders as well as files, so that a comparison before and after an export shows
    // anything added or removed.
    QStringList folderEntries()
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_F(CsvExportTest, WholeQuizInStandingsOrder)
{
    const QString file = folder.file(QStringLiteral("quiz.csv"));
    const auto written = CsvExport::ExportQuiz(connection(), file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Teams, 5);
    EXPECT_EQ(written->Rounds, 3);
    // The whole file is compared: the UTF-8 byte order mark, CRLF line ends, doubled quotes, and
    // an apostrophe before text that starts with "=" or "-". Scores appear with the Joker already
    // doubled, and a missing score is an empty field, not 0. The two teams on 22 share place 2 and
    // the next gets 3, as dense ranking has it.
    EXPECT_EQ(read(file).toStdString(),
              QByteArray("\xEF\xBB\xBF"
                         "Place,Team,Music,Music Joker,\"Art, Design\",\"Art, Design Joker\","
                         "'=Sport,'=Sport Joker,Total\r\n"
                         "1,\"The \"\"Quiz\"\" Kings\",10,,9,,6,J,25\r\n"
                         "2,Alpha,5,,14,J,3,,22\r\n"
                         "2,Bravo,22,,,,,,22\r\n"
                         "3,\"'=HYPERLINK(\"\"x\"\")\",4,,-2,,,,2\r\n"
                         "4,'-5 Squad,1,,,,,,1\r\n")
                  .toStdString());
    EXPECT_EQ(CsvExport::WrittenText(*written), QStringLiteral("5 teams and 3 rounds written."));
}

TEST_F(CsvExportTest, OneRoundsStandings)
{
    const QString file = folder.file(QStringLiteral("art.csv"));
    // Round names are matched as the program sorts them, ignoring case.
    const auto written = CsvExport::ExportRound(connection(), file, QStringLiteral("art, DESIGN"));
    ASSERT_TRUE(written);
    // Bravo and "-5 Squad" have no score in this round, so they are left out and not listed with
    // an empty one.
    EXPECT_EQ(written->Teams, 3);
    EXPECT_EQ(read(file).toStdString(), QByteArray("\xEF\xBB\xBF"
                                                   "Place,Team,Score,Joker\r\n"
                                                   "1,Alpha,14,J\r\n"
                                                   "2,\"The \"\"Quiz\"\" Kings\",9,\r\n"
                                                   "3,\"'=HYPERLINK(\"\"x\"\")\",-2,\r\n")
                                            .toStdString());
    EXPECT_EQ(CsvExport::WrittenText(*written, QStringLiteral("Art, Design")),
              QStringLiteral("3 teams of round Art, Design written."));

    QString reason;
    // A deleted round is refused like one that never existed: the caller gets the reason, the log
    // gets the failure, and no file is made.
    EXPECT_FALSE(CsvExport::ExportRound(connection(), folder.file(QStringLiteral("x.csv")),
                                        QStringLiteral("Gone"), &reason));
    EXPECT_EQ(reason, QStringLiteral("There is no round named Gone"));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("ExportRound")) << "reported";
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("x.csv"))));
}

// The file is complete or not there: an existing file is replaced whole, a
// failed write leaves no part of a file and no temporary file behind.
TEST_F(CsvExportTest, WriteIsAtomic)
{
    const QString file = folder.file(QStringLiteral("quiz.csv"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Much longer than the export, so the size check below would catch old bytes left after
        // the new content.
        old.write(QByteArray(100000, 'x'));
    }
    ASSERT_TRUE(CsvExport::ExportQuiz(connection(), file));
    EXPECT_TRUE(read(file).startsWith("\xEF\xBB\xBFPlace,"));
    EXPECT_LT(read(file).size(), 1000);
    // Taken after the good export, so quiz.csv is in the list and must still be there after each
    // failure.
    const QStringList before = folderEntries();

    struct Case
    {
        const char *name;
        QString target;
        const char *reason;
    };
    const Case cases[] = {
        {"missing folder", folder.file(QStringLiteral("no/such/quiz.csv")), "Path not found"},
        {"a folder as the file", folder.path(), "Path/File access error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        EXPECT_FALSE(CsvExport::ExportQuiz(connection(), c.target, &reason));
        EXPECT_EQ(reason, QLatin1String(c.reason));
        EXPECT_EQ(folderEntries(), before);
    }
}

// A random evening, seeded so that a failure can be run again: the export's
// places and totals are the standings' own, line for line, under both
// ranking rules, and a spreadsheet reading the file adds each team's round
// columns up to its total.
class RandomQuizExport : public DataFixture
{
protected:
    void TearDown() override
    {
        // The test's loop ends on "standard". TearDown also runs when an ASSERT leaves the test
        // early, so "dense" is put back either way.
        settings().Ranking = QStringLiteral("dense");
        followSettings();
        DataFixture::TearDown();
    }
};

TEST_F(RandomQuizExport, PlacesAreTheStandingsAndRoundsAddUpToTheTotal)
{
    const unsigned seed = std::random_device()();
    // Prints the seed with each failure in this test; putting that number in place of the random
    // one repeats the evening.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Gives 0 to n - 1; n must be above 0.
    const auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };

    std::vector<QString> rounds;
    for (int r = 1; r <= 6; ++r)
        rounds.push_back(addRound(QStringLiteral("Round %1").arg(r)));
    const QString tieBreak = addRound(QStringLiteral("Eiffel Tower"));
    ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(tieBreak, true));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE Rounds SET MaxScore=324 WHERE RoundID='%1'").arg(tieBreak)));
    const QString gone = addRound(QStringLiteral("Gone"));
    for (int t = 0; t < 60; ++t) {
        // Sixty names out of a thousand often repeat. Teams that share a name must still get a row
        // each, as the count of 60 at the end requires.
        const QString team
            = addTeam(QStringLiteral("Team %1").arg(below(1000), 3, 10, QLatin1Char('0')));
        const int joker = below(8); // 6 and 7: no Joker played
        for (int r = 0; r < 6; ++r) {
            if (below(10) > 0) // now and then a missing score
                addResult(rounds[std::size_t(r)], team, below(4) * 2 + 1, r == joker ? 1 : 0);
        }
        if (below(3) == 0)
            addResult(tieBreak, team, 300 + below(50), below(2));
        addResult(gone, team, 50);
    }
    // A score whose team does not exist must not add a row or upset the places.
    addResult(rounds[0], QStringLiteral("no such team"), 9);
    ASSERT_TRUE(data::RoundDAO(connection()).Delete(gone));

    for (const char *ranking : {"dense", "standard"}) {
        SCOPED_TRACE(ranking);
        settings().Ranking = QString::fromLatin1(ranking);
        followSettings();
        const auto standings = data::SummaryDAO(connection()).GetOverallSummary(2);
        const auto sheet = data::ScoresheetDAO(connection()).GetScoresheet();
        // Both are needed before the loops below read through them.
        ASSERT_TRUE(standings && sheet);
        QStringList expected, exported;
        for (const auto &line : standings->elements())
            expected << QStringLiteral("%1 %2 %3")
                            .arg(line->Position)
                            .arg(line->TeamName)
                            .arg(line->Score);
        for (const data::ScoresheetLine &line : sheet->Lines)
            exported
                << QStringLiteral("%1 %2 %3").arg(line.Position).arg(line.TeamName).arg(line.Total);
        // The lists are compared in order, so teams with equal totals must also stand in the same
        // sequence in both.
        EXPECT_EQ(exported, expected);
    }

    const QString file = folder.file(QStringLiteral("quiz.csv"));
    // Written while the loop's last rule, "standard", is in force.
    ASSERT_TRUE(CsvExport::ExportQuiz(connection(), file));
    // What a spreadsheet sees: every score column read as a number, the
    // Joker columns only "J" or empty, and the sum of a row's scores (the
    // tie-break's answer aside) its total.
    const char *check = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
head, lines = rows[0], rows[1:]
assert head[:2] == ['Place', 'Team'] and head[-1] == 'Total', head
rounds = [i for i in range(2, len(head) - 1) if not head[i].endswith(' Joker')]
for i in rounds:
    assert head[i + 1] == head[i] + ' Joker', head
for line in lines:
    for i in rounds:
        assert line[i + 1] in ('', 'J'), line
    total = sum(float(line[i]) for i in rounds if line[i] != '' and head[i] != sys.argv[2])
    assert total == float(line[-1]), line
print(len(lines), len(rounds))
)";
    QProcess python;
    // With -c, sys.argv[1] is the file and sys.argv[2] the round to leave out of the sums.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(check), file,
                                             QStringLiteral("Eiffel Tower")});
    // Also false when python3 cannot be started, so the test fails without it.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // 60 teams, and 7 rounds: the six plain ones and the tie-break. The deleted round and the
    // unknown team add nothing.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("60 7"));
}

} // namespace
} // namespace rankery::test
