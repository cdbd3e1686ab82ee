#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {

// A fixed-width column, as the log file and the printed report lay them out:
// text longer than width is cut to width and followed by one blank (width + 1
// characters); shorter text is trimmed of blanks and filled to exactly width.
QString PadField(const QString &text, qint32 width);

} // namespace rankery::support
