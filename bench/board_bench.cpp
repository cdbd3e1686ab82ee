// Drawing the standings board: on the real (offscreen) board window beside
// the bound, one plain widget that paints the same rectangles, texts and
// pictures in a single paintEvent; and on a recording board, which leaves
// only the layout's own cost.
#include "ui/board/frmSummary.h"

#include "render/Render.h"

#include "tests/render/BoardDouble.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchProgram.h"

namespace {

using namespace rankery;

// Builds `count` teams already in final order: positions run from 1 and scores fall by one, so no
// two teams tie. Team 1 gets 999, team 5 gets 995 and a Joker, and team 1000 gets 0.
support::ObjectList<data::Summary> Standings(qint64 count)
{
    support::ObjectList<data::Summary> lines;
    for (qint64 i = 1; i <= count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = static_cast<qint32>(i);
        line->TeamName = QStringLiteral("The Mighty Quizzers of Team %1").arg(i);
        line->Score = static_cast<qint32>(1000 - i);
        line->Joker = i % 5 == 0;
        lines.Add(line);
    }
    return lines;
}

// The bound: what the board paints, as plain data in one widget.
class PlainBoard final : public QWidget
{
public:
    // One element reduced to what painting it takes. When `picture` is set only `rect` is read;
    // the colours, font, text and flags then go unused.
    struct Cell
    {
        QRect rect;
        QColor back, fore;
        QFont font;
        QString text;
        int flags = 0;
        bool picture = false;
    };

    // Takes both arguments by value and moves them in, so the widget owns its cells and reads
    // nothing from the board while painting. Without a parent it is a window of its own, which
    // showFullScreen() needs.
    PlainBoard(std::vector<Cell> cells, QImage picture)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , m_cells(std::move(cells))
        , m_picture(std::move(picture))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        // Cells are painted in list order over the black ground, so where two overlap the later
        // one covers the earlier.
        for (const Cell &c : m_cells) {
            if (c.picture) {
                // Given a target rectangle, drawImage scales the picture to fill it.
                painter.drawImage(c.rect, m_picture);
                continue;
            }
            painter.fillRect(c.rect, c.back);
            painter.setFont(c.font);
            painter.setPen(c.fore);
            painter.drawText(c.rect, c.flags, c.text);
        }
    }

private:
    std::vector<Cell> m_cells;
    QImage m_picture;
};

// Copies out everything the bound has to paint. The cells hold values and no pointers to elements,
// so they stay usable after the board is destroyed.
std::vector<PlainBoard::Cell> CellsOf(const ui::frmSummary &board)
{
    std::vector<PlainBoard::Cell> cells;
    for (const auto &element : board.Elements().all()) {
        const ui::BoardItem &e = *element;
        // Hidden elements and picture elements with no picture loaded get no cell, so the bound
        // isn't charged for painting what the board doesn't show. Visibility is asked relative to
        // the board, so it doesn't depend on the board's own window being shown.
        if (!e.isVisibleTo(&board) || (e.isPicture() && !e.hasPicture()))
            continue;
        cells.push_back({e.geometry(), e.backColour(), e.foreColour(), e.font(), e.text(),
                         static_cast<int>(e.alignment()) | Qt::TextSingleLine, e.isPicture()});
    }
    return cells;
}

