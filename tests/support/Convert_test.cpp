/*
 * Checks the conversions between text, doubles, 32-bit integers, colours and scores against tables
 * of expected results. A conversion reports trouble by raising a Failure, so failureOf turns that
 * into an optional number which can be compared with an err constant. The table loops name the
 * current row with SCOPED_TRACE, so that a failed expectation tells which input caused it. One
 * test goes further and holds the text readers to two regular expressions over generated input.
 * The tests share no state and need no order among themselves.
 */
#include "support/Convert.h"
#include "support/Failure.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace rankery::support;

namespace {

// The failure number a conversion raises, or nothing when it succeeds.
template<typename F> std::optional<int> failureOf(F &&f)
{
    // Failure is the one type caught here. Any other exception passes through and makes gtest
    // report the test as failed.
    try {
        f();
    } catch (const Failure &failure) {
        return failure.number();
    }
    // An empty optional is unequal to any int, so comparing the result with an err constant also
    // fails when the call succeeds by mistake.
    return std::nullopt;
}

} // namespace

TEST(ConvertTest, TextToLongRoundsHalvesToEvenAndChecksTheRange)
{
    struct Case
    {
        const char *text;
        qint32 expected;
    };
    // A tie goes to the even neighbour: 12.5 lies between 12 and 13 and gives 12, 13.5 gives 14,
    // and -3.5 gives -4. Blanks and tabs around the number are ignored, and digits are needed on
    // just one side of the point.
    const Case cases[] = {
        {"0", 0},
        {"  42 ", 42},
        {"\t-7\t", -7},
        {"+5", 5},
        {"12.5", 12},
        {"13.5", 14},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {".5", 0},
        {"5.", 5},
        {"12.4999", 12},
        {"1e3", 1000},
        {"2.5E1", 25},
        {"16576", 16576},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"-2147483648.5", std::numeric_limits<qint32>::min()}, // half to even stays inside
        {"2147483646.5", 2147483646},
        {"1e-400", 0}, // too small for a double is still a number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Text that ToLong converts must count as numeric as well. The reverse does not hold:
        // 2147483648 fits the numeric grammar but is too large for ToLong.
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(c.text)));
        EXPECT_EQ(ToLong(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(ConvertTest, TextThatIsNoNumberIsATypeMismatchAndTooLargeIsAnOverflow)
{
    struct Case
    {
        const char *text;
        int failure;
    };
    // Text outside the number grammar is a type mismatch, while well-formed text whose value does
    // not fit is an overflow. 2147483647.5 is a tie whose even neighbour is 2147483648, one above
    // the largest qint32, so it overflows. 1e400 is too large even for a double and still counts
    // as an overflow.
    const Case cases[] = {
        {"", err::TypeMismatch},        {"   ", err::TypeMismatch},
        {"abc", err::TypeMismatch},     {"12abc", err::TypeMismatch},
        {"1 2", err::TypeMismatch},     {"1,000", err::TypeMismatch},
        {"--1", err::TypeMismatch},     {"e5", err::TypeMismatch},
        {".", err::TypeMismatch},       {"0x10", err::TypeMismatch},
        {"nan", err::TypeMismatch},     {"inf", err::TypeMismatch},
        {"2147483648", err::Overflow},  {"2147483647.5", err::Overflow},
        {"-2147483649", err::Overflow}, {"99999999999999999999", err::Overflow},
        {"1e400", err::Overflow},       {"-1e400", err::Overflow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failureOf([&] { ToLong(QString::fromLatin1(c.text)); }), c.failure);
    }
    EXPECT_FALSE(IsNumeric(QStringLiteral("abc")));
    EXPECT_FALSE(IsNumeric(QString()));
    // This text follows the grammar but has no finite double, so it is not numeric, although
    // ToLong above calls it an overflow and not a type mismatch.
    EXPECT_FALSE(IsNumeric(QStringLiteral("1e400")));
    // Non-ASCII digits and blanks are not part of a number here.
    EXPECT_FALSE(IsNumeric(QStringLiteral("\u0661\u0662")));
    // The escape takes exactly four hex digits, so this is a no-break space followed by the digits
    // 12.
    EXPECT_FALSE(IsNumeric(QStringLiteral("\u00a012")));
}

TEST(ConvertTest, DecimalTextIsNumericTextWithoutExponentOrTabs)
{
    for (const char *text : {"0", " 250 ", "-7", "+5", "12.5", ".5", "5.", "99999999999"})
        EXPECT_TRUE(IsDecimal(QString::fromLatin1(text))) << text;
    // Some of these are numeric but not decimal, such as 1e2 and the ones with a tab. Others, such
    // as "12,5" and "- 1", are neither.
    for (const char *text :
         {"", " ", "abc", "1e2", "2.5E1", "\t250", "250\t", "12,5", ".", "- 1", "1 2"})
        EXPECT_FALSE(IsDecimal(QString::fromLatin1(text))) << text;
    // Too large for 32 bits is still decimal text: converting it is what fails.
    EXPECT_EQ(failureOf([] { ToLong(QStringLiteral("99999999999")); }), err::Overflow);
    // 400 nines exceed even the range of a double, which ends near 1.8e308, and must still give an
    // overflow rather than a type mismatch.
    EXPECT_EQ(failureOf([] { ToLong(QString(400, u'9')); }), err::Overflow);
}

// The grammar of numeric and decimal text, written as the regular expressions
// that define it, against the converter's own reading, on every short text
// made of the characters that matter and a few random longer ones.
TEST(ConvertTest, NumericAndDecimalTextFollowTheirGrammarExactly)
{
    // Group 1 is the number without its surrounding blanks and tabs, because check converts that
    // part by itself. \z matches at the very end, whereas $ would also accept a line feed there.
    const QRegularExpression numeric(QStringLiteral(
        "^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*\\z"));
    const QRegularExpression decimal(QStringLiteral("^ *[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+) *\\z"));
    // U+0661 is a digit in Unicode but not in this grammar, and x stands for any foreign letter.
    const QString alphabet = QStringLiteral(" \t+-.e19x\u0661");
    const auto check = [&](const QString &text) {
        SCOPED_TRACE(text.toStdString());
        const QRegularExpressionMatch match = numeric.match(text);
        const bool finite = match.hasMatch() && std::isfinite(match.captured(1).toDouble());
        EXPECT_EQ(IsNumeric(text), finite);
        EXPECT_EQ(IsDecimal(text), decimal.match(text).hasMatch());
        // The doubles are compared without a tolerance. For refused text any failure number will
        // do, since the tables above pin the numbers.
        if (finite)
            EXPECT_EQ(ToDouble(text), match.captured(1).toDouble());
        else
            EXPECT_TRUE(failureOf([&] { ToDouble(text); }).has_value());
    };
    // Every text of up to four of those characters.
    std::vector<QString> texts{QString()};
    // Each round appends the ten characters to the texts of the round before, giving 10, 100, 1000
    // and 10000 texts. The empty text is just the seed and is not checked here.
    for (int length = 1; length <= 4; ++length) {
        std::vector<QString> longer;
        for (const QString &text : texts)
            for (const QChar c : alphabet)
                longer.push_back(text + c);
        for (const QString &text : longer)
            check(text);
        texts = std::move(longer);
    }
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(27);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        // The upper bound is exclusive, so these texts have 5 to 13 characters and begin where the
        // complete list ends.
        for (int length = random.bounded(5, 14); length > 0; --length)
            text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        check(text);
    }
}

TEST(ConvertTest, DoublesToLongUseTheSameRounding)
{
    EXPECT_EQ(ToLong(2.5), 2);
    EXPECT_EQ(ToLong(3.5), 4);
    EXPECT_EQ(ToLong(-0.5), 0);
    // The range applies to the rounded value: 2147483647.4 goes down to the largest qint32 and
    // passes, while 2147483647.5 goes up to the even 2147483648 and overflows.
    EXPECT_EQ(ToLong(2147483647.4), 2147483647);
    EXPECT_EQ(failureOf([] { ToLong(2147483647.5); }), err::Overflow);
    EXPECT_EQ(failureOf([] { ToLong(std::numeric_limits<double>::infinity()); }), err::Overflow);
    // Comparisons with NaN are false, so a check written as "greater than the maximum" would let
    // it through.
    EXPECT_EQ(failureOf([] { ToLong(std::numeric_limits<double>::quiet_NaN()); }), err::Overflow);
    EXPECT_DOUBLE_EQ(RoundHalfEven(4.5), 4.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(5.5), 6.0);
    EXPECT_DOUBLE_EQ(ToDouble(QStringLiteral(" 1.25 ")), 1.25);
}

TEST(ConvertTest, CheckedArithmeticFailsInsteadOfWrapping)
{
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    EXPECT_EQ(CheckedAdd(max - 1, 1), max);
    EXPECT_EQ(CheckedMul(-2, 3), -6);
    EXPECT_EQ(failureOf([&] { CheckedAdd(max, 1); }), err::Overflow);
    EXPECT_EQ(failureOf([&] { CheckedAdd(min, -1); }), err::Overflow);
    // 65536 * 32768 is 2147483648, one above the maximum. Negating the minimum gives the same
    // number, because the negative range reaches one further.
    EXPECT_EQ(failureOf([&] { CheckedMul(65536, 32768); }), err::Overflow);
    EXPECT_EQ(failureOf([&] { CheckedMul(min, -1); }), err::Overflow);
}

TEST(ConvertTest, ColoursAreBlueGreenRed)
{
    // Red is the lowest byte, green the next and blue the third: 192 + 64 * 256 + 0 * 65536 =
    // 16576.
    EXPECT_EQ(RgbToColour(192, 64, 0), 16576);
    EXPECT_EQ(RgbToColour(128, 64, 0), 16512);
    EXPECT_EQ(RgbToColour(255, 255, 128), 8454143);
    const Rgb rgb = ColourToRgb(8454143);
    EXPECT_EQ(rgb.red, 255);
    EXPECT_EQ(rgb.green, 255);
    EXPECT_EQ(rgb.blue, 128);
    // Bits above the 24 colour bits do not leak into the parts.
    const Rgb high = ColourToRgb(-1);
    EXPECT_EQ(high.red, 255);
    EXPECT_EQ(high.green, 255);
    EXPECT_EQ(high.blue, 255);
    // 255, 65280 and 16711680 fill one part each, and 16777215 fills all three, so a swapped part
    // would change the round trip.
    for (const qint32 colour : {0, 1, 255, 65280, 16711680, 16777215, 12345678}) {
        SCOPED_TRACE(colour);
        const Rgb parts = ColourToRgb(colour);
        EXPECT_EQ(RgbToColour(parts.red, parts.green, parts.blue), colour);
    }
}

namespace {

// Half points on for as long as it exists.

} // namespace

TEST(ConvertTest, ScoresShowHalvesAsTheSignAndAreWrittenAsDecimals)
{
    struct Case
    {
        qint32 units;
        const char *shown;
        const char *decimal;
    };
    // At two units a point, 15 units are 7.5 points. One unit shows as the sign alone but is
    // written 0.5 as a decimal. For -1 the division gives 0 and loses the sign, so the minus
    // cannot come from the whole part.
    const Case halves[] = {
        {15, "7\u00bd", "7.5"},
        {14, "7", "7"},
        {1, "\u00bd", "0.5"},
        {-1, "-\u00bd", "-0.5"},
        {-15, "-7\u00bd", "-7.5"},
        {0, "0", "0"},
        {-4, "-2", "-2"},
        {std::numeric_limits<qint32>::max(), "1073741823\u00bd", "1073741823.5"},
        {std::numeric_limits<qint32>::min(), "-1073741824", "-1073741824"},
    };
    for (const Case &c : halves) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(ScoreText(c.units, 2), QString::fromUtf8(c.shown));
        EXPECT_EQ(ScoreDecimal(c.units, 2), QString::fromUtf8(c.decimal));
    }
    // Without half points units are points.
    for (const qint32 units : {15, -1, 0, std::numeric_limits<qint32>::min()}) {
        EXPECT_EQ(ScoreText(units, 1), QString::number(units));
        EXPECT_EQ(ScoreDecimal(units, 1), QString::number(units));
    }
}

