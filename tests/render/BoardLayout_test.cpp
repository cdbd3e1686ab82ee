/*
 * Draws boards through Render().RenderResults into a BoardDouble and checks the recorded places,
 * sizes and captions, with settings from the fixture changed before each drawing. Where a check
 * needs to know how the board was divided, the same texts and settings go straight to LayOutBoard,
 * whose pages, columns and rows must agree with the recording. A layout is either standard or
 * fitted to its quiz, and some rules hold only for the fitted kind. The last test leaves the board
 * aside and checks the text colours chosen for a given background.
 */
#include "render/BoardLayout.h"
#include "render/Contrast.h"
#include "render/Render.h"
#include "support/SettingsTable.h"

#include "tests/render/BoardDouble.h"
#include "tests/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace rankery::render {
namespace {

using test::BoardDouble;
using test::Recorded;

// Fifteen twips to a pixel is 96 pixels to the inch: 1024 x 768 pixels are 15360 x 11520 twips.
constexpr qint32 TwipsPerPixel = 15;

// A name of exactly that many characters, with descenders and capitals.
QString NameOfLength(int length, int seed)
{
    // The words are repeated until they are long enough, then cut. If the cut falls on a space,
    // trimmed() takes it off and an "x" makes up the length: 12 characters give "Quizzy Gang " and
    // so "Quizzy Gangx". The seed is the 13th character, so names of 12 or fewer are the same for
    // every team.
    const QString words = QStringLiteral("Quizzy Gang %1 Tequila Mockingbird Quiz Team Aguilera "
                                         "Universally Challenged Trivia Newton John ")
                              .arg(seed);
    QString name;
    while (name.size() < length)
        name += words;
    return name.left(length).trimmed().leftJustified(length, u'x');
}

support::ObjectList<data::Summary> Teams(int count, int nameLength, qint32 score)
{
    // The first line has exactly the score asked for and the next two step away from it, over and
    // over: 108 gives 108, 107, 106, 108, while -120 gives -120, -119, -118. Places are simply
    // numbered from 1 in list order and do not follow from the scores.
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = NameOfLength(nameLength, i + 1);
        line->Score = score - (score > 0 ? i % 3 : -(i % 3));
        line->Joker = i % 3 == 1;
        lines.Add(line);
    }
    return lines;
}

