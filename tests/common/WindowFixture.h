#pragma once

#include "ui/widgets/Form.h"

#include "data/EveningHistory.h"
#include "render/BoardSnapshot.h"
#include "support/Globals.h"

#include "tests/common/Modal.h"
#include "tests/common/ProgramFixture.h"

#include <functional>
#include <memory>

namespace rankery::test {

// A fresh program for a test that shows windows: the program fixture, the
// board's publisher and the program-wide windows made on them, the program's
// shell where the test program has one, and a watchdog for modal windows.
// Every window of the program goes at the end of each test.
class WindowFixture : public ProgramFixture
{
public:
    // Set by a test program that links the whole program, so that the windows
    // reach the real launchers; the windows' own tests run without one. What
    // it gives back is kept until the test ends.
    static inline std::function<std::shared_ptr<void>(ui::Windows &, render::BoardPublisher &)>
        installShell;

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFixture::SetUp());
        data::EveningHistory().Clear(); // what the entry windows can take back
        if (installShell)
            m_shellParts = installShell(windows, publisher);
    }

    void TearDown() override
    {
        windows.UnloadAll();
        m_shellParts.reset();
        ProgramFixture::TearDown();
    }

    const ui::Services &services() const { return windows.services(); }
    // The program-wide holder of window class W.
    template<typename W> ui::Form<W> &form() const { return windows.form<W>(); }

    render::BoardPublisher publisher;
    mutable ui::Windows windows{connection(),  log(),   publisher,
                                AppSettings(), AppPath, AppSharedPath};
    ModalWatchdog watchdog;

private:
    std::shared_ptr<void> m_shellParts;
};

} // namespace rankery::test
