#include "ui/BoardParts.h"

#include "support/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace rankery::ui {

Qt::Alignment LabelAlignment(qint32 alignment)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    // Zero and values not tested here mean left.
    if (alignment == 1)
        horizontal = Qt::AlignRight;
    else if (alignment == 2)
        horizontal = Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

QRect TextBox(const QRect &cell, Qt::Alignment alignment, int inset)
{
    QRect text = cell;
    // One edge moves and the other stays, so the box also gets narrower: with an inset of 8, a
    // cell 200 wide leaves 192 for the text.
    if (alignment & Qt::AlignLeft)
        text.setLeft(text.left() + inset);
    else if (alignment & Qt::AlignRight)
        text.setRight(text.right() - inset);
    return text;
}

QImage ReadBoardPicture(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString name = QDir::toNativeSeparators(fileName);
    // A folder exists too, so this test comes first; otherwise it would be reported as a picture
    // that can't be read.
    if (file.isDir())
        support::raise(support::err::PathFileAccess,
                       QStringLiteral("The Joker picture %1 is a folder, not a picture").arg(name));
    if (!file.exists())
        support::raise(support::err::FileNotFound,
                       QStringLiteral("The Joker picture %1 is missing").arg(name));
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        support::raise(support::err::InvalidPicture,
                       QStringLiteral("The Joker picture %1 cannot be read: %2")
                           .arg(name, reader.errorString()));
    return image;
}

} // namespace rankery::ui
