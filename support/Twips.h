#pragma once

#include <QtGlobal>

// Window lengths are twips: 1440 per inch, 15 per pixel at 96 DPI.
namespace rankery::support {

inline constexpr int TwipsPerInch = 1440;

// Both directions round halves to the even neighbour.
int TwipsToPixels(qint32 twips, double dotsPerInch);
qint32 PixelsToTwips(int pixels, double dotsPerInch);

} // namespace rankery::support
