#include "app/Program.h"

#include "support/Globals.h"

namespace rankery::app {

Program::Program()
{
    support::InstallSettings(&m_settings);
}

Program::~Program()
{
    support::InstallSettings(nullptr);
}

const QString &Program::folder() const
{
    return AppPath;
}

const QString &Program::sharedFolder() const
{
    return AppSharedPath;
}

void Program::setFolders(const QString &program, const QString &shared)
{
    AppPath = program;
    AppSharedPath = shared;
}

} // namespace rankery::app
