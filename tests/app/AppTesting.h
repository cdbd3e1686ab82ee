#pragma once

#include "app/ProgramShell.h"
#include "ui/widgets/Form.h"

#include "live/LiveService.h"
#include "render/BoardSnapshot.h"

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

} // namespace rankery::test
