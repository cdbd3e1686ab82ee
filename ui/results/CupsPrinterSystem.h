#pragma once

#include "ui/results/PrinterSystem.h"

namespace rankery::ui {

// The printers of the CUPS server. Making a printer the default writes the
// user's lpoptions, so every CUPS program of the user then prints there, also
// after Rankery has ended. Printer names go to CUPS only through its API.
class CupsPrinterSystem final : public PrinterSystem
{
public:
    CupsPrinterSystem() = default;

    QStringList PrinterNames() override;
    QString DefaultPrinter() override;
    bool MakeDefault(const QString &name) override;
    std::unique_ptr<PrintJob> OpenDefaultPrinter() override;
};

} // namespace rankery::ui
