#pragma once

#include "ui/results/PrinterSystem.h"

#include <memory>

namespace rankery::test {

// A printer system with no printers, so that opening the results window in a
// test never asks the real print server.
class NoPrinters final : public ui::PrinterSystem
{
public:
    QStringList PrinterNames() override { return {}; }
    QString DefaultPrinter() override { return {}; }
    bool MakeDefault(const QString &) override { return false; }
    std::unique_ptr<ui::PrintJob> OpenDefaultPrinter() override { return nullptr; }
};

} // namespace rankery::test
