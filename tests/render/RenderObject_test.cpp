/*
 * Checks what a newly made element holds before anything is set on it: the face and size come from
 * the program's settings, and the other properties read here start at zero, empty or, for
 * visibility, true.
 */
#include "render/RenderObject.h"
#include "support/Failure.h"
#include "support/Globals.h"

#include "tests/render/BoardDouble.h"

#include <gtest/gtest.h>

namespace rankery::render {
namespace {

class RenderObjectTest : public ::testing::Test
{
protected:
    // AppSettings() is shared by the whole program, so without this a font changed in one test
    // would reach the next.
    void SetUp() override
    {
        support::ResetProgramState();
        test::UseDefaultDisplaySettings();
    }
};

TEST_F(RenderObjectTest, StartsWithTheBoardFontAndEverythingElseEmpty)
{
    const RenderObject element;
    EXPECT_EQ(element.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(element.FontSize(), 32);
    EXPECT_TRUE(element.Visible());
    EXPECT_FALSE(element.FontBold());
    EXPECT_EQ(element.Align(), 0);
    EXPECT_EQ(element.OLeft(), 0);
    EXPECT_EQ(element.OWidth(), 0);
    EXPECT_EQ(element.BackColor(), 0);
    EXPECT_EQ(element.ForeColor(), 0);
    EXPECT_TRUE(element.name().isEmpty());
    EXPECT_TRUE(element.Text().isEmpty());
    EXPECT_TRUE(element.Tag().isEmpty());
    EXPECT_TRUE(element.FileName().isEmpty());
}

TEST_F(RenderObjectTest, FontSizeRoundsHalvesToEven)
{
    struct Case
    {
        const char *setting;
        qint32 points;
    };
    // The two halves go opposite ways, 10.5 down and 11.5 up, so neither truncating nor rounding
    // halves up would pass. Blanks around the number are ignored.
    for (const Case &c : {Case{"10.5", 10}, Case{"11.5", 12}, Case{" 12 ", 12}, Case{"9.4", 9}}) {
        SCOPED_TRACE(c.setting);
        AppSettings().FontSize = QString::fromLatin1(c.setting);
        EXPECT_EQ(RenderObject().FontSize(), c.points);
    }
}

TEST_F(RenderObjectTest, TakesTheSettingsOfTheMomentItIsMade)
{
    // Made before the change and read after it, so it would show Courier New if an element looked
    // its font up at each call.
    const RenderObject before;
    AppSettings().FontName = QStringLiteral("Courier New");
    AppSettings().FontSize = QStringLiteral("20");
    const RenderObject after;
    EXPECT_EQ(before.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(before.FontSize(), 32);
    EXPECT_EQ(after.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(after.FontSize(), 20);
}

TEST_F(RenderObjectTest, ANonNumericFontSizeIsATypeMismatch)
{
    AppSettings().FontSize = QStringLiteral("large");
    // The size is converted while the object is made, so the failure comes from the constructor
    // and FontSize() is not needed to raise it.
    try {
        RenderObject element;
        FAIL() << "made an object without a font size";
    } catch (const support::Failure &failure) {
        EXPECT_EQ(failure.number(), support::err::TypeMismatch);
    }
}

} // namespace
} // namespace rankery::render
