#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rankery::data {

class Database;

// A session of the engine in which databases are opened.
class Workspace
{
public:
    Workspace() = default;
    Q_DISABLE_COPY_MOVE(Workspace)

    // Shared, read-write, never creating the file.
    std::unique_ptr<Database> OpenDatabase(const QString &path, int busyTimeoutMs);
};

} // namespace rankery::data
