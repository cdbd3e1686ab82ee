#pragma once

#include "support/Failure.h"

#include <functional>

namespace rankery::test {

// The number of the failure body raises; 0 when it raises none.
inline int FailureNumber(const std::function<void()> &body)
{
    try {
        body();
    } catch (const support::Failure &failure) {
        return failure.number();
    }
    return 0;
}

} // namespace rankery::test
