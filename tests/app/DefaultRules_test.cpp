// With every scoring rule at its default, a quiz file without the tie-break
// column comes out unchanged: its rows byte for byte after the column is
// added, the printed report's text, and the board pixel for pixel. The
// expected report and board in golden/ are those of whole points, the
// default ranking and no tie-break round; the board with its number cells at
// their LabelWidth share.

#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/results/ReportPrinter.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "support/SettingsTable.h"

#include "tests/common/WindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <sqlite3.h>

namespace rankery {
namespace {

QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(RANKERY_SOURCE_DIR "/tests/app/golden/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DefaultRules : public test::WindowFixture
{
protected:
    // The quiz in a file with the schema as it was: Rounds without TieBreak.
    void makeFileFromBefore()
    {
        connection().CloseDatabase();
        ASSERT_TRUE(QFile::remove(databasePath()));
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &db,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        const QByteArray schema
            = "CREATE TABLE Rounds (RoundID TEXT NOT NULL PRIMARY KEY, RoundName TEXT COLLATE "
              "NOCASE, RoundNumber INTEGER NOT NULL, MaxScore INTEGER NOT NULL);"
              "CREATE TABLE Teams (TeamID TEXT NOT NULL PRIMARY KEY, TeamName TEXT COLLATE NOCASE);"
              "CREATE TABLE Results (ResultID TEXT NOT NULL PRIMARY KEY, RoundID TEXT, TeamID TEXT,"
              " Score INTEGER NOT NULL, Joker INTEGER);"
              "CREATE INDEX ResultsByRound ON Results (RoundID);"
              "CREATE INDEX ResultsByTeam ON Results (TeamID);"
              + golden("quiz.sql").replace('\n', ";\n");
        const int code = sqlite3_exec(db, schema.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(code, SQLITE_OK);
    }

    // Every stored value with its type, table by table in key order.
    QString rows() const
    {
        QString all;
        for (const char *sql :
             {"SELECT group_concat(quote(RoundID)||quote(RoundName)||quote(RoundNumber)||"
              "quote(MaxScore), ';') FROM (SELECT * FROM Rounds ORDER BY RoundID)",
              "SELECT group_concat(quote(TeamID)||quote(TeamName), ';') FROM (SELECT * FROM Teams "
              "ORDER BY TeamID)",
              "SELECT group_concat(quote(ResultID)||quote(RoundID)||quote(TeamID)||quote(Score)||"
              "quote(Joker), ';') FROM (SELECT * FROM Results ORDER BY ResultID)"})
            all += test::QueryOn(databasePath(), QString::fromLatin1(sql)) + QLatin1Char('\n');
        return all;
    }
};

TEST_F(DefaultRules, AFileFromBeforeGivesTheSameRowsReportAndBoard)
{
    settings() = support::DefaultSettings();
    ASSERT_EQ(settings().HalfPoints, 0);
    ASSERT_EQ(settings().Ranking, QStringLiteral("dense"));
    ASSERT_NO_FATAL_FAILURE(makeFileFromBefore());
    const QString before = rows();
    ASSERT_TRUE(connection().OpenDatabase());
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(before.contains(QStringLiteral("7.5"))) << "a stored fraction is kept as it was";

    QStringList report;
    QTimer::singleShot(0, [&] {
        if (auto *window = form<ui::frmViewResults>().get()) {
            // The rows the report prints, as the results list shows them.
            std::vector<ui::ReportRow> shown;
            const ui::ListItems &items = window->lvResults->listItems();
            for (qint32 i = 1; i <= items.Count(); ++i) {
                const ui::ListItem item = items.Item(i);
                shown.push_back({item.Text(), item.SubItems(1), item.SubItems(2)});
            }
            report = ui::ReportPrinter::BodyLines(shown, ui::ReportPrinter::Standings::Quiz);
            window->hide();
        }
    });
    app::ViewResults(windows, 2, 0, QString());
    EXPECT_EQ(report.join(QLatin1Char('\n')).toUtf8(), golden("report.txt"));

    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                            folder.file(QStringLiteral("JOKER.BMP"))));
    ASSERT_TRUE(app::ViewResults(windows, 4, 0, QString()));
    QCoreApplication::processEvents();
    const QImage board = form<ui::frmSummary>().get()->grab().toImage();
    QImage expected;
    ASSERT_TRUE(expected.loadFromData(golden("board.png"), "PNG"));
    EXPECT_EQ(board.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32))
        << "the board differs from the one drawn before the scoring rules";
    if (board.convertToFormat(QImage::Format_RGB32)
        != expected.convertToFormat(QImage::Format_RGB32))
        board.save(QStringLiteral("/tmp/rankery-default-rules-board.png"));
    form<ui::frmSummary>().unload();
}

} // namespace
} // namespace rankery
