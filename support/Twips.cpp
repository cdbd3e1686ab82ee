/*
 * Converts window lengths between twips and pixels for a given DPI; 100 twips at 96 DPI give 7
 * pixels.
 */
#include "support/Twips.h"

#include "support/Convert.h"

namespace rankery::support {

int TwipsToPixels(qint32 twips, double dotsPerInch)
{
    return ToLong(static_cast<double>(twips) * dotsPerInch / TwipsPerInch);
}

qint32 PixelsToTwips(int pixels, double dotsPerInch)
{
    return ToLong(static_cast<double>(pixels) * TwipsPerInch / dotsPerInch);
}

} // namespace rankery::support
