#pragma once

#include "ui/entry/TeamTables.h"
#include "ui/widgets/EntryDialog.h"
#include "ui/widgets/Services.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::data {
struct Team;
}

namespace rankery::ui {

class ListItem;
class ListItems;
class ListView;

// Adds, renames and deletes the teams; a list of teams can be typed name,
// Enter, name, Enter. The Table column holds each team's table number, empty
// for none: a double-click on it or F2 in the list edits it. Every change
// goes to the database at once. Ctrl+Z brings back the last deleted team, the
// last name or the last table changed; Ctrl+Y does that step again.
class frmTeamEntry : public EntryDialog
{
    Q_OBJECT
public:
    explicit frmTeamEntry(const Services &services, QWidget *parent = nullptr);

    static constexpr int TableColumn = 1;
    // A team's row at the end of the list: its name and its table number.
    static ListItem AddRow(ListItems &items, const data::Team &team);
    static void ShowTable(ListItem row, std::optional<qint32> tableNumber);

    // 0 add, 1 rename, 2 delete; teamId is empty for an add. True when done
    // or cancelled by the operator.
    bool FormOperation(qint32 operation, const QString &teamId);
    // The name box before an add or rename: true when its name may be
    // stored; a name that is a team already asks first.
    bool EntryIsUsable(qint32 operation);
    // Takes the newest delete or rename back, or does the newest one taken
    // back again.
    void UndoChange();
    void RedoChange();

    ListView *lvTeams;
    QGroupBox *fraEntry;
    QLabel *lblTeamName;
    QLineEdit *txtTeamName;
    QPushButton *cmdAdd;
    QPushButton *cmdEdit;
    QPushButton *cmdDelete;
    QPushButton *cmdImport;

    // Adds a team for every name that is not one yet, in the order given;
    // one question first lists the names skipped, and with tellCounts a
    // message then says how many were added and skipped. Returns the number
    // added, or -1 when the operator cancelled or the add failed (then
    // nothing is added and the window has said so).
    qint32 AddTeams(const QStringList &names, bool tellCounts);

public Q_SLOTS:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void cmdImport_Click();

protected:
    bool KeyDown(QKeyEvent &event) override;
    bool KeyPress(int charCode) override;

private:
    void layOut();
    void connectControls();
    void lvTeams_Click();
    // AddTeams for lines pasted: a number after a tab or comma is the
    // team's table number (support::TeamsFromPaste).
    void AddPastedTeams(const QString &text);
    Services m_services;
    std::unique_ptr<TeamTables> m_tables;
};

} // namespace rankery::ui
