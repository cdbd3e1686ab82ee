/*
 * Draws standings through Render onto a board double that records its elements, then checks
 * geometry, colours, visibility, property order and failure reports from that record. The heading
 * is element 0; after it come four elements a line, position, team, picture and score, which
 * cell(line, element) looks up. draw() takes the look from the settings of that moment, so a test
 * changes settings first and draws afterwards. The board keeps its elements between calls, so
 * tests that run several cases replace it for each one. The column arithmetic is tested on its
 * own, without a board, and the last test covers the plain results list.
 */
#include "render/Render.h"
#include "support/Logging.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace rankery::render {
namespace {

using test::BoardDouble;
using test::Recorded;

// The double's window in twips, 1024 by 768 pixels at 15 twips each; no element may reach past
// these edges.
constexpr qint32 BoardWidth = 15360;
constexpr qint32 BoardHeight = 11520;

// Places are taken as given, so a list can hold ties and gaps, while names count up and scores
// fall by one from 90. The scores keep two digits for up to 81 lines, the last of which gets 10.
support::ObjectList<data::Summary> Standings(const std::vector<qint32> &positions,
                                             const std::vector<bool> &jokers = {})
{
    support::ObjectList<data::Summary> lines;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = positions[i];
        line->TeamName = QStringLiteral("Team %1").arg(i + 1);
        line->Score = 90 - static_cast<qint32>(i); // two digits fit the standard score cell
        // The index is tested first, so a jokers list shorter than the positions, or none at all,
        // leaves the remaining lines without a Joker.
        line->Joker = i < jokers.size() && jokers[i];
        lines.Add(line);
    }
    return lines;
}

// Places 1 to count without ties; a count of 0 gives an empty list.
support::ObjectList<data::Summary> Standings(int count)
{
    std::vector<qint32> positions;
    for (int i = 1; i <= count; ++i)
        positions.push_back(i);
    return Standings(positions);
}

class RenderTest : public test::RenderFixture
{
protected:
    // Makes a new Render each time but draws on the fixture's board, so a second call meets the
    // elements of the first. With firstVisible at 0 no line starts hidden.
    bool draw(const support::ObjectList<data::Summary> &lines, qint32 firstVisible = 0)
    {
        Render render;
        return render.RenderResults(board, lines, QStringLiteral("Rankery Results"), firstVisible,
                                    boardLook());
    }

    // Expects exactly one box, so a failure reported again on its way up would be caught as well
    // as one not reported. The count covers everything since the last messages.clear(), so a loop
    // has to clear before each case. The log is then checked for the failure's number in brackets,
    // such as [380], and for the procedure that trapped it.
    void expectOneReport(int number, const char *procedure)
    {
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(log().MessageText().startsWith(QStringLiteral("[%1]").arg(number)))
            << log().MessageText().toStdString();
        EXPECT_EQ(log().FunctionName(), QLatin1String(procedure));
        EXPECT_EQ(log().ObjectName(), QStringLiteral("Render"));
    }

    BoardDouble board;
};

// A title whose descender its heading would cut takes a point less; the
// heading and the lines keep their places.
TEST_F(RenderTest, HeadingSpansTheScreenAndIsHalfAgainTheFont)
{
    struct Case
    {
        const char *fontSize;
        const char *title;
        qint32 screenWidth;
        qint32 headingHeight;
        qint32 headingFont;
        qint32 lineHeight;
    };
    // In each row a line is 22 twips high for every point of the font, and the heading is half as
    // high again: 32 points give 704 and 1056. The heading's font is one and a half times the
    // setting, 48 for 32, before any point is taken off for a descender. The same size appears
    // with and without a y in the title to show that only the heading's font changes.
    const Case cases[] = {
        {"32", "Rankery Results", 15360, 1056, 48, 704},
        {"11", "Rankery Results", 15360, 363, 16, 242}, // 16.5 rounds to even
        {"9", "Music Results", 15360, 297, 14, 198}, // 13.5 rounds to even
        {"13", "Music Results", 15360, 429, 20, 286}, // 19.5 rounds to even
        {"9", "Rankery Results", 15360, 297, 13, 198}, // the y would lose its last row
        {"13", "Rankery Results", 15360, 429, 19, 286},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fontSize) + " " + c.title);
        // A fresh board for each case, because the names of the elements drawn before would still
        // be in use.
        board = BoardDouble();
        board.screenWidth = c.screenWidth;
        settings().FontSize = QString::fromLatin1(c.fontSize);
        ASSERT_TRUE(Render().RenderResults(board, Standings(1), QString::fromLatin1(c.title), 0,
                                           boardLook()));

        const Recorded &heading = board.at(0);
        EXPECT_EQ(heading.name, QStringLiteral("lblHeading"));
        EXPECT_FALSE(heading.picture);
        EXPECT_EQ(heading.left, 0);
        EXPECT_EQ(heading.top, 0);
        EXPECT_EQ(heading.width, c.screenWidth);
        EXPECT_EQ(heading.height, c.headingHeight);
        EXPECT_EQ(heading.fontSize, c.headingFont);
        EXPECT_TRUE(heading.bold);
        EXPECT_EQ(heading.alignment, 2);
        EXPECT_EQ(heading.caption, QString::fromLatin1(c.title));
        EXPECT_EQ(heading.back, settings().BackGround);
        EXPECT_EQ(heading.fore, settings().FColorA);
        EXPECT_TRUE(heading.tag.isEmpty());
        EXPECT_TRUE(heading.visible);
        EXPECT_EQ(board.cell(0, 0).height, c.lineHeight);
        // The heading takes one and a half lines and half a line stays free below it: 1056 + 352 =
        // 1408 at 32 points.
        EXPECT_EQ(board.cell(0, 0).top, 2 * c.lineHeight);
    }
}

