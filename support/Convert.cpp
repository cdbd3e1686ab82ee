#include "support/Convert.h"

#include "support/Failure.h"

#include <cmath>
#include <limits>
#include <optional>

namespace rankery::support {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where the digits from at end: at at itself when there are none.
qsizetype digitsEnd(const QString &text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Where a sign, digits with one point among or after them (or a point and
// digits) that start at at end; -1 when there is no such number there.
qsizetype mantissaEnd(const QString &text, qsizetype at)
{
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        ++at;
    const qsizetype whole = digitsEnd(text, at);
    qsizetype end = whole;
    if (end < text.size() && text[end] == QLatin1Char('.'))
        end = digitsEnd(text, end + 1);
    const bool digits = whole > at || end > whole + 1;
    return digits ? end : -1;
}

qsizetype skip(const QString &text, qsizetype at, QLatin1StringView blanks)
{
    while (at < text.size() && blanks.contains(text[at]))
        ++at;
    return at;
}

// The number in text, without the blanks and tabs around it: a sign, digits
// with a point and an exponent. Read by hand rather than by a regular
// expression, so that reading the settings at start-up loads no expression
// engine.
QString numberPart(const QString &text)
{
    const QLatin1StringView blanks(" \t");
    const qsizetype start = skip(text, 0, blanks);
    qsizetype end = mantissaEnd(text, start);
    if (end < 0)
        return {};
    if (end < text.size() && (text[end] == QLatin1Char('e') || text[end] == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (exponent < text.size()
            && (text[exponent] == QLatin1Char('+') || text[exponent] == QLatin1Char('-')))
            ++exponent;
        const qsizetype digits = digitsEnd(text, exponent);
        if (digits > exponent)
            end = digits;
    }
    if (skip(text, end, blanks) != text.size())
        return {};
    return text.mid(start, end - start);
}

// The value of decimal text, or nothing when the text is not a number. A
// number too large for a double comes back infinite, one too small as 0.
std::optional<double> parse(const QString &text)
{
    const QString number = numberPart(text);
    if (number.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    // When ok is false, a value that is not finite means too large ("1e999") and is passed on for
    // the callers to judge; a finite one means too small ("1e-999") and counts as 0.
    return ok || !std::isfinite(value) ? value : 0.0;
}

} // namespace

bool IsNumeric(const QString &text)
{
    const std::optional<double> value = parse(text);
    return value && std::isfinite(*value);
}

bool IsDecimal(const QString &text)
{
    const QLatin1StringView spaces(" ");
    const qsizetype end = mantissaEnd(text, skip(text, 0, spaces));
    return end >= 0 && skip(text, end, spaces) == text.size();
}

double ToDouble(const QString &text)
{
    const std::optional<double> value = parse(text);
    if (!value)
        raise(err::TypeMismatch);
    if (!std::isfinite(*value))
        raise(err::Overflow);
    return *value;
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

qint32 ToLong(double value)
{
    // NaN would pass both comparisons below and reach the cast, which is undefined for it.
    if (!std::isfinite(value))
        raise(err::Overflow);
    const double rounded = RoundHalfEven(value);
    // The range is tested after rounding: 2147483647.4 becomes the largest value and passes,
    // 2147483647.5 rounds up and fails.
    if (rounded < static_cast<double>(std::numeric_limits<qint32>::min())
        || rounded > static_cast<double>(std::numeric_limits<qint32>::max()))
        raise(err::Overflow);
    return static_cast<qint32>(rounded);
}

qint32 ToLong(const QString &text)
{
    return ToLong(ToDouble(text));
}

qint32 CheckedAdd(qint32 a, qint32 b)
{
    qint32 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        raise(err::Overflow);
    return sum;
}

qint32 CheckedMul(qint32 a, qint32 b)
{
    qint32 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        raise(err::Overflow);
    return product;
}

Rgb ColourToRgb(qint32 colour)
{
    // The top byte is dropped. 32768 gives red 0, green 128, blue 0.
    const auto bits = static_cast<quint32>(colour);
    return Rgb{static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
               static_cast<int>((bits >> 16) & 0xFFu)};
}

qint32 RgbToColour(int red, int green, int blue)
{
    // Each channel keeps its low byte only, so 256 becomes 0 and is not limited to 255.
    return static_cast<qint32>(((blue & 0xFF) << 16) | ((green & 0xFF) << 8) | (red & 0xFF));
}

namespace {

// Units as whole points and a half; the sign kept apart so that -1 unit is
// "-½", not "0½".
QString scoreWith(qint32 units, qint32 scale, const QString &half)
{
    if (scale == 1)
        return QString::number(units);
    const qint64 magnitude = std::abs(static_cast<qint64>(units));
    QString text = units < 0 ? QStringLiteral("-") : QString();
    if (magnitude / 2 != 0 || magnitude % 2 == 0)
        text += QString::number(magnitude / 2);
    else if (half.startsWith(QLatin1Char('.')))
        text += QLatin1Char('0');
    if (magnitude % 2 != 0)
        text += half;
    return text;
}

} // namespace

QString ScoreText(qint32 units, qint32 scale)
{
    return scoreWith(units, scale, QStringLiteral("\u00bd"));
}

QString ScoreDecimal(qint32 units, qint32 scale)
{
    return scoreWith(units, scale, QStringLiteral(".5"));
}

qint32 ScoreUnits(double stored, qint32 scale)
{
    return ToLong(stored * scale);
}

ScoreEntry ParseScore(const QString &text, qint32 &units, qint32 scale)
{
    QString typed = text;
    if (scale == 2) {
        // "7½" and "½" are 7.5 and 0.5; a decimal comma is a decimal point.
        const QString trimmed = typed.trimmed();
        if (trimmed.endsWith(QChar(0x00bd))) {
            QString whole = trimmed.chopped(1).trimmed();
            if (whole.isEmpty() || whole == QLatin1String("-") || whole == QLatin1String("+"))
                whole += QLatin1Char('0');
            if (!IsNumeric(whole) || whole.contains(QLatin1Char('.')))
                return ScoreEntry::NotANumber;
            typed = whole + QStringLiteral(".5");
        }
        typed.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (!IsNumeric(typed))
        return ScoreEntry::NotANumber;
    const double value = ToDouble(typed) * scale;
    if (scale == 2 && value != std::trunc(value))
        return ScoreEntry::NotAHalf;
    try {
        units = ToLong(value);
    } catch (const Failure &) {
        return ScoreEntry::OutOfRange;
    }
    return ScoreEntry::Ok;
}

} // namespace rankery::support
