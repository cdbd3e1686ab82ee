#include "live/server/Sandbox.h"

#include <cstdint>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rankery::live {

namespace {

// The rights of each version of the rules; the system's headers may be
// older than the system.
constexpr std::uint64_t kVersion1 = (std::uint64_t{1} << 13) - 1; // execute up to make symlink
constexpr std::uint64_t kRefer = std::uint64_t{1} << 13; // version 2
constexpr std::uint64_t kTruncate = std::uint64_t{1} << 14; // version 3
constexpr std::uint64_t kIoctlDev = std::uint64_t{1} << 15; // version 5

} // namespace

bool ShutOutOfFiles()
{
#if defined(__SANITIZE_ADDRESS__)
    return false; // the sanitizers read files of their own when they report
#else
    const long version
        = ::syscall(__NR_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 1)
        return false;
    landlock_ruleset_attr rules{};
    rules.handled_access_fs = kVersion1 | (version >= 2 ? kRefer : 0)
                              | (version >= 3 ? kTruncate : 0) | (version >= 5 ? kIoctlDev : 0);
    // Every right handled and none granted: no file and no folder at all.
    const long ruleset = ::syscall(__NR_landlock_create_ruleset, &rules, sizeof rules, 0);
    if (ruleset < 0)
        return false;
    const bool shut = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                      && ::syscall(__NR_landlock_restrict_self, ruleset, 0) == 0;
    ::close(static_cast<int>(ruleset));
    return shut;
#endif
}

} // namespace rankery::live
