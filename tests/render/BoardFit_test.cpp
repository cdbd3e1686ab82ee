/*
 * Draws the same quiz twice, with BoardFit at "set" and at "fit", and compares the two boards
 * element by element. Teams builds the score lines; draw changes the setting, passes the lines
 * through RenderResults and returns the BoardDouble that recorded what was drawn. Text sizes are
 * then worked out with BoardDouble's Measure and Ink from the recorded font and caption. In
 * cell(line, k) both numbers count from 0, k being 0 for the place, 1 for the name, 2 for the
 * Joker picture and 3 for the score.
 */
#include "render/BoardLayout.h"
#include "render/Render.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace rankery::render {
namespace {

using test::BoardDouble;
using test::Recorded;

support::ObjectList<data::Summary> Teams(int count)
{
    // The two words come from i % 8 and (i / 8) % 8, and i + 1 keeps names apart once the words
    // repeat after 64 teams: i = 9 gives "The Tequila Tequila Gang 10".
    static const char *const words[] = {"Quizzy",      "Tequila",    "Mockingbird", "Aguilera",
                                        "Universally", "Challenged", "Trivia",      "Newton"};
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = QStringLiteral("The %1 %2 Gang %3")
                             .arg(QLatin1String(words[i % 8]), QLatin1String(words[(i / 8) % 8]))
                             .arg(i + 1);
        line->Score = 250 - i;
        line->Joker = i % 4 == 1;
        lines.Add(line);
    }
    return lines;
}

bool Overlap(const Recorded &a, const Recorded &b)
{
    // Strict comparisons let neighbours touch: a cell ending at 3000 and one starting at 3000 do
    // not overlap.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

class BoardFitTest : public test::RenderFixture
{
protected:
    BoardDouble draw(int widthPx, int heightPx, int teams, const char *fit)
    {
        // The setting stays changed in the fixture after the call, so each call has to name the
        // fit it wants.
        settings().BoardFit = QString::fromLatin1(fit);
        BoardDouble board;
        board.finalWidth = board.screenWidth = widthPx * 15;
        board.finalHeight = heightPx * 15;
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(Render().RenderResults(board, Teams(teams), QStringLiteral("Rankery Results"),
                                           0, boardLook()));
        return board;
    }
};

// "As large as fits" never draws smaller than "as set", and keeps what every
// board keeps: each element inside the window, no two cells of a page over
// each other, every text's ink and width inside its cell.
TEST_F(BoardFitTest, AsLargeAsFitsIsNeverSmallerAndKeepsEveryTextWholeOnTheWindow)
{
    const std::pair<int, int> screens[]
        = {{800, 600}, {1024, 768}, {1280, 800}, {1600, 1200}, {1920, 1080}, {3840, 2160}};
    const int counts[] = {1, 2, 3, 5, 8, 12, 16, 20, 24, 30, 40, 50, 60, 80, 100, 120, 150};
    for (const auto &[w, h] : screens) {
        for (int teams : counts) {
            SCOPED_TRACE(QStringLiteral("%1x%2, %3 teams").arg(w).arg(h).arg(teams).toStdString());
            const BoardDouble set = draw(w, h, teams, "set");
            const BoardDouble fit = draw(w, h, teams, "fit");
            ASSERT_EQ(fit.size(), set.size());
            EXPECT_GE(fit.cell(0, 1).fontSize, set.cell(0, 1).fontSize);
            EXPECT_GE(fit.cell(0, 1).height, set.cell(0, 1).height);
            EXPECT_LE(fit.pages, set.pages);
            const qint32 width = w * 15, height = h * 15;
            for (std::size_t i = 0; i < fit.size(); ++i) {
                const Recorded &e = fit.at(i);
                EXPECT_TRUE(e.left >= 0 && e.top >= 0 && e.right() <= width && e.bottom() <= height)
                    << e.name.toStdString();
                // Pictures and elements without a caption have no ink to measure; only the window
                // check above applies to them.
                if (e.picture || e.caption.isEmpty())
                    continue;
                const TextInk ink = BoardDouble::Ink(e.fontSize, e.bold, e.caption, e.height);
                EXPECT_TRUE(ink.top >= 0 && ink.bottom <= e.height) << e.name.toStdString();
                EXPECT_LE(BoardDouble::Measure(e.fontSize, e.bold, e.caption).width, e.width)
                    << e.name.toStdString();
            }
            for (int a = 0; a < teams; ++a) {
                for (int b = a + 1; b < teams; ++b) {
                    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
                    // Lines on different pages may share a place on the screen.
                    if (fit.cell(ia, 0).page != fit.cell(ib, 0).page)
                        continue;
                    // The Joker picture, 2, is left out because it belongs inside the name cell.
                    for (std::size_t k : {0u, 1u, 3u}) {
                        for (std::size_t m : {0u, 1u, 3u})
                            ASSERT_FALSE(Overlap(fit.cell(ia, k), fit.cell(ib, m)))
                                << a + 1 << " and " << b + 1;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// Sixteen teams on a 1920 x 1080 screen fill it: the last line ends within
// one line of the footer, where "as set" leaves the bottom empty.
TEST_F(BoardFitTest, SixteenTeamsFillTheFullHdScreenDownToTheFooter)
{
    const qint32 bottom = 1080 * 15 - settings().Footer;
    const BoardDouble set = draw(1920, 1080, 16, "set");
    const BoardDouble fit = draw(1920, 1080, 16, "fit");
    const Recorded &lastSet = set.cell(15, 0), &lastFit = fit.cell(15, 0);
    // At least two more lines of this height would have fitted above the footer.
    EXPECT_LT(lastSet.bottom(), bottom - 2 * lastSet.height); // as today: room left
    EXPECT_GE(lastFit.bottom(), bottom - lastFit.height);
    // The last line may reach into the footer but not past the window's 16200 twips.
    EXPECT_LE(lastFit.bottom(), 1080 * 15);
    EXPECT_EQ(fit.cell(0, 0).left, fit.cell(15, 0).left); // still one column
    EXPECT_GT(fit.cell(0, 1).fontSize, set.cell(0, 1).fontSize);
}

} // namespace
} // namespace rankery::render
