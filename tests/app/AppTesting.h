#pragma once

#include "app/ProgramShell.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/TeamDAO.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rankery::test {

namespace detail {
inline live::LiveService *runningTestLive = nullptr;
}

// The live page service of the running test, which the program's shell
// serves the page on (made by RealShell).
inline live::LiveService &TestLive()
{
    return *detail::runningTestLive;
}

namespace detail {
// The program's own shell with a live page service of the test's own.
struct RealShellParts
{
    RealShellParts(ui::Windows &windows, render::BoardPublisher &board)
        : live(board)
        , shell(windows, live)
    {
        runningTestLive = &live;
    }
    ~RealShellParts() { runningTestLive = nullptr; }
    Q_DISABLE_COPY_MOVE(RealShellParts)

    live::LiveService live;
    app::ProgramShell shell;
};
} // namespace detail

// For WindowFixture::installShell in a test program that links the whole
// program: the program's own shell on the test's windows.
inline std::shared_ptr<ui::Shell> RealShell(ui::Windows &windows, render::BoardPublisher &board)
{
    const auto parts = std::make_shared<detail::RealShellParts>(windows, board);
    return std::shared_ptr<ui::Shell>(parts, &parts->shell);
}

// A loopback port nobody listens on right now.
inline quint16 FreePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

// Teams 1 to count, named nameOf(i), each scored scoreOf(i) in the round:
// a quiz whose standings a test knows. Use under ASSERT_NO_FATAL_FAILURE.
inline void AddScoredTeams(data::DBObject &db, const QString &roundId, int count,
                           const std::function<QString(int)> &nameOf,
                           const std::function<qint32(int)> &scoreOf)
{
    for (int i = 1; i <= count; ++i) {
        data::Team team;
        team.TeamName = nameOf(i);
        ASSERT_TRUE(data::TeamDAO(db).Save(team));
        data::Result result;
        result.RoundID = roundId;
        result.TeamID = team.TeamID;
        result.Score = scoreOf(i);
        ASSERT_TRUE(data::ResultDAO(db).Save(result));
    }
}

} // namespace rankery::test
