/*
 * Draws boards of several sizes, full of long-named teams, on a board double and then measures the
 * page mark with the double's own text and ink measures. The mark's font size and box are read
 * back from what the renderer put on the board, so the checks follow the layout instead of
 * repeating its numbers.
 */
#include "render/BoardLayout.h"
#include "render/Render.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace rankery::render {
namespace {

class PageMarkTest : public test::RenderFixture
{
};

// A board of several pages says which one it shows in the heading's corner,
// large enough to read from the back: the mark's digits stand at least half
// as high as a line.
TEST_F(PageMarkTest, TheMarkIsAtLeastHalfAsHighAsALine)
{
    struct Case
    {
        int widthPx, heightPx, teams;
    };
    const Case cases[] = {
        {1024, 768, 100}, {1024, 768, 150}, {800, 600, 100}, {1920, 1080, 150}, {3840, 2160, 150},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2, %3 teams")
                         .arg(c.widthPx)
                         .arg(c.heightPx)
                         .arg(c.teams)
                         .toStdString());
        support::ObjectList<data::Summary> lines;
        for (int i = 0; i < c.teams; ++i) {
            auto line = std::make_shared<data::Summary>();
            line->Position = i + 1;
            line->TeamName = QStringLiteral("Universally Challenged Number %1").arg(i + 1);
            line->Score = 300 - i;
            lines.Add(line);
        }
        test::BoardDouble board;
        // Fifteen twips make a pixel, so 1024 by 768 becomes 15360 by 11520.
        board.finalWidth = board.screenWidth = c.widthPx * 15;
        board.finalHeight = c.heightPx * 15;
        ASSERT_TRUE(Render().RenderResults(board, lines, QStringLiteral("Rankery Results"), 0,
                                           boardLook()));
        // A case that fitted on one page would have no mark to measure, so it stops the test here.
        ASSERT_GT(board.pages, 1);
        // Both numbers are the page count, so neither has fewer digits than on another page.
        const QString mark = PageMarkText(board.pages, board.pages);
        const TextInk ink
            = test::BoardDouble::Ink(board.pageMarkFontSize, false, mark, board.pageMark.height);
        const qint32 line = board.cell(0, 0).height;
        // Doubling the ink avoids a truncated half: against a line of 705, ink of 352 fails here
        // but would pass against 705 / 2.
        EXPECT_GE(2 * (ink.bottom - ink.top), line) << board.pageMarkFontSize;
        EXPECT_GE(ink.top, 0);
        EXPECT_LE(ink.bottom, board.pageMark.height);
        EXPECT_LE(test::BoardDouble::Measure(board.pageMarkFontSize, false, mark).width,
                  board.pageMark.width);
    }
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::render
