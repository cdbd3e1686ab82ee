/*
 * Checks which colours can still be told apart when only their lightness is left, and two answers
 * the board needs from that: whether place numbers go bold, and which places a line colour may be
 * mistaken for.
 */
#include "render/Contrast.h"

#include <gtest/gtest.h>

namespace rankery::render {
namespace {

// Colours are blue * 65536 + green * 256 + red.
constexpr qint32 Rgb(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

TEST(Greyscale, TellsColoursApartByTheirLuminance)
{
    struct Case
    {
        const char *name;
        qint32 a;
        qint32 b;
        bool apart;
    };
    // The plain numbers are the default line colours: 16576 is Rgb(192, 64, 0), as 64 * 256 + 192,
    // and 16512 is Rgb(128, 64, 0).
    const Case cases[] = {
        {"place 1 and place 2", PlaceGreens[0], PlaceGreens[1], true},
        {"place 2 and place 3", PlaceGreens[1], PlaceGreens[2], true},
        {"black and white", 0, Rgb(255, 255, 255), true},
        {"a colour and itself", Rgb(12, 200, 99), Rgb(12, 200, 99), false},
        {"two near-blacks", Rgb(0, 2, 0), Rgb(0, 9, 0), false},
        {"red and green of one lightness", Rgb(255, 0, 0), Rgb(0, 155, 0), false},
        {"place 2 and the default odd lines", PlaceGreens[1], 16576, false},
        {"place 3 and the default even lines", PlaceGreens[2], 16512, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApartInGreyscale(c.a, c.b), c.apart);
        // The answer must not depend on which colour is given first.
        EXPECT_EQ(ApartInGreyscale(c.b, c.a), c.apart);
    }
}

TEST(Greyscale, PlaceNumbersGoBoldOnlyWhereTheGreensLookAlike)
{
    EXPECT_FALSE(PlaceNumbersBold()); // the board's own greens differ enough
    // One pair that looks alike is enough: green 250 is too near place 1, green 120 too near place
    // 2, and in the last row all three are nearly black.
    EXPECT_TRUE(PlaceNumbersBold({PlaceGreens[0], Rgb(0, 250, 0), PlaceGreens[2]}));
    EXPECT_TRUE(PlaceNumbersBold({PlaceGreens[0], PlaceGreens[1], Rgb(0, 120, 0)}));
    EXPECT_TRUE(PlaceNumbersBold({Rgb(0, 3, 0), Rgb(0, 2, 0), Rgb(0, 1, 0)}));
}

TEST(Greyscale, NamesEveryPlaceThatALineColourCannotBeToldFrom)
{
    struct Case
    {
        const char *name;
        qint32 backA;
        qint32 backB;
        // Places come in rising order, each with the lines that clash with it in brackets; the
        // text is empty when nothing clashes.
        const char *said;
    };
    const Case cases[] = {
        {"the default colours", 16576, 16512, "place 2 (odd lines)"},
        {"black and white", 0, Rgb(255, 255, 255), ""},
        {"both schemes in place 1's green", PlaceGreens[0], PlaceGreens[0],
         "place 1 (odd lines, even lines)"},
        {"a grey like place 2, a dark green like place 3", Rgb(112, 112, 112), Rgb(0, 70, 0),
         "place 2 (odd lines), place 3 (even lines)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GreyscaleClashes(c.backA, c.backB), QString::fromLatin1(c.said));
    }
}

} // namespace
} // namespace rankery::render
