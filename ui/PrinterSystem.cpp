/*
 * Holds the one printer system in use: Printers makes a CUPS one on first need, unless
 * InstallPrinterSystem has put another in place.
 */
#include "ui/PrinterSystem.h"

#include "ui/CupsPrinterSystem.h"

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

// Installing null makes the next call to Printers create a CUPS one.
void InstallPrinterSystem(std::shared_ptr<PrinterSystem> system)
{
    installed() = std::move(system);
}

} // namespace rankery::ui