// A heading as wide as a screen wider than the board would reach off it.
TEST_F(RenderTest, AHeadingStaysOnTheWindowWhenTheScreenIsWider)
{
    // Only the screen grows, to 19200; the window keeps its 15360, and the heading has to follow
    // the window.
    board.screenWidth = 19200;
    ASSERT_TRUE(draw(Standings(3)));
    EXPECT_EQ(board.at(0).left, 0);
    EXPECT_EQ(board.at(0).width, BoardWidth);
}

// Where the cells of one line stand: its position cell's left and top and the
// left edges of its team, picture and score cells.
struct Spot
{
    int line; // 1-based
    qint32 positionLeft;
    qint32 top;
    qint32 teamLeft;
    qint32 pictureLeft;
    qint32 scoreLeft;
};

// Where every text fits, the board keeps its standard geometry twip for twip.
TEST_F(RenderTest, StandardGeometryWhereEveryTextFits)
{
    struct Case
    {
        const char *name;
        int lines;
        qint32 cellWidth; // position and score
        qint32 teamWidth;
        std::vector<Spot> spots;
    };
    const Case cases[] = {
        {"12 lines, one column",
         12,
         897,
         13166,
         {{1, 200, 1408, 1137, 13599, 14343},
          {2, 200, 2192, 1137, 13599, 14343},
          {12, 200, 10032, 1137, 13599, 14343}}},
        {"17 lines, two columns",
         17,
         897,
         5486,
         {{1, 200, 1408, 1137, 5919, 6663},
          {13, 200, 10816, 1137, 5919, 6663},
          {14, 7880, 1408, 8817, 13599, 14343},
          {17, 7880, 3760, 8817, 13599, 14343}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        board = BoardDouble();
        ASSERT_TRUE(draw(Standings(c.lines)));
        ASSERT_EQ(board.size(), 1u + 4u * static_cast<std::size_t>(c.lines));

        for (const Spot &s : c.spots) {
            SCOPED_TRACE(s.line);
            const std::size_t i = static_cast<std::size_t>(s.line - 1);
            EXPECT_EQ(board.cell(i, 0).left, s.positionLeft);
            EXPECT_EQ(board.cell(i, 0).top, s.top);
            EXPECT_EQ(board.cell(i, 1).left, s.teamLeft);
            EXPECT_EQ(board.cell(i, 2).left, s.pictureLeft);
            EXPECT_EQ(board.cell(i, 3).left, s.scoreLeft);
        }

        for (std::size_t i = 0; i < static_cast<std::size_t>(c.lines); ++i) {
            SCOPED_TRACE(i + 1);
            const QString position = QString::number(i + 1);
            for (std::size_t k = 0; k < 4; ++k) {
                const Recorded &e = board.cell(i, k);
                EXPECT_EQ(e.name, QStringLiteral("lblLabel%1").arg(4 * i + k + 1));
                EXPECT_EQ(e.tag, position);
                EXPECT_EQ(e.top, board.cell(i, 0).top);
                EXPECT_EQ(e.height, 704);
                EXPECT_EQ(e.picture, k == 2);
                EXPECT_GE(e.left, 0);
                EXPECT_GE(e.top, 0);
                EXPECT_LE(e.right(), BoardWidth);
                EXPECT_LE(e.bottom(), BoardHeight);
            }
            EXPECT_EQ(board.cell(i, 0).width, c.cellWidth);
            EXPECT_EQ(board.cell(i, 1).width, c.teamWidth);
            EXPECT_EQ(board.cell(i, 2).width, 704);
            EXPECT_EQ(board.cell(i, 3).width, c.cellWidth);
            EXPECT_EQ(board.cell(i, 0).caption, position);
            EXPECT_EQ(board.cell(i, 0).alignment, 2);
            EXPECT_EQ(board.cell(i, 1).caption, QStringLiteral("Team %1").arg(i + 1));
            EXPECT_EQ(board.cell(i, 1).alignment, 0);
            EXPECT_EQ(board.cell(i, 3).caption, QString::number(90 - static_cast<int>(i)));
            EXPECT_EQ(board.cell(i, 3).alignment, 1);
            EXPECT_EQ(board.cell(i, 1).fontName, QStringLiteral("Arial"));
            EXPECT_EQ(board.cell(i, 1).fontSize, 32);
            EXPECT_FALSE(board.cell(i, 1).bold);
            EXPECT_TRUE(board.cell(i, 2).stretch);
            // The picture lies over the right end of the team cell: both end at 14303 on the
            // one-column board, 13599 + 704 and 1137 + 13166. Behind the label it would be
            // covered.
            EXPECT_TRUE(board.cell(i, 2).inFront);
        }
    }
}

// The one column-break rule: a line starts the next column when the one
// before it ended lower than (height - footer), or when it would reach past
// the bottom edge; a column's first line always stays.
TEST(LinesPerColumn, BreaksAtTheFooterAndAtTheBottomEdge)
{
    struct Case
    {
        const char *name;
        qint64 firstTop, lineHeight, padY, height, footer;
        qint32 lines;
    };
    // With a first top of 1408 and an advance of 784, the 13th line starts at 10816 and ends at
    // 11520. It therefore needs height - footer to be at least 10816 and height to be at least
    // 11520, and the boundary cases miss one of these by a single twip. In the second case 11400 -
    // 500 = 10900 would let it start, but its end lies past 11400. The huge gap is the largest
    // qint32, so the second top fits only in 64 bits. In the last case the advance is 100 - 100 =
    // 0, which must neither divide by zero nor loop for ever.
    const Case cases[] = {
        {"the standard board: 13th line at 10816", 1408, 704, 80, 11520, 500, 13},
        {"a footer lower than a line: the bottom edge decides", 1408, 704, 80, 11400, 500, 12},
        {"footer boundary: the 13th top is exactly height - footer", 1408, 704, 80, 11520, 704, 13},
        {"footer boundary: one twip more footer", 1408, 704, 80, 11520, 705, 12},
        {"edge boundary: the 13th line ends on the bottom edge", 1408, 704, 80, 11520, 0, 13},
        {"edge boundary: one twip less window", 1408, 704, 80, 11519, 0, 12},
        {"no room below the heading: one line all the same", 1408, 704, 80, 1000, 0, 1},
        {"no gap", 0, 100, 0, 1000, 0, 10},
        {"huge gap", 0, 100, 2147483647, 1000, 0, 1},
        {"lines that do not advance never break", 0, 100, -100, 1000, 0,
         std::numeric_limits<qint32>::max()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesPerColumn(c.firstTop, c.lineHeight, c.padY, c.height, c.footer), c.lines);
    }
}

TEST_F(RenderTest, ColoursFollowThePlaceAndTiesShareThem)
{
    settings().FColorB = 255; // apart from FColorA, to tell the schemes apart
    struct Expected
    {
        qint32 position;
        qint32 back;
        qint32 fore;
    };
    // The two lines at place 2 expect the same pair of colours. From place 4 on the pairs
    // alternate: 4 and 6 have 16512 with the 255 set above, while 5 has 16576 with the other text
    // colour.
    const Expected expected[] = {
        // Pale yellow on pure green is unreadable: place 1 gets black text.
        {1, 65280, 0},   {2, 32768, 8454143}, {2, 32768, 8454143}, {3, 16384, 8454143},
        {4, 16512, 255}, {5, 16576, 8454143}, {6, 16512, 255},
    };
    std::vector<qint32> positions;
    for (const Expected &e : expected)
        positions.push_back(e.position);
    ASSERT_TRUE(draw(Standings(positions)));

    EXPECT_EQ(board.backColour, 0);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        // Index 2 is left out because the picture is given neither a back nor a fore colour.
        for (std::size_t k : {0u, 1u, 3u}) {
            EXPECT_EQ(board.cell(i, k).back, expected[i].back);
            EXPECT_EQ(board.cell(i, k).fore, expected[i].fore);
            EXPECT_EQ(board.cell(i, k).tag, QString::number(expected[i].position));
        }
    }
}

TEST_F(RenderTest, TopPlacesStartHiddenAndJokerLinesGetThePicture)
{
    const std::vector<qint32> positions = {1, 2, 2, 3, 4, 5};
    const std::vector<bool> jokers = {true, false, false, true, true, false};
    struct Case
    {
        qint32 firstVisible;
        std::vector<bool> visible;
    };
    // A line starts hidden when its place is below firstVisible: 4 hides the four lines of places
    // 1 to 3, both tied teams included, and 2 hides place 1 alone.
    const Case cases[] = {
        {4, {false, false, false, false, true, true}},
        {0, {true, true, true, true, true, true}},
        {2, {false, true, true, true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstVisible);
        board = BoardDouble();
        ASSERT_TRUE(draw(Standings(positions, jokers), c.firstVisible));
        EXPECT_TRUE(board.at(0).visible);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // All four elements of a line must agree, or a visible score or picture would give
            // away part of a hidden result.
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_EQ(board.cell(i, k).visible, c.visible[i]) << k;
            EXPECT_EQ(board.cell(i, 2).fileName,
                      jokers[i] ? QStringLiteral("/board/JOKER.BMP") : QString());
        }
    }
}

TEST_F(RenderTest, TheBoardIsMeasuredOnlyOnceShown)
{
    ASSERT_TRUE(draw(Standings(12)));
    // The board is shown and its events are handled before any width is read, because the window
    // has its final size only after that.
    EXPECT_EQ(board.calls, QStringList({QStringLiteral("show"), QStringLiteral("events"),
                                        QStringLiteral("activate")}));
    // A window still at its first size (2000 twips) would have had columns of that width.
    EXPECT_EQ(board.cell(0, 1).width, 13166);
}

// Every element gets each of its properties once, in the board's fixed order.
TEST_F(RenderTest, ElementsTakeTheirPropertiesInOrder)
{
    // The whole list is compared, so a property set twice, left out or set out of turn fails. Both
    // pictures must record a load, though only the first line has a Joker; the other is loaded
    // with an empty file name. The lines are drawn hidden, which shows that a hidden element still
    // gets all its properties.
    const QStringList label
        = {"left",    "top",     "fontName", "fontSize", "bold",      "width", "height",
           "caption", "visible", "back",     "fore",     "alignment", "tag",   "page"};
    const QStringList picture
        = {"load", "left", "top", "width", "height", "tag", "stretch", "front", "visible", "page"};
    ASSERT_TRUE(draw(Standings({1, 2}, {true, false}), 4));
    ASSERT_EQ(board.size(), 9u);
    for (std::size_t i = 0; i < board.size(); ++i) {
        SCOPED_TRACE(board.at(i).name.toStdString());
        EXPECT_EQ(board.at(i).order, board.at(i).picture ? picture : label);
    }
}

// Every element is drawn in the board's face; only the heading is bold (past
// the first three places), and only the Joker's line loads a picture. An
// element the renderer forgot to give its face would keep none.
TEST_F(RenderTest, EveryElementTakesTheBoardsFaceAndNothingItIsNotGiven)
{
    // Differs from the default Arial, so a face that did not come from the settings would be
    // noticed.
    settings().FontName = QStringLiteral("Courier New");
    ASSERT_TRUE(draw(Standings({4, 5, 6, 7, 8}, {false, false, false, true, false})));
    ASSERT_EQ(board.size(), 1u + 4 * 5);
    EXPECT_EQ(board.at(0).fontName, QStringLiteral("Courier New"));
    EXPECT_TRUE(board.at(0).bold);
    for (std::size_t line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        for (const std::size_t which : {0u, 1u, 3u}) {
            const Recorded &label = board.cell(line, which);
            EXPECT_FALSE(label.picture);
            EXPECT_EQ(label.fontName, QStringLiteral("Courier New"));
            EXPECT_FALSE(label.bold);
            EXPECT_TRUE(label.visible);
        }
        const Recorded &picture = board.cell(line, 2);
        ASSERT_TRUE(picture.picture);
        // Index 3 is the line at place 7, the one given a Joker; the other four must have no file
        // name.
        EXPECT_EQ(picture.fileName.isEmpty(), line != 3) << picture.fileName.toStdString();
        EXPECT_TRUE(picture.visible);
    }
}

// No lines is not a failure: the board is still shown and activated, and nothing is reported.
TEST_F(RenderTest, AnEmptyListDrawsOnlyTheHeading)
{
    ASSERT_TRUE(draw(Standings(0)));
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.at(0).name, QStringLiteral("lblHeading"));
    EXPECT_TRUE(board.calls.contains(QStringLiteral("activate")));
    EXPECT_TRUE(messages.boxes().empty());
}

