#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/main/frmAbout.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "support/Logging.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/NoPrinters.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

class AboutAndStandingsLauncherTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        printers.use(std::make_shared<NoPrinters>());
    }

    // A round named name where the teams scored scores, in team order.
    QString roundWithScores(const QString &name, const std::vector<qint32> &scores)
    {
        QString roundId = AddRound(name).RoundID;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            if (teams.size() <= i)
                teams.push_back(AddTeam(QStringLiteral("Team %1").arg(i + 1)).TeamID);
            AddResult(roundId, teams[i], scores[i]);
        }
        return roundId;
    }

    QString boardHeading() const
    {
        const ui::frmSummary *board = form<ui::frmSummary>().get();
        const ui::BoardItem *heading = board ? board->Heading() : nullptr;
        return heading ? heading->text() : QString();
    }

    // For each line on the board, in order: whether its four elements are hidden.
    QList<bool> lineElementsHidden() const
    {
        const ui::frmSummary *board = form<ui::frmSummary>().get();
        QList<bool> lines;
        for (qsizetype i = 0; board && board->Line(i); ++i) {
            const render::BoardLine &line = *board->Line(i);
            const bool hidden = board->LineHidden(line);
            if (!hidden && !board->LineShown(line))
                ADD_FAILURE() << "a line half hidden at place " << line.position;
            lines << hidden;
        }
        return lines;
    }

    // Team ids in team order; index 0 is "Team 1". Shared by all rounds of one test.
    std::vector<QString> teams;
};

// Watches the splash from the events it gets: whether it was painted, whether
// its Close button was hidden then, and how long after its showing it hid.
class SplashWatch : public QObject
{
public:
    // The filter sits on the application because the splash does not exist yet; a watch must
    // therefore be made before ShowSplash is called.
    SplashWatch() { qApp->installEventFilter(this); }
    ~SplashWatch() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(SplashWatch)

    bool painted = false;
    // Stays true once one paint has seen the button, even if later paints do not.
    bool closeShownWhenPainted = false;
    // -1 until the first hide that follows a show; later hides leave it alone.
    qint64 shownForMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *splash = qobject_cast<ui::frmAbout *>(watched);
        if (!splash)
            return false;
        switch (event->type()) {
        case QEvent::Show: m_clock.start(); break;
        case QEvent::Paint:
            painted = true;
            closeShownWhenPainted = closeShownWhenPainted || splash->cmdClose->isVisible();
            break;
        case QEvent::Hide:
            if (m_clock.isValid() && shownForMs < 0)
                shownForMs = m_clock.elapsed();
            break;
        default: break;
        }
        // Returning false passes the event on, so watching does not alter how the splash behaves.
        return false;
    }

private:
    QElapsedTimer m_clock;
};

// ShowSplash returns at once with the splash up and holds it on the event
// loop: what comes after waits two seconds, and the splash leaves no window.
TEST_F(AboutAndStandingsLauncherTest, SplashShowsWithoutCloseForTwoSecondsThenGoes)
{
    ASSERT_TRUE(VisibleWindows().isEmpty());
    SplashWatch watch;
    QElapsedTimer clock;
    clock.start();
    qint64 endedAfter = -1;
    ASSERT_TRUE(app::ShowSplash(windows, [&] { endedAfter = clock.elapsed(); }));
    ui::frmAbout *splash = form<ui::frmAbout>().get();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(VisibleWindows(), QList<QWidget *>{splash});
    EXPECT_EQ(endedAfter, -1);

    EXPECT_TRUE(QTest::qWaitFor([&] { return endedAfter >= 0; }, 10000));
    EXPECT_GE(endedAfter, 2000);
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
    EXPECT_TRUE(VisibleWindows().isEmpty());

    EXPECT_TRUE(watch.painted);
    EXPECT_FALSE(watch.closeShownWhenPainted);
    // Its two seconds count from just before it is shown.
    EXPECT_GE(watch.shownForMs, 1900);
}

TEST_F(AboutAndStandingsLauncherTest, ShowAboutWaitsForItsCloseButton)
{
    bool closeShown = false;
    OnModal([&](QWidget *modal) {
        auto *about = qobject_cast<ui::frmAbout *>(modal);
        ASSERT_NE(about, nullptr);
        closeShown = about->cmdClose->isVisible();
        QTest::mouseClick(about->cmdClose, Qt::LeftButton);
    });
    EXPECT_TRUE(app::ShowAbout(windows));
    EXPECT_TRUE(closeShown);
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
}

