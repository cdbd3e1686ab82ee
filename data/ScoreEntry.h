#pragma once

#include "data/EveningHistory.h"
#include "data/Records.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

namespace rankery::data {

class DBObject;

// The rules of the round a score is entered for.
struct ScoreRules
{
    qint32 maxScore = 0; // whole points a team can score before its Joker; 0: no limit
    // A tie-break round takes the team's answer, which no maximum limits and
    // no Joker doubles; maxScore is then the right answer.
    bool tieBreak = false;
    qint32 scale = 1; // units in one point (StandingsRules::scale)
};

// A typed score once checked: its units, or why it is refused, in the words
// of the score dialog.
struct CheckedScore
{
    qint32 units = 0;
    QString refusal; // empty: accepted
    bool accepted() const { return refusal.isEmpty(); }
};

// Where an entry is saved: the round, the team and the result it writes
// over, as the caller found it (empty: the team has none in the round).
struct ScoreTarget
{
    ScoreTarget(QString round, QString team, QString result = {}, QString marker = {})
        : roundId(std::move(round))
        , teamId(std::move(team))
        , resultId(std::move(result))
        , markerId(std::move(marker))
    {
    }

    QString roundId;
    QString teamId;
    QString resultId;
    QString markerId; // who enters it; empty: the host
};

// The one way a score reaches the database, whoever enters it: the text is
// read and checked here, saved through the result store, and the saved entry
// becomes a step of the evening's history that Undo and Redo walk.
class ScoreEntry
{
public:
    // Saves through db, and records each step in evening's history.
    ScoreEntry(DBObject &db, Evening &evening);

    // The typed text as units, checked against the 32-bit range, half points
    // and the round's maximum.
    static CheckedScore Check(const QString &typed, const ScoreRules &rules);
    // A team plays one Joker an evening: the first round, in the rounds'
    // order, in which it played one, other than the round given; empty when
    // none. A Joker counts where the standings count it: a stored 1.
    QString JokerPlayedIn(const QString &teamId, const QString &exceptRoundId) const;
    // "Aces already played its Joker in Music."
    static QString JokerPlayedText(const QString &teamName, const QString &roundName);

    enum class Outcome {
        Saved,
        Failed, // the store refused; the log holds why
        Declined, // an unreadable stored result was to be written over, and that was not allowed
    };
    // Saves the score; replaceUnreadable is asked before a stored result
    // that cannot be read is written over (after a safety copy). On success
    // saved, when given, receives the result as stored.
    Outcome Save(const ScoreTarget &target, qint32 units, bool joker,
                 const std::function<bool()> &replaceUnreadable, Result *saved = nullptr);

    // Takes the newest saved entry back in the database, or does the newest
    // taken back again: the step taken, or none when there was none or it
    // failed (failed then says so, and the step stays for another try).
    std::optional<ResultChange> Undo(bool &failed);
    std::optional<ResultChange> Redo(bool &failed);

private:
    DBObject &m_db;
    Evening &m_evening;
};

} // namespace rankery::data