bool Overlap(const Recorded &a, const Recorded &b)
{
    // Both directions must cross for an overlap, and shared edges do not count, so cells set with
    // no gap between them still pass.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

class BoardLayoutTest : public test::RenderFixture
{
};

// Every case: each element inside the window, no two cells overlapping,
// each text's measured size inside its cell, the Joker picture beside the
// name and never over it, lines spread evenly in place order down each
// column, and pages that hold whole lines from place 1 on.
TEST_F(BoardLayoutTest, EveryQuizFitsEveryScreen)
{
    // The font size is text because the setting itself is text. Name length and score go to Teams,
    // and with them the widest texts the board has to hold.
    struct Case
    {
        int widthPx, heightPx;
        int teams;
        const char *fontSize;
        int nameLength;
        qint32 score;
    };
    const Case cases[] = {
        {1024, 768, 1, "32", 12, 42},     {1024, 768, 12, "32", 12, 42},
        {1024, 768, 16, "32", 20, 108},   {1024, 768, 16, "32", 25, 108},
        {1024, 768, 40, "32", 25, 108},   {1024, 768, 100, "32", 25, 108},
        {1024, 768, 150, "32", 30, 1024}, {1024, 768, 150, "32", 40, -120},
        {1024, 768, 12, "40", 18, 56},    {1024, 768, 17, "32", 1, 7},
        {800, 600, 16, "32", 30, 9999},   {800, 600, 100, "6", 40, 5},
        {800, 600, 150, "200", 25, 308},  {800, 600, 3, "200", 40, -5},
        {1280, 800, 40, "32", 25, -5},    {1280, 800, 100, "40", 30, 2048},
        {1920, 1080, 16, "32", 25, 108},  {1920, 1080, 40, "32", 25, 108},
        {1920, 1080, 100, "32", 25, 108}, {1920, 1080, 150, "32", 40, 1024},
        {1600, 1200, 60, "32", 40, 1024}, {3840, 2160, 12, "32", 1, 1},
        {3840, 2160, 100, "32", 25, 108}, {3840, 2160, 150, "200", 30, -1024},
        {1024, 768, 0, "32", 10, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2, %3 teams, font %4, names of %5, score %6")
                         .arg(c.widthPx)
                         .arg(c.heightPx)
                         .arg(c.teams)
                         .arg(QString::fromLatin1(c.fontSize))
                         .arg(c.nameLength)
                         .arg(c.score)
                         .toStdString());
        settings().FontSize = QString::fromLatin1(c.fontSize);
        const qint32 width = c.widthPx * TwipsPerPixel, height = c.heightPx * TwipsPerPixel;
        BoardDouble board;
        // Both widths are set, so that the board is as wide as the screen it is drawn for.
        board.finalWidth = board.screenWidth = width;
        board.finalHeight = height;
        const auto lines = Teams(c.teams, c.nameLength, c.score);
        const QString title = QStringLiteral("Rankery Results");
        ASSERT_TRUE(Render().RenderResults(board, lines, title, 0, boardLook()));
        ASSERT_TRUE(messages.boxes().empty());
        // One heading and four elements a team: 16 teams make 65. The test stops here on a
        // mismatch, since every cell(l, k) below counts on this order.
        ASSERT_EQ(board.size(), 1u + 4u * static_cast<std::size_t>(c.teams));

        std::vector<BoardText> texts;
        for (const auto &line : lines.elements())
            texts.push_back({QString::number(line->Position), line->TeamName,
                             QString::number(line->Score), line->Joker});
        // The layout is worked out a second time from the same settings and texts, to have its
        // columns and rows at hand. The values go in by position, so their order has to follow the
        // fields of BoardSettings.
        BoardSettings measures{settings().FontName,   settings().FontSize.toDouble(),
                               settings().CellPadX,   settings().CellPadY,
                               settings().LeftMargin, settings().RightMargin,
                               settings().LabelWidth, settings().Footer};
        const BoardLayout layout = LayOutBoard(board, width, height, width, title, texts, measures);
        EXPECT_EQ(board.pages, layout.pages);
        // The font size set is an upper limit here: the layout may go below it to make room, but
        // not above.
        EXPECT_LE(layout.fontSize, qRound(settings().FontSize.toDouble()));

        // Every glyph's ink inside its cell; where the board fits itself to
        // the quiz, the font's whole line as well.
        const auto fits = [&](const Recorded &e, bool bold) {
            const TextExtent t = BoardDouble::Measure(e.fontSize, bold, e.caption);
            const TextInk ink = BoardDouble::Ink(e.fontSize, bold, e.caption, e.height);
            return t.width <= e.width && ink.top >= 0 && ink.bottom <= e.height
                   && (layout.standard || t.height <= e.height);
        };
        const auto insideWindow = [&](const Recorded &e) {
            return e.left >= 0 && e.top >= 0 && e.right() <= width && e.bottom() <= height;
        };

        // Element 0 is the heading; the cells of the first line follow it.
        const Recorded &heading = board.at(0);
        EXPECT_TRUE(insideWindow(heading));
        EXPECT_EQ(heading.page, -1); // on every page
        EXPECT_TRUE(fits(heading, true)) << heading.fontSize;
        // Only a board of several pages has a page mark to check. It is measured with the last
        // page's number, the largest it has to show.
        if (layout.pages > 1) {
            const BoardBox &mark = board.pageMark;
            const qint32 text
                = BoardDouble::Measure(board.pageMarkFontSize, true, heading.caption).width;
            EXPECT_LE(BoardDouble::Measure(board.pageMarkFontSize, false,
                                           PageMarkText(layout.pages, layout.pages))
                          .width,
                      mark.width);
            EXPECT_GE(mark.left, 0);
            EXPECT_LE(mark.right(), width);
            EXPECT_LE(mark.bottom(), heading.bottom());
            // A centred text ends at half the sum of cell width and text width: in a heading 15360
            // wide, a title of 6000 ends at 10680, and the mark may not start before that.
            EXPECT_LE((heading.width
                       + BoardDouble::Measure(heading.fontSize, true, heading.caption).width)
                          / 2,
                      mark.left)
                << text; // the centred title stays clear of the mark
        }

        std::map<std::pair<qint32, qint32>, int> perColumn; // (page, left) -> lines
        for (int i = 0; i < c.teams; ++i) {
            SCOPED_TRACE(i + 1);
            const std::size_t l = static_cast<std::size_t>(i);
            const Recorded &position = board.cell(l, 0), &team = board.cell(l, 1),
                           &picture = board.cell(l, 2), &score = board.cell(l, 3);
            for (const Recorded *e : {&position, &team, &picture, &score}) {
                EXPECT_TRUE(insideWindow(*e)) << e->name.toStdString();
                // The four cells of a line share page, top and height, which lets the checks below
                // take the place cell as standing for the whole line.
                EXPECT_EQ(e->page, position.page);
                EXPECT_EQ(e->top, position.top);
                EXPECT_EQ(e->height, position.height);
                EXPECT_FALSE(Overlap(*e, heading)) << e->name.toStdString();
            }
            EXPECT_TRUE(fits(position, false)) << position.caption.toStdString();
            EXPECT_TRUE(fits(score, false)) << score.caption.toStdString();
            // Left- and right-aligned texts keep their inset from the cell's edge.
            const qint32 inset = TextInset(team.height);
            EXPECT_LE(BoardDouble::Measure(score.fontSize, false, score.caption).width + inset,
                      score.width);
            // Measured from the caption as drawn, which may be shorter than the team's full name.
            const TextExtent name = BoardDouble::Measure(team.fontSize, false, team.caption);
            EXPECT_TRUE(fits(team, false)) << team.caption.toStdString();
            EXPECT_LE(team.left + inset + name.width,
                      lines.Items(i)->Joker ? picture.left : team.right())
                << "the name runs under the Joker picture or out of its cell";
            EXPECT_GE(picture.left, team.left);
            EXPECT_LE(picture.right(), team.right());
            EXPECT_FALSE(Overlap(position, team));
            EXPECT_FALSE(Overlap(team, score));
            EXPECT_EQ(team.fontSize, layout.fontSize);
            // A name is cut only beyond 30 characters, and then ends in "…".
            if (team.caption != lines.Items(i)->TeamName) {
                // A name of exactly 30 characters still has to be shown whole; among the cases
                // only those of 40 may be cut.
                EXPECT_GT(c.nameLength, 30);
                EXPECT_TRUE(team.caption.endsWith(QStringLiteral("\u2026")));
            }
            if (!layout.standard) {
                // One 28th of the window's height, rounded up by adding 27 first: 11520 gives
                // 11547 / 28 = 412, where plain division would give 411.
                EXPECT_GE(position.height, (height + 27) / 28) << "shorter than the minimum";
            }
            ++perColumn[{position.page, position.left}];

            if (i + 1 < c.teams) { // place order: down the column, then the next column or page
                const Recorded &next = board.cell(l + 1, 0);
                EXPECT_GE(next.page, position.page);
                if (next.page == position.page) {
                    // The next line is either below in the same column, or at the head of a column
                    // further right. Each column has to start at the height of the very first
                    // line, on later pages too.
                    EXPECT_TRUE(
                        (next.left == position.left && next.top >= position.bottom())
                        || (next.left > position.right() && next.top == board.cell(0, 0).top));
                    // No two lines of a page share a place: their cells do not overlap.
                    for (int j = i + 1; j < c.teams && board.cell(j, 0).page == position.page;
                         ++j) {
                        // The picture needs no check of its own, as it was found to lie within the
                        // name cell above. Lines come in page order, so the loop over j can end at
                        // the first one on another page.
                        for (std::size_t k : {0u, 1u, 3u})
                            EXPECT_FALSE(Overlap(board.cell(l, k),
                                                 board.cell(static_cast<std::size_t>(j), 0))
                                         || Overlap(board.cell(l, k),
                                                    board.cell(static_cast<std::size_t>(j), 3)))
                                << "with line " << j + 1;
                    }
                }
            }
        }
        // Without teams no cell was recorded, and cell(0, 0) would have nothing to return.
        if (c.teams > 0) {
            EXPECT_EQ(board.cell(0, 0).page, 0); // the first page holds place 1
        }

        // Pages: every one but the last is full; lines spread evenly over columns.
        std::map<qint32, std::vector<int>> pages;
        // Drops the column's left edge and keeps its line count, so that each page has a list of
        // how full its columns are. The map is sorted by page and then by left edge, so the counts
        // run from left to right.
        for (const auto &[key, count] : perColumn)
            pages[key.first].push_back(count);
        // Only pages with lines on them are counted here, so a quiz without teams gives 0 whatever
        // the layout says.
        EXPECT_EQ(static_cast<qint32>(pages.size()), c.teams > 0 ? layout.pages : 0);
        for (const auto &[page, columns] : pages) {
            SCOPED_TRACE(page);
            const int onPage = std::accumulate(columns.begin(), columns.end(), 0);
            EXPECT_LE(static_cast<qint32>(columns.size()), layout.columns);
            for (int count : columns) {
                EXPECT_LE(count, layout.rowsPerColumn);
            }
            // Pages count from 0, so this leaves out the last one, which may be partly empty.
            if (page + 1 < layout.pages) {
                EXPECT_EQ(onPage, layout.columns * layout.rowsPerColumn);
            }
            if (!layout.standard) {
                // Columns of a page may differ by one line at most: 17 lines in two columns are 9
                // and 8. The list is never empty, since a page gets its entry together with its
                // first count.
                const auto [low, high] = std::minmax_element(columns.begin(), columns.end());
                EXPECT_LE(*high - *low, 1) << "not spread evenly";
                if (layout.pages == 1) { // the fewest columns that hold the lines
                    // One column fewer would not have held the lines. With 10 rows to a column, 16
                    // lines pass in two columns, as 16 > 10, but would fail in three, as 16 is not
                    // above 20.
                    EXPECT_GT(onPage, (layout.columns - 1) * layout.rowsPerColumn);
                }
            }
        }
    }
}

TEST_F(BoardLayoutTest, SixteenLinesInTwoColumnsAreEightAndEight)
{
    BoardDouble board;
    ASSERT_TRUE(
        Render().RenderResults(board, Teams(16, 12, 108), QStringLiteral("Quiz"), 0, boardLook()));
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(board.cell(i, 0).left, board.cell(i < 8 ? 0 : 8, 0).left);
        EXPECT_EQ(board.cell(i, 0).top, board.cell(i % 8, 0).top);
    }
    EXPECT_GT(board.cell(8, 0).left, board.cell(0, 3).right());
}

