/*
 * Draws the results board and works it as an operator would: standings go through Render onto a
 * frmSummary, keys are sent to it, and the tests read back its model, cells, grabbed pixels and
 * published snapshots. The fixture stores one round with six results and a Joker picture, which
 * drawBoard turns into a board; tests that need many lines or special names build Summary lists by
 * hand. A test that draws twice unloads the old board first. Cases that need several screens are
 * disabled here and run in a child process with a screen layout of its own.
 */
#include "ui/board/BoardParts.h"
#include "ui/board/frmSummary.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/SummaryDAO.h"
#include "data/TeamDAO.h"
#include "render/Render.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/SettingsTable.h"
#include "support/Twips.h"

#include "tests/common/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {
// Six teams of one round: positions 1, 2, 2 (a tie, one by its Joker), 3, 4, 5.
struct Entry
{
    const char *team;
    // The score as stored, before the Joker is applied.
    qint32 score;
    bool joker;
};
// A Joker doubles the score: the stored 20 of the Know-it-Alls counts as 40 and ties with the
// Brainiacs for second. SQL in the tests below selects on the stored score, so there the same team
// is found at 20.
constexpr Entry Evening[] = {
    {"Quizzly Bears", 50, false}, {"Know-it-Alls", 20, true},  {"Brainiacs", 40, false},
    {"Smarty Pants", 30, false},  {"Fact Hunters", 20, false}, {"Last Orders", 10, false},
};

using LineCell = frmSummary::LineCell;
// The elements that make up one line. With the heading, a board of six lines therefore has 1 + 4 *
// 6 elements.
constexpr LineCell Cells[] = {LineCell::Place, LineCell::Team, LineCell::Picture, LineCell::Score};

// The cell the board paints for the model's line at that index.
const BoardItem *CellOf(const frmSummary &board, qsizetype line, LineCell cell)
{
    // Null comes back both for a line the model does not have and for a cell that was not drawn,
    // so a test can assert on either through one call.
    const render::BoardLine *l = board.Line(line);
    return l ? board.Cell(*l, cell) : nullptr;
}

// Gives each test the same evening: one round, six teams with a result each, and the Joker picture
// on disk. Tests then change the stored results by SQL or the settings before they draw.
class BoardTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so the base set-up is wrapped:
        // without this, a failure there would let the lines below run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().DebugMode = QStringLiteral("1"); // every report shows a box, so boxes count them

        data::Round round;
        round.RoundName = QStringLiteral("Music");
        // Round and team are saved before the result, which needs the ids of both.
        ASSERT_TRUE(data::RoundDAO(connection()).Save(round));
        roundId = round.RoundID;
        for (const Entry &e : Evening) {
            data::Team team;
            team.TeamName = QString::fromLatin1(e.team);
            ASSERT_TRUE(data::TeamDAO(connection()).Save(team));
            data::Result result;
            result.RoundID = roundId;
            result.TeamID = team.TeamID;
            result.Score = e.score;
            result.Joker = e.joker ? 1 : 0;
            ASSERT_TRUE(data::ResultDAO(connection()).Save(result));
        }
        // A single colour stays the same however the picture is scaled, so a grabbed pixel can
        // later be compared with red exactly.
        QImage joker(32, 32, QImage::Format_RGB32);
        joker.fill(Qt::red);
        ASSERT_TRUE(joker.save(jokerPath(), "BMP"));
    }

    QString jokerPath() const { return folder.file(QStringLiteral("JOKER.BMP")); }

    support::ObjectListRef<data::Summary> standings()
    {
        // Read afresh on each call, so SQL run earlier in a test shows in the next board drawn.
        return data::SummaryDAO(connection()).GetSummaryForRound(roundId, 2);
    }

    // Places before firstVisible start hidden: 4 hides places 1 to 3, and 0 hides none. With
    // expectSuccess false the drawing itself must fail, and the board is still returned so that
    // the test can look at what was drawn up to that point.
    frmSummary &drawBoard(qint32 firstVisible, bool expectSuccess = true)
    {
        const auto lines = standings();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function must return a reference. Hence the separate check before the list is used.
        EXPECT_TRUE(lines);
        frmSummary &board = form<frmSummary>().load();
        if (lines) {
            EXPECT_EQ(render::Render().RenderResults(board, *lines, QStringLiteral("Music Results"),
                                                     firstVisible, boardLook()),
                      expectSuccess);
        }
        return board;
    }

    // Positions whose four line elements are all shown; none may be half shown.
    static QList<qint32> shownPositions(const frmSummary &board)
    {
        // Both maps count elements by position, so tied lines are pooled: two teams on second make
        // eight. QMap iterates in key order, which gives the result in ascending order for
        // comparison with the literal lists in the tests.
        QMap<qint32, int> shown;
        QMap<qint32, int> all;
        for (const render::BoardLine &line : board.Model().Lines()) {
            for (const LineCell cell : Cells) {
                const BoardItem *e = board.Cell(line, cell);
                // Counted even when the cell is missing, so a shown line that lacks a cell fails
                // as half shown.
                ++all[line.position];
                if (e && !e->isHidden())
                    ++shown[line.position];
            }
        }
        QList<qint32> positions;
        // A position with nothing shown has no entry in this map, so it is left out of the answer
        // instead of being reported as half shown.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            EXPECT_EQ(it.value(), all[it.key()]) << "position " << it.key() << " half shown";
            positions << it.key();
        }
        return positions;
    }

    // Id of the fixture's round, set by SetUp and used by standings() to read it back.
    QString roundId;
};

