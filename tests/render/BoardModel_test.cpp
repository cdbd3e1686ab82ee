#include "render/BoardModel.h"
#include "render/Render.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace rankery::render {
namespace {

class BoardModelTest : public test::RenderFixture
{
protected:
    // Lines at these positions, "Team 1", "Team 2"... in order; the places
    // below firstVisible start hidden.
    BoardModel &draw(const std::vector<qint32> &positions, qint32 firstVisible = 4)
    {
        support::ObjectList<data::Summary> lines;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            auto line = std::make_shared<data::Summary>();
            line->Position = positions[i];
            line->TeamName = QStringLiteral("Team %1").arg(i + 1);
            line->Score = 900 - static_cast<qint32>(i);
            line->Joker = i == 1;
            lines.Add(line);
        }
        board = std::make_unique<test::BoardDouble>();
        EXPECT_TRUE(Render().RenderResults(*board, lines, QStringLiteral("Rankery Results"),
                                           firstVisible, boardLook()));
        return board->model;
    }

    static QList<qint32> HiddenPositions(const BoardModel &model)
    {
        QList<qint32> hidden;
        for (const BoardLine &line : model.Lines()) {
            if (line.hidden)
                hidden << line.position;
        }
        return hidden;
    }

    std::unique_ptr<test::BoardDouble> board;
};

// The model is what the renderer put on the surface: each line's texts, boxes
// and colours are those of its four elements, and its element is the first
// of them.
TEST_F(BoardModelTest, HoldsWhatTheRendererDrewLineByLine)
{
    const BoardModel &m = draw({1, 2, 3, 4, 5});
    ASSERT_EQ(m.Lines().size(), 5u);
    EXPECT_EQ(m.heading.text, QStringLiteral("Rankery Results"));
    EXPECT_EQ(m.heading.box.width, board->at(0).width);
    EXPECT_EQ(m.background, board->backColour);
    for (std::size_t i = 0; i < m.Lines().size(); ++i) {
        SCOPED_TRACE(i);
        const BoardLine &line = m.Lines()[i];
        const test::Recorded &place = board->cell(i, 0);
        EXPECT_EQ(board->at(static_cast<std::size_t>(line.element)).name, place.name);
        EXPECT_EQ(line.place.text, place.caption);
        EXPECT_EQ(line.team.text, board->cell(i, 1).caption);
        EXPECT_EQ(line.score.text, board->cell(i, 3).caption);
        EXPECT_EQ(line.team.box.left, board->cell(i, 1).left);
        EXPECT_EQ(line.picture.left, board->cell(i, 2).left);
        EXPECT_EQ(line.score.box.width, board->cell(i, 3).width);
        EXPECT_EQ(line.back, place.back);
        EXPECT_EQ(line.fore, place.fore);
        EXPECT_EQ(line.hidden, !place.visible);
        EXPECT_EQ(line.joker, !board->cell(i, 2).fileName.isEmpty());
    }
}

// Each key shows its place's lines and nothing else; a key that finds its
// place shown changes nothing, and the keys' hint goes with the first place.
TEST_F(BoardModelTest, RevealShowsOnePlaceAtATimeInAnyOrder)
{
    BoardModel &m = draw({1, 2, 2, 3, 4});
    m.Drawn();
    EXPECT_EQ(m.CornerHint(), QString()); // place 4 is shown already
    EXPECT_EQ(HiddenPositions(m), (QList<qint32>{1, 2, 2, 3}));

    RevealStep step = m.Reveal(2);
    EXPECT_TRUE(step.revealed);
    EXPECT_EQ(step.page, -1);
    EXPECT_EQ(HiddenPositions(m), (QList<qint32>{1, 3}));
    EXPECT_FALSE(m.Reveal(2).changed());
    EXPECT_TRUE(m.Reveal(1).revealed);
    EXPECT_TRUE(m.Reveal(3).revealed);
    EXPECT_TRUE(HiddenPositions(m).isEmpty());
}

