#include "support/SaveFile.h"

#include "support/Failure.h"

#include <QFileInfo>
#include <QSaveFile>

namespace rankery::support {

namespace {

int failureNumber(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return err::PermissionDenied;
    case QFileDevice::ResourceError: return err::DiskFull;
    default: return err::PathFileAccess;
    }
}

} // namespace

void SaveWholeFile(const QString &fileName, const QByteArray &bytes)
{
    const QFileInfo info(fileName);
    if (!QFileInfo(info.absolutePath()).isDir())
        raise(err::PathNotFound);
    if (info.isDir())
        raise(err::PathFileAccess);

    QSaveFile file(fileName);
    // Unbuffered: a buffered write can report every byte written on a full
    // disk and leave commit() to rename a cut file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The temporary file beside it could not be made: Qt says only that.
        raise(QFileInfo(info.absolutePath()).isWritable() ? failureNumber(file.error())
                                                          : err::PermissionDenied);
    }
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        const int number = failureNumber(file.error());
        file.cancelWriting();
        raise(number);
    }
    if (!file.commit())
        raise(failureNumber(file.error()));
}

} // namespace rankery::support