TEST_F(BoardTest, FillsItsScreenWithEveryElementInside)
{
    frmSummary &board = drawBoard(0);
    ASSERT_EQ(board.Model().Lines().size(), 6u);
    // One heading, and four elements for each of the six lines.
    ASSERT_EQ(board.Elements().count(), 1 + 4 * 6);
    QScreen *screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(board.BoardScreen(), screen);
    EXPECT_TRUE(board.isVisible());
    EXPECT_TRUE(board.isFullScreen());
    EXPECT_TRUE(board.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(board.geometry(), screen->geometry());
    EXPECT_EQ(QApplication::focusWidget(), &board);

    const double dpi = screen->logicalDotsPerInch();
    const BoardItem *heading = board.Heading();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), QStringLiteral("Music Results"));
    EXPECT_EQ(heading->width(), screen->geometry().width());
    // The title's glyphs, as painted, inside the heading.
    const InkRows title = PaintedInk(heading->font(), heading->text(), heading->height(), dpi);
    // A first inked row above 0, or a last one below the heading's height, would mean that the
    // title is cut off.
    EXPECT_GE(title.top, 0);
    EXPECT_LE(title.bottom, heading->height());
    EXPECT_EQ(heading->font().pointSize(), 48);
    EXPECT_TRUE(heading->font().bold());

    // Elements are placed in the board's own coordinates, so the area to stay within starts at 0,0
    // and not at the screen's position.
    const QRect window(QPoint(0, 0), board.size());
    for (const auto &e : board.Elements().all())
        EXPECT_TRUE(window.contains(e->geometry())) << e->objectName().toStdString();
    // Team, Joker picture (at the team cell's right end, beside the name) and score.
    const BoardItem *team = CellOf(board, 0, LineCell::Team);
    const BoardItem *picture = CellOf(board, 1, LineCell::Picture);
    ASSERT_TRUE(team && picture);
    EXPECT_EQ(team->text(), QStringLiteral("Quizzly Bears"));
    EXPECT_EQ(CellOf(board, 0, LineCell::Score)->text(), QStringLiteral("50"));
    // A line without a Joker still has its picture cell, with nothing in it. This keeps the number
    // of elements the same for every line.
    EXPECT_EQ(CellOf(board, 0, LineCell::Picture)->pixmap().isNull(), true);
    ASSERT_FALSE(picture->pixmap().isNull()); // the second line played its Joker
    EXPECT_EQ(picture->pixmap().size(), picture->geometry().size());
    // Drawn, the board holds its Joker at the cell's size and no longer needs
    // the file.
    ASSERT_TRUE(QFile::remove(jokerPath()));
    board.repaint();
    // The file is gone by now, so a red pixel can only come from the picture the board holds. The
    // centre is sampled to stay clear of the edges.
    const QImage shown = board.grab(picture->geometry()).toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    EXPECT_TRUE(picture->hasScaledContents());
    const BoardItem *secondTeam = CellOf(board, 1, LineCell::Team);
    ASSERT_TRUE(secondTeam);
    EXPECT_EQ(picture->height(), secondTeam->height());
    EXPECT_EQ(picture->width(), picture->height());
    // Both right edges coincide: the square picture lies inside the team cell, at its end.
    EXPECT_EQ(picture->x() + picture->width(), secondTeam->x() + secondTeam->width());
    // The width of the name in its own font must end before the picture begins, or the Joker would
    // cover the last letters.
    EXPECT_LE(secondTeam->x()
                  + QFontMetrics(secondTeam->font()).horizontalAdvance(secondTeam->text()),
              picture->x());
    EXPECT_GT(dpi, 0);
}

