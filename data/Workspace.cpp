/*
 * Opens a database by constructing a Database that the caller then owns.
 */
#include "data/Workspace.h"

#include "data/Database.h"

namespace rankery::data {

std::unique_ptr<Database> Workspace::OpenDatabase(const QString &path, int busyTimeoutMs)
{
    return std::make_unique<Database>(path, busyTimeoutMs);
}

} // namespace rankery::data
