#pragma once

#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include "data/Season.h"
#include "data/SeasonReport.h"

#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidgetItem;

namespace rankery::ui {

class ListView;

// The season: the evenings kept in Evenings/ and tonight's, which of them
// count, the rule that turns them into one table, the standings in a list,
// on paper, in a CSV file and on the board, and the names that may be the
// same team, merged or kept apart with one click.
class frmSeason : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmSeason(const Services &services, QWidget *parent = nullptr);

    // Reads the evenings and fills every list.
    void Form_Load();

    QLineEdit *txtSeasonName;
    ListView *lvEvenings; // Date, Evening, Teams, Winner; ticked when it counts
    QComboBox *cboRule; // "Total points" or "League points by place"
    QLineEdit *txtPoints;
    QSpinBox *spnBest;
    ListView *lvStandings; // Place, Team, Points, Evenings, Best place
    ListView *lvSameTeams; // the pairs that may be the same team
    QPushButton *cmdMerge;
    QPushButton *cmdKeepApart;
    QPushButton *cmdUndo;
    QCheckBox *chkShowAll;
    QPushButton *cmdBoard; // closes this window and shows the standings on the board
    QPushButton *cmdPrint;
    QPushButton *cmdExport;
    QPushButton *cmdClose;
    QLabel *lblStatus; // what the last action did, or why the rules cannot be used

    // The fixed-width lines of the printed standings, from the header on.
    // scale: units in one point of a score (data::StandingsRules::scale).
    static QStringList ReportLines(const std::vector<data::SeasonLine> &lines,
                                   data::SeasonRule rule, qint32 scale = 1);
    const std::vector<data::SeasonLine> &Lines() const { return m_lines; }

protected:
    bool KeyDown(QKeyEvent &event) override; // F8 shows the season on the board
    bool KeyPress(int charCode) override; // Escape closes

private:
    void CreateSameTeams();
    void CreateOutputs();
    void LayOut();
    void ConnectControls();
    void ListEvenings();
    void ListStandings();
    void ListSameTeams();
    // The rules as the window shows them; nothing (and the status says why)
    // when the points table is not numbers.
    std::optional<data::SeasonRules> shownRules();
    void rulesChanged();
    // Keeps the choice of a row whose tick changed, and shows it on that
    // same row: the list still uses the row after its signal.
    void eveningTicked(QTreeWidgetItem &row);
    void decide(data::TeamDecision::Kind kind);
    void cmdUndo_Click();
    void cmdBoard_Click();
    void cmdPrint_Click();
    void cmdExport_Click();
    void tell(const QString &text);

    data::SeasonReport m_season;
    std::vector<data::SeasonLine> m_lines;
    std::vector<data::SameTeamSuggestion> m_suggestions;
    data::SeasonRule m_rule = data::SeasonRule::TotalPoints;
    bool m_filling = false;
    Services m_services;
};

} // namespace rankery::ui
