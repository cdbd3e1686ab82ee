#pragma once

#include "support/Globals.h"

#include "tests/common/DisplaySettings.h"
#include "tests/common/TestFolder.h"

#include <QImage>
#include <QString>

namespace rankery::bench {

// A program folder with a Joker picture, and the settings a fresh file gives,
// for the benchmarks that draw the board.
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
    test::TestFolder folder;
};

} // namespace rankery::bench
