// The layout tests measure text on a double. Here the double is held against
// the board's real face (the Arial-metric one the program installs), text by
// text and board by board, so that what the layout tests prove holds on the
// screen.

#include "ui/board/BoardParts.h"
#include "ui/board/frmSummary.h"

#include "render/BoardLayout.h"
#include "support/SettingsTable.h"

#include "tests/common/WindowFixture.h"
#include "tests/render/BoardDouble.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

namespace rankery::ui {
namespace {

using test::BoardDouble;

// Within 2 %, or one pixel, the unit both of them measure in.
::testing::AssertionResult Near(qint64 realValue, qint64 doubled, qint64 scale)
{
    // Both sides are in twips, 15 to a pixel at 96 dots per inch. The division drops the
    // remainder, so the one-pixel minimum applies to a scale below 800: 704 / 50 is 14, and 15 is
    // allowed. A board width of 15360 allows 307.
    const qint64 allowed = std::max<qint64>(15, scale / 50);
    if (std::llabs(realValue - doubled) <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "real " << realValue << ", double " << doubled
                                         << ", more than " << allowed << " apart";
}

// Resolution and face are checked before each test, because the double's figures stand for that
// one combination. On another screen or font, every comparison would fail without saying why.
class BoardMetrics : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0)
            << "the double is a board of 96 dots per inch";
        ASSERT_EQ(QFontInfo(board.BoardFont(settings().FontName, 32, false)).family(),
                  QStringLiteral("Liberation Sans"))
            << "the board's default face is not the one the program installs";
    }

    // Built after the base class, whose services() it needs, and destroyed before it.
    frmSummary board{services()}; // measures only; never shown
};

TEST_F(BoardMetrics, TheDoubleMeasuresTextsLikeTheRealFace)
{
    // Chosen for their shapes: narrow and wide letters, digits, hyphens, accents that reach high
    // and descenders that reach low. The last two groups matter for the ink, which the plain line
    // height does not show.
    const char *texts[] = {"T1",
                           "T12",
                           "Team 12",
                           "Rankery Results",
                           "Quizzly Bears",
                           "Know-it-Alls",
                           "\u00c5ngstr\u00f6m \u00d6lstuga",
                           "\u00c9\u00c8\u00ca Quiz Team",
                           "Gypsy Jiggery",
                           "qypgj",
                           "1088",
                           "TB 8\u00bd",
                           "Fish & Chips, Quiz"};
    struct Size
    {
        qint32 points;
        bool bold;
    };
    // Bold and regular are measured at different sizes, not each size in both.
    const Size sizes[] = {{11, false}, {14, true},  {16, true}, {20, true}, {24, false},
                          {32, false}, {40, false}, {48, true}, {72, false}};
    for (const Size &size : sizes) {
        for (const char *text : texts) {
            const QString t = QString::fromUtf8(text);
            SCOPED_TRACE(QStringLiteral("%1 at %2%3")
                             .arg(t)
                             .arg(size.points)
                             .arg(size.bold ? QStringLiteral(" bold") : QString())
                             .toStdString());
            // The tolerance for width and height is taken from the real value, so a short text at
            // a small size is held to one pixel.
            const render::TextExtent real
                = board.MeasureText(settings().FontName, size.points, size.bold, t);
            const render::TextExtent doubled = BoardDouble::Measure(size.points, size.bold, t);
            EXPECT_TRUE(Near(real.width, doubled.width, real.width)) << "width";
            EXPECT_TRUE(Near(real.height, doubled.height, real.height)) << "line height";
            // The board's own cell (1.1 times the font) and a roomy one.
            for (const qint32 cell : {size.points * 22, size.points * 30}) {
                SCOPED_TRACE(cell);
                // The ink's top and bottom are places within the cell, and the top can be close to
                // 0, so the tolerance comes from the cell's height instead. At 32 points the cells
                // are 704 and 960 twips, which allow 15 and 19.
                const render::TextInk realInk
                    = board.MeasureInk(settings().FontName, size.points, size.bold, t, cell);
                const render::TextInk doubledInk
                    = BoardDouble::Ink(size.points, size.bold, t, cell);
                EXPECT_TRUE(Near(realInk.top, doubledInk.top, cell)) << "ink top";
                EXPECT_TRUE(Near(realInk.bottom, doubledInk.bottom, cell)) << "ink bottom";
                // Each character's ink, put together, is the whole text's.
                const QFont font = board.BoardFont(settings().FontName, size.points, size.bold);
                // The two ink functions below work in whole pixels, not twips, so the cell is
                // converted first.
                const int cellPx = board.Px(cell);
                const InkRows pieces = TextInk(font, t, cellPx, 96);
                const InkRows whole = PaintedInk(font, t, cellPx, 96);
                // Compared exactly, without the tolerance: both come from the same real font, and
                // a difference of one row would mean that the pieces are put together wrongly.
                EXPECT_EQ(pieces.top, whole.top);
                EXPECT_EQ(pieces.bottom, whole.bottom);
            }
        }
    }
}

