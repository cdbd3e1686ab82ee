/*
 * Checks how BoardLookOf turns the settings and a folder into the BoardLook a board is drawn with.
 * Numbers and colours are carried over, choices written as words become flags, and the font size
 * text becomes a number. A setting no board can be drawn with does not stop the call: the look
 * comes back with an error number and a sentence naming the setting, and both stay empty or 0 when
 * all is well.
 */
#include "render/BoardLook.h"
#include "support/Failure.h"
#include "support/SettingsTable.h"

#include <gtest/gtest.h>

namespace rankery::render {
namespace {

// The font size is read from its text once, for the whole board: a text no
// board can be drawn with gives the reason, naming the setting and the range
// the settings table gives it.
TEST(BoardLook, ReadsTheFontSizeOnceAndSaysWhyNoBoardCanBeDrawnAtIt)
{
    // points is the size expected in the look even when there is a problem: a number out of range
    // is kept as read, while text that is no number leaves 32.
    struct Case
    {
        const char *text;
        double points;
        int problem;
        const char *said;
    };
    // Both ends of the range count as good: 6 and 200 pass, 5.9 and 201 do not. Spaces around the
    // number are ignored.
    const Case cases[] = {
        {"32", 32, 0, ""},
        {" 12 ", 12, 0, ""},
        {"10.5", 10.5, 0, ""},
        {"6", 6, 0, ""},
        {"200", 200, 0, ""},
        {"5.9", 5.9, support::err::InvalidPropertyValue, "must be from 6 to 200, not 5.9"},
        {"201", 201, support::err::InvalidPropertyValue, "must be from 6 to 200, not 201"},
        {"large", 32, support::err::TypeMismatch, "is not a number: \"large\""},
        {"", 32, support::err::TypeMismatch, "is not a number: \"\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        support::Settings settings = support::DefaultSettings();
        settings.FontSize = QString::fromLatin1(c.text);
        const BoardLook look = BoardLookOf(settings, QStringLiteral("/quiz/"));
        EXPECT_DOUBLE_EQ(look.layout.fontSize, c.points);
        EXPECT_EQ(look.problemNumber, c.problem);
        EXPECT_EQ(look.problem.isEmpty(), c.problem == 0);
        EXPECT_TRUE(look.problem.contains(QLatin1String(c.said))) << look.problem.toStdString();
        if (c.problem != 0) {
            EXPECT_TRUE(look.problem.contains(QLatin1String("(FontSize)")));
        }
    }
}

TEST(BoardLook, TakesEachValueFromTheSettingsItIsGiven)
{
    // Each number is different, so two fields mixed up on the way would show.
    support::Settings settings = support::DefaultSettings();
    settings.FontName = QStringLiteral("Courier New");
    settings.FColorA = 1;
    settings.BColorA = 2;
    settings.FColorB = 3;
    settings.BColorB = 4;
    settings.BackGround = 5;
    settings.CellPadX = 6;
    settings.CellPadY = 7;
    settings.LeftMargin = 8;
    settings.RightMargin = 9;
    settings.LabelWidth = 10;
    settings.Footer = 11;
    settings.HideLast = 12;
    settings.BoardFit = QStringLiteral("fit");
    settings.RevealStyle = QStringLiteral("spotlight");
    settings.PageOrder = QStringLiteral("bottom");
    settings.Ranking = QStringLiteral("standard");
    const BoardLook look = BoardLookOf(settings, QStringLiteral("/quiz/"));
    EXPECT_EQ(look.layout.fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(look.foreA, 1);
    EXPECT_EQ(look.backA, 2);
    EXPECT_EQ(look.foreB, 3);
    EXPECT_EQ(look.backB, 4);
    EXPECT_EQ(look.background, 5);
    EXPECT_EQ(look.layout.cellPadX, 6);
    EXPECT_EQ(look.layout.cellPadY, 7);
    EXPECT_EQ(look.layout.leftMargin, 8);
    EXPECT_EQ(look.layout.rightMargin, 9);
    EXPECT_EQ(look.layout.labelWidth, 10);
    EXPECT_EQ(look.layout.footer, 11);
    EXPECT_EQ(look.hideLast, 12);
    EXPECT_TRUE(look.layout.fit);
    EXPECT_TRUE(look.spotlight);
    EXPECT_TRUE(look.fromTheBottom);
    EXPECT_TRUE(look.standardRanking);
    // The file name is put straight behind the folder, which brings its own slash.
    EXPECT_EQ(look.jokerPicture, QStringLiteral("/quiz/JOKER.BMP"));
    EXPECT_TRUE(look.problem.isEmpty());

    // With the default settings all four flags are off, so the ones above were turned on by the
    // words set there.
    const BoardLook defaults = BoardLookOf(support::DefaultSettings(), QStringLiteral("/quiz/"));
    EXPECT_FALSE(defaults.layout.fit);
    EXPECT_FALSE(defaults.spotlight);
    EXPECT_FALSE(defaults.fromTheBottom);
    EXPECT_FALSE(defaults.standardRanking);
}

TEST(BoardLook, ALabelWidthBelowOneIsNamedAfterAGoodFontSize)
{
    support::Settings settings = support::DefaultSettings();
    // Number cells get their width by dividing by LabelWidth, so 0 cannot be used.
    settings.LabelWidth = 0;
    const BoardLook look = BoardLookOf(settings, QString());
    EXPECT_EQ(look.problemNumber, support::err::InvalidPropertyValue);
    EXPECT_TRUE(look.problem.contains(QLatin1String("(LabelWidth)"))) << look.problem.toStdString();
    // LabelWidth is still 0 here; with both settings wrong, the font size is the one reported.
    settings.FontSize = QStringLiteral("abc");
    EXPECT_TRUE(BoardLookOf(settings, QString()).problem.contains(QLatin1String("(FontSize)")));
}

} // namespace
} // namespace rankery::render
