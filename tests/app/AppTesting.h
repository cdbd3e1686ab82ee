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

// For WindowFixture::installShell in a test program that links the whole
// program: the program's own shell on the test's windows, with a live page
// service of the test's own, which lives as long as what is given back.
inline std::shared_ptr<void> RealShell(ui::Windows &windows, render::BoardPublisher &board)
{
    auto live = std::shared_ptr<live::LiveService>(new live::LiveService(board),
                                                   [](live::LiveService *service) {
                                                       detail::runningTestLive = nullptr;
                                                       delete service;
                                                   });
    detail::runningTestLive = live.get();
    app::InstallProgramShell(windows, *live);
    return live;
}

} // namespace rankery::test