// F8 to the board fully painted, beside the plain widget painting the same.
void BoardWindow(benchmark::State &state)
{
    bench::BenchProgram program;
    const auto lines = Standings(state.range(0));
    double boardSeconds = 0, boundSeconds = 0;
    // Read once, outside both timings, so the bound pays for drawing the picture but not for
    // loading it.
    QImage joker(program.folder.file(QStringLiteral("JOKER.BMP")));
    for (auto _ : state) {
        // The clock starts before the board is constructed, so its time covers construction,
        // layout, showing and painting.
        QElapsedTimer timer;
        timer.start();
        auto board = std::make_unique<ui::frmSummary>(program.services());
        if (!render::Render().RenderResults(*board, lines, QStringLiteral("Rankery Results"), 4,
                                            program.boardLook()))
            state.SkipWithError("the board was not drawn");
        board->repaint(); // paints every shown element now
        const double boardTime = static_cast<double>(timer.nsecsElapsed()) * 1e-9;

        // Cells and geometry have to be read here, while the board still exists; the reset below
        // destroys it.
        std::vector<PlainBoard::Cell> cells = CellsOf(*board);
        const QRect geometry = board->geometry();
        board.reset();
        // Handles what the closed window left in the event queue before the bound's clock starts,
        // so that the board's teardown isn't counted against the plain widget.
        QCoreApplication::processEvents();

        timer.restart();
        auto plain = std::make_unique<PlainBoard>(std::move(cells), joker);
        plain->setGeometry(geometry);
        plain->showFullScreen();
        QCoreApplication::processEvents(); // as the board lets its window settle
        plain->repaint();
        const double boundTime = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        plain.reset();
        QCoreApplication::processEvents();

        // Only the board's time becomes the benchmark's result; the bound's time is reported
        // through the counters after the loop.
        state.SetIterationTime(boardTime);
        boardSeconds += boardTime;
        boundSeconds += boundTime;
    }
    const double n = static_cast<double>(state.iterations());
    // Seconds summed over all iterations, turned into mean milliseconds: 0.5 s over 100 iterations
    // gives 5 ms. The ratio needs no such division, as both sums cover the same iterations; above
    // 1 the board is the slower.
    state.counters["bound_ms"] = boundSeconds / n * 1000;
    state.counters["ratio"] = boardSeconds / boundSeconds;
}
// Manual time is needed because each iteration also runs the bound, which the library's own clock
// would count as the board's. The arguments are team counts.
BENCHMARK(BoardWindow)
    ->Arg(16)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Uses the library's own clock, so building and destroying the recording board counts along with
// the layout.
void BoardLayout(benchmark::State &state)
{
    bench::BenchProgram program;
    const auto lines = Standings(state.range(0));
    for (auto _ : state) {
        test::BoardDouble board;
        if (!render::Render().RenderResults(board, lines, QStringLiteral("Rankery Results"), 4,
                                            program.boardLook()))
            state.SkipWithError("the board was not drawn");
        benchmark::DoNotOptimize(board.size());
    }
}
BENCHMARK(BoardLayout)->Arg(16)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// "As large as fits": the search for the largest font, 150 teams on a
// 3840 x 2160 screen, against the same board "as set" in the same run. The
// aim is one frame (16 ms).
void BoardFill(benchmark::State &state)
{
    bench::BenchProgram program;
    const auto lines = Standings(150);
    // Draws one fresh board with the given fit and returns the seconds spent in the RenderResults
    // statement alone. The setting outlasts the call, so each call sets it anew, before
    // boardLook() is asked for.
    const auto draw = [&](const char *fit) {
        program.settings().BoardFit = QString::fromLatin1(fit);
        test::BoardDouble board;
        // Sizes are in fifteenths of a pixel: 3840 x 2160 pixels become 57600 x 32400.
        board.finalWidth = board.screenWidth = 3840 * 15;
        board.finalHeight = 2160 * 15;
        QElapsedTimer timer;
        timer.start();
        if (!render::Render().RenderResults(board, lines, QStringLiteral("Rankery Results"), 4,
                                            program.boardLook()))
            state.SkipWithError("the board was not drawn");
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(board.size());
        return seconds;
    };
    double fitSeconds = 0, setSeconds = 0;
    for (auto _ : state) {
        // Both fits are drawn in every iteration, so a slow spell of the machine tends to touch
        // both sides of the ratio. Only the "fit" time is reported as the result.
        setSeconds += draw("set");
        const double fit = draw("fit");
        fitSeconds += fit;
        state.SetIterationTime(fit);
    }
    state.counters["set_ms"] = setSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = fitSeconds / setSeconds;
}
BENCHMARK(BoardFill)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The bound of the spotlight: one plain widget filling itself with a colour
// and painting three centred lines of bold text.
class PlainSpotlight final : public QWidget
{
public:
    PlainSpotlight(QStringList texts, const QFont &font)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , m_texts(std::move(texts))
        , m_font(font)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 64, 0));
        painter.setPen(QColor(255, 255, 128));
        painter.setFont(m_font);
        // Each text gets a row an eighth of the height, and the block of rows is centred. At
        // height 1080 a row is 135, so three texts start at 540 - 405 / 2 = 338 (whole numbers)
        // and end at 743.
        const int line = height() / 8;
        int top = height() / 2 - line * static_cast<int>(m_texts.size()) / 2;
        for (const QString &text : m_texts) {
            painter.drawText(QRect(0, top, width(), line), Qt::AlignCenter | Qt::TextSingleLine,
                             text);
            top += line;
        }
    }

