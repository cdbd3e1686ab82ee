#pragma once

#include "ui/widgets/ListView.h"

#include "data/EveningHistory.h"
#include "data/Records.h"
#include "data/TeamDAO.h"

#include <QString>

namespace rankery::data {
class DBObject;
}

namespace rankery::ui {

// How the team window reaches the teams and shows one in its list: the name,
// and the table number in its own column.
struct TeamRows
{
    using Record = data::Team;
    using Store = data::TeamDAO;
    static QString DeleteQuestion();
    static constexpr auto Get = &data::TeamDAO::GetTeam;
    static constexpr auto Name = &data::Team::TeamName;
    static constexpr auto IdOf = &data::Team::TeamID;
    static constexpr int NameColumn = 0;

    static data::History<data::SetupChange<data::Team>> &Steps(data::Evening &evening)
    {
        return evening.teams;
    }

    static void ShowNew(ListItems &items, const data::Team &team);
    static void ShowChanged(ListItem row, const data::Team &team);

    // Stored again under its identifier, so its results count again, and
    // at its table.
    static bool Restore(data::DBObject &db, const data::Team &before);
    static void TakeBack(data::Team &current, const data::Team &before);
    static bool StoreTable(data::DBObject &db, const data::Team &side);
};

} // namespace rankery::ui