TEST_F(BoardTest, KeysRevealPlacesInAnyOrderAndEscapeUnloads)
{
    frmSummary &board = drawBoard(4);
    // With 4 as the first visible place, the teams on 1, 2, 2 and 3 start hidden.
    EXPECT_EQ(shownPositions(board), QList<qint32>({4, 5}));
    const BoardItem *heading = board.Heading();
    ASSERT_TRUE(heading);

    struct Step
    {
        char key;
        QList<qint32> shown;
    };
    // The steps build on each other, as the board keeps what earlier keys revealed. '4' names a
    // place already shown, 'x' is no place, and the second '1' is a repeat; none of the three may
    // change anything.
    const Step steps[] = {
        {'4', {4, 5}},       {'1', {1, 4, 5}}, // first before second
        {'2', {1, 2, 4, 5}}, // both teams tied on second
        {'x', {1, 2, 4, 5}}, {'1', {1, 2, 4, 5}}, {'3', {1, 2, 3, 4, 5}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        QTest::keyClick(&board, s.key);
        EXPECT_EQ(shownPositions(board), s.shown);
        // No key may hide the heading, whatever it does to the lines.
        EXPECT_FALSE(heading->isHidden());
    }
    EXPECT_TRUE(messages.boxes().empty());

    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_FALSE(form<frmSummary>().isLoaded());
    // No event loop runs between these lines, so any deletion still pending is carried out here,
    // before the next board is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next display starts from an empty board.
    EXPECT_EQ(form<frmSummary>().load().Elements().count(), 0);
    frmSummary &again = drawBoard(0);
    EXPECT_EQ(again.Elements().count(), 1 + 4 * 6);
    EXPECT_EQ(shownPositions(again), QList<qint32>({1, 2, 3, 4, 5}));
}

// 3, then 2, then 1: each key shows exactly the next place, ties together.
TEST_F(BoardTest, RevealsOnePlaceAtATimeFromThird)
{
    frmSummary &board = drawBoard(4);
    struct Step
    {
        char key;
        QList<qint32> shown;
    };
    // The places come in falling order, the usual way to announce winners. After '2' the list
    // gains one position although two lines appear, since both teams share it.
    const Step steps[] = {
        {'3', {3, 4, 5}},
        {'2', {2, 3, 4, 5}}, // both teams tied on second
        {'1', {1, 2, 3, 4, 5}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        QTest::keyClick(&board, s.key);
        EXPECT_EQ(shownPositions(board), s.shown);
    }
}

TEST_F(BoardTest, UnderStandardRankingThreeRevealsNobodyAfterAThreeWayTie)
{
    // Three teams share first place, so places 2 and 3 are nobody's and the
    // next team is fourth.
    ASSERT_TRUE(test::ExecOn(
        databasePath(), QStringLiteral("UPDATE Results SET Score=50, Joker=0 WHERE Score>=30")));
    // The ranking has to change before drawBoard, which reads the standings and their positions
    // afresh.
    settings().Ranking = QStringLiteral("standard");
    followSettings();
    frmSummary &board = drawBoard(4);
    // The stored 50, 40 and 30 have all become 50, three teams on first. The Joker team's stored
    // 20 was not touched and counts as 40, which makes it fourth; 20 and 10 follow as fifth and
    // sixth.
    EXPECT_EQ(shownPositions(board), (QList<qint32>{4, 5, 6}));
    struct Step
    {
        char key;
        QList<qint32> shown;
        // The note expected in the corner after the key; empty for none.
        const char *corner;
    };
    // The note belongs to the last key pressed: '1' reveals the three winners and clears it, and
    // the second '3' brings it back. The keys for empty places leave the lines as they were.
    const Step steps[] = {
        {'3', {4, 5, 6}, "No 3rd place"},
        {'2', {4, 5, 6}, "No 2nd place"},
        {'1', {1, 4, 5, 6}, ""},
        {'3', {1, 4, 5, 6}, "No 3rd place"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        QTest::keyClick(&board, s.key);
        EXPECT_EQ(shownPositions(board), s.shown);
        EXPECT_EQ(board.CornerNote(), QLatin1String(s.corner));
    }
    const QImage shot = board.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // SetUp above resets the setting but does not call followSettings itself, so the ranking is
    // put back here in both steps.
    settings().Ranking = QStringLiteral("dense");
    followSettings();
}

// Under dense ranking no place is skipped: a key for a place nobody holds
// (third of two teams) says nothing.
TEST_F(BoardTest, UnderDenseRankingAMissingPlaceIsNotNoted)
{
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Results WHERE Score<50")));
    ASSERT_TRUE(
        test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=40 WHERE Score=20")));
    // The test depends on the default ranking, so it checks for it before drawing.
    ASSERT_EQ(settings().Ranking, QStringLiteral("dense"));
    frmSummary &board = drawBoard(4);
    for (const char key : {'3', '2', '1'}) {
        SCOPED_TRACE(key);
        QTest::keyClick(&board, key);
        EXPECT_EQ(board.CornerNote(), QString());
    }
}

// The corner's words go below the heading, so that a title as wide as the
// window is never drawn over; above the first line, so that no line is.
TEST_F(BoardTest, TheCornerNeverCoversTheHeadingOrALine)
{
    ASSERT_TRUE(test::ExecOn(
        databasePath(), QStringLiteral("UPDATE Results SET Score=50, Joker=0 WHERE Score>=30")));
    // Standard ranking with a three-way tie leaves third place empty, which is what makes the '3'
    // below write a note.
    settings().Ranking = QStringLiteral("standard");
    followSettings();
    const auto lines = standings();
    ASSERT_TRUE(lines);
    frmSummary &board = form<frmSummary>().load();
    // Long on purpose, to fill the heading's width. drawBoard has a fixed short title, so this
    // test calls RenderResults directly.
    const QString title = QStringLiteral("The Really Rather Long Music and Movies Round Results");
    ASSERT_TRUE(render::Render().RenderResults(board, *lines, title, 4, boardLook()));
    QCoreApplication::processEvents();
    // One picture from before the key and one from after. '3' reveals no line here, so the pixels
    // that differ are those of the note. Both are brought to the same format so that raw pixel
    // values can be compared.
    const QImage before = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(&board, '3');
    ASSERT_EQ(board.CornerNote(), QStringLiteral("No 3rd place"));
    QCoreApplication::processEvents();
    const QImage after = board.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QRect corner = board.cornerRect();
    const QRect heading = board.Heading()->geometry();
    const QRect firstLine = CellOf(board, 0, LineCell::Place)->geometry();
    EXPECT_FALSE(corner.intersects(heading));
    EXPECT_LE(corner.bottom(), firstLine.top());
    // Both counts are needed: without a changed pixel, finding none outside the corner would prove
    // nothing.
    int changed = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                // The comparison adds 1 for a changed pixel outside the corner and 0 for one
                // inside.
                outside += !corner.contains(x, y);
            }
        }
    }
    EXPECT_GT(changed, 0) << "the note was not painted";
    EXPECT_EQ(outside, 0);
    settings().Ranking = QStringLiteral("dense");
    followSettings();
}

// A board whose every line starts hidden (a tie-break round of three, say)
// shows the keys that reveal them until one is pressed.
TEST_F(BoardTest, WhileEveryLineIsHiddenTheCornerShowsTheKeys)
{
    struct Case
    {
        const char *name;
        const char *remove; // which results go first
        const char *hint;
    };
    // Deletions add up from case to case and go by the stored score. "Score<10" removes nothing,
    // so fourth and fifth are in view and no hint is needed. "Score<30" leaves 50, 40 and 30,
    // three hidden places; the Joker team goes too, as it is stored with 20. "Score<40" then takes
    // the 30 and leaves two.
    const Case cases[] = {
        // One after another on the same quiz.
        {"a place shown", "Score<10", ""},
        {"three places", "Score<30", "3 \u00b7 2 \u00b7 1"},
        {"two places", "Score<40", "2 \u00b7 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the board of the case before, so that this one starts without its lines and its
        // hint.
        form<frmSummary>().unload();
        ASSERT_TRUE(
            test::ExecOn(databasePath(), QStringLiteral("DELETE FROM Results WHERE ") + c.remove));
        frmSummary &board = drawBoard(4);
        EXPECT_EQ(board.CornerHint(), QString::fromUtf8(c.hint));
        if (!board.CornerHint().isEmpty()) {
            QCoreApplication::processEvents();
            const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect corner = board.cornerRect();
            // Counts the pixels in the corner that are not the black background, which shows that
            // the hint is painted and not merely returned as text.
            int inked = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y) {
                for (int x = corner.left(); x <= corner.right(); ++x)
                    inked += image.pixelColor(x, y) != QColor(0, 0, 0);
            }
            EXPECT_GT(inked, 0) << "the keys were not painted";
            // The first character of the hint is a plain digit, so one byte of the string is a
            // whole key: '3' for three places, '2' for two. Pressing it brings a line into view,
            // and the hint must go.
            QTest::keyClick(&board, c.hint[0]);
            EXPECT_EQ(board.CornerHint(), QString());
        }
    }
}

TEST_F(BoardTest, ALinePlacedByTheTieBreakCarriesATBMarkAndHalvesShowAsHalves)
{
    // With half points on, a score is held in halves: 17 is shown as 8½ and 9 as 4½.
    settings().HalfPoints = 1;
    support::ObjectList<data::Summary> lines;
    // Owls and Larks have equal scores but different positions, because the tie-break has
    // separated them. Both carry the flag, the lower one as well, while Crows was placed by its
    // score alone.
    const struct
    {
        qint32 position;
        const char *team;
        qint32 units;
        bool tieBroken;
    } rows[] = {{1, "Owls", 17, true}, {2, "Larks", 17, true}, {3, "Crows", 9, false}};
    for (const auto &row : rows) {
        auto line = std::make_shared<data::Summary>();
        line->Position = row.position;
        line->TeamName = QString::fromLatin1(row.team);
        line->Score = row.units;
        line->TieBroken = row.tieBroken;
        lines.Add(line);
    }
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(
        render::Render().RenderResults(board, lines, QStringLiteral("Overall"), 0, boardLook()));
    QStringList scores;
    // The mark is part of the score cell's text, so the one comparison below covers the mark, the
    // half sign and the order of the lines.
    for (const render::BoardLine &line : board.Model().Lines())
        scores << board.Cell(line, LineCell::Score)->text();
    EXPECT_EQ(scores, (QStringList{QStringLiteral("TB 8\u00bd"), QStringLiteral("TB 8\u00bd"),
                                   QStringLiteral("4\u00bd")}));
    // Switched off again, as whole points are what the other tests here work with.
    settings().HalfPoints = 0;
}

// Builds standings without ties and without the database: place n has 251 - n points, so place 4
// has 247. The name ends in the place, which lets a test tell from the text which line it sees.
support::ObjectList<data::Summary> ManyTeams(int count)
{
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = QStringLiteral("Quiz Team Aguilera Number %1").arg(i + 1);
        line->Score = 250 - i;
        lines.Add(line);
    }
    return lines;
}

