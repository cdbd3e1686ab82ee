/*
 * Exports the function that ModulePrinterSystem looks up by name and whose new printer system it
 * then owns.
 */
#include "app/PrintingModule.h"
#include "ui/results/CupsPrinterSystem.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) rankery::ui::PrinterSystem *RankeryPrinterSystem()
{
    // dlsym checks no types, so a signature that drifts from PrinterSystemFunction has to fail
    // here, at compile time.
    static_assert(
        std::is_same_v<decltype(RankeryPrinterSystem), rankery::app::PrinterSystemFunction>);
    return new rankery::ui::CupsPrinterSystem();
}
