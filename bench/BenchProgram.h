#pragma once

#include "app/Program.h"
#include "app/ProgramWindows.h"

#include "support/Globals.h"

#include "tests/common/DisplaySettings.h"
#include "tests/common/TestFolder.h"

#include <QImage>
#include <QString>

namespace rankery::bench {

// A program folder with a Joker picture, the settings a fresh file gives and
// the program's parts with its windows, for the benchmarks that draw the board.
struct BenchProgram
{
    BenchProgram()
    {
        support::ResetProgramState();
        test::UseDefaultDisplaySettings();
        AppPath = folder.path();
        QImage joker(64, 64, QImage::Format_RGB32);
        joker.fill(Qt::red);
        joker.save(folder.file(QStringLiteral("JOKER.BMP")), "BMP");
    }
    const ui::Services &services() const { return desk.windows.services(); }

    test::TestFolder folder;
    app::Program parts;
    app::ProgramWindows desk{parts};
};

} // namespace rankery::bench