// Scores of three digits do not fit the standard score cell: the cell grows
// to the widest score instead of cutting its first digit.
TEST_F(BoardLayoutTest, TotalsOfThreeAndFourDigitsAndNegativeShowWhole)
{
    for (const qint32 score : {108, 1024, -120}) {
        SCOPED_TRACE(score);
        BoardDouble board;
        ASSERT_TRUE(Render().RenderResults(board, Teams(12, 12, score), QStringLiteral("Quiz"), 0,
                                           boardLook()));
        // The first line is the one that has exactly the score asked for; the others differ by 1
        // or 2.
        const Recorded &cell = board.cell(0, 3);
        EXPECT_EQ(cell.caption, QString::number(score));
        EXPECT_LE(BoardDouble::Measure(cell.fontSize, false, cell.caption).width, cell.width);
    }
}

// A round name wider than the screen shrinks until it fits on one line.
TEST_F(BoardLayoutTest, AHeadingWiderThanTheScreenShrinks)
{
    BoardDouble board;
    const QString title = QStringLiteral("The Really Rather Long Music and Movies Round Results");
    ASSERT_TRUE(Render().RenderResults(board, Teams(6, 12, 42), title, 0, boardLook()));
    const Recorded &heading = board.at(0);
    EXPECT_EQ(heading.caption, title);
    EXPECT_LT(heading.fontSize, 48);
    EXPECT_LE(BoardDouble::Measure(heading.fontSize, true, title).width, heading.width);
    // The size drawn must be the largest that fits: one point more would have to fill the
    // heading's width, give or take one twip.
    EXPECT_GE(BoardDouble::Measure(heading.fontSize + 1, true, title).width, heading.width - 1)
        << "shrunk more than needed";
}

