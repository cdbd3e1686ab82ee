// A save of the settings reaches every part that follows them at once, by
// the one way a setting changes while the program runs: the quiz's rules on
// the connection, the live page and an open board, which keeps what its keys
// did.

#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "live/LiveService.h"
#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/app/AppTesting.h"
#include "tests/common/WindowFixture.h"

#include <QCoreApplication>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace rankery {
namespace {

QString TeamName(int i)
{
    return QStringLiteral("Team %1").arg(i);
}

class SettingsFollow : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().RevealStyle = QStringLiteral("inplace");
        data::Round round;
        round.RoundName = QStringLiteral("General");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(round));
        // team i comes i-th
        ASSERT_NO_FATAL_FAILURE(test::AddScoredTeams(connection(), round.RoundID, 5, TeamName,
                                                     [](int i) { return 10 * (6 - i); }));
        qputenv("RANKERY_LIVE_ADDRESS", "127.0.0.1");
    }

    void TearDown() override
    {
        test::TestLive().Stop();
        qunsetenv("RANKERY_LIVE_ADDRESS");
        WindowFixture::TearDown();
    }

    ui::frmSummary &board()
    {
        ui::frmSummary *shown = form<ui::frmSummary>().get();
        EXPECT_TRUE(shown && shown->isVisible());
        return *shown;
    }

    bool hidden(int team)
    {
        for (const render::BoardLine &line : board().Model().Lines()) {
            if (line.team.text == TeamName(team))
                return board().LineHidden(line);
        }
        ADD_FAILURE() << "no line for team " << team;
        return false;
    }
};

TEST_F(SettingsFollow, ASaveReachesTheRulesTheLivePageAndAnOpenBoard)
{
    ASSERT_TRUE(app::ViewResults(windows, 4, 4, QString())); // places 1 to 3 hidden
    QCoreApplication::processEvents();
    board().Form_KeyPress('3');
    ASSERT_FALSE(hidden(3));
    ASSERT_TRUE(hidden(2));
    ASSERT_EQ(connection().Quiz().rules.scale, 1);
    ASSERT_FALSE(test::TestLive().IsRunning());

    support::Settings changed = settings();
    changed.HalfPoints = 1;
    changed.LivePage = 1;
    changed.LivePort = test::FreePort();
    changed.QuizTitle = QStringLiteral("Harvest Quiz");
    changed.BackGround = 0x203040;
    ASSERT_TRUE(shell.SaveSettings(changed));
    QCoreApplication::processEvents();

    EXPECT_EQ(connection().Quiz().rules.scale, 2);
    EXPECT_TRUE(test::TestLive().IsRunning());
    EXPECT_EQ(test::TestLive().Port(), changed.LivePort);
    // The board is drawn again in the new look and title, third place still
    // revealed and the first two still hidden.
    const ui::BoardItem *heading = board().Heading();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Harvest Quiz Results"));
    EXPECT_EQ(ui::FromQColor(heading->palette().color(QPalette::Window)), 0x203040);
    EXPECT_FALSE(hidden(3));
    EXPECT_TRUE(hidden(1));
    EXPECT_TRUE(hidden(2));
    EXPECT_TRUE(messages.boxes().empty());

    // Unticked, the page stops.
    changed.LivePage = 0;
    ASSERT_TRUE(shell.SaveSettings(changed));
    EXPECT_FALSE(test::TestLive().IsRunning());
}

} // namespace
} // namespace rankery
