#pragma once

#include "render/BoardLook.h"
#include "support/Globals.h"

namespace rankery::test {

// The board's look as the settings of the test now give it.
inline render::BoardLook CurrentLook()
{
    return render::BoardLookOf(AppSettings(), AppPath);
}

} // namespace rankery::test
