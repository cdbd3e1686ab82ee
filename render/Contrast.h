#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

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

// The backgrounds of places 1, 2 and 3, pure green, green 128 and green 64.
inline constexpr std::array<qint32, 3> PlaceGreens = {65280, 32768, 16384};

// Two colours that a greyscale picture (a black-and-white projector, a
// photocopy) still tells apart: the darker one's relative luminance is at
// most 85 % of the lighter one's, with the 0.05 of the contrast ratio added
// to both so that two near-blacks do not count as apart.
bool ApartInGreyscale(qint32 a, qint32 b);

// Places 1 to 3 are told apart by their greens alone when each differs from
// the others in greyscale; otherwise their place numbers are drawn bold.
bool PlaceNumbersBold(const std::array<qint32, 3> &greens = PlaceGreens);

// What a line background (the scheme of odd lines, A, and of even ones, B)
// cannot be told from in greyscale, as the settings window says it
// ("place 2 (odd lines)"); empty when every place stands apart.
QString GreyscaleClashes(qint32 backA, qint32 backB,
                         const std::array<qint32, 3> &greens = PlaceGreens);

} // namespace rankery::render
