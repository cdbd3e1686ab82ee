/*
 * Keeps one shared printer system. Printers fills an empty slot with the CUPS one;
 * InstallPrinterSystem replaces what is there and registers a reset that empties the slot, so CUPS
 * comes back on the next call.
 */
#include "ui/results/PrinterSystem.h"

#include "ui/results/CupsPrinterSystem.h"

#include "support/Globals.h"

namespace rankery::ui {

namespace {
std::shared_ptr<PrinterSystem> &installed()
{
    static std::shared_ptr<PrinterSystem> system;
    return system;
}
} // namespace

PrinterSystem &Printers()
{
    auto &system = installed();
    if (!system)
        system = std::make_shared<CupsPrinterSystem>();
    return *system;
}

void InstallPrinterSystem(std::shared_ptr<PrinterSystem> system)
{
    installed() = std::move(system);
    support::OnProgramReset("printer system", [] { installed().reset(); });
}

} // namespace rankery::ui
