/*
 * Mounts a tmpfs of a given size over a temporary folder and fills it so that tests can meet a
 * real "no space" error. A refused mount leaves the object usable but unmounted, with the system's
 * reason kept for the test.
 */
#include "tests/common/SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace rankery::test {

namespace {

const QString Filler = QStringLiteral(".filler");

} // namespace

SmallDisk::SmallDisk(const char *size)
{
    const QByteArray where = QFile::encodeName(m_folder.path());
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        == 0) {
        m_mounted = true;
    } else {
        m_reason
            = QStringLiteral("mounting a tmpfs was refused (%1); the full-disk cases need root")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

SmallDisk::~SmallDisk()
{
    // The unmount comes before m_folder's own destructor removes the folder, and MNT_DETACH lets
    // it succeed even with files still open there.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 leaveFree)
{
    // Refilling truncates the earlier filler file first, so its pages are used again.
    const QByteArray name = QFile::encodeName(file(Filler));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    qint64 size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        if (written <= 0)
            break;
        size += written;
    }
    // errno is read at once, because ftruncate may change it.
    const bool full = errno == ENOSPC;
    const bool freed
        = leaveFree <= 0 || ::ftruncate(fd, size > leaveFree ? size - leaveFree : 0) == 0;
    ::close(fd);
    return full && freed;
}

} // namespace rankery::test