TEST_F(BoardModelTest, WhileEveryLineIsHiddenTheHintNamesTheKeysOfThePlacesHeld)
{
    struct Case
    {
        const char *name;
        std::vector<qint32> positions;
        QString hint;
    };
    const Case cases[] = {
        {"three places", {1, 2, 3}, QStringLiteral("3 \u00b7 2 \u00b7 1")},
        {"a tie for first", {1, 1, 1}, QStringLiteral("1")},
        {"two teams", {1, 2}, QStringLiteral("2 \u00b7 1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoardModel &m = draw(c.positions);
        m.Drawn();
        EXPECT_EQ(m.CornerHint(), c.hint);
        const RevealStep step = m.Reveal(c.positions.back());
        EXPECT_TRUE(step.noted); // the hint goes
        EXPECT_EQ(m.CornerHint(), QString());
    }
}

// After a three-way tie for first, standard ranking has nobody second or
// third, and the corner says so; dense ranking never notes a place.
TEST_F(BoardModelTest, AKeyThatFindsNobodyIsNotedUnderStandardRankingOnly)
{
    settings().Ranking = QStringLiteral("standard");
    BoardModel &m = draw({1, 1, 1, 4});
    RevealStep step = m.Reveal(3);
    EXPECT_FALSE(step.revealed);
    EXPECT_TRUE(step.noted);
    EXPECT_EQ(m.CornerNote(), QStringLiteral("No 3rd place"));
    EXPECT_TRUE(m.Reveal(2).noted);
    EXPECT_EQ(m.CornerNote(), QStringLiteral("No 2nd place"));
    EXPECT_TRUE(m.Reveal(1).noted); // found: the note goes
    EXPECT_EQ(m.CornerNote(), QString());

    settings().Ranking = QStringLiteral("dense");
    BoardModel &dense = draw({1, 1, 1, 4});
    EXPECT_FALSE(dense.Reveal(3).changed());
    EXPECT_EQ(dense.CornerNote(), QString());
}

// With several pages a key turns to the page of its place; Page Down from
// the bottom moves up the table and ends on places 1 to 3.
TEST_F(BoardModelTest, PagesTurnWithinTheBoardAndARevealTurnsToItsPlace)
{
    settings().PageOrder = QStringLiteral("bottom");
    std::vector<qint32> positions;
    for (qint32 p = 1; p <= 120; ++p)
        positions.push_back(p);
    BoardModel &m = draw(positions);
    ASSERT_GT(m.Pages(), 1);
    EXPECT_TRUE(m.FromTheBottom());
    EXPECT_EQ(m.Page(), m.Pages() - 1);
    EXPECT_EQ(m.PageMark(), QStringLiteral("%1/%1").arg(m.Pages()));
    EXPECT_FALSE(m.ShowPage(m.Page() - m.PageStep())); // past the end: stays
    EXPECT_EQ(m.LastPage(), 0);

    const RevealStep step = m.Reveal(1);
    EXPECT_TRUE(step.revealed);
    EXPECT_EQ(step.page, 0);
    EXPECT_EQ(m.Page(), 0);
    const BoardSnapshot shown = m.Snapshot();
    ASSERT_FALSE(shown.Lines.isEmpty());
    EXPECT_EQ(shown.Lines.front().TeamName, QStringLiteral("Team 1"));
    EXPECT_FALSE(shown.Lines.front().Hidden);
    EXPECT_TRUE(shown.Lines[1].Hidden); // place 2 is still to come
    EXPECT_EQ(shown.PageMark, QStringLiteral("1/%1").arg(m.Pages()));
    EXPECT_EQ(shown.Lines.size() + shown.OtherPages.size(), 120);
    EXPECT_EQ(shown.OtherPages.back().Page, m.Pages() - 1);
}

// The spotlight takes the place's hidden lines, every tied team; ending it
// reveals them, and a place shown already has none.
TEST_F(BoardModelTest, TheSpotlightHoldsThePlacesHiddenLinesUntilItEnds)
{
    BoardModel &m = draw({1, 2, 2, 4});
    ASSERT_TRUE(m.StartSpotlight(2));
    EXPECT_EQ(m.SpotlightPosition(), 2);
    ASSERT_EQ(m.SpotlightLines().size(), 2);
    EXPECT_EQ(m.SpotlightLines()[1].TeamName, QStringLiteral("Team 3"));
    EXPECT_EQ(m.Snapshot().Spotlight.size(), 2);
    EXPECT_EQ(HiddenPositions(m), (QList<qint32>{1, 2, 2})); // not yet in its line

    EXPECT_TRUE(m.EndSpotlight().revealed);
    EXPECT_EQ(m.SpotlightPosition(), 0);
    EXPECT_TRUE(m.Snapshot().Spotlight.isEmpty());
    EXPECT_EQ(HiddenPositions(m), (QList<qint32>{1}));
    EXPECT_FALSE(m.StartSpotlight(2));
    EXPECT_FALSE(m.StartSpotlight(3));
}

} // namespace
} // namespace rankery::render
