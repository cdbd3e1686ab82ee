#pragma once

#include "app/Modules.h"
#include "ui/results/PrinterSystem.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace rankery::app {

// The printing module, rankery-printing.so beside the windowed program: the
// CUPS printer system and what draws on its printers, with QtPrintSupport,
// which the windows then load only when a printer is first asked for.
// Its entry point, looked up by this name, makes the printer system.
using PrinterSystemFunction = ui::PrinterSystem *();
inline constexpr const char *PrintingModuleName = "rankery-printing.so";
inline constexpr const char *PrintingEntryName = "RankeryPrinterSystem";

// The printer system of the printing module, loaded on the first call from
// the first of the places that has the file (ModulePlaces unless a test gives
// others), and kept until the process ends. While it cannot be loaded every
// call raises a failure: 53 naming the places when none has the file, 482
// with the loader's words otherwise.
class ModulePrinterSystem final : public ui::PrinterSystem
{
public:
    explicit ModulePrinterSystem(std::vector<std::filesystem::path> places
                                 = ModulePlaces(PrintingModuleName));

    QStringList PrinterNames() override { return loaded().PrinterNames(); }
    QString DefaultPrinter() override { return loaded().DefaultPrinter(); }
    bool MakeDefault(const QString &name) override { return loaded().MakeDefault(name); }
    std::unique_ptr<ui::PrintJob> OpenDefaultPrinter() override
    {
        return loaded().OpenDefaultPrinter();
    }

private:
    ui::PrinterSystem &loaded();

    std::vector<std::filesystem::path> m_places;
    std::unique_ptr<ui::PrinterSystem> m_system;
};

} // namespace rankery::app
