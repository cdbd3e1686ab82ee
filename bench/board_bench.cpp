// Drawing the standings board: on the real (offscreen) board window, and on a
// recording board, which leaves only the layout's own cost.
#include "ui/frmSummary.h"

#include "render/Render.h"
#include "support/Globals.h"

#include "tests/common/TestFolder.h"
#include "tests/render/BoardDouble.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace rankery;

support::ObjectList<data::Summary> Standings(qint64 count)
{
    support::ObjectList<data::Summary> lines;
    for (qint64 i = 1; i <= count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = static_cast<qint32>(i);
        line->TeamName = QStringLiteral("Team number %1").arg(i);
        line->Score = static_cast<qint32>(1000 - i);
        line->Joker = i % 5 == 0;
        lines.Add(line);
    }
    return lines;
}

// A program folder with a Joker picture, and the settings a fresh file gives.
struct Program
{
    Program()
    {
        support::ResetProgramState();
        test::UseDefaultDisplaySettings();
        AppPath = folder.path();
        QImage joker(64, 64, QImage::Format_RGB32);
        joker.fill(Qt::red);
        joker.save(folder.file(QStringLiteral("JOKER.BMP")), "BMP");
    }
    test::TestFolder folder;
};

void BoardWindow(benchmark::State &state)
{
    Program program;
    const auto lines = Standings(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<ui::frmSummary>();
        state.ResumeTiming();

        if (!render::Render().RenderResults(*board, lines, QStringLiteral("Rankery Results"), 4))
            state.SkipWithError("the board was not drawn");
        board->repaint(); // paints every shown element now

        state.PauseTiming();
        board.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["elements"] = static_cast<double>(1 + 4 * state.range(0));
}
BENCHMARK(BoardWindow)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BoardLayout(benchmark::State &state)
{
    Program program;
    const auto lines = Standings(state.range(0));
    for (auto _ : state) {
        test::BoardDouble board;
        if (!render::Render().RenderResults(board, lines, QStringLiteral("Rankery Results"), 4))
            state.SkipWithError("the board was not drawn");
        benchmark::DoNotOptimize(board.size());
    }
}
BENCHMARK(BoardLayout)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