// Page Down and Space go on, Page Up back, Home to the first page; hidden
// places stay hidden on every page until they are revealed.
TEST_F(BoardTest, PagesTurnWithTheKeysAndKeepHiddenPlacesHidden)
{
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, ManyTeams(150),
                                               QStringLiteral("Rankery Results"), 4, boardLook()));
    // The number of pages depends on the screen's size, so the tests derive their page numbers
    // from PageCount and ask only that there are at least two.
    ASSERT_GE(board.PageCount(), 2);
    const qint32 last = board.PageCount() - 1;
    // Lists the places in view on the current page, in the order of the model's lines, so first()
    // is the highest place shown. isVisibleTo also takes account of any parent between the cell
    // and the board.
    const auto shownOnPage = [&] {
        QList<qint32> positions;
        for (const render::BoardLine &line : board.Model().Lines()) {
            if (board.Cell(line, LineCell::Place)->isVisibleTo(&board))
                positions << line.position;
        }
        return positions;
    };
    // Counts the hidden elements of the first three places. It looks through the whole model,
    // whichever page is showing.
    const auto hiddenTop = [&] {
        int hidden = 0;
        for (const render::BoardLine &line : board.Model().Lines()) {
            for (const LineCell cell : Cells)
                hidden += line.position <= 3 && board.Cell(line, cell)->isHidden();
        }
        return hidden;
    };

    struct Step
    {
        int key; // a key code, or a character
        qint32 page;
    };
    // Page Up on the first page must stay there. Where Space leads depends on the page count: with
    // two pages last is 1, so Space stays on 1 and Page Up then goes to 0; with three or more,
    // Space reaches 2 and Page Up returns to 1.
    const Step steps[] = {
        {Qt::Key_PageUp, 0},        {Qt::Key_PageDown, 1},
        {' ', 2 > last ? last : 2}, {Qt::Key_PageUp, 2 > last ? last - 1 : 1},
        {Qt::Key_Home, 0},
    };
    EXPECT_EQ(board.CurrentPage(), 0);
    EXPECT_EQ(board.PageMark(), QStringLiteral("1/%1").arg(board.PageCount()));
    EXPECT_FALSE(shownOnPage().contains(1)); // place 1 is on the first page, hidden
    EXPECT_EQ(shownOnPage().first(), 4);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        // Space is sent as a character and the other keys by key code; keyClick has an overload
        // for each.
        if (s.key == ' ')
            QTest::keyClick(&board, ' ');
        else
            QTest::keyClick(&board, static_cast<Qt::Key>(s.key));
        EXPECT_EQ(board.CurrentPage(), s.page);
        // Pages count from 0 in CurrentPage and from 1 in the mark.
        EXPECT_EQ(board.PageMark(), QStringLiteral("%1/%2").arg(s.page + 1).arg(board.PageCount()));
        EXPECT_EQ(hiddenTop(), 12); // three lines of four elements
        EXPECT_TRUE(board.Heading()->isVisibleTo(&board)); // the heading is on every page
        const QList<qint32> shown = shownOnPage();
        ASSERT_FALSE(shown.isEmpty());
        for (qint32 p : shown)
            EXPECT_GT(p, 3);
    }
    // Starting from page 0, this presses the key last + 2 times: enough to reach the last page and
    // then try twice to go past it.
    for (int i = 0; i <= last + 1; ++i)
        QTest::keyClick(&board, Qt::Key_PageDown);
    EXPECT_EQ(board.CurrentPage(), last); // no page after the last
    EXPECT_TRUE(shownOnPage().contains(150));

    QTest::keyClick(&board, '3'); // revealed on its own page, even from another
    QTest::keyClick(&board, Qt::Key_Home);
    // Place 3 now leads the first page, while 1 and 2 are still hidden.
    EXPECT_EQ(shownOnPage().first(), 3);
    EXPECT_TRUE(messages.boxes().empty());
}

