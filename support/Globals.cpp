#include "support/Globals.h"

namespace rankery {

namespace {

struct InstalledSettings
{
    support::Settings own;
    support::Settings *settings = &own;
};

InstalledSettings &installed()
{
    static InstalledSettings shared;
    return shared;
}

} // namespace

support::Settings &AppSettings()
{
    return *installed().settings;
}

namespace support {

void InstallSettings(Settings *settings)
{
    installed().settings = settings ? settings : &installed().own;
}

} // namespace support

} // namespace rankery
