// A database made or edited with another tool: what the program never makes
// refuses the file, results it cannot count are reported once and left out,
// and a score confirmed afterwards lands exactly once.

#include "data/CsvExport.h"
#include "data/DBObject.h"
#include "data/Field.h"
#include "data/FileCheck.h"
#include "data/Recordset.h"
#include "data/ResultDAO.h"
#include "data/SummaryDAO.h"

#include "tests/data/DataTesting.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace rankery::test {
namespace {

using data::ResultDAO;
using data::SummaryDAO;

// Alters a small known quiz with plain SQL, as another tool could, and checks what opening and
// using it then gives. OpenDatabase() either refuses the file, leaving a message in the log, or
// accepts it and names the results that cannot count in a single box. After an accepted open, the
// round table, the overall table and the CSV export must agree on which results count. makeQuiz()
// has to run before each alteration, as it closes the connection and builds the file anew. lines()
// and exported() turn the outcome into text, and confirmScore() then writes through the same store
// that the tables read.
class ForeignDatabaseTest : public DataFixture
{
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // A fatal assertion inside makeQuiz() only leaves makeQuiz(), so the wrapper is needed to
        // stop here as well.
        ASSERT_NO_FATAL_FAILURE(makeQuiz());
    }

    // A fresh file, closed: Music and Film; Owls, Larks and Bears; four
    // results added in this order.
    void makeQuiz()
    {
        connection().CloseDatabase();
        // The case in WAL mode can leave side files next to the database. They belong to the old
        // file and must not lie beside the new one.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(databasePath() + QLatin1String(suffix));
        ASSERT_TRUE(CreateDatabase(databasePath()));
        // Bears have no result in Music and Larks none in Film, which gives the empty cells in the
        // export. Owls total 5 + 4 = 9, Larks 3, and the Joker doubles the 2 of Bears to 4.
        ASSERT_TRUE(exec(
            QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES "
                           "('R1','Music',1,10),('R2','Film',2,10);"
                           "INSERT INTO Teams VALUES ('T1','Owls'),('T2','Larks'),('T3','Bears');"
                           "INSERT INTO Results VALUES ('O1','R1','T1',5,0),('L1','R1','T2',3,0),"
                           "('O2','R2','T1',4,0),('B2','R2','T3',2,1)")));
    }

    QByteArray fileBytes() const
    {
        QFile file(databasePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // "Owls 5" for each line of a table, best first.
    static QStringList lines(const support::ObjectListRef<data::Summary> &table)
    {
        QStringList result;
        // A failed read must not pass for an empty table, so it gets a line of its own.
        if (!table)
            return {QStringLiteral("no table")};
        for (const auto &line : table->elements())
            result << QStringLiteral("%1 %2").arg(line->TeamName).arg(line->Score);
        return result;
    }

    QString exported()
    {
        const QString file = folder.file(QStringLiteral("quiz.csv"));
        QString reason;
        // The reason is returned as the text, so a failed export shows up in the comparison with
        // the expected CSV.
        if (!data::CsvExport::ExportQuiz(connection(), file, &reason))
            return QStringLiteral("failed: ") + reason;
        QFile csv(file);
        // Skips the three bytes of the UTF-8 byte-order mark.
        return csv.open(QIODevice::ReadOnly) ? QString::fromUtf8(csv.readAll().mid(3)) : QString();
    }

    // What the results entry window does for a confirmed score: the one
    // result it shows for the team in the round is updated, or a new one
    // added when it shows none.
    bool confirmScore(const QString &roundId, const QString &teamId, qint32 score)
    {
        // An empty team identifier asks for the results of the whole round.
        const auto shown = ResultDAO(connection()).GetResultList(roundId, QString());
        if (!shown)
            return false;
        std::shared_ptr<data::Result> match;
        for (const auto &result : shown->elements()) {
            if (result->TeamID == teamId)
                match = result;
        }
        // Starting from a copy of the shown result keeps its identifier and its Joker, so Save()
        // changes that row and the Joker survives. Without a match, a default Result leads to a
        // new row.
        data::Result result = match ? *match : data::Result();
        result.RoundID = roundId;
        result.TeamID = teamId;
        result.Score = score;
        return ResultDAO(connection()).Save(result);
    }
};

TEST_F(ForeignDatabaseTest, WhatTheProgramNeverMakesRefusesTheFileNamingItAndChangesNothing)
{
    struct Case
    {
        const char *what;
        const char *arrange;
        const char *failure;
    };
    // The messages are compared in full. Triggers are named before views and by name within their
    // kind, so Wipe precedes Zero although it was created later, and several finds change "Remove
    // it" to "Remove them". In the last case CREATE TABLE AS copies the rows but not the primary
    // key, which is what lets both results of T1 take the identifier X.
    const Case cases[] = {
        {"a trigger", "CREATE TRIGGER Zap AFTER UPDATE ON Results BEGIN DELETE FROM Teams; END",
         "[321] Rankery.MDB holds what Rankery does not make, which would change or read the "
         "quiz behind its back: trigger Zap. Remove it with an SQLite tool, or use another copy "
         "of the file"},
        {"a view", "CREATE VIEW Totals AS SELECT TeamID, SUM(Score) FROM Results GROUP BY TeamID",
         "[321] Rankery.MDB holds what Rankery does not make, which would change or read the "
         "quiz behind its back: view Totals. Remove it with an SQLite tool, or use another copy "
         "of the file"},
        {"triggers and a view",
         "CREATE TRIGGER Zero BEFORE INSERT ON Results BEGIN SELECT 1; END;"
         "CREATE VIEW Totals AS SELECT 1;"
         "CREATE TRIGGER Wipe AFTER INSERT ON Teams BEGIN DELETE FROM Teams; END",
         "[321] Rankery.MDB holds what Rankery does not make, which would change or read the "
         "quiz behind its back: trigger Wipe, trigger Zero, view Totals. Remove them with an "
         "SQLite tool, or use another copy of the file"},
        {"a newer Rankery", "PRAGMA user_version=2",
         "[321] Rankery.MDB was made by a newer version of Rankery (file version 2; this version "
         "reads up to 1): open it with that version"},
        {"two results under one identifier",
         "CREATE TABLE Copy AS SELECT * FROM Results; DROP TABLE Results;"
         "ALTER TABLE Copy RENAME TO Results; UPDATE Results SET ResultID='X' WHERE TeamID='T1'",
         "[321] Rankery.MDB holds two results with the identifier 'X'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(makeQuiz());
        ASSERT_TRUE(exec(QString::fromLatin1(c.arrange)));
        // Taken after the alteration and before the open, so that a difference can only come from
        // the open.
        const QByteArray before = fileBytes();

        EXPECT_FALSE(connection().OpenDatabase());
        EXPECT_EQ(log().FunctionName(), QStringLiteral("OpenDatabase"));
        EXPECT_EQ(log().MessageText(), QLatin1String(c.failure));
        // Comparing bytes also catches a change in the file header, which a query over the rows
        // would not show.
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Rankery.MDB")})
            << "no safety copy, journal or temporary file";
    }
}

TEST_F(ForeignDatabaseTest, ResultsThatCannotCountAreReportedOnceLeftOutAndLeftInTheFile)
{
    struct Case
    {
        const char *what;
        const char *arrange;
        QString report; // the one box at the open; empty for none
        QStringList music; // the round's table
        QStringList overall;
        QString csv; // the export, without its byte-order mark
    };
    // The case tables append one line for each team and round, however many results it has: O1, O8
    // and O9 together give the single line "Owls in Music".
    const QString duplicates = QStringLiteral(
        "Rankery.MDB holds more than one result for a team in a round. The newest one counts; the "
        "others are left in the file and count nowhere:\n    ");
    // The rejected value follows in the form of an SQL literal, so text, blob and number can be
    // told apart: 'abc', X'00FF', 4294967296.
    const QString unreadable = QStringLiteral(
        "Rankery.MDB holds results that cannot be read. They are left in the file and count "
        "nowhere:\n    ");
    // Shared by the cases in which Larks lose their only result. They drop out of the Music table
    // but stay in the overall table and the export with a total of 0.
    const QString unreadableCsv
        = QStringLiteral("Place,Team,Music,Music Joker,Film,Film "
                         "Joker,Total\r\n1,Owls,5,,4,,9\r\n2,Bears,,,4,J,4\r\n3,Larks,,,,,0\r\n");
    // With O9 added, its 8 replaces the 5 of O1 and Owls total 8 + 4 = 12. B9 has no Joker, so
    // Bears get a plain 6 in place of the doubled 2. An unreadable newest result does not bring
    // back the older one: L9 sets L1 aside and is then left out itself, so Larks have 0 and not 3.
    // Other types still count when they can be read: the blob X'33' is the character 3, and a NULL
    // Joker means none.
    const Case cases[] = {
        {"a clean file",
         "",
         QString(),
         {"Owls 5", "Larks 3"},
         {"Owls 9", "Bears 4", "Larks 3"},
         "Place,Team,Music,Music Joker,Film,Film "
         "Joker,Total\r\n1,Owls,5,,4,,9\r\n2,Bears,,,4,J,4\r\n3,Larks,3,,,,3\r\n"},
        {"two results for a team and round",
         "INSERT INTO Results VALUES ('O9','R1','T1',8,0)",
         duplicates + QStringLiteral("Owls in Music"),
         {"Owls 8", "Larks 3"},
         {"Owls 12", "Bears 4", "Larks 3"},
         "Place,Team,Music,Music Joker,Film,Film "
         "Joker,Total\r\n1,Owls,8,,4,,12\r\n2,Bears,,,4,J,4\r\n3,Larks,3,,,,3\r\n"},
        {"three results for one team and round, two for another",
         "INSERT INTO Results VALUES ('O8','R1','T1',1,1),('O9','R1','T1',8,0),"
         "('B9','R2','T3',6,0)",
         duplicates + QStringLiteral("Owls in Music\n    Bears in Film"),
         {"Owls 8", "Larks 3"},
         {"Owls 12", "Bears 6", "Larks 3"},
         "Place,Team,Music,Music Joker,Film,Film "
         "Joker,Total\r\n1,Owls,8,,4,,12\r\n2,Bears,,,6,,6\r\n3,Larks,3,,,,3\r\n"},
        {"a score of text",
         "UPDATE Results SET Score='abc' WHERE ResultID='L1'",
         unreadable + QStringLiteral("Larks in Music (Score 'abc')"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"a score that is a blob",
         "UPDATE Results SET Score=X'00FF' WHERE ResultID='L1'",
         unreadable + QStringLiteral("Larks in Music (Score X'00FF')"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"a score beyond every whole number",
         "UPDATE Results SET Score=1e308 WHERE ResultID='L1'",
         unreadable + QStringLiteral("Larks in Music (Score 1.0e+308)"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"a score beyond 32 bits",
         "UPDATE Results SET Score=4294967296 WHERE ResultID='L1'",
         unreadable + QStringLiteral("Larks in Music (Score 4294967296)"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"a Joker of text",
         "UPDATE Results SET Joker='yes' WHERE ResultID='L1'",
         unreadable + QStringLiteral("Larks in Music (Joker 'yes')"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"readable values of other types",
         "UPDATE Results SET Score=X'33' WHERE ResultID='L1';"
         "UPDATE Results SET Joker=NULL WHERE ResultID='O2'",
         QString(),
         {"Owls 5", "Larks 3"},
         {"Owls 9", "Bears 4", "Larks 3"},
         "Place,Team,Music,Music Joker,Film,Film "
         "Joker,Total\r\n1,Owls,5,,4,,9\r\n2,Bears,,,4,J,4\r\n3,Larks,3,,,,3\r\n"},
        {"an unreadable newest result",
         "INSERT INTO Results VALUES ('L9','R1','T2','abc',0)",
         duplicates + QStringLiteral("Larks in Music\n\n") + unreadable
             + QStringLiteral("Larks in Music (Score 'abc')"),
         {"Owls 5"},
         {"Owls 9", "Bears 4", "Larks 0"},
         unreadableCsv},
        {"a file in WAL mode",
         "PRAGMA journal_mode=WAL",
         QString(),
         {"Owls 5", "Larks 3"},
         {"Owls 9", "Bears 4", "Larks 3"},
         "Place,Team,Music,Music Joker,Film,Film "
         "Joker,Total\r\n1,Owls,5,,4,,9\r\n2,Bears,,,4,J,4\r\n3,Larks,3,,,,3\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(makeQuiz());
        if (*c.arrange) {
            ASSERT_TRUE(exec(QString::fromLatin1(c.arrange)));
        }
        // quote() shows the type of a value and writes NULL as text. Without it a NULL Joker would
        // make the whole row NULL, and group_concat would skip that row.
        const QString rowsBefore = query(QStringLiteral(
            "SELECT group_concat(ResultID || quote(Score) || quote(Joker), ' ') FROM Results"));
        // Boxes from the previous case would otherwise be counted in this one.
        messages.clear();
        // Set up before the open, so that a failure logged from there on is caught.
        ReportedFailures reported(log(), folder.path());

        ASSERT_TRUE(connection().OpenDatabase());
        EXPECT_EQ(connection().FileVersion(), data::FileCheck::SchemaVersion);
        ASSERT_EQ(messages.prompts(), c.report.isEmpty() ? QStringList() : QStringList{c.report});
        // The second pass shows that reading again gives the same tables and brings up no further
        // box.
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(lines(SummaryDAO(connection()).GetSummaryForRound(QStringLiteral("R1"), 2)),
                      c.music);
            EXPECT_EQ(lines(SummaryDAO(connection()).GetOverallSummary(2)), c.overall);
            EXPECT_EQ(exported(), c.csv);
        }
        // An empty optional would differ from false too, so this also checks that the question
        // could be answered with unreadable scores in the file.
        EXPECT_EQ(ResultDAO(connection()).HoldsHalfPoints(), std::optional<bool>(false));
        EXPECT_EQ(messages.boxes().size(), c.report.isEmpty() ? 0u : 1u) << "reported once";
        EXPECT_EQ(reported.entries(), QStringList());
        EXPECT_EQ(query(QStringLiteral("SELECT group_concat(ResultID || quote(Score) || "
                                       "quote(Joker), ' ') FROM Results")),
                  rowsBefore)
            << "nothing in the file changed";

        // Confirmed scores: one for a team without a result in Music, one
        // over the result of Owls that counts.
        ASSERT_TRUE(confirmScore(QStringLiteral("R1"), QStringLiteral("T3"), 6));
        // Bears have no result in Music in any of the cases, so the score before this one adds a
        // row. Owls have one that counts, so this changes it, even where older results of theirs
        // are set aside.
        ASSERT_TRUE(confirmScore(QStringLiteral("R1"), QStringLiteral("T1"), 7));
        EXPECT_EQ(query(QStringLiteral(
                      "SELECT COUNT(*) FROM Results WHERE RoundID='R1' AND TeamID='T3'")),
                  QStringLiteral("1"));
        // The expected table follows from the case's own: the line of Owls becomes 7 and Bears
        // come in second with 6, ahead of Larks, who have 3 at most. Where Larks are left out,
        // position 1 is the end of the list.
        QStringList music = c.music;
        music.replaceInStrings(QRegularExpression(QStringLiteral("^Owls .*")),
                               QStringLiteral("Owls 7"));
        music.insert(1, QStringLiteral("Bears 6"));
        EXPECT_EQ(lines(SummaryDAO(connection()).GetSummaryForRound(QStringLiteral("R1"), 2)),
                  music);
        const auto shown
            = ResultDAO(connection()).GetResultList(QStringLiteral("R1"), QStringLiteral("T1"));
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->elements().size(), 1u) << "the window shows one result for Owls";
        EXPECT_EQ(shown->elements().front()->Score, 7);

        // Opened again, the file reads the same.
        ASSERT_TRUE(connection().CloseDatabase());
        EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("PRAGMA integrity_check")),
                  QStringLiteral("ok"));
        ASSERT_TRUE(connection().OpenDatabase());
        EXPECT_EQ(lines(SummaryDAO(connection()).GetSummaryForRound(QStringLiteral("R1"), 2)),
                  music);
    }
}

TEST_F(ForeignDatabaseTest, TheConnectionTrustsNoFunctionOfTheFilesSchema)
{
    ASSERT_TRUE(connection().OpenDatabase());
    // This setting belongs to the connection and is not stored in the file, so it has to be read
    // through connection(). At 0, SQLite refuses functions in views, triggers and other parts of
    // the schema unless they are marked as harmless.
    auto rows = connection().GetRecordSet(QStringLiteral("PRAGMA trusted_schema"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Fields(0).ToLong(), 0);
}

TEST_F(ForeignDatabaseTest, TheFilesVersionIsRecordedAndAnOlderOneOpens)
{
    EXPECT_EQ(query(QStringLiteral("PRAGMA user_version")),
              QString::number(data::FileCheck::SchemaVersion))
        << "a new file carries the version";
    // 0 is what SQLite reports for a file whose version was never set, so it stands for an older
    // file.
    for (const qint64 version : {qint64(0), data::FileCheck::SchemaVersion}) {
        // The version is written from outside, so the program's connection is closed first and
        // meets the value only at the next open.
        connection().CloseDatabase();
        ASSERT_TRUE(exec(QStringLiteral("PRAGMA user_version=%1").arg(version)));
        ASSERT_TRUE(connection().OpenDatabase());
        // The version reported is the one found in the file, so an older file gives 0 and not the
        // current number.
        EXPECT_EQ(connection().FileVersion(), version);
        EXPECT_EQ(query(QStringLiteral("PRAGMA user_version")), QString::number(version))
            << "the open changes no version";
    }
}

} // namespace
} // namespace rankery::test
