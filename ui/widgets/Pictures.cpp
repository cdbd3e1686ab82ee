/*
 * Loads pictures from the program's Qt resources by bare name; a name that cannot be loaded gives
 * a null pixmap or icon.
 */
#include "ui/widgets/Pictures.h"

namespace rankery::ui {

namespace {

QString ResourcePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
}

} // namespace

QIcon ButtonPicture(const QString &name)
{
    const QPixmap picture = Picture(name);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QPixmap Picture(const QString &name)
{
    return QPixmap(ResourcePath(name));
}

} // namespace rankery::ui
