#include "render/Render.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace rankery::render {
namespace {

class HideLastTest : public test::RenderFixture
{
};

// The last HideLast lines stay off the board; a team tied with a hidden one
// is hidden too, so no tie is split, and places 1 to 3 always stay.
TEST_F(HideLastTest, KeepsTheLastLinesOffWithoutSplittingATieOrTouchingTheTopThree)
{
    struct Case
    {
        const char *name;
        std::vector<qint32> positions;
        qint32 hideLast;
        std::size_t drawn;
    };
    const Case cases[] = {
        {"none hidden", {1, 2, 3, 4, 5, 6}, 0, 6},
        {"the last two", {1, 2, 3, 4, 5, 6}, 2, 4},
        {"a tie for last goes whole", {1, 2, 3, 4, 5, 5}, 1, 4},
        {"a tie across the cut goes whole", {1, 2, 3, 4, 4, 5}, 2, 3},
        {"never places 1 to 3", {1, 2, 3, 4, 5, 6}, 5, 3},
        {"more than there are", {1, 2, 3, 3, 4}, 1000, 4},
        {"a board without lines", {}, 3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::ObjectList<data::Summary> lines;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            auto line = std::make_shared<data::Summary>();
            line->Position = c.positions[i];
            line->TeamName = QStringLiteral("Team %1").arg(i + 1);
            line->Score = 90 - static_cast<qint32>(i);
            lines.Add(line);
        }
        settings().HideLast = c.hideLast;
        test::BoardDouble board;
        ASSERT_TRUE(Render().RenderResults(board, lines, QStringLiteral("Rankery Results"), 0,
                                           boardLook()));
        ASSERT_EQ(board.size(), 1 + 4 * c.drawn); // the heading and four elements a line
        for (std::size_t i = 0; i < c.drawn; ++i)
            EXPECT_EQ(board.cell(i, 1).caption, QStringLiteral("Team %1").arg(i + 1));
    }
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::render
