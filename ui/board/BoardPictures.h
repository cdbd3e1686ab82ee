#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace rankery::ui {

// The board's pictures at the sizes their cells draw them. Each file is
// decoded once per board and kept only until the board has been drawn: then
// each cell's picture is scaled to its cell, and the decoded file goes. A
// size asked for afterwards reads the file again.
class BoardPictures
{
public:
    // Reads the file, once: 53 when it is missing, 75 when it is a folder,
    // 481 when it is no picture, each naming the file.
    void load(const QString &fileName);
    // The file's picture at that size; null when the file can no longer be
    // read.
    const QPixmap &scaled(const QString &fileName, QSize size) const;
    // The board has been drawn: from here on only the scaled pictures are kept.
    void drawn();

private:
    bool m_drawn = false;
    mutable QHash<QString, QImage> m_pictures; // decoded files, until drawn
    mutable QHash<QString, QPixmap> m_scaled; // by file and size
};

} // namespace rankery::ui
