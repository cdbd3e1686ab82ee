#pragma once

#include "app/Program.h"
#include "app/ProgramWindows.h"

#include "render/BoardLook.h"
#include "support/SettingsTable.h"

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
        parts.settings() = support::DefaultSettings();
        parts.setFolders(folder.path(), QString());
        QImage joker(64, 64, QImage::Format_RGB32);
        joker.fill(Qt::red);
        joker.save(folder.file(QStringLiteral("JOKER.BMP")), "BMP");
    }
    const ui::Services &services() const { return desk.windows.services(); }
    support::Settings &settings() { return parts.settings(); }
    // The board's look as the program's settings now give it.
    render::BoardLook boardLook() const
    {
        return render::BoardLookOf(parts.settings(), parts.folder());
    }

    test::TestFolder folder;
    app::Program parts;
    app::ProgramWindows desk{parts};
};

} // namespace rankery::bench
