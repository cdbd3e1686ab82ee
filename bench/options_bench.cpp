// The settings window's preview: one redraw (the board's renderer onto the
// preview surface, painted at the board screen's size and scaled into the
// window), set against one plain painting widget of that size painting as
// many cells; and opening the window, set against an empty Qt window. Prints
// the ratios (fastest repetition) at the end. Build it as Release.
#include "ui/settings/frmOptions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchProgram.h"
#include "bench/Ratios.h"

namespace {

using namespace rankery;

// The bound: a heading and five lines of four cells, filled and lettered.
class PlainBoard final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont font = painter.font();
        font.setPointSize(32);
        painter.setFont(font);
        painter.setPen(Qt::yellow);
        painter.drawText(QRect(0, 0, width(), 60), Qt::AlignCenter, QStringLiteral("Results"));
        for (int line = 0; line < 5; ++line) {
            for (int cell = 0; cell < 4; ++cell) {
                const QRect box(cell * width() / 4, 80 + line * 50, width() / 4 - 2, 48);
                painter.fillRect(box, QColor(192, 64, 0));
                painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Owls"));
            }
        }
    }
};

QSize BoardScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

void BM_PlainPaintingWidget(benchmark::State &state)
{
    PlainBoard board;
    board.resize(BoardScreenSize());
    const QSize small(320, 320 * board.height() / board.width());
    for (auto _ : state) {
        QImage picture(board.size(), QImage::Format_RGB32);
        board.render(&picture);
        benchmark::DoNotOptimize(
            picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void BM_PreviewRedraw(benchmark::State &state)
{
    bench::BenchProgram program;
    ui::frmOptions window(program.services());
    for (auto _ : state) {
        window.RedrawPreview();
        if (window.PreviewImage().isNull())
            state.SkipWithError("the preview was not drawn");
    }
}

void BM_EmptyWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->show();
        QCoreApplication::processEvents();
        window.reset();
        QCoreApplication::processEvents();
    }
}

void BM_OpenSettingsWindow(benchmark::State &state)
{
    bench::BenchProgram program;
    for (auto _ : state) {
        auto window = std::make_unique<ui::frmOptions>(program.services());
        window->show();
        QCoreApplication::processEvents();
        window.reset();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_PlainPaintingWidget)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithRatios(argc, argv, "work / its bound",
                                {{"BM_PreviewRedraw", "BM_PlainPaintingWidget"},
                                 {"BM_OpenSettingsWindow", "BM_EmptyWindow"}});
}
