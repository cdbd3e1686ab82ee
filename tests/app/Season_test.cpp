// A season of three evenings, made through the command line and the windows,
// and read back in the Season window, on the board and in a CSV file.

#include "ui/board/frmSummary.h"
#include "ui/main/frmMain.h"
#include "ui/season/frmNewEvening.h"
#include "ui/season/frmSeason.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ListView.h"

#include "render/BoardSnapshot.h"

#include "tests/common/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace rankery::test {
namespace {

// Hand-worked (dense places; league points 10, 8, 6, 5, ... shared by the
// places a tie covers):
//              4 December       11 December          tonight (18th)
//   Bears      9  1st  10       6  2nd (3-4) 5.5     3  3rd  6
//   Owls       7  2nd (2-3) 7   8  1st (1-2) 9       10 1st  10
//   Foxes      4  3rd (4) 5     6  2nd (3-4) 5.5     5  2nd  8
//   Aguilera   7  2nd (2-3) 7   8  1st (1-2) 9       -
// Bears play as "The Quizzly Bears" on the 11th, Aguilera as "Quizteama
// Aguilera", which the host merges.
class SeasonFlowTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // ASSERT_* inside a helper only leaves that helper, so ASSERT_NO_FATAL_FAILURE is what
        // stops this SetUp when the base one failed.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        program = folder.file(QStringLiteral("rankery"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_EXECUTABLE), program));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_COMMANDS_MODULE),
                                folder.file(QStringLiteral("rankery-commands.so"))));
        // The title goes both into the file, for the program started as a process of its own, and
        // into settings(), for the windows running inside the test. The two must agree, since
        // archives made either way are expected under the same title, as in "2026-12-04 Friday
        // Quiz.MDB".
        QFile ini(settingsPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Application]\nQuizTitle=Friday Quiz\n");
        ini.close();
        settings().QuizTitle = QStringLiteral("Friday Quiz");
        followSettings();
        // The one-letter team ids are the keys score() is called with. They stay the same all
        // through the season; only TeamName is changed between evenings.
        ASSERT_TRUE(
            ExecOn(databasePath(),
                   QStringLiteral("INSERT INTO Rounds VALUES ('r1','Music',1,10,0);"
                                  "INSERT INTO Teams VALUES ('b','Quizzly Bears'),"
                                  "('o','Owls'),('f','Foxes'),('a','Quiz Team Aguilera');")));
    }

    // Adds one result in round r1 for each pair of team id and points. The date, as yyyymmdd,
    // begins each ResultID, and it is the only date this test gives an evening: "20261204" leads
    // to the archive "2026-12-04 Friday Quiz.MDB". The counter n keeps the ids of one call
    // distinct, so a second call with the same date would repeat them.
    void score(const char *date, std::initializer_list<std::pair<const char *, int>> scores)
    {
        int n = 0;
        for (const auto &[team, points] : scores)
            ASSERT_TRUE(
                ExecOn(databasePath(), QStringLiteral("INSERT INTO Results VALUES "
                                                      "('%1%2','r1','%3',%4,0)")
                                           .arg(QLatin1String(date))
                                           .arg(QStringLiteral("19300000000000000%1").arg(++n))
                                           .arg(QLatin1String(team))
                                           .arg(points)));
    }

    // Runs the copied program to its end and returns its exit code, or -1 if it crashed. The
    // checks inside are EXPECT_* because ASSERT_* needs a function returning void.
    int runProgram(const QStringList &arguments, QString *out = nullptr)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the program finds no display and no platform plugin chosen by
        // the test run, so a command that needed a window would fail here.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // "place|team|points|evenings|best" for each row of the window's list.
    static QStringList standings(const ui::frmSeason &window)
    {
        // Items count from 1, and Text() is the first column, so SubItems(1) is the second.
        QStringList rows;
        const ui::ListItems &items = window.lvStandings->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i) {
            const ui::ListItem item = items.Item(i);
            rows << QStringList{item.Text(), item.SubItems(1), item.SubItems(2), item.SubItems(3),
                                item.SubItems(4)}
                        .join(u'|');
        }
        return rows;
    }

    static QByteArray hashOf(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // Opens the Season window from the main window's button and runs check
    // in it while it is open.
    void inSeasonWindow(ui::frmMain &main, const std::function<void(ui::frmSeason &)> &check)
    {
        // The handler has to be in place before the click, because a modal window holds click()
        // until it closes. That also keeps the captured references valid while check runs.
        OnModal([&](QWidget *modal) {
            auto *window = qobject_cast<ui::frmSeason *>(modal);
            EXPECT_NE(window, nullptr);
            if (window)
                check(*window);
            // The check may have closed the window itself; if not, it is closed here so that
            // click() can return.
            if (modal->isVisible())
                qobject_cast<QDialog *>(modal)->reject();
        });
        main.cmdSeason->click();
    }

    QString program;
};