std::vector<render::BoardText> Lines(int count, const QString &stem, int jokerEvery = 0)
{
    std::vector<render::BoardText> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back({QString::number(i), stem + QString::number(i), QString::number(40 - i % 7),
                         jokerEvery > 0 && i % jokerEvery == 0});
    return lines;
}

// The layout decides alike on the double and on the real face: the same
// geometry, or the same fitted font with cells within 2 % of each other.
TEST_F(BoardMetrics, TheLayoutDecidesAlikeOnTheDoubleAndTheRealFace)
{
    struct Case
    {
        const char *name;
        qint32 widthPx, heightPx;
        const char *fontSize;
        std::vector<render::BoardText> lines;
        bool standard;
    };
    // The last value says whether the standard geometry is expected to hold. The cases lie on both
    // sides of that choice, from three short lines to a hundred long names, since the double is
    // only useful if it takes the same side as the real face.
    const Case cases[] = {
        {"12 short names, defaults, 1024 x 768", 1024, 768, "32", Lines(12, "T"), true},
        {"17 lines in two columns", 1024, 768, "32", Lines(17, "Team "), true},
        {"names with descenders", 1024, 768, "32", Lines(12, "Quizzy Gang "), true},
        {"accented capitals", 1024, 768, "32", Lines(8, "\u00c5ngstr\u00f6m "), true},
        {"3 lines at font 13", 1024, 768, "13", Lines(3, "T"), true},
        {"3 lines at font 9", 1024, 768, "9", Lines(3, "T"), true},
        {"two digits at font 40 outgrow the number cells", 1024, 768, "40", Lines(9, "T"), false},
        {"40 teams, 1920 x 1080", 1920, 1080, "32", Lines(40, "Tequila Mockingbird ", 3), false},
        {"100 teams, 1024 x 768", 1024, 768, "32", Lines(100, "Quiz Team Aguilera ", 4), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before measures is filled, which copies the size from the settings.
        settings().FontSize = QString::fromLatin1(c.fontSize);
        const render::BoardSettings measures{settings().FontName,   settings().FontSize.toDouble(),
                                             settings().CellPadX,   settings().CellPadY,
                                             settings().LeftMargin, settings().RightMargin,
                                             settings().LabelWidth, settings().Footer};
        // Pixels to twips at 96 dots per inch: 1920 x 1080 becomes 28800 x 16200.
        const qint32 width = c.widthPx * 15, height = c.heightPx * 15;
        const QString title = QStringLiteral("Rankery Results");
        const render::BoardLayout real
            = render::LayOutBoard(board, width, height, width, title, c.lines, measures);
        BoardDouble doubled;
        const render::BoardLayout expected
            = render::LayOutBoard(doubled, width, height, width, title, c.lines, measures);
        // Each side is held against the expected choice, not just against the other, so the two
        // cannot pass by agreeing on the wrong one.
        EXPECT_EQ(real.standard, c.standard);
        EXPECT_EQ(expected.standard, c.standard);
        // Font sizes, columns and pages are decisions, not measurements, so they must be equal. A
        // tolerance here would hide a board that breaks into pages differently.
        EXPECT_EQ(real.fontSize, expected.fontSize);
        EXPECT_EQ(real.headingFontSize, expected.headingFontSize);
        EXPECT_EQ(real.columns, expected.columns);
        EXPECT_EQ(real.pages, expected.pages);
        EXPECT_TRUE(Near(real.lineHeight, expected.lineHeight, real.lineHeight));
        // Stops here if the counts differ, because the loop uses one index for both lists.
        ASSERT_EQ(real.lines.size(), expected.lines.size());
        for (std::size_t i = 0; i < real.lines.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const render::LineLayout &r = real.lines[i], &e = expected.lines[i];
            EXPECT_EQ(r.page, e.page);
            EXPECT_EQ(r.column, e.column);
            // Places across are allowed 2 % of the board's width and places down 2 % of its
            // height: 307 and 230 twips at 1024 x 768. Page and column above have to match
            // exactly, so a line cannot drift into another column unnoticed.
            EXPECT_TRUE(Near(r.position.width, e.position.width, width));
            EXPECT_TRUE(Near(r.team.left, e.team.left, width));
            EXPECT_TRUE(Near(r.score.left, e.score.left, width));
            EXPECT_TRUE(Near(r.position.top, e.position.top, height));
        }
    }
}

} // namespace
} // namespace rankery::ui
