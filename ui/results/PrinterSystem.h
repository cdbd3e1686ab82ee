#pragma once

#include "ui/results/PrintJob.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace rankery::ui {

// The system's printers as the results window needs them. The real one is
// CUPS (CupsPrinterSystem), which the program hands to the windows among
// their services; tests hand a fake.
class PrinterSystem
{
public:
    PrinterSystem() = default;
    virtual ~PrinterSystem() = default;
    Q_DISABLE_COPY_MOVE(PrinterSystem)

    // Every printer name, in the order the system reports them.
    virtual QStringList PrinterNames() = 0;
    // The default printer's name; empty when there is none.
    virtual QString DefaultPrinter() = 0;
    // Makes the named printer the default for every program of the user, for
    // good. A name that is not a printer changes nothing and gives false.
    virtual bool MakeDefault(const QString &name) = 0;
    // One print on the current default printer.
    virtual std::unique_ptr<PrintJob> OpenDefaultPrinter() = 0;
};

} // namespace rankery::ui