// A reveal key turns the board to the page that holds its place, so that the
// room sees the team it shows.
TEST_F(BoardTest, ARevealKeyTurnsToThePageOfItsPlace)
{
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, ManyTeams(100),
                                               QStringLiteral("Rankery Results"), 4, boardLook()));
    ASSERT_GE(board.PageCount(), 2);
    // Whether the place is in view on the current page. A place that the model lacks counts as not
    // shown.
    const auto shown = [&](qint32 position) {
        for (const render::BoardLine &line : board.Model().Lines()) {
            if (line.position == position)
                return board.Cell(line, LineCell::Place)->isVisibleTo(&board);
        }
        return false;
    };
    struct Step
    {
        int key; // a key code, or a character
        qint32 page;
        qint32 revealed; // shown on the page the board shows; 0 for none
    };
    // Each Page Down leaves the first page, which holds places 1 to 3, so that a return to page 0
    // can only be the work of the reveal key after it.
    const Step steps[] = {
        {Qt::Key_PageDown, 1, 0},
        {'3', 0, 3},
        {Qt::Key_PageDown, 1, 0},
        {'2', 0, 2},
        {Qt::Key_PageDown, 1, 0},
        {'2', 1, 0}, // shown already: the board stays where it is
        {'1', 0, 1},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        // Characters lie below 0x100 and the codes of named keys such as Page Down well above it,
        // so one field can carry both kinds.
        if (s.key < 0x100)
            QTest::keyClick(&board, static_cast<char>(s.key));
        else
            QTest::keyClick(&board, static_cast<Qt::Key>(s.key));
        EXPECT_EQ(board.CurrentPage(), s.page);
        if (s.revealed > 0) {
            EXPECT_TRUE(shown(s.revealed));
            // The mark must follow when a reveal key turns the page, as it does for the paging
            // keys.
            EXPECT_EQ(board.PageMark(), QStringLiteral("1/%1").arg(board.PageCount()));
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// Whatever shows the board elsewhere sees exactly the page the board shows,
// and never a hidden place.
TEST_F(BoardTest, WhatTheBoardShowsIsPublishedWithoutHiddenPlaces)
{
    // Fetches the current snapshot on every call, so the checks after a key see what that key
    // published.
    const auto published = [this] { return publisher.current(); };
    const auto positions = [&] {
        QList<qint32> shown;
        for (const render::BoardSnapshotLine &line : published()->Lines)
            shown << line.Position;
        return shown;
    };
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, ManyTeams(150),
                                               QStringLiteral("Rankery Results"), 4, boardLook()));
    ASSERT_GE(board.PageCount(), 2);
    // The serial grows when a new snapshot is published, so comparing it shows whether a key
    // published anything, even where the contents would look alike.
    const quint64 drawn = published()->Serial;
    EXPECT_EQ(published()->BoardState, render::BoardSnapshot::State::Open);
    EXPECT_EQ(published()->Heading, QStringLiteral("Rankery Results"));
    EXPECT_EQ(published()->PageMark, board.PageMark());
    ASSERT_FALSE(positions().isEmpty());
    EXPECT_EQ(positions().first(), 4);
    // Used only up to the next key, which publishes another snapshot in place of this one.
    const render::BoardSnapshotLine &fourth = published()->Lines.first();
    EXPECT_EQ(fourth.TeamName, QStringLiteral("Quiz Team Aguilera Number 4"));
    EXPECT_EQ(fourth.Total, QStringLiteral("247"));
    // Fourth is an even place after the top three, so its line takes colour scheme B.
    EXPECT_EQ(fourth.BackColour, settings().BColorB);

    QTest::keyClick(&board, '3');
    EXPECT_GT(published()->Serial, drawn);
    EXPECT_EQ(positions().first(), 3);
    QTest::keyClick(&board, '4'); // nothing changes, nothing is published
    const quint64 revealed = published()->Serial;
    QTest::keyClick(&board, 'x');
    EXPECT_EQ(published()->Serial, revealed);

    QTest::keyClick(&board, Qt::Key_PageDown);
    EXPECT_EQ(published()->PageMark, QStringLiteral("2/%1").arg(board.PageCount()));
    // Finds for each published line the one on the board with the same position that is in view.
    // Positions are unique here, so at most one matches; if none does, something was published
    // that the room cannot see.
    for (const render::BoardSnapshotLine &line : published()->Lines) {
        const BoardItem *shown = nullptr;
        for (const render::BoardLine &onBoard : board.Model().Lines()) {
            if (board.Cell(onBoard, LineCell::Place)->isVisibleTo(&board)
                && onBoard.position == line.Position)
                shown = board.Cell(onBoard, LineCell::Team);
        }
        ASSERT_TRUE(shown) << line.Position;
        EXPECT_EQ(line.TeamName, shown->text());
    }
    // Fourth belongs to the first page, so it must drop out of the snapshot when the page turns.
    EXPECT_FALSE(positions().contains(4));

    // Closing the board publishes once more, so that a viewer elsewhere does not keep the last
    // page.
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_EQ(published()->BoardState, render::BoardSnapshot::State::Closed);
}

