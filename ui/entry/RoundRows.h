#pragma once

#include "ui/widgets/ListView.h"

#include "data/EveningHistory.h"
#include "data/Records.h"
#include "data/RoundDAO.h"

#include <QString>

namespace rankery::data {
class DBObject;
}

namespace rankery::ui {

// How the round window reaches the rounds and shows one in its list: the
// number, the name, the maximum (empty for no limit) and the tie-break mark.
struct RoundRows
{
    using Record = data::Round;
    using Store = data::RoundDAO;
    static QString DeleteQuestion();
    static constexpr auto Get = &data::RoundDAO::GetRound;
    static constexpr auto Name = &data::Round::RoundName;
    static constexpr auto IdOf = &data::Round::RoundID;
    static constexpr int NameColumn = 1;
    static constexpr int MaxColumn = 2;
    static constexpr int TieBreakColumn = 3;

    static data::History<data::SetupChange<data::Round>> &Steps(data::Evening &evening)
    {
        return evening.rounds;
    }

    static QString MaxText(const data::Round &round);
    static void ShowNew(ListItems &items, const data::Round &round);
    static void ShowChanged(ListItem row, const data::Round &round);
    // The round the list marks as the tie-break, empty for none.
    static QString TieBreakShown(const ListItems &rows);
    // Marks roundId alone as the tie-break; an empty one marks none.
    static void ShowTieBreak(ListItems &rows, const QString &roundId);

    // Stored again under its identifier, and at its old number when no
    // other round has taken that since.
    static bool Restore(data::DBObject &db, const data::Round &before);
    static void TakeBack(data::Round &current, const data::Round &side);
    // The tie-break goes from one round to another; an empty RoundID is none.
    static bool MoveTieBreak(data::DBObject &db, const data::Round &from, const data::Round &to);
};

} // namespace rankery::ui
