#include "render/Render.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace rankery::render {
namespace {

using test::BoardDouble;
using test::Recorded;

constexpr qint32 Lowest = std::numeric_limits<qint32>::min();

// Lines whose places and totals are as wide as 32 bits make them, the first
// two with a Joker and a name, the rest nameless: number cells wider than a
// column that the margins have narrowed.
support::ObjectList<data::Summary> WideNumbers(int count)
{
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i == 0 ? 1 : Lowest;
        line->Score = i == 0 ? 528110896 : Lowest;
        line->Joker = i < 2;
        line->TeamName = i == 0   ? QStringLiteral("The Universally Challenged Quizzy Gang Newton")
                         : i == 1 ? QStringLiteral("Uz\u00E9")
                                  : QString();
        lines.Add(line);
    }
    return lines;
}

class BoardCrowdedTest : public test::RenderFixture
{
};

// Margins wider than the window and number cells wider than the column they
// leave: every cell of a line still lies on the window, none of them with a
// negative width, and the Joker picture inside its team cell.
TEST_F(BoardCrowdedTest, NumberCellsWiderThanTheColumnStayOnTheWindow)
{
    struct Case
    {
        int widthPx, heightPx;
        qint32 cellPadX, cellPadY, leftMargin, rightMargin, labelWidth, footer;
        int teams;
    };
    const Case cases[] = {
        {864, 2134, 258, -1999, Lowest, 19533, 13842, 7316, 14},
        {843, 2123, -1744, -1526736203, -352312846, 19138, 12612, 5875, 12},
        {801, 2134, 0, 0, 0, 19533, 1000, 0, 14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.widthPx << "x" << c.heightPx << ", pad " << c.cellPadX
                                        << "/" << c.cellPadY << ", margins " << c.leftMargin << "/"
                                        << c.rightMargin << ", LabelWidth " << c.labelWidth
                                        << ", footer " << c.footer << ", " << c.teams << " lines");
        settings() = support::DefaultSettings();
        settings().FontSize = QStringLiteral("47");
        settings().CellPadX = c.cellPadX;
        settings().CellPadY = c.cellPadY;
        settings().LeftMargin = c.leftMargin;
        settings().RightMargin = c.rightMargin;
        settings().LabelWidth = c.labelWidth;
        settings().Footer = c.footer;
        BoardDouble board;
        board.finalWidth = board.screenWidth = c.widthPx * 15;
        board.finalHeight = c.heightPx * 15;
        const auto lines = WideNumbers(c.teams);
        ASSERT_TRUE(
            Render().RenderResults(board, lines, QStringLiteral("Quiz Night"), 0, boardLook()));
        ASSERT_EQ(board.size(), 1u + 4u * static_cast<std::size_t>(c.teams));
        for (std::size_t i = 0; i < board.size(); ++i) {
            const Recorded &e = board.at(i);
            EXPECT_TRUE(e.left >= 0 && e.top >= 0 && e.right() <= board.finalWidth
                        && e.bottom() <= board.finalHeight)
                << e.name.toStdString() << " at " << e.left << "," << e.top << " to " << e.right()
                << "," << e.bottom();
            EXPECT_GE(e.width, 0) << e.name.toStdString();
        }
        for (std::size_t l = 0; l < static_cast<std::size_t>(c.teams); ++l) {
            SCOPED_TRACE(l + 1);
            const Recorded &position = board.cell(l, 0), &team = board.cell(l, 1),
                           &picture = board.cell(l, 2), &score = board.cell(l, 3);
            EXPECT_LE(position.right(), team.left);
            EXPECT_LE(team.right(), score.left);
            EXPECT_GE(picture.left, team.left);
            EXPECT_LE(picture.right(), team.right());
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::render
