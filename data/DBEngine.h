#pragma once

#include "data/Workspace.h"

#include <QtGlobal>

namespace rankery::data {

// The database engine: one per process, made on first use, with the one
// workspace the program needs.
class DBEngine
{
public:
    static DBEngine &Instance();
    Q_DISABLE_COPY_MOVE(DBEngine)

    Workspace &Workspaces(qint32 index); // only 0 exists; 9 for any other

private:
    DBEngine() = default;
    Workspace m_workspace;
};

} // namespace rankery::data
