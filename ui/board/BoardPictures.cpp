#include "ui/board/BoardPictures.h"

#include "ui/board/BoardParts.h"

namespace rankery::ui {

QImage BoardPictures::picture(const QString &fileName)
{
    if (const auto it = m_pictures.constFind(fileName); it != m_pictures.cend())
        return *it;
    QImage image = ReadBoardPicture(fileName);
    m_pictures.insert(fileName, image);
    return image;
}

const QPixmap &BoardPictures::scaled(const QString &fileName, const QImage &image, QSize size) const
{
    const QString key
        = fileName + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto scaled = m_scaled.find(key);
    if (scaled == m_scaled.end())
        scaled = m_scaled.insert(key, QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation)));
    return *scaled;
}

} // namespace rankery::ui