// The steps build on each other: each new evening archives the scores entered before it, and team
// names are changed between archives so that the files hold different names for the same ids.
TEST_F(SeasonFlowTest, ThreeEveningsMakeOneTableWithMergesAndLeagueRules)
{
    // The first evening ends on the command line.
    score("20261204", {{"b", 9}, {"o", 7}, {"a", 7}, {"f", 4}});
    ASSERT_EQ(runProgram({QStringLiteral("--new-evening")}), 0);
    const QString first = programFolder + QStringLiteral("Evenings/2026-12-04 Friday Quiz.MDB");
    ASSERT_TRUE(QFile::exists(first));

    // The second in the main window, with two teams renamed.
    ASSERT_TRUE(ExecOn(databasePath(),
                       QStringLiteral("UPDATE Teams SET TeamName='The Quizzly Bears' WHERE "
                                      "TeamID='b'; UPDATE Teams SET TeamName='Quizteama Aguilera' "
                                      "WHERE TeamID='a'")));
    score("20261211", {{"o", 8}, {"a", 8}, {"b", 6}, {"f", 6}});
    ui::frmMain &main = form<ui::frmMain>().load();
    main.show();
    // Answers the dialog that the click on cmdNewEvening opens, so it is set up first.
    OnModal([](QWidget *modal) {
        auto *window = qobject_cast<ui::frmNewEvening *>(modal);
        ASSERT_NE(window, nullptr);
        window->cmdStart->click();
    });
    main.cmdNewEvening->click();
    const QString second = programFolder + QStringLiteral("Evenings/2026-12-11 Friday Quiz.MDB");
    ASSERT_TRUE(QFile::exists(second));

    // Tonight, and a file someone else left in the folder.
    ASSERT_TRUE(ExecOn(databasePath(), QStringLiteral("UPDATE Teams SET TeamName='Quizzly Bears' "
                                                      "WHERE TeamID='b'")));
    // These scores are not archived, so they make up the "tonight" row. Aguilera has none and
    // keeps to two evenings at most.
    score("20261218", {{"o", 10}, {"f", 5}, {"b", 3}});
    QFile notes(programFolder + QStringLiteral("Evenings/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("buzzers\n");
    notes.close();
    // Taken before the Season window opens, to show later that merging, unticking and changing
    // rules leave the archives byte for byte the same.
    const QByteArray firstBytes = hashOf(first), secondBytes = hashOf(second);

    inSeasonWindow(main, [&](ui::frmSeason &window) {
        const ui::ListItems &evenings = window.lvEvenings->listItems();
        ASSERT_EQ(evenings.Count(), 4);
        // The row of the stray file is identified by its second column, which holds the file name;
        // the others by their first, the date or "tonight".
        const QStringList rows{evenings.Item(1).Text() + u'|' + evenings.Item(1).SubItems(3),
                               evenings.Item(2).Text() + u'|' + evenings.Item(2).SubItems(3),
                               evenings.Item(3).SubItems(1) + u'|' + evenings.Item(3).SubItems(3),
                               evenings.Item(4).Text() + u'|' + evenings.Item(4).SubItems(3)};
        EXPECT_EQ(rows,
                  (QStringList{"2026-12-04|Quizzly Bears", "2026-12-11|Owls & Quizteama Aguilera",
                               "notes.txt|Unusable: the file is not a Rankery database",
                               "tonight|Owls"}));
        EXPECT_EQ(evenings.Item(3).item()->checkState(0), Qt::Unchecked);

        // Totals; "The Quizzly Bears" is the Bears already.
        EXPECT_EQ(standings(window),
                  (QStringList{"1|Owls|25|3|1", "2|Quizzly Bears|18|3|1", "3|Foxes|15|3|2",
                               "4|Quizteama Aguilera|8|1|1", "5|Quiz Team Aguilera|7|1|2"}));
        // Both renamed teams kept their ids, yet Aguilera stands in two rows, 8 and 7 points,
        // while the Bears have one row of 9 + 6 + 3 = 18. Teams are therefore matched by name, and
        // only the Aguilera pair is left for the host to decide.
        ASSERT_EQ(window.lvSameTeams->listItems().Count(), 1);
        EXPECT_EQ(window.lvSameTeams->listItems().Item(1).Text(),
                  QStringLiteral("Quizteama Aguilera"));
        EXPECT_EQ(window.lvSameTeams->listItems().Item(1).SubItems(1),
                  QStringLiteral("Quiz Team Aguilera"));
        window.cmdMerge->click();
        EXPECT_EQ(window.lvSameTeams->listItems().Count(), 0);
        // 15 as Foxes: the two share third place.
        EXPECT_EQ(standings(window).mid(2),
                  (QStringList{"3|Foxes|15|3|2", "3|Quizteama Aguilera|15|2|1"}));
        // Undo brings back both the fifth row and the suggestion. The merge is then repeated,
        // because all the figures below count four teams.
        window.cmdUndo->click();
        EXPECT_EQ(standings(window).size(), 5);
        ASSERT_EQ(window.lvSameTeams->listItems().Count(), 1);
        window.cmdMerge->click();

        // Index 1 is the league rule, saved as "league". A tie shares the points of the places it
        // covers: two teams on places 1 and 2 get (10 + 8) / 2 = 9 each. Owls thus have 7 + 9 + 10
        // = 26 and Bears 10 + 5.5 + 6 = 21.5.
        window.cboRule->setCurrentIndex(1);
        EXPECT_EQ(standings(window),
                  (QStringList{"1|Owls|26|3|1", "2|Quizzly Bears|21.5|3|1", "3|Foxes|18.5|3|2",
                               "4|Quizteama Aguilera|16|2|1"}));
        // The list goes on using a row after the window has heard of its tick,
        // as any later receiver does: the row is still there then.
        QStringList heard;
        // Qt calls receivers in the order they were connected, so this one runs after those the
        // window connected earlier. Reading the row here would touch a deleted item if one of them
        // had rebuilt the list at once.
        const QMetaObject::Connection listening
            = QObject::connect(window.lvEvenings, &QTreeWidget::itemChanged, &window,
                               [&heard](QTreeWidgetItem *row, int) {
                                   heard
                                       << row->text(0) + u'|' + QString::number(row->checkState(0));
                               });
        // Without 4 December Owls keep 9 + 10 = 19 and Foxes 5.5 + 8 = 13.5, which lifts them over
        // the Bears' 5.5 + 6 = 11.5. The evenings column drops too.
        evenings.Item(1).item()->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(standings(window),
                  (QStringList{"1|Owls|19|2|1", "2|Foxes|13.5|2|2", "3|Quizzly Bears|11.5|2|2",
                               "4|Quizteama Aguilera|9|1|1"}));
        window.lvEvenings->listItems().Item(1).item()->setCheckState(0, Qt::Checked);
        // The receiver writes to the local heard, so it must not outlive this block.
        QObject::disconnect(listening);
        // 0 is Qt::Unchecked and 2 is Qt::Checked. One entry for each tick shows that refreshing
        // the window sets off no further itemChanged.
        EXPECT_EQ(heard, (QStringList{"2026-12-04|0", "2026-12-04|2"}));
        // Only the best two evenings count now: Bears drop 5.5 and keep 10 + 6 = 16, level with
        // Aguilera's 7 + 9. The evenings column still says 3, and Foxes come 3rd, not 4th, after
        // the shared second place.
        window.spnBest->setValue(2);
        EXPECT_EQ(standings(window), (QStringList{"1|Owls|19|3|1", "2|Quizteama Aguilera|16|2|1",
                                                  "2|Quizzly Bears|16|3|1", "3|Foxes|13.5|3|2"}));
        window.txtSeasonName->setText(QStringLiteral("Winter League"));
        // setText() does not emit editingFinished, which normally comes from Return or loss of
        // focus, so the test emits it.
        emit window.txtSeasonName->editingFinished();
    });

    // The archived evenings are as they were; the choices are in the files.
    EXPECT_EQ(hashOf(first), firstBytes);
    EXPECT_EQ(hashOf(second), secondBytes);
    EXPECT_TRUE(QFile::exists(programFolder + QStringLiteral("Season.db")));
    QFile ini(settingsPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    for (const char *line : {"SeasonName=Winter League", "SeasonRule=league", "SeasonBest=2"})
        EXPECT_TRUE(settings.contains(line)) << line;

    // The command line exports what the window shows.
    QString out;
    // The separate process can know the merge, the rule and the best-of-two only from what the
    // window saved, so matching figures prove that the choices reached the disk.
    ASSERT_EQ(
        runProgram({QStringLiteral("--season-csv"), folder.file(QStringLiteral("s.csv"))}, &out),
        0);
    EXPECT_EQ(out, QStringLiteral("4 teams of the season written.\n"));
    QFile csv(folder.file(QStringLiteral("s.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark and ends its lines with CRLF. The literal
    // works because P is no hex digit; a heading starting with A to F would be read as part of the
    // \xBF escape.
    EXPECT_EQ(csv.readAll(), QByteArray("\xEF\xBB\xBFPlace,Team,Points,Evenings,Best place\r\n"
                                        "1,Owls,19,3,1\r\n"
                                        "2,Quizteama Aguilera,16,2,1\r\n"
                                        "2,Quizzly Bears,16,3,1\r\n"
                                        "3,Foxes,13.5,3,2\r\n"));

    // On the board, places 1 to 3 hidden until revealed, as for an evening.
    inSeasonWindow(main, [](ui::frmSeason &window) { window.cmdBoard->click(); });
    ASSERT_NE(form<ui::frmSummary>().get(), nullptr);
    EXPECT_TRUE(form<ui::frmSummary>()->isVisible());
    render::BoardSnapshotRef board = publisher.current();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Heading, QStringLiteral("Winter League Season"));
    // The places are 1, 2, 2 and 3, so hiding the first three leaves no line at all.
    EXPECT_TRUE(board->Lines.isEmpty());
    QTest::keyClick(form<ui::frmSummary>().get(), Qt::Key_3);
    board = publisher.current();
    // Key 3 reveals third place by its number, not the third row, which is one of the two teams in
    // second place.
    ASSERT_EQ(board->Lines.size(), 1);
    EXPECT_EQ(board->Lines[0].TeamName, QStringLiteral("Foxes"));
    EXPECT_EQ(board->Lines[0].Total, QStringLiteral("13.5"));
}

} // namespace
} // namespace rankery::test
