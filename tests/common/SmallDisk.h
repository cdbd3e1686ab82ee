#pragma once

#include "tests/common/TestFolder.h"

#include <QByteArray>
#include <QString>

namespace rankery::test {

// A real, tiny tmpfs mounted on a fresh folder, for writes that meet a full
// disk. Mounting needs root (the test command runs as root); where the system
// refuses, isMounted() is false and reason() says why, for a skip message.
class SmallDisk
{
public:
    explicit SmallDisk(const char *size = "64k");
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    QString path() const { return m_folder.path(); } // ends in "/"
    QString file(const QString &name) const { return m_folder.file(name); }

    // Fills the disk with one file until no byte more fits, then frees
    // leaveFree bytes of it again (rounded by the file system to whole pages).
    bool fill(qint64 leaveFree = 0);

private:
    TestFolder m_folder;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace rankery::test
