#include "ui/board/frmSummary.h"
#include "ui/widgets/Form.h"

#include "render/BoardSnapshot.h"
#include "render/Render.h"
#include "support/SettingsTable.h"

#include "tests/common/WindowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

support::ObjectList<data::Summary> Teams(int count)
{
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = QStringLiteral("Trivia Newton John %1").arg(i + 1);
        line->Score = 300 - i;
        lines.Add(line);
    }
    return lines;
}

// The places whose lines are shown on the page the board shows.
QList<qint32> Shown(const frmSummary &board)
{
    QList<qint32> positions;
    for (const render::BoardLine &line : board.Model().Lines()) {
        if (board.Cell(line, frmSummary::LineCell::Place)->isVisibleTo(&board))
            positions << line.position;
    }
    return positions;
}

class BoardPagesTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().DebugMode = QStringLiteral("1"); // a failure would show a box
    }

    frmSummary &drawBoard(int teams)
    {
        frmSummary &board = form<frmSummary>().load();
        EXPECT_TRUE(render::Render().RenderResults(
            board, Teams(teams), QStringLiteral("Rankery Results"), 0, boardLook()));
        return board;
    }
};

// Pages from the bottom: 100 teams open on the page holding the last places,
// each Page Down moves one page up the table, and the last one shows places
// 1 to 3; no page follows it. What the live page gets follows each step.
TEST_F(BoardPagesTest, FromTheBottomOpensOnTheLastPlacesAndPageDownEndsOnTheFirstThree)
{
    settings().PageOrder = QStringLiteral("bottom");
    frmSummary &board = drawBoard(100);
    ASSERT_GE(board.PageCount(), 2);
    const qint32 pages = board.PageCount();
    EXPECT_EQ(board.CurrentPage(), pages - 1);
    EXPECT_TRUE(Shown(board).contains(100));
    EXPECT_EQ(publisher.current()->Lines.last().Position, 100);
    for (qint32 step = 1; step < pages; ++step) {
        SCOPED_TRACE(step);
        const qint32 top = Shown(board).first();
        QTest::keyClick(&board, Qt::Key_PageDown);
        EXPECT_EQ(board.CurrentPage(), pages - 1 - step);
        EXPECT_LT(Shown(board).first(), top); // up the table
        EXPECT_EQ(board.PageMark(), QStringLiteral("%1/%2").arg(pages - step).arg(pages));
        EXPECT_EQ(publisher.current()->PageMark, board.PageMark());
    }
    EXPECT_EQ(Shown(board).mid(0, 3), (QList<qint32>{1, 2, 3}));
    QTest::keyClick(&board, Qt::Key_PageDown);
    QTest::keyClick(&board, ' ');
    EXPECT_EQ(board.CurrentPage(), 0); // nothing after places 1 to 3
    EXPECT_TRUE(messages.boxes().empty());
}

// Home goes to the page the board opened on, End to the one it ends on;
// Page Up goes back the way Page Down came.
TEST_F(BoardPagesTest, HomeAndEndGoToTheFirstAndTheLastPageInEitherOrder)
{
    struct Case
    {
        const char *order;
        int key;
        bool last; // the page with the last places, else the one with place 1
    };
    const Case cases[] = {
        {"top", Qt::Key_End, true},     {"top", Qt::Key_Home, false},
        {"bottom", Qt::Key_End, false}, {"bottom", Qt::Key_Home, true},
        {"top", Qt::Key_PageUp, false}, {"bottom", Qt::Key_PageUp, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1, key %2").arg(QLatin1String(c.order)).arg(c.key).toStdString());
        settings().PageOrder = QString::fromLatin1(c.order);
        frmSummary &board = drawBoard(150);
        ASSERT_GE(board.PageCount(), 3);
        QTest::keyClick(&board, Qt::Key_PageDown); // away from where it opened
        QTest::keyClick(&board, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(board.CurrentPage(), c.last ? board.PageCount() - 1 : 0);
        EXPECT_EQ(Shown(board).contains(150), c.last);
        EXPECT_EQ(Shown(board).contains(1), !c.last);
        form<frmSummary>().unload();
    }
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::ui
