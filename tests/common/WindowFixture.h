#pragma once

#include "ui/widgets/Form.h"

#include "data/EveningHistory.h"

#include "tests/common/Modal.h"
#include "tests/common/ProgramFixture.h"

#include <functional>

namespace rankery::test {

// A fresh program for a test that shows windows: the program fixture, the
// program's shell where the test program has one, and a watchdog for modal
// windows. Every window of the program goes at the end of each test.
class WindowFixture : public ProgramFixture
{
public:
    // Set by a test program that links the whole program, so that the windows
    // reach the real launchers; the windows' own tests run without one.
    static inline std::function<void()> installShell;

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFixture::SetUp());
        data::EveningHistory().Clear(); // what the entry windows can take back
        if (installShell)
            installShell();
    }

    void TearDown() override
    {
        ui::UnloadAllForms();
        ProgramFixture::TearDown();
    }

    ModalWatchdog watchdog;
};

} // namespace rankery::test
