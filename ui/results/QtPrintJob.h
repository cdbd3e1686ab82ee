#pragma once

#include "ui/results/PrintJob.h"

#include <memory>

class QPrinter;

namespace rankery::ui {

// A print job on a Qt printer, which it owns for the one print.
class QtPrintJob final : public PrintJob
{
public:
    explicit QtPrintJob(std::unique_ptr<QPrinter> printer);
    ~QtPrintJob() override;

    QPrinter &printer() const { return *m_printer; }

    QString PrinterName() const override;
    void Report(const QString &title, const std::vector<ReportRow> &rows,
                ReportPrinter::Standings standings) override;
    void Lines(const QString &title, const QStringList &lines) override;
    void Scoresheet(const data::Scoresheet &sheet, const QString &title,
                    const QDate &date) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace rankery::ui
