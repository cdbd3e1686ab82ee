#pragma once

#include "ui/results/ReportPrinter.h"

#include "data/ScoresheetDAO.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace rankery::ui {

// One print on the printer that the printer system opened. Each call prints
// one document and ends it, which sends it off, and raises a printer failure
// when the printer refuses. The windows reach the printer only through this,
// so that the printing library is loaded when something is first printed,
// not with the windows.
class PrintJob
{
public:
    PrintJob() = default;
    virtual ~PrintJob() = default;
    Q_DISABLE_COPY_MOVE(PrintJob)

    // The printer's name, as the system calls it.
    virtual QString PrinterName() const = 0;
    // The standings report (ReportPrinter::Print).
    virtual void Report(const QString &title, const std::vector<ReportRow> &rows,
                        ReportPrinter::Standings standings)
        = 0;
    // Lines laid out by the caller (ReportPrinter::PrintLines).
    virtual void Lines(const QString &title, const QStringList &lines) = 0;
    // The quiz's grid (ScoresheetPrinter::Print).
    virtual void Scoresheet(const data::Scoresheet &sheet, const QString &title, const QDate &date)
        = 0;
};

} // namespace rankery::ui
