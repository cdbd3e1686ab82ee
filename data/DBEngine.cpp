/*
 * Makes the engine on first call and hands out its single workspace, index 0; others raise.
 */
#include "data/DBEngine.h"

#include "support/Failure.h"

namespace rankery::data {

DBEngine &DBEngine::Instance()
{
    static DBEngine engine;
    return engine;
}

Workspace &DBEngine::Workspaces(qint32 index)
{
    if (index != 0)
        support::raise(support::err::SubscriptOutOfRange);
    return m_workspace;
}

} // namespace rankery::data
