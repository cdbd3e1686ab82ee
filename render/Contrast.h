#pragma once

#include <QtGlobal>

// Text that the room can read: contrast as web accessibility guidelines
// measure it, from the relative luminance of two colours (blue * 65536 +
// green * 256 + red).
namespace rankery::render {

double RelativeLuminance(qint32 colour);
// From 1 (the same) to 21 (black on white).
double ContrastRatio(qint32 a, qint32 b);

// fore where it stands out at least 3 : 1 on back, else black or white,
// whichever stands out more.
qint32 ReadableTextColour(qint32 fore, qint32 back);

} // namespace rankery::render
