/*
 * Draws a board from made-up result lines, presses keys on it and compares what the publisher then
 * holds with what the board should be showing. Teams in the first three places are named "Secret",
 * so a hidden place that slips into a snapshot is seen by its name. The tests follow a board from
 * its first drawing through reveals and page changes to Escape, which publishes a closed state
 * that keeps the last lines.
 */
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

// Names, scores and the joker follow the index, not the place, so tied teams can be told apart.
// For places 1, 2, 2, 3, 4 the fifth line is "Team 5" at place 4 with 900 - 4 = 896 points, and it
// alone has the joker.
support::ObjectList<data::Summary> Teams(const std::vector<qint32> &positions)
{
    support::ObjectList<data::Summary> lines;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = positions[i];
        line->TeamName = positions[i] <= 3 ? QStringLiteral("Secret %1").arg(i + 1)
                                           : QStringLiteral("Team %1").arg(i + 1);
        line->Score = 900 - static_cast<qint32>(i);
        line->Joker = i == 4;
        lines.Add(line);
    }
    return lines;
}

std::vector<qint32> Places(qint32 count)
{
    std::vector<qint32> positions;
    for (qint32 p = 1; p <= count; ++p)
        positions.push_back(p);
    return positions;
}

// What the board publishes for the live page: what it shows, never a hidden
// place, on each change.
class BoardSnapshotTest : public test::WindowFixture
{
protected:
    // Gives the snapshot current at the time of the call. One held from before a key press keeps
    // its old content, which the tests use to compare the states before and after.
    render::BoardSnapshotRef Shown() const { return publisher.current(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        QImage joker(32, 32, QImage::Format_RGB32);
        joker.fill(Qt::red);
        ASSERT_TRUE(joker.save(folder.file(QStringLiteral("JOKER.BMP")), "BMP"));
    }
    void TearDown() override
    {
        // Unloaded before the base fixture is torn down, whether the test left the board open or
        // closed it with Escape.
        form<frmSummary>().unload();
        WindowFixture::TearDown();
    }

    // Places below firstVisible start hidden: with 4, places 1 to 3 wait for their keys. The
    // result is checked with EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    frmSummary &draw(const support::ObjectList<data::Summary> &lines, qint32 firstVisible)
    {
        frmSummary &board = form<frmSummary>().load();
        EXPECT_TRUE(render::Render().RenderResults(board, lines, QStringLiteral("Music Results"),
                                                   firstVisible, boardLook()));
        return board;
    }

    // Takes the lines of the page being shown; those in OtherPages are left out.
    static QStringList names(const render::BoardSnapshotRef &snapshot)
    {
        QStringList shown;
        for (const render::BoardSnapshotLine &line : snapshot->Lines)
            shown << line.TeamName;
        return shown;
    }
};

TEST_F(BoardSnapshotTest, ADrawnBoardPublishesItsVisibleLinesInItsColours)
{
    // Two teams share second place.
    frmSummary &board = draw(Teams({1, 2, 2, 3, 4, 5, 6}), 4);
    const render::BoardSnapshotRef shown = Shown();
    ASSERT_EQ(shown->BoardState, render::BoardSnapshot::State::Open);
    EXPECT_EQ(shown->Heading, QStringLiteral("Music Results"));
    EXPECT_EQ(shown->BackColour, settings().BackGround);
    EXPECT_EQ(shown->FontName, settings().FontName);
    EXPECT_TRUE(shown->PageMark.isEmpty());
    EXPECT_EQ(names(shown), (QStringList{"Team 5", "Team 6", "Team 7"}));
    // Three places but four lines are hidden, as second place is shared, so the first line
    // published is the fifth team.
    const render::BoardSnapshotLine &fourth = shown->Lines[0];
    EXPECT_EQ(fourth.Position, 4);
    EXPECT_EQ(fourth.Place, QStringLiteral("4"));
    EXPECT_EQ(fourth.Total, QStringLiteral("896"));
    EXPECT_TRUE(fourth.Joker);
    EXPECT_FALSE(shown->Lines[1].Joker);
    EXPECT_EQ(fourth.BackColour, settings().BColorB); // even places take the second scheme
    EXPECT_EQ(fourth.ForeColour, settings().FColorB);

    // Each reveal publishes the place it shows, tied lines together.
    const quint64 before = shown->Serial;
    QTest::keyClick(&board, '2');
    // Two lines appear but the serial rises by one: a tie is a single change, so the page never
    // gets half of it.
    EXPECT_EQ(Shown()->Serial, before + 1);
    EXPECT_EQ(names(Shown()), (QStringList{"Secret 2", "Secret 3", "Team 5", "Team 6", "Team 7"}));
    QTest::keyClick(&board, '4'); // no change, nothing published
    EXPECT_EQ(Shown()->Serial, before + 1);
    // Places may be revealed out of order: 2, then 3, then 1. The published lines still follow the
    // table, with place 1 first.
    QTest::keyClick(&board, '3');
    QTest::keyClick(&board, '1');
    EXPECT_EQ(names(Shown()).first(), QStringLiteral("Secret 1"));
    EXPECT_EQ(Shown()->Lines.size(), 7);
    EXPECT_EQ(Shown()->Lines[0].BackColour, 65280); // first place's green

    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_EQ(Shown()->BoardState, render::BoardSnapshot::State::Closed);
    EXPECT_EQ(Shown()->Lines.size(), 7); // what it showed last
}

// After a three-way tie for first nobody is third: the board says so in its
// corner, and so does the page.
TEST_F(BoardSnapshotTest, TheCornerNoteIsPublishedWithTheBoard)
{
    settings().Ranking = QStringLiteral("standard"); // which skips the places after a tie
    followSettings();
    frmSummary &board = draw(Teams({1, 1, 1, 4, 5}), 4);
    EXPECT_TRUE(Shown()->Note.isEmpty());
    QTest::keyClick(&board, '3');
    EXPECT_EQ(Shown()->Note, QStringLiteral("No 3rd place"));
    // The key changed the note and nothing else: the three teams tied for first stay hidden until
    // 1 is pressed, which also clears the note.
    EXPECT_EQ(names(Shown()), (QStringList{"Team 4", "Team 5"}));
    QTest::keyClick(&board, '1');
    EXPECT_TRUE(Shown()->Note.isEmpty());
    EXPECT_EQ(Shown()->Lines.size(), 5);
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_TRUE(Shown()->Note.isEmpty());
}

// Only place 3 is revealed before Escape, so places 1 and 2 must be absent from the closed
// snapshot: closing the board is not a reveal.
TEST_F(BoardSnapshotTest, AClosedBoardKeepsItsUnrevealedPlacesHidden)
{
    frmSummary &board = draw(Teams(Places(6)), 4);
    QTest::keyClick(&board, '3');
    QTest::keyClick(&board, Qt::Key_Escape);
    const render::BoardSnapshotRef closed = Shown();
    EXPECT_EQ(closed->BoardState, render::BoardSnapshot::State::Closed);
    EXPECT_EQ(names(closed), (QStringList{"Secret 3", "Team 4", "Team 5", "Team 6"}));
}

// 150 teams do not fit on one page, so a snapshot carries the shown page in Lines and the rest in
// OtherPages. Page counts from 0 while PageMark counts from 1, so page 0 is marked "1/" and the
// number of pages.
TEST_F(BoardSnapshotTest, EachPageIsPublishedAsItIsShown)
{
    frmSummary &board = draw(Teams(Places(150)), 4);
    ASSERT_GE(board.PageCount(), 2);
    const render::BoardSnapshotRef first = Shown();
    EXPECT_EQ(first->PageMark, QStringLiteral("1/%1").arg(board.PageCount()));
    ASSERT_FALSE(first->Lines.isEmpty());
    EXPECT_EQ(first->Lines.front().Position, 4); // 1 to 3 are on this page, hidden
    // The other pages' lines come along, in order, each with its page, and
    // together with this page's they are every line but the hidden ones.
    std::vector<qint32> positions;
    // Reading Lines before OtherPages gives table order only because the first page is open; from
    // there Page may stay or rise but not fall, and it ends on the last page.
    qint32 lastPage = 0;
    for (const auto *lines : {&first->Lines, &first->OtherPages}) {
        for (const render::BoardSnapshotLine &line : *lines) {
            positions.push_back(line.Position);
            EXPECT_GE(line.Page, lastPage) << line.Position;
            lastPage = line.Page;
            EXPECT_FALSE(line.TeamName.startsWith(QStringLiteral("Secret")));
        }
    }
    std::vector<qint32> expected;
    for (qint32 p = 4; p <= 150; ++p)
        expected.push_back(p);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(lastPage, board.PageCount() - 1);
    for (const render::BoardSnapshotLine &line : first->Lines)
        EXPECT_EQ(line.Page, 0);
    // Hidden lines are left out but counted, apart for this page and the others. After Page Down
    // the same three move from HiddenLines to HiddenOtherPages.
    EXPECT_EQ(first->HiddenLines, 3);
    EXPECT_EQ(first->HiddenOtherPages, 0);

    QTest::keyClick(&board, Qt::Key_PageDown);
    const render::BoardSnapshotRef second = Shown();
    EXPECT_EQ(second->PageMark, QStringLiteral("2/%1").arg(board.PageCount()));
    ASSERT_FALSE(second->Lines.isEmpty());
    EXPECT_EQ(second->Lines.front().Position, first->Lines.back().Position + 1);
    for (const render::BoardSnapshotLine &line : second->Lines) {
        EXPECT_FALSE(line.TeamName.startsWith(QStringLiteral("Secret")));
        EXPECT_EQ(line.Page, 1);
    }
    ASSERT_FALSE(second->OtherPages.isEmpty());
    EXPECT_EQ(second->OtherPages.front().Position, 4); // page 1, its hidden lines still left out
    // 150 lines less the 3 hidden ones: turning the page moves lines between the two lists and
    // neither loses nor reveals one.
    EXPECT_EQ(second->Lines.size() + second->OtherPages.size(), 147);
    EXPECT_EQ(second->HiddenLines, 0);
    EXPECT_EQ(second->HiddenOtherPages, 3);
}

} // namespace
} // namespace rankery::ui
