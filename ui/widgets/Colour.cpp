/*
 * Converts packed integer colours to QColor and back; alpha is dropped on the way, so ToQColor
 * gives opaque colours.
 */
#include "ui/widgets/Colour.h"

#include "support/Convert.h"

namespace rankery::ui {

QColor ToQColor(qint32 colour)
{
    const support::Rgb rgb = support::ColourToRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

qint32 FromQColor(const QColor &colour)
{
    return support::RgbToColour(colour.red(), colour.green(), colour.blue());
}

} // namespace rankery::ui