// A board that cannot be drawn says why, naming the setting, before any
// element is drawn.
TEST_F(RenderTest, SettingsNoBoardCanBeDrawnWithFailOnceNamingTheSetting)
{
    struct Case
    {
        const char *fontSize;
        qint32 labelWidth;
        int number;
        const char *named;
    };
    // Text that is not a number, the empty one included, fails with 13, and a number outside the
    // range with 380. 1e8 is read as a number, so it fails as too large and not as text; 5.4 is
    // below the least size of 6 whether it is rounded or not. A label width has to be at least 1.
    const Case cases[] = {
        {"abc", 7, 13, "FontSize"},   {"", 7, 13, "FontSize"},       {"0", 7, 380, "FontSize"},
        {"-32", 7, 380, "FontSize"},  {"1e8", 7, 380, "FontSize"},   {"5.4", 7, 380, "FontSize"},
        {"32", 0, 380, "LabelWidth"}, {"32", -7, 380, "LabelWidth"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fontSize) + " / " + std::to_string(c.labelWidth));
        // The report check counts boxes and the size check counts elements, so both start from
        // nothing in each case.
        messages.clear();
        board = BoardDouble();
        settings().FontSize = QString::fromLatin1(c.fontSize);
        settings().LabelWidth = c.labelWidth;
        EXPECT_FALSE(draw(Standings(3)));
        expectOneReport(c.number, "RenderResults");
        EXPECT_TRUE(log().MessageText().contains(QLatin1String(c.named)))
            << log().MessageText().toStdString();
        EXPECT_EQ(board.size(), 0u);
    }
    // The edges of the range draw.
    for (const char *fontSize : {"6", "200"}) {
        SCOPED_TRACE(fontSize);
        messages.clear();
        board = BoardDouble();
        settings().FontSize = QString::fromLatin1(fontSize);
        // The smallest width accepted, tried together with the smallest and the largest font size.
        settings().LabelWidth = 1;
        EXPECT_TRUE(draw(Standings(3)));
        EXPECT_TRUE(messages.boxes().empty());
    }
}

