#pragma once

#include "app/PrintingModule.h"
#include "app/Program.h"
#include "app/ProgramShell.h"
#include "ui/widgets/Form.h"

#include <QtGlobal>

#include <memory>

namespace rankery::app {

// The program's windows with what they are handed: the program's parts, the
// launchers as their shell and the printers (CUPS through the printing
// module unless a test gives others). Made beside the program by the
// windowed entry (or by a test), gone before it.
class ProgramWindows
{
public:
    explicit ProgramWindows(Program &program, std::unique_ptr<ui::PrinterSystem> printers
                                              = std::make_unique<ModulePrinterSystem>())
        : m_printers(std::move(printers))
        , m_shell(windows, program.live())
        , windows(program.database(), program.evening(), program.log(), program.board(),
                  program.settings(), program.folder(), program.sharedFolder(), m_shell,
                  *m_printers)
    {
    }
    Q_DISABLE_COPY_MOVE(ProgramWindows)

private:
    std::unique_ptr<ui::PrinterSystem> m_printers;
    ProgramShell m_shell; // holds on to the windows, which are made right after it

public:
    ui::Windows windows;
};

} // namespace rankery::app
