#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace rankery::ui {

// The board's pictures: each file decoded once per board, and each scaled
// once to the size of the cells that show it.
class BoardPictures
{
public:
    // 53 when the file is missing, 75 when it is a folder, 481 when it is no
    // picture, each naming the file.
    QImage picture(const QString &fileName);
    const QPixmap &scaled(const QString &fileName, const QImage &image, QSize size) const;

private:
    QHash<QString, QImage> m_pictures;
    mutable QHash<QString, QPixmap> m_scaled; // by file and size
};

} // namespace rankery::ui