// Settings far outside what a screen holds draw a board all the same, with
// every element on it.
TEST_F(BoardLayoutTest, ExtremeSettingsStayOnTheWindow)
{
    // The pointer leads into the fixture's settings, so that one loop can change a different field
    // for each case.
    struct Case
    {
        const char *name;
        qint32 *setting;
        qint32 value;
    };
    // The largest and smallest qint32, where a sum or difference worked out in 32 bits can
    // overflow. The smallest is written as a subtraction because 2147483648 by itself does not fit
    // an int.
    const Case cases[] = {
        {"CellPadY", &settings().CellPadY, 2147483647},
        {"CellPadY", &settings().CellPadY, -2147483647 - 1},
        {"CellPadX", &settings().CellPadX, 2147483647},
        {"CellPadX", &settings().CellPadX, -2147483647 - 1},
        {"LeftMargin", &settings().LeftMargin, 2147483647},
        {"RightMargin", &settings().RightMargin, -2147483647 - 1},
        {"Footer", &settings().Footer, 2147483647},
        {"Footer", &settings().Footer, -2147483647 - 1},
        {"LabelWidth", &settings().LabelWidth, 2147483647},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        // Assigning over the settings undoes the case before and keeps the same object, so the
        // pointers in the table stay good. The value has to be written after this, or it would be
        // lost.
        settings() = support::DefaultSettings();
        *c.setting = c.value;
        BoardDouble board;
        ASSERT_TRUE(Render().RenderResults(board, Teams(20, 20, 108), QStringLiteral("Quiz"), 0,
                                           boardLook()));
        ASSERT_EQ(board.size(), 1u + 4u * 20u);
        std::set<qint32> pages;
        for (std::size_t i = 0; i < board.size(); ++i) {
            const Recorded &e = board.at(i);
            EXPECT_GE(e.left, 0) << e.name.toStdString();
            EXPECT_GE(e.top, 0) << e.name.toStdString();
            EXPECT_LE(e.right(), board.finalWidth) << e.name.toStdString();
            EXPECT_LE(e.bottom(), board.finalHeight) << e.name.toStdString();
            // The heading, element 0, belongs to every page and has the page number -1, which must
            // not be counted as a page.
            if (i > 0)
                pages.insert(e.page);
        }
        EXPECT_EQ(static_cast<qint32>(pages.size()), std::max(board.pages, 1));

        // A board without lines keeps its one page, on any window it is given.
        for (const qint32 width : {board.finalWidth, 0, -15}) {
            // The loop also tries a window with no width and one with a negative width: drawing
            // must still succeed and report a page.
            BoardDouble empty;
            empty.finalWidth = width;
            ASSERT_TRUE(Render().RenderResults(empty, Teams(0, 0, 0), QStringLiteral("Quiz"), 0,
                                               boardLook()));
            EXPECT_GE(empty.pages, 1) << "window width " << width;
        }
    }
}

