#include "app/Program.h"

#include "support/Globals.h"

namespace rankery::app {

Program::Program()
{
    support::InstallSettings(&m_settings);
    m_log.followSettings(&m_settings);
}

Program::~Program()
{
    support::InstallSettings(nullptr);
}

void Program::setFolders(const QString &program, const QString &shared)
{
    m_folder = program;
    m_sharedFolder = shared;
}

} // namespace rankery::app
