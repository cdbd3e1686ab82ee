/*
 * Measures how far two colours stand apart in brightness, and uses that to pick readable text and
 * to find places a greyscale picture would confuse. RelativeLuminance feeds both ContrastRatio and
 * ApartInGreyscale, on which the remaining functions build.
 */
#include "render/Contrast.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rankery::render {

namespace {

constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;
constexpr double Readable = 3.0;
constexpr double GreyscaleShare = 0.85;
constexpr double Flare = 0.05;

// Undoes the sRGB gamma curve of a 0 to 255 channel, giving light intensity from 0 to 1; the
// luminance weights apply to these linear values.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(qint32 colour)
{
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double ContrastRatio(qint32 a, qint32 b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

qint32 ReadableTextColour(qint32 fore, qint32 back)
{
    if (ContrastRatio(fore, back) >= Readable)
        return fore;
    // Black on green 64 reaches about 1.7 : 1, below 3, so it turns white, which reaches about 12
    // : 1.
    return ContrastRatio(Black, back) >= ContrastRatio(White, back) ? Black : White;
}

bool ApartInGreyscale(qint32 a, qint32 b)
{
    const double la = RelativeLuminance(a) + Flare;
    const double lb = RelativeLuminance(b) + Flare;
    return std::min(la, lb) <= GreyscaleShare * std::max(la, lb);
}

bool PlaceNumbersBold(const std::array<qint32, 3> &greens)
{
    // With the default greens the luminances plus Flare are about 0.77, 0.20 and 0.09, so each
    // pair is apart and the result is false.
    return !ApartInGreyscale(greens[0], greens[1]) || !ApartInGreyscale(greens[1], greens[2])
           || !ApartInGreyscale(greens[0], greens[2]);
}

QString GreyscaleClashes(qint32 backA, qint32 backB, const std::array<qint32, 3> &greens)
{
    QStringList clashes;
    for (std::size_t i = 0; i < greens.size(); ++i) {
        QStringList lines;
        if (!ApartInGreyscale(greens[i], backA))
            lines << QCoreApplication::translate("Contrast", "odd lines");
        if (!ApartInGreyscale(greens[i], backB))
            lines << QCoreApplication::translate("Contrast", "even lines");
        // A green too close to both backgrounds gives one entry, "place 2 (odd lines, even
        // lines)".
        if (!lines.isEmpty())
            clashes << QCoreApplication::translate("Contrast", "place %1 (%2)")
                           .arg(i + 1)
                           .arg(lines.join(QCoreApplication::translate("Contrast", ", ")));
    }
    return clashes.join(QStringLiteral(", "));
}

} // namespace rankery::render
