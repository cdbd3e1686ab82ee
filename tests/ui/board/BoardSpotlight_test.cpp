#include "ui/board/BoardSpotlight.h"
#include "ui/board/frmSummary.h"
#include "ui/widgets/Form.h"

#include "render/BoardSnapshot.h"
#include "render/Render.h"
#include "support/SettingsTable.h"

#include "tests/common/WindowFixture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

// Places 1, 2, 2 (a tie), 3, 4, 5; the first three places start hidden.
support::ObjectList<data::Summary> Evening()
{
    const std::pair<qint32, const char *> teams[] = {
        {1, "Quizzly Bears"}, {2, "Know-it-Alls"}, {2, "Brainiacs"},
        {3, "Smarty Pants"},  {4, "Fact Hunters"}, {5, "Last Orders"},
    };
    support::ObjectList<data::Summary> lines;
    qint32 score = 60;
    for (const auto &[position, name] : teams) {
        auto line = std::make_shared<data::Summary>();
        line->Position = position;
        line->TeamName = QString::fromLatin1(name);
        line->Score = position == 2 ? 40 : score;
        score -= 10;
        lines.Add(line);
    }
    return lines;
}

class SpotlightTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().DebugMode = QStringLiteral("1"); // a failure would show a box
        settings().RevealStyle = QStringLiteral("spotlight");
    }

    frmSummary &drawBoard()
    {
        frmSummary &board = form<frmSummary>().load();
        EXPECT_TRUE(render::Render().RenderResults(
            board, Evening(), QStringLiteral("Music Results"), 4, boardLook()));
        return board;
    }

    render::BoardSnapshotRef published() const { return publisher.current(); }

    // The teams of the board's lines that are shown, and what the live page gets.
    static QStringList shownNames(const frmSummary &board)
    {
        QStringList names;
        for (const render::BoardLine &line : board.Model().Lines()) {
            const BoardItem *team = board.Cell(line, frmSummary::LineCell::Team);
            if (!team->isHidden())
                names << team->text();
        }
        return names;
    }
    QStringList liveNames() const
    {
        QStringList names;
        for (const render::BoardSnapshotLine &line : published()->Lines)
            names << line.TeamName;
        return names;
    }
    QStringList spotlightNames() const
    {
        QStringList names;
        for (const render::BoardSnapshotLine &line : published()->Spotlight)
            names << line.TeamName;
        return names;
    }
};

// 3 shows place 3 alone across the board, in its colour, and the live page
// gets it at the same moment as a spotlight, not as a line; the next key puts
// it into its line, on the board and the live page alike.
TEST_F(SpotlightTest, APlaceShowsAloneFirstAndTheNextKeyPutsItIntoItsLine)
{
    frmSummary &board = drawBoard();
    QTest::keyClick(&board, '3');
    ASSERT_TRUE(board.Spotlight().active());
    EXPECT_EQ(board.Spotlight().position(), 3);
    EXPECT_FALSE(shownNames(board).contains("Smarty Pants")); // not in its line yet
    EXPECT_EQ(spotlightNames(), QStringList{"Smarty Pants"});
    EXPECT_FALSE(liveNames().contains("Smarty Pants"));
    QTest::qWait(BoardSpotlight::FadeMs + 150);
    const QImage shot = board.grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(0, 64, 0)); // place 3's green, corner to corner
    EXPECT_EQ(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor(0, 64, 0));

    QTest::keyClick(&board, Qt::Key_Right); // any key; it does nothing else
    EXPECT_FALSE(board.Spotlight().active());
    EXPECT_TRUE(shownNames(board).contains("Smarty Pants"));
    EXPECT_TRUE(liveNames().contains("Smarty Pants"));
    EXPECT_TRUE(published()->Spotlight.isEmpty());
    EXPECT_FALSE(liveNames().contains("Brainiacs")); // never a later place early
    EXPECT_TRUE(messages.boxes().empty());
}

// A tie shows every team of the place; a quick second press of the same key
// skips straight to the lines; four seconds put a place into its line alone.
TEST_F(SpotlightTest, ATieShowsAllItsTeamsASecondPressSkipsAndFourSecondsEndIt)
{
    frmSummary &board = drawBoard();
    QTest::keyClick(&board, '2');
    EXPECT_EQ(spotlightNames(), (QStringList{"Know-it-Alls", "Brainiacs"}));
    QTest::keyClick(&board, '2');
    EXPECT_FALSE(board.Spotlight().active());
    EXPECT_TRUE(shownNames(board).contains("Know-it-Alls"));
    EXPECT_TRUE(shownNames(board).contains("Brainiacs"));
    EXPECT_FALSE(shownNames(board).contains("Quizzly Bears"));

    QTest::keyClick(&board, '1');
    ASSERT_TRUE(board.Spotlight().active());
    QTest::qWait(BoardSpotlight::ShownMs + 500);
    EXPECT_FALSE(board.Spotlight().active());
    EXPECT_TRUE(shownNames(board).contains("Quizzly Bears"));
    EXPECT_TRUE(liveNames().contains("Quizzly Bears"));
    QTest::keyClick(&board, '1'); // shown already: no spotlight again
    EXPECT_FALSE(board.Spotlight().active());
    EXPECT_TRUE(messages.boxes().empty());
}

// Escape during a spotlight closes the board; what the live page keeps does
// not hold the place that never went into its line.
TEST_F(SpotlightTest, EscapeDuringASpotlightClosesTheBoard)
{
    frmSummary &board = drawBoard();
    QTest::keyClick(&board, '3');
    ASSERT_TRUE(board.Spotlight().active());
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_FALSE(form<frmSummary>().isLoaded());
    EXPECT_EQ(published()->BoardState, render::BoardSnapshot::State::Closed);
    EXPECT_TRUE(published()->Spotlight.isEmpty());
    EXPECT_FALSE(liveNames().contains("Smarty Pants"));
}

} // namespace
} // namespace rankery::ui