// On the real window: the cells carry their colours, and every text stays
// whole inside its cell: no ink on a cell's edge, none between the cells.
TEST_F(BoardTest, TextsStayWholeInsideTheirCellsOnTheScreen)
{
    // Accents on capitals reach high above the line and letters such as q, y, p, g and j hang
    // below it, so a cell that is too low shows at once as ink on its edge.
    const char *names[] = {"Ångström Ölstuga Quizzy", "Tequila Mockingbird",    "Gypsy Jiggery",
                           "Universally Challenged",  "ÉÈÊ Quiz Team Aguilera", "qypgj"};
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < 16; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = QString::fromUtf8(names[i % 6]) + QStringLiteral(" %1").arg(i + 1);
        // The first score has four digits, the widest the score cells must hold here. The others
        // run from 107 down to 93.
        line->Score = i == 0 ? 1088 : 108 - i;
        line->Joker = i % 4 == 1;
        lines.Add(line);
    }
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(
        board, lines, QStringLiteral("The Really Rather Long Music and Movies Round Results"), 0,
        boardLook()));
    QCoreApplication::processEvents();
    const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QColor background(0, 0, 0);

    // Pictures are kept apart because they lie on top of the team cells. Along that stretch a
    // cell's edge shows the picture, which must not be taken for text.
    QList<QRect> cells, pictures;
    for (const auto &e : board.Elements().all()) {
        if (e->isVisibleTo(&board))
            (e->isPicture() ? pictures : cells) << e->geometry();
    }
    const auto onPicture = [&](int x, int y) {
        return std::any_of(pictures.begin(), pictures.end(),
                           [&](const QRect &r) { return r.contains(x, y); });
    };
    for (const auto &element : board.Elements().all()) {
        const BoardItem *e = element.get();
        // The heading has no fill of its own to compare with: its ink is measured against the
        // board's background.
        const bool heading = e == board.Heading();
        if (e->isPicture() || !e->isVisibleTo(&board))
            continue;
        SCOPED_TRACE(e->objectName().toStdString());
        const QRect r = e->geometry();
        ASSERT_TRUE(image.rect().contains(r));
        if (!heading) { // the line's colour fills the cell
            EXPECT_EQ(image.pixelColor(r.topLeft()), e->backColour());
        }
        // Text ink never touches the edge of its cell: nothing was cut.
        const QColor fill = heading ? background : e->backColour();
        // Walks the four edges of the cell. A corner is visited by both loops and may count twice,
        // which does no harm because the expected total is 0.
        int inked = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y : {r.top(), r.bottom()})
                inked += !onPicture(x, y) && image.pixelColor(x, y) != fill;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x : {r.left(), r.right()})
                inked += !onPicture(x, y) && image.pixelColor(x, y) != fill;
        }
        EXPECT_EQ(inked, 0);
    }
    // Outside the cells and pictures the board is its background only.
    int stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inCell = std::any_of(cells.begin(), cells.end(),
                                            [&](const QRect &r) { return r.contains(x, y); });
            // The heading is among the cells, so its letters do not count as stray. Anything else
            // outside the cells and pictures must be plain background.
            stray += !inCell && !onPicture(x, y) && image.pixelColor(x, y) != background;
        }
    }
    EXPECT_EQ(stray, 0);
}

