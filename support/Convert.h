#pragma once

#include <QString>
#include <QtGlobal>

// The one place where text becomes a number and fractions become integers.
// Every conversion to an integer rounds to the nearest, halves to the even
// neighbour, and fails with 6 (overflow) outside the signed 32-bit range.
namespace rankery::support {

// Decimal text with optional sign, digits, decimal point and exponent, and
// surrounding blanks. Empty text is not a number.
bool IsNumeric(const QString &text);

// The narrower form the settings window takes in its number boxes: digits
// with an optional sign and decimal part, surrounded by spaces only; no
// exponent. ToLong takes whatever it accepts, failing with 6 when too large.
bool IsDecimal(const QString &text);

// The number that IsNumeric accepts; 13 (type mismatch) for anything else.
double ToDouble(const QString &text);

// Text to a 32-bit integer: 13 on non-numbers, 6 outside 32 bits.
qint32 ToLong(const QString &text);

// A fractional value to a 32-bit integer, halves to even; 6 outside 32 bits.
qint32 ToLong(double value);

// Half-to-even rounding without a range check.
double RoundHalfEven(double value);

// Signed 32-bit arithmetic that fails with 6 instead of wrapping.
qint32 CheckedAdd(qint32 a, qint32 b);
qint32 CheckedMul(qint32 a, qint32 b);

// Scores are held in the quiz's units: half points when the quiz allows them,
// whole points otherwise. Stored, they are the number typed ("7.5"); held,
// they are whole units (15), so sums never drift. `scale` is the number of
// units in one point: 2 with half points, 1 without.

// A score as the lists, the board and the printed pages show it: "7½", "-½", "8".
QString ScoreText(qint32 units, qint32 scale);
// A score as a plain decimal, for SQL and exported files: "7.5", "-0.5", "8".
QString ScoreDecimal(qint32 units, qint32 scale);

// What the host typed as a score. With half points "7.5", "7,5" and "7½" are
// 7 and a half; without them a fraction rounds to the nearest whole point as
// it always has.
enum class ScoreEntry {
    Ok,
    NotANumber,
    NotAHalf, // a fraction other than a half, with half points on
    OutOfRange, // beyond 32 bits of units
};
ScoreEntry ParseScore(const QString &text, qint32 &units, qint32 scale);

// A stored score (a number) in units: with half points it is rounded to the
// nearest half, without them to the nearest whole point; 6 outside 32 bits.
qint32 ScoreUnits(double stored, qint32 scale);

// Colours are held as blue * 65536 + green * 256 + red.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};
Rgb ColourToRgb(qint32 colour);
qint32 RgbToColour(int red, int green, int blue);

} // namespace rankery::support
