/*
 * Keeps two caches, decoded files and pixmaps scaled from them. load fills the first, scaled fills
 * the second on demand, and drawn empties the first for good.
 */
#include "ui/board/BoardPictures.h"

#include "ui/board/BoardParts.h"

#include "support/Failure.h"

namespace rankery::ui {

void BoardPictures::load(const QString &fileName)
{
    if (m_pictures.contains(fileName))
        return;
    const QImage image = ReadBoardPicture(fileName);
    // After drawn the file is still read, so a bad one still raises, but the image is not kept.
    if (!m_drawn)
        m_pictures.insert(fileName, image); // shares the image's data
}

const QPixmap &BoardPictures::scaled(const QString &fileName, QSize size) const
{
    const QString key
        = fileName + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto scaled = m_scaled.find(key);
    if (scaled != m_scaled.end())
        return *scaled;
    QImage image = m_pictures.value(fileName);
    if (image.isNull()) // a cell that changed its size after the board was drawn
        image = support::quietly(QImage(), [&] { return ReadBoardPicture(fileName); });
    // A null pixmap is remembered too, so a failed read is not tried again at that size. The
    // returned reference points into the hash, and a later insertion may invalidate it.
    return *m_scaled.insert(key, image.isNull()
                                     ? QPixmap()
                                     : QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation)));
}

void BoardPictures::drawn()
{
    m_drawn = true;
    m_pictures.clear();
}

} // namespace rankery::ui