// Without a window manager the board itself gives the keyboard back to the
// window the operator was working in.
TEST_F(BoardTest, EscapeGivesTheKeyboardBackToTheWindowBehindTheBoard)
{
    QWidget operatorWindow;
    operatorWindow.show();
    operatorWindow.activateWindow();
    // The window must really be active before the board opens; otherwise there would be no
    // keyboard focus to give back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&operatorWindow));

    frmSummary &board = drawBoard(4);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    QTest::keyClick(&board, Qt::Key_Escape);
    // Activation arrives as an event some time after the key, so the test waits for it and does
    // not look just once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&operatorWindow));
}

// With nothing hidden, the reveal keys have nothing to do; above all they must not work as a
// switch and hide a place again.
TEST_F(BoardTest, DigitsChangeNothingOnAFullyShownBoard)
{
    frmSummary &board = drawBoard(0);
    for (char key : {'1', '2', '3'}) {
        QTest::keyClick(&board, key);
        EXPECT_EQ(shownPositions(board), QList<qint32>({1, 2, 3, 4, 5}));
    }
}

TEST_F(BoardTest, PlacesShowTheirColoursOnTheScreen)
{
    frmSummary &board = drawBoard(0);
    QCoreApplication::processEvents();
    const QImage image = board.grab().toImage();
    ASSERT_FALSE(image.isNull());

    struct Case
    {
        qsizetype line; // its position cell and the team cell beside it
        QColor colour;
    };
    const Case cases[] = {
        {0, QColor(0, 255, 0)}, // first
        {1, QColor(0, 128, 0)}, // second
        {2, QColor(0, 128, 0)}, // tied second
        {3, QColor(0, 64, 0)}, // third
        {4, QColor(128, 64, 0)}, // 4th, even: scheme B (16512)
        {5, QColor(192, 64, 0)}, // 5th, odd: scheme A (16576)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        for (const LineCell cell : {LineCell::Place, LineCell::Team}) {
            const BoardItem *e = CellOf(board, c.line, cell);
            ASSERT_TRUE(e);
            // Two pixels in from the corner, to sample the fill of the cell and not its text.
            const QPoint corner = e->geometry().topLeft() + QPoint(2, 2);
            EXPECT_EQ(image.pixelColor(corner), c.colour) << static_cast<int>(cell);
        }
    }
    // The bottom right corner lies outside the six lines and keeps the black background.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0, 0, 0));
}

TEST_F(BoardTest, AJokerPictureThatCannotBeLoadedEndsTheDrawingAtThatLine)
{
    struct Case
    {
        const char *name;
        QByteArray content; // "-": no file at all, "/": a folder
        // The error number that the message must begin with, in square brackets.
        int number;
    };
    const Case cases[] = {
        {"missing", "-", 53},
        {"empty", "", support::err::InvalidPicture},
        {"not a picture", "not a bitmap", support::err::InvalidPicture},
        {"a folder", "/", support::err::PathFileAccess},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Either a folder or a file may be left from before. The first call clears a folder and
        // the second a file; when neither is there, remove fails and the check for existence lets
        // that pass.
        QDir(jokerPath()).removeRecursively();
        ASSERT_TRUE(QFile::remove(jokerPath()) || !QFile::exists(jokerPath()));
        if (c.content == "/") {
            ASSERT_TRUE(QDir().mkpath(jokerPath()));
        } else if (c.content != "-") {
            QFile file(jokerPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // The board of the previous case goes first, so the cells found below were drawn in this
        // one.
        form<frmSummary>().unload();
        frmSummary &board = drawBoard(0, false);

        // Debug mode, set in SetUp, gives each report a box, so one box means that the failure was
        // reported once.
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(log().MessageText().startsWith(QStringLiteral("[%1]").arg(c.number)))
            << log().MessageText().toStdString();
        EXPECT_EQ(log().FunctionName(), QStringLiteral("RenderImage"));
        EXPECT_TRUE(log().MessageText().contains(QStringLiteral("JOKER.BMP")));
        // The first line is whole; the second stops at its Joker picture.
        EXPECT_TRUE(CellOf(board, 0, LineCell::Score));
        EXPECT_TRUE(CellOf(board, 1, LineCell::Team));
        // The score is drawn after the picture, so a picture that fails leaves its line without
        // one.
        EXPECT_FALSE(CellOf(board, 1, LineCell::Score));
        // A failed drawing leaves the board open with what it had drawn so far.
        EXPECT_TRUE(board.isVisible());
    }
}

// Names are shown as typed: text that looks like markup is not interpreted.
TEST_F(BoardTest, NamesThatLookLikeMarkupAreShownAsTyped)
{
    const QString title = QStringLiteral("<i>Music</i> Results");
    const QString names[]
        = {QStringLiteral("<b>Bold</b> Brains"), QStringLiteral("Fish &lt; Chips"),
           QStringLiteral("<font color=red>Reds</font>")};
    support::ObjectList<data::Summary> lines;
    for (const QString &name : names) {
        // Makes sure that the samples are of use: a label left to detect the format itself would
        // treat these names as rich text. A name that did not look like markup would pass without
        // testing anything.
        ASSERT_TRUE(Qt::mightBeRichText(name)) << name.toStdString();
        auto line = std::make_shared<data::Summary>();
        // Count() is taken before the line is added, so the positions are 2, 3 and 4.
        line->Position = static_cast<qint32>(lines.Count() + 2);
        line->TeamName = name;
        lines.Add(line);
    }
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, lines, title, 0, boardLook()));

    const BoardItem *heading = board.Heading();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), title);
    // The format is checked as well as the text, because text() returns the same string even when
    // the label would interpret it.
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(i);
        const BoardItem *team = CellOf(board, static_cast<qsizetype>(i), LineCell::Team);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->text(), names[i]);
        EXPECT_EQ(team->textFormat(), Qt::PlainText);
    }
}