TEST_F(AboutAndStandingsLauncherTest, BoardModesDrawTheStandingsWithTheirTitles)
{
    const QString music = roundWithScores(QStringLiteral("Music"), {5, 9, 7});
    roundWithScores(QStringLiteral("Sport"), {1, 1, 8});

    EXPECT_TRUE(app::ViewResults(windows, 3, 0, music));
    EXPECT_EQ(boardHeading(), QStringLiteral("Music Results"));
    EXPECT_TRUE(form<ui::frmSummary>().get()->isVisible());
    EXPECT_EQ(lineElementsHidden(), (QList<bool>{false, false, false}));

    // A second display while the board is open replaces it; the first
    // visible position reaches the board, so the three places start hidden.
    EXPECT_TRUE(app::ViewResults(windows, 4, 4, QString()));
    EXPECT_EQ(boardHeading(), QStringLiteral("Rankery Results"));
    EXPECT_EQ(lineElementsHidden(), (QList<bool>{true, true, true}));

    // The quiz's own title heads the whole quiz; rounds keep their names.
    settings().QuizTitle = QStringLiteral("The Crown Quiz");
    EXPECT_TRUE(app::ViewResults(windows, 4, 0, QString()));
    EXPECT_EQ(boardHeading(), QStringLiteral("The Crown Quiz Results"));
    EXPECT_TRUE(app::ViewResults(windows, 3, 0, music));
    EXPECT_EQ(boardHeading(), QStringLiteral("Music Results"));
    EXPECT_EQ(log().MessageText(), QString()); // nothing failed
}

TEST_F(AboutAndStandingsLauncherTest,
       ATieBreakRoundsBoardShowsTheAnswersWithTheRightOneInTheHeading)
{
    roundWithScores(QStringLiteral("Music"), {8, 8, 5});
    const QString eiffel = roundWithScores(QStringLiteral("Eiffel Tower"), {300, 330, 400});
    ASSERT_TRUE(test::ExecOn(
        databasePath(),
        QStringLiteral("UPDATE Rounds SET MaxScore=324 WHERE RoundID='%1'").arg(eiffel)));
    ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(eiffel, true));

    EXPECT_TRUE(app::ViewResults(windows, 3, 0, eiffel));
    EXPECT_EQ(boardHeading(), QStringLiteral("Eiffel Tower Results \u2013 right answer 324"));
    QStringList shown;
    const ui::frmSummary *board = form<ui::frmSummary>().get();
    for (qsizetype i = 0; board && board->Line(i); ++i) {
        const render::BoardLine &line = *board->Line(i);
        shown << line.place.text << line.team.text << line.score.text;
    }
    EXPECT_EQ(shown,
              (QStringList{"1", "Team 2", "330", "2", "Team 1", "300", "3", "Team 3", "400"}))
        << "nearest answer first: 330 is 6 away, 300 is 24, 400 is 76";

    // The whole quiz: the tie-break adds nothing and splits the tie for first.
    EXPECT_TRUE(app::ViewResults(windows, 4, 0, QString()));
    shown.clear();
    board = form<ui::frmSummary>().get();
    for (qsizetype i = 0; board && board->Line(i); ++i) {
        const render::BoardLine &line = *board->Line(i);
        shown << line.place.text << line.team.text << line.score.text;
    }
    EXPECT_EQ(shown,
              (QStringList{"1", "Team 2", "TB 8", "2", "Team 1", "TB 8", "3", "Team 3", "5"}));
}

TEST_F(AboutAndStandingsLauncherTest, WindowModesFillTheResultsWindow)
{
    const QString music = roundWithScores(QStringLiteral("Music"), {5, 9, 7});
    roundWithScores(QStringLiteral("Sport"), {1, 1, 8});

    struct Case
    {
        qint32 mode;
        QString roundId;
        QString caption;
        QStringList teamsInOrder;
    };
    const Case cases[] = {
        {1,
         music,
         QStringLiteral("Music Results"),
         {QStringLiteral("Team 2"), QStringLiteral("Team 3"), QStringLiteral("Team 1")}},
        {2,
         QString(),
         QStringLiteral("Rankery Results"),
         {QStringLiteral("Team 3"), QStringLiteral("Team 2"), QStringLiteral("Team 1")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QString caption;
        QStringList shownTeams;
        OnModal([&](QWidget *modal) {
            auto *results = qobject_cast<ui::frmViewResults *>(modal);
            ASSERT_NE(results, nullptr);
            caption = results->windowTitle();
            for (qint32 i = 1; i <= results->lvResults->listItems().Count(); ++i)
                shownTeams << results->lvResults->listItems().Item(i).SubItems(1);
            results->done(QDialog::Rejected);
        });
        EXPECT_TRUE(app::ViewResults(windows, c.mode, 0, c.roundId));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(shownTeams, c.teamsInOrder);
    }
}

TEST_F(AboutAndStandingsLauncherTest, UnknownModesAndMissingRoundsShowNothing)
{
    const QString music = roundWithScores(QStringLiteral("Music"), {5});
    ASSERT_TRUE(data::RoundDAO(connection()).Delete(music));

    struct Case
    {
        qint32 mode;
        QString roundId;
    };
    const Case cases[]
        = {{0, music}, {5, QString()}, {-1, QString()},
           {1, music}, {3, music},     {3, QStringLiteral("12345678901234567890123456")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_FALSE(app::ViewResults(windows, c.mode, 0, c.roundId));
        EXPECT_FALSE(form<ui::frmSummary>().isLoaded());
        EXPECT_TRUE(VisibleWindows().isEmpty());
    }
}

} // namespace
} // namespace rankery::test
