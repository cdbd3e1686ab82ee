#pragma once

#include "ui/widgets/Services.h"

#include "data/SeasonReport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QDialog;
class QWidget;

namespace rankery::ui {

// The season's standings on paper, in a CSV file and on the board. Its texts
// are the season window's own and are translated with that window's.
class SeasonOutput
{
    Q_DECLARE_TR_FUNCTIONS(rankery::ui::frmSeason)
public:
    SeasonOutput(const Services &services, const std::vector<data::SeasonLine> &lines,
                 data::SeasonRule rule);

    // The fixed-width lines of the printed standings, from the header on.
    // scale: units in one point of a score (data::StandingsRules::scale).
    static QStringList ReportLines(const std::vector<data::SeasonLine> &lines,
                                   data::SeasonRule rule, qint32 scale);
    // Each returns what the window's status line says of it.
    QString Print() const;
    // Asks for the file over window; empty when the operator cancelled.
    QString Export(QWidget &window) const;
    // Closes window first and shows every place or the top four; false
    // when the board could not be shown.
    bool ShowOnBoard(QDialog &window, bool showAll) const;

private:
    const Services &m_services;
    const std::vector<data::SeasonLine> &m_lines;
    data::SeasonRule m_rule;
};

} // namespace rankery::ui
