#pragma once

#include "ui/entry/frmTeamEntry.h"
#include "ui/widgets/ListView.h"

#include "data/TeamDAO.h"

#include "tests/ui/EntryFixture.h"

#include <QStringList>

namespace rankery::test {

// The team set-up window's tests: the window shown with the stored teams in
// its list, and the list's rows read back top to bottom.
class TeamEntryFixture : public EntryFixture
{
protected:
    ui::frmTeamEntry &Open()
    {
        ui::frmTeamEntry &window = ShowForm<ui::frmTeamEntry>();
        window.lvTeams->listItems().Clear();
        const auto teams = data::TeamDAO(connection()).GetTeamList();
        EXPECT_TRUE(teams);
        for (const auto &team : teams->elements())
            ui::frmTeamEntry::AddRow(window.lvTeams->listItems(), *team);
        return window;
    }

    static QStringList Rows(const ui::frmTeamEntry &window)
    {
        QStringList rows;
        const ui::ListItems &items = window.lvTeams->listItems();
        for (qint32 i = 1; i <= items.Count(); ++i)
            rows << items.Item(i).Text();
        return rows;
    }
};

} // namespace rankery::test