// Runs in a child process whose offscreen platform has three screens (below).
TEST(BoardScreen, DISABLED_ChoosesTheFirstScreenWithoutTheMainWindow)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Fails at once if the case is run without the three-screen layout that the parent test sets
    // up.
    ASSERT_EQ(screens.size(), 3);
    struct Case
    {
        const char *name;
        QList<QScreen *> screens;
        QScreen *main;
        QScreen *chosen;
    };
    // The first screen in the list that is not the main window's is taken, so a main window on the
    // first screen gives the second, and one on the last gives the first. The main window's own
    // screen is used only when there is no other, and an empty list gives null.
    const Case cases[] = {
        {"main window on the first", screens, screens[0], screens[1]},
        {"main window on the second", screens, screens[1], screens[0]},
        {"main window on the last", screens, screens[2], screens[0]},
        {"no main window", screens, nullptr, screens[0]},
        {"one screen, the main window's", {screens[1]}, screens[1], screens[1]},
        {"no screen", {}, screens[0], nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseBoardScreen(c.screens, c.main), c.chosen);
    }
}

// Runs in a child process whose offscreen platform has two screens (below).
TEST_F(BoardTest, DISABLED_OpensOnTheScreenWithoutTheMainWindow)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    QWidget mainWindow;
    mainWindow.setScreen(screens[0]);
    // Ten pixels inside on each side, so the window lies wholly on the first screen and cannot be
    // counted as being on the second.
    mainWindow.setGeometry(screens[0]->geometry().adjusted(10, 10, -10, -10));
    mainWindow.show();
    mainWindow.activateWindow();
    QCoreApplication::processEvents();

    frmSummary &board = drawBoard(0);
    QScreen *projector = screens[1];
    EXPECT_EQ(board.BoardScreen(), projector);
    EXPECT_EQ(board.screen(), projector);
    EXPECT_EQ(board.geometry(), projector->geometry());
    const double dpi = projector->logicalDotsPerInch();
    // Twips are 1/1440 inch, so the result depends on the density of the board's own screen. At
    // 120 dots per inch, 1280 pixels are 1280 * 1440 / 120 = 15360 twips; at the laptop's 96 they
    // would be 19200.
    EXPECT_EQ(board.OuterWidth(), support::PixelsToTwips(projector->geometry().width(), dpi));
    EXPECT_EQ(board.OuterHeight(), support::PixelsToTwips(projector->geometry().height(), dpi));
    const BoardItem *heading = board.Heading();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->width(), projector->geometry().width());
    // The title's glyphs, as painted, inside the heading.
    const InkRows title = PaintedInk(heading->font(), heading->text(), heading->height(), dpi);
    EXPECT_GE(title.top, 0);
    EXPECT_LE(title.bottom, heading->height());
    const QRect window(QPoint(0, 0), board.size());
    for (const auto &e : board.Elements().all())
        EXPECT_TRUE(window.contains(e->geometry()));
}

// Runs one disabled case of this file in a child process whose offscreen
// platform has these screens, and expects it to pass.
void RunWithScreens(const QJsonArray &screens, const QString &testName)
{
    // Must live until the child has finished, as the child reads its screen layout from this
    // folder.
    test::TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.file(QStringLiteral("screens.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    // Closed before the child starts, so that the whole layout has been written when it is read.
    file.close();

    QProcess child;
    // The child gets this process's environment with just the platform replaced, so anything else
    // the tests need from it is still there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + file.fileName());
    child.setProcessEnvironment(environment);
    // Error output is merged in, so that a failure shows here all that the child printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again. The parent tests do not match the filter, so the child
    // cannot start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + testName});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is not enough: a filter that matches no test, after a renaming for instance,
    // also ends with 0. The text proves that one test ran and passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Describes one screen of the offscreen platform. All have y at 0, so they stand side by side and
// x alone places them. A pixel ratio of 1 keeps logical and real pixels the same.
QJsonObject Screen(const char *name, int x, int width, int height, int dpi)
{
    return QJsonObject{{"name", name},         {"x", x},           {"y", 0},
                       {"width", width},       {"height", height}, {"logicalDpi", dpi},
                       {"logicalBaseDpi", 96}, {"dpr", 1}};
}

TEST(BoardScreen, ChoosesAScreenOtherThanTheMainWindows)
{
    // Each x is the sum of the widths before it, 1024 and then 1024 + 1280 = 2304, so the screens
    // touch without overlapping.
    RunWithScreens(
        {Screen("Laptop", 0, 1024, 768, 96), Screen("Projector", 1024, 1280, 720, 96),
         Screen("Television", 2304, 1920, 1080, 96)},
        QStringLiteral("BoardScreen.DISABLED_ChoosesTheFirstScreenWithoutTheMainWindow"));
}

// Because size and density both differ between the two screens, a board measured with the laptop's
// values would not match what the child test expects.
TEST(BoardScreen, OpensOnTheOtherOfTwoScreens)
{
    // A laptop and a projector of another size and density.
    RunWithScreens({Screen("Laptop", 0, 1024, 768, 96), Screen("Projector", 1024, 1280, 720, 120)},
                   QStringLiteral("BoardTest.DISABLED_OpensOnTheScreenWithoutTheMainWindow"));
}

} // namespace
} // namespace rankery::ui
