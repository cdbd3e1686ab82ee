/*
 * Supplies the round-specific parts of the shared add, rename, delete and undo code in
 * NamedEntry.h. Some functions write list rows from a data::Round, keyed by RoundID; the others
 * put rounds back in the database when a step is undone or redone. The database functions leave
 * the list untouched, so the caller has to refresh the rows afterwards.
 */
#include "ui/entry/RoundRows.h"

#include "ui/entry/frmRoundEntry.h"

#include "data/DBObject.h"

namespace rankery::ui {

namespace {
// The tie-break round's mark in its column, as the board marks a place the
// tie-break decided.
QString tieBreakMark()
{
    return frmRoundEntry::tr("TB", "tie-break");
}
} // namespace

QString RoundRows::DeleteQuestion()
{
    return frmRoundEntry::tr("Are you sure you wish to remove this round?");
}

QString RoundRows::MaxText(const data::Round &round)
{
    return round.MaxScore > 0 ? QString::number(round.MaxScore) : QString();
}

void RoundRows::ShowNew(ListItems &items, const data::Round &round)
{
    ListItem row = items.Add(round.RoundID, QString::number(round.RoundNumber));
    row.setSubItems(NameColumn, round.RoundName);
    row.setSubItems(MaxColumn, MaxText(round));
    row.setSubItems(TieBreakColumn, round.TieBreak ? tieBreakMark() : QString());
}

void RoundRows::ShowChanged(ListItem row, const data::Round &round)
{
    row.setSubItems(NameColumn, round.RoundName);
    row.setSubItems(MaxColumn, MaxText(round));
}

QString RoundRows::TieBreakShown(const ListItems &rows)
{
    // Any text in the column counts as the mark, so its translated wording does not matter. Items
    // are numbered from 1.
    for (qint32 i = 1; i <= rows.Count(); ++i) {
        if (!rows.Item(i).SubItems(TieBreakColumn).isEmpty())
            return rows.Item(i).Key();
    }
    return QString();
}

void RoundRows::ShowTieBreak(ListItems &rows, const QString &roundId)
{
    for (qint32 i = 1; i <= rows.Count(); ++i) {
        ListItem row = rows.Item(i);
        row.setSubItems(TieBreakColumn, row.Key() == roundId ? tieBreakMark() : QString());
    }
}

bool RoundRows::Restore(data::DBObject &db, const data::Round &before)
{
    data::RoundDAO store(db);
    data::Round round = before;
    round.IsSerial = false;
    if (!store.Save(round))
        return false;
    // Save may have put another number into round, so the old one is claimed in a second step. If
    // before had number 3 and a different round holds 3 now, the number from the first Save
    // stands; a list that cannot be read counts as taken too.
    const auto rounds = store.GetRoundList();
    bool numberFree = rounds != nullptr;
    if (rounds) {
        for (const auto &other : rounds->elements())
            numberFree
                = numberFree
                  && (other->RoundID == round.RoundID || other->RoundNumber != before.RoundNumber);
    }
    if (numberFree && round.RoundNumber != before.RoundNumber) {
        round.RoundNumber = before.RoundNumber;
        round.IsSerial = true;
        if (!store.Save(round))
            return false;
    }
    return !before.TieBreak || store.SetTieBreak(round.RoundID, true);
}

void RoundRows::TakeBack(data::Round &current, const data::Round &side)
{
    // StoreStep passes the record freshly read, so a number or tie-break changed since the rename
    // survives the undo.
    current.RoundName = side.RoundName;
    current.MaxScore = side.MaxScore;
}

bool RoundRows::MoveTieBreak(data::DBObject &db, const data::Round &from, const data::Round &to)
{
    if (!to.RoundID.isEmpty())
        return data::RoundDAO(db).SetTieBreak(to.RoundID, true);
    // With both sides empty there is nothing to move, which counts as done.
    return from.RoundID.isEmpty() || data::RoundDAO(db).SetTieBreak(from.RoundID, false);
}

} // namespace rankery::ui