TEST(ConvertTest, ATypedScoreTakesHalvesOnlyWithHalfPoints)
{
    struct Case
    {
        const char *typed;
        ScoreEntry entry;
        qint32 units; // when Ok
    };
    // Halves may be typed with a point, a comma or the sign, but not with a fraction and the sign
    // together. 7.3 would be 14.6 units and is NotAHalf. The range applies to units: 1073741823.5
    // gives 2147483647, and 1073741824 would need one more than fits.
    const Case halves[] = {
        {"7.5", ScoreEntry::Ok, 15},
        {"7,5", ScoreEntry::Ok, 15},
        {"7\u00bd", ScoreEntry::Ok, 15},
        {" 7 \u00bd ", ScoreEntry::Ok, 15},
        {"\u00bd", ScoreEntry::Ok, 1},
        {"-\u00bd", ScoreEntry::Ok, -1},
        {"-2.5", ScoreEntry::Ok, -5},
        {"8", ScoreEntry::Ok, 16},
        {"7.50", ScoreEntry::Ok, 15},
        {"7.3", ScoreEntry::NotAHalf, 0},
        {"7,25", ScoreEntry::NotAHalf, 0},
        {"0.1", ScoreEntry::NotAHalf, 0},
        {"7.5\u00bd", ScoreEntry::NotANumber, 0},
        {"\u00bd\u00bd", ScoreEntry::NotANumber, 0},
        {"seven", ScoreEntry::NotANumber, 0},
        {"", ScoreEntry::NotANumber, 0},
        {"1073741823.5", ScoreEntry::Ok, std::numeric_limits<qint32>::max()},
        {"1073741824", ScoreEntry::OutOfRange, 0},
        {"3e9", ScoreEntry::OutOfRange, 0},
    };
    for (const Case &c : halves) {
        SCOPED_TRACE(c.typed);
        qint32 units = 0;
        EXPECT_EQ(ParseScore(QString::fromUtf8(c.typed), units, 2), c.entry);
        // For the other entries the table's 0 is a filler; what units holds then is not pinned.
        if (c.entry == ScoreEntry::Ok) {
            EXPECT_EQ(units, c.units);
        }
    }

    // At one unit a point a fraction is rounded half to even instead of refused, so 7.5 gives 8
    // and 6.5 gives 6. The comma and the sign are not accepted here.
    const Case whole[] = {
        {"7", ScoreEntry::Ok, 7},
        {"7.5", ScoreEntry::Ok, 8}, // rounded, as it always was
        {"6.5", ScoreEntry::Ok, 6},
        {"7,5", ScoreEntry::NotANumber, 0},
        {"7\u00bd", ScoreEntry::NotANumber, 0},
        {"2147483647", ScoreEntry::Ok, 2147483647},
        {"2147483648", ScoreEntry::OutOfRange, 0},
        {"-2147483649", ScoreEntry::OutOfRange, 0},
    };
    for (const Case &c : whole) {
        SCOPED_TRACE(c.typed);
        qint32 units = 0;
        EXPECT_EQ(ParseScore(QString::fromUtf8(c.typed), units, 1), c.entry);
        if (c.entry == ScoreEntry::Ok) {
            EXPECT_EQ(units, c.units);
        }
    }
}
