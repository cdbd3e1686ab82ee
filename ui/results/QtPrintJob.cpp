/*
 * Forwards each print to ReportPrinter or ScoresheetPrinter, all on the one QPrinter that the job
 * takes over at construction. That pointer must not be null, as each print dereferences it.
 */
#include "ui/results/QtPrintJob.h"

#include "ui/results/ScoresheetPrinter.h"

#include <QPrinter>

namespace rankery::ui {

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
QtPrintJob::~QtPrintJob() = default;

QString QtPrintJob::PrinterName() const
{
    return m_printer->printerName();
}

void QtPrintJob::Report(const QString &title, const std::vector<ReportRow> &rows,
                        ReportPrinter::Standings standings)
{
    ReportPrinter::Print(*m_printer, title, rows, standings);
}

void QtPrintJob::Lines(const QString &title, const QStringList &lines)
{
    ReportPrinter::PrintLines(*m_printer, title, lines);
}

void QtPrintJob::Scoresheet(const data::Scoresheet &sheet, const QString &title, const QDate &date)
{
    ScoresheetPrinter::Print(*m_printer, sheet, title, date);
}

} // namespace rankery::ui
