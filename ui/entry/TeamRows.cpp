#include "ui/entry/TeamRows.h"

#include "ui/entry/frmTeamEntry.h"

#include "data/DBObject.h"

namespace rankery::ui {

QString TeamRows::DeleteQuestion()
{
    return frmTeamEntry::tr("Are you sure you wish to remove this team?");
}

void TeamRows::ShowNew(ListItems &items, const data::Team &team)
{
    // Not re-sorted: the new team takes its place in name order the next
    // time the window opens.
    frmTeamEntry::AddRow(items, team);
}

void TeamRows::ShowChanged(ListItem row, const data::Team &team)
{
    row.setText(team.TeamName);
}

bool TeamRows::Restore(data::DBObject &db, const data::Team &before)
{
    data::Team team = before;
    team.IsSerial = false;
    return data::TeamDAO(db).Save(team);
}

void TeamRows::TakeBack(data::Team &current, const data::Team &before)
{
    current.TeamName = before.TeamName;
}

bool TeamRows::StoreTable(data::DBObject &db, const data::Team &side)
{
    return data::TeamDAO(db).SetTableNumber(side.TeamID, side.TableNumber);
}

} // namespace rankery::ui
