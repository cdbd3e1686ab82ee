/*
 * Converts window lengths from twips, 1440 to the inch, to pixels at the primary screen's
 * resolution: at 96 dots per inch, 15 twips make one pixel.
 */
#include "ui/widgets/Screen.h"

#include "support/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace rankery::ui {

double ScreenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int Px(qint32 twips)
{
    return support::TwipsToPixels(twips, ScreenDpi());
}

QRect PxRect(qint32 left, qint32 top, qint32 width, qint32 height)
{
    // One reading serves all four conversions.
    const double dpi = ScreenDpi();
    return QRect(support::TwipsToPixels(left, dpi), support::TwipsToPixels(top, dpi),
                 support::TwipsToPixels(width, dpi), support::TwipsToPixels(height, dpi));
}

} // namespace rankery::ui