private:
    QStringList m_texts;
    QFont m_font;
};

// Key 3 to the spotlight painted on the real board (30 teams), beside the
// plain widget painting the same three texts full-screen.
void SpotlightKey(benchmark::State &state)
{
    bench::BenchProgram program;
    program.settings().RevealStyle = QStringLiteral("spotlight");
    const auto lines = Standings(30);
    double boardSeconds = 0, boundSeconds = 0;
    for (auto _ : state) {
        auto board = std::make_unique<ui::frmSummary>(program.services());
        if (!render::Render().RenderResults(*board, lines, QStringLiteral("Rankery Results"), 4,
                                            program.boardLook()))
            state.SkipWithError("the board was not drawn");
        // Paints the standings before the clock starts, so that this first painting isn't charged
        // to the key.
        board->repaint();
        // The key, then the spotlight painted whole: the frame after its fade
        // in, which the room sees (the fade's own frames are left out).
        QElapsedTimer timer;
        timer.start();
        board->Form_KeyPress('3');
        double boardTime = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        if (!board->Spotlight().active())
            state.SkipWithError("no spotlight");
        // The fade has its own timer and stays out of boardTime. The wait gives up after 2000 ms,
        // so a fade that never reaches full opacity can't hang the run.
        QElapsedTimer fade;
        fade.start();
        while (board->Spotlight().opacity() < 1 && fade.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        timer.restart();
        board->repaint();
        // Adds the second part: boardTime is the key's handling plus one full repaint, without the
        // wait between them.
        boardTime += static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        const QRect geometry = board->geometry();
        board.reset();
        QCoreApplication::processEvents();

        QFont font(program.settings().FontName);
        font.setBold(true);
        // A ninth of the height is less than the eighth PlainSpotlight gives each row: 120 pixels
        // in a row of 135 at height 1080.
        font.setPixelSize(geometry.height() / 9);
        // Index 2 is the third team, matching the key '3': its score is 1000 - 3 = 997.
        PlainSpotlight plain({QStringLiteral("3rd place"), lines.Items(2)->TeamName,
                              QString::number(lines.Items(2)->Score)},
                             font);
        plain.setGeometry(geometry);
        plain.showFullScreen();
        // The plain window is built, shown and settled before its clock starts, since the board's
        // construction isn't counted here either. This differs from BoardWindow, which times both
        // from construction.
        QCoreApplication::processEvents();
        timer.restart();
        plain.update();
        plain.repaint();
        const double boundTime = static_cast<double>(timer.nsecsElapsed()) * 1e-9;

        state.SetIterationTime(boardTime);
        boardSeconds += boardTime;
        boundSeconds += boundTime;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bound_ms"] = boundSeconds / n * 1000;
    state.counters["ratio"] = boardSeconds / boundSeconds;
}
// The count is fixed because each iteration also waits out a fade that the manual time leaves out.
// Left to choose, the library would go by the short reported times and could repeat that wait far
// more often.
BENCHMARK(SpotlightKey)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
