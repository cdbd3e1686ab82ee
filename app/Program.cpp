/*
 * Ties the log to the settings from construction on and takes the folder paths later, through
 * setFolders.
 */
#include "app/Program.h"

namespace rankery::app {

Program::Program()
{
    m_log.followSettings(&m_settings);
}

Program::~Program() = default;

void Program::setFolders(const QString &program, const QString &shared)
{
    m_folder = program;
    m_sharedFolder = shared;
}

} // namespace rankery::app
