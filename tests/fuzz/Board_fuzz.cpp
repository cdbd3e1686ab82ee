// libFuzzer target: the board drawn from random settings, screens and
// standings never overflows (the sanitizers abort on it) and never crashes;
// it fails only for a font size or cell divisor no board can take, and on
// any screen from 800 x 600 to 3840 x 2160 every element stays on the window.
#include "render/Render.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/SettingsTable.h"

#include "tests/render/BoardDouble.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

using namespace rankery;

namespace {

// Builds display settings, a recording board and a list of standings from one input, has the
// renderer draw them once and compares the outcome with a prediction. The prediction is worked out
// here from the font size and label width alone, and it must match in both directions. Element
// counts are then checked for a drawn board, and positions only when the screen is a realistic
// one. A failed check aborts, so libFuzzer reports the input.
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

qint32 anyInt(FuzzedDataProvider &in)
{
    // Mostly small values, now and then one at the edge of 32 bits.
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeIntegral<qint32>();
    default: return in.ConsumeIntegralInRange<qint32>(-2000, 20000);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The failures an input provokes are kept quietly, as by the program's log.
    static support::Logging quietLog;
    static const support::ReportFailuresTo reports(quietLog);
    support::Settings settings = support::DefaultSettings();
    settings.CellPadX = anyInt(in);
    settings.CellPadY = anyInt(in);
    settings.LeftMargin = anyInt(in);
    settings.RightMargin = anyInt(in);
    settings.LabelWidth = anyInt(in);
    settings.Footer = anyInt(in);
    settings.FontSize = in.ConsumeBool() ? QString::number(in.ConsumeFloatingPoint<double>())
                                         : QString::fromUtf8(in.ConsumeRandomLengthString(8));

    const bool realScreen = in.ConsumeBool();
    test::BoardDouble board;
    board.finalWidth = realScreen ? in.ConsumeIntegralInRange(800, 3840) * 15 : anyInt(in);
    board.finalHeight = realScreen ? in.ConsumeIntegralInRange(600, 2160) * 15 : anyInt(in);
    board.screenWidth = realScreen ? board.finalWidth : anyInt(in);

    support::ObjectList<data::Summary> lines;
    const int count = in.ConsumeIntegralInRange(0, 160);
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = in.ConsumeBool() ? i + 1 : in.ConsumeIntegral<qint32>();
        line->Score = in.ConsumeBool() ? in.ConsumeIntegralInRange(-999, 9999)
                                       : in.ConsumeIntegral<qint32>();
        line->Joker = in.ConsumeBool();
        line->TeamName = QString::fromUtf8(in.ConsumeRandomLengthString(45));
        lines.Add(line);
    }
    const QString title = QString::fromUtf8(in.ConsumeRandomLengthString(80));
    const qint32 firstVisible = in.ConsumeIntegralInRange(0, 5);

    bool drawn = false;
    try {
        drawn = render::Render().RenderResults(board, lines, title, firstVisible,
                                               render::BoardLookOf(settings, QString()));
    } catch (...) {
        check(false, "the renderer traps its own failures");
    }
    const bool numeric = support::IsNumeric(settings.FontSize);
    const double fontSize
        = numeric ? support::quietly(0.0, [&] { return support::ToDouble(settings.FontSize); }) : 0;
    const bool drawable = numeric && fontSize >= 6 && fontSize <= 200 && settings.LabelWidth >= 1;
    check(drawn == drawable, "the board is drawn exactly when its font and cells can be");
    if (!drawn) {
        check(board.size() == 0, "a refused board draws nothing");
        return 0;
    }
    check(board.size() == 1 + 4 * static_cast<std::size_t>(count), "four elements a line");
    check(board.pages >= 1, "at least one page");
    if (!realScreen)
        return 0;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const test::Recorded &e = board.at(i);
        check(e.left >= 0 && e.top >= 0 && e.right() <= board.finalWidth
                  && e.bottom() <= board.finalHeight,
              "every element on the window");
        check(i == 0 || (e.page >= 0 && e.page < board.pages), "every line on a page");
    }
    return 0;
}