TEST_F(RenderTest, ASecondDisplayOntoAFullBoardFailsAtTheHeading)
{
    ASSERT_TRUE(draw(Standings(2)));
    ASSERT_EQ(board.size(), 9u);
    ASSERT_TRUE(messages.boxes().empty());

    // The heading is the first element drawn and its name is already taken, so the drawing ends
    // there and the board keeps its 9 elements, the heading and 2 * 4. The report names
    // RenderLabel, where the failure was trapped; RenderResults returns false without a second
    // box.
    EXPECT_FALSE(draw(Standings(2)));
    expectOneReport(support::err::NameInUse, "RenderLabel");
    EXPECT_EQ(board.size(), 9u);
}

TEST_F(RenderTest, ResultsListGetsOneRowPerLineInOrder)
{
    test::ResultsDouble results;
    Render render;
    // The final 1 is handed on to the list when it is shown and comes back as results.shown.
    ASSERT_TRUE(render.ViewResults(results, Standings({1, 2, 2, 4}, {false, true, false, true}),
                                   QStringLiteral("Round 1 Results"), 1));
    EXPECT_EQ(results.caption, QStringLiteral("Round 1 Results"));
    EXPECT_EQ(results.shown, 1);
    ASSERT_EQ(results.rows.size(), 4u);
    // The columns are place, team, score and the Joker mark, which reads Played or stays empty.
    // Tied lines keep the order they were given in.
    EXPECT_EQ(results.rows[0], QStringList({"1", "Team 1", "90", ""}));
    EXPECT_EQ(results.rows[1], QStringList({"2", "Team 2", "89", "Played"}));
    EXPECT_EQ(results.rows[2], QStringList({"2", "Team 3", "88", ""}));
    EXPECT_EQ(results.rows[3], QStringList({"4", "Team 4", "87", "Played"}));

    // An empty list still gets its caption and is still shown, just without rows.
    test::ResultsDouble empty;
    ASSERT_TRUE(Render().ViewResults(empty, Standings(0), QStringLiteral("Rankery Results"), 1));
    EXPECT_EQ(empty.caption, QStringLiteral("Rankery Results"));
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.shown, 1);
}

} // namespace
} // namespace rankery::render
