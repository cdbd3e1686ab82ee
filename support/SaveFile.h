#pragma once

#include <QByteArray>
#include <QString>

namespace rankery::support {

// Writes a whole file so that it is complete or not there: the bytes go to a
// temporary file beside it, which replaces the file only once every byte is
// on disk. Raises 76 when the folder is missing, 70 when it may not be
// written, 61 when the disk is full and 75 for any other failure; the file
// is then as it was.
void SaveWholeFile(const QString &fileName, const QByteArray &bytes);

} // namespace rankery::support