// On a board fitted to its quiz each setting still does what it says, taken
// as set: the margins, the gaps between cells and between lines, the footer,
// and LabelWidth, whose larger values give narrower number cells.
TEST_F(BoardLayoutTest, SettingsTakeEffectOnAFittedBoard)
{
    // The size the checks reckon with. The draw below leaves the board at the size it was made
    // with, so the two have to agree.
    const qint32 width = 15360, height = 11520;
    // Returns nothing and fills the caller's board, because ASSERT needs a void function. A
    // failure in here ends only the lambda, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const auto draw = [&](BoardDouble &board, int nameLength = 14) {
        ASSERT_TRUE(Render().RenderResults(board, Teams(40, nameLength, 108),
                                           QStringLiteral("Quiz"), 0, boardLook()));
        ASSERT_EQ(board.size(), 1u + 4u * 40u);
    };
    struct Case
    {
        const char *name;
        qint32 *setting;
        qint32 value;
        // Some checks capture width, height or firstColumn and others capture nothing;
        // std::function holds either kind.
        std::function<void(const BoardDouble &)> check;
    };
    const auto firstColumn = [](const BoardDouble &board) {
        std::vector<std::size_t> lines;
        // Stops at the first line with another left edge, so what it returns is the unbroken run
        // from place 1 down.
        for (std::size_t i = 0; i < 40 && board.cell(i, 0).left == board.cell(0, 0).left; ++i)
            lines.push_back(i);
        return lines;
    };
    const Case cases[] = {
        {"LeftMargin", &settings().LeftMargin, 2000,
         [](const BoardDouble &b) { EXPECT_EQ(b.cell(0, 0).left, 2000); }},
        {"RightMargin", &settings().RightMargin, 1500,
         [&](const BoardDouble &b) {
             qint32 right = 0;
             // The largest right edge among the score cells is that of the last column. With a
             // margin of 1500 it must lie from 13852 to 13860.
             for (std::size_t i = 0; i < 40; ++i)
                 right = std::max(right, b.cell(i, 3).right());
             EXPECT_LE(right, width - 1500);
             EXPECT_GE(right, width - 1500 - 8); // what dividing by the columns leaves over
         }},
        {"CellPadX", &settings().CellPadX, 300,
         [](const BoardDouble &b) {
             EXPECT_EQ(b.cell(0, 1).left - b.cell(0, 0).right(), 300);
             EXPECT_EQ(b.cell(0, 3).left - b.cell(0, 1).right(), 300);
         }},
        {"CellPadY", &settings().CellPadY, 200,
         [](const BoardDouble &b) { EXPECT_EQ(b.cell(1, 0).top - b.cell(0, 0).bottom(), 200); }},
        {"Footer", &settings().Footer, 3000,
         [&](const BoardDouble &b) {
             const std::vector<std::size_t> column = firstColumn(b);
             // The footer begins at 11520 - 3000 = 8520. A line may start there at the latest and
             // reach into it, but the column must go on while there is room: with a gap of 100, a
             // last line ending at 8400 would fail, as another could have started at 8500.
             const Recorded &last = b.cell(column.back(), 0);
             EXPECT_LE(last.top, height - 3000); // no line starts in the footer
             EXPECT_GT(last.bottom() + (b.cell(1, 0).top - b.cell(0, 0).bottom()), height - 3000)
                 << "a column ended above the footer with room for another line";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings() = support::DefaultSettings();
        *c.setting = c.value;
        BoardDouble board;
        ASSERT_NO_FATAL_FAILURE(draw(board));
        BoardSettings measures{settings().FontName,   settings().FontSize.toDouble(),
                               settings().CellPadX,   settings().CellPadY,
                               settings().LeftMargin, settings().RightMargin,
                               settings().LabelWidth, settings().Footer};
        std::vector<BoardText> texts;
        // The same lines that draw uses by default, 40 names of 14 characters, so that this layout
        // is the one on the board.
        const auto lines = Teams(40, 14, 108);
        for (const auto &line : lines.elements())
            texts.push_back({QString::number(line->Position), line->TeamName,
                             QString::number(line->Score), line->Joker});
        // Makes sure the case is about a fitted board; on a standard one the check would say
        // nothing about fitting.
        ASSERT_FALSE(
            LayOutBoard(board, width, height, width, QStringLiteral("Quiz"), texts, measures)
                .standard);
        c.check(board);
    }

    // LabelWidth: a LabelWidth-th of half the board, less the right margin,
    // while the numbers fit in it and the names have room beside them; never
    // narrower than the numbers need.
    qint32 before = std::numeric_limits<qint32>::max();
    // The values rise, so each width can be held against the one before. Half the board is 7680,
    // which gives shares of 1097, 640, 384 and 38 before the right margin is taken off.
    for (const qint32 labelWidth : {7, 12, 20, 200}) {
        SCOPED_TRACE(labelWidth);
        settings() = support::DefaultSettings();
        settings().LabelWidth = labelWidth;
        BoardDouble board;
        // Names of six characters leave room beside the number cells, so the names do not limit
        // the share.
        ASSERT_NO_FATAL_FAILURE(draw(board, 6));
        const Recorded &position = board.cell(0, 0), &score = board.cell(0, 3);
        const qint32 share = width / (2 * labelWidth) - settings().RightMargin;
        // The place cell has the inset on both sides of its text, the score cell only on the side
        // it is aligned to, so the score check below adds it once.
        const qint32 pad = TextInset(position.height);
        const qint32 need
            = BoardDouble::Measure(position.fontSize, false, QStringLiteral("40")).width + 2 * pad;
        EXPECT_EQ(position.width, std::max(share, need));
        EXPECT_GE(score.width,
                  BoardDouble::Measure(score.fontSize, false, score.caption).width + pad);
        EXPECT_LE(position.width, before) << "a larger LabelWidth gave wider number cells";
        // Once the width is set by what the numbers need, a larger LabelWidth cannot narrow the
        // cell further and equal widths are right. A strict decrease is asked for only while the
        // share decides.
        if (share > need) {
            EXPECT_LT(position.width, before);
        }
        before = position.width;
    }
}

TEST(Contrast, FixedGreensKeepTheTextReadable)
{
    // Colours are packed with red in the lowest byte and blue in the highest: 8454143 is 0x80FFFF,
    // full red and green with half blue. The expected value is the text colour itself where it
    // reads well enough, otherwise black or white.
    struct Case
    {
        qint32 fore, back, expected;
    };
    const Case cases[] = {
        {8454143, 65280, 0}, // pale yellow on pure green: black
        {8454143, 32768, 8454143}, // on green 128 it reads (4.9 : 1)
        {8454143, 16384, 8454143}, // on green 64
        {0x00FF00, 65280, 0}, // the same colour: black on bright green
        {0x002000, 16384, 0xFFFFFF}, // dark on dark: white
        {0xFFFFFF, 0, 0xFFFFFF}, // white on black stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fore);
        EXPECT_EQ(ReadableTextColour(c.fore, c.back), c.expected);
    }
    // The two ends of the scale: black on white is (1 + 0.05) / (0 + 0.05) = 21, and a colour on
    // itself is 1.
    EXPECT_NEAR(ContrastRatio(0, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x123456, 0x123456), 1.0, 1e-9);
    EXPECT_LT(ContrastRatio(8454143, 65280), 1.5); // the unreadable default
}

} // namespace
} // namespace rankery::render
