#include "data/CsvExport.h"
#include "support/Logging.h"

#include "tests/data/DataTesting.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
        addResult(art, alpha, 7, 1);
        addResult(sport, alpha, 3);
        addResult(music, quoted, 10);
        addResult(art, quoted, 9);
        addResult(sport, quoted, 3, 1);
        addResult(music, formula, 4);
        addResult(art, formula, -2);
        addResult(music, minus, 1);
        addResult(music, addTeam(QStringLiteral("Bravo")), 22);
        addResult(gone, minus, 100);
        ASSERT_TRUE(data::RoundDAO().Delete(gone));
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QStringList folderEntries()
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_F(CsvExportTest, WholeQuizInStandingsOrder)
{
    const QString file = folder.file(QStringLiteral("quiz.csv"));
    const auto written = CsvExport::ExportQuiz(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Teams, 5);
    EXPECT_EQ(written->Rounds, 3);
    EXPECT_EQ(read(file).toStdString(),
              QByteArray("\xEF\xBB\xBF"
                         "Place,Team,Music,\"Art, Design\",'=Sport,Total\r\n"
                         "1,\"The \"\"Quiz\"\" Kings\",10,9,3J,25\r\n"
                         "2,Alpha,5,7J,3,22\r\n"
                         "2,Bravo,22,,,22\r\n"
                         "3,\"'=HYPERLINK(\"\"x\"\")\",4,-2,,2\r\n"
                         "4,'-5 Squad,1,,,1\r\n")
                  .toStdString());
    EXPECT_EQ(CsvExport::WrittenText(*written), QStringLiteral("5 teams and 3 rounds written."));
}

TEST_F(CsvExportTest, OneRoundsStandings)
{
    const QString file = folder.file(QStringLiteral("art.csv"));
    // Round names are matched as the program sorts them, ignoring case.
    const auto written = CsvExport::ExportRound(file, QStringLiteral("art, DESIGN"));
    ASSERT_TRUE(written);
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
    EXPECT_FALSE(CsvExport::ExportRound(folder.file(QStringLiteral("x.csv")),
                                        QStringLiteral("Gone"), &reason));
    EXPECT_EQ(reason, QStringLiteral("There is no round named Gone"));
    EXPECT_EQ(AppLog().FunctionName(), QStringLiteral("ExportRound")) << "reported";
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
        old.write(QByteArray(100000, 'x'));
    }
    ASSERT_TRUE(CsvExport::ExportQuiz(file));
    EXPECT_TRUE(read(file).startsWith("\xEF\xBB\xBFPlace,"));
    EXPECT_LT(read(file).size(), 1000);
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
        EXPECT_FALSE(CsvExport::ExportQuiz(c.target, &reason));
        EXPECT_EQ(reason, QLatin1String(c.reason));
        EXPECT_EQ(folderEntries(), before);
    }
}

} // namespace
} // namespace rankery::test
