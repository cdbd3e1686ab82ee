/*
 * Checks a typed score, stores it, and keeps the evening's undo history in step with the database.
 * Check works on text and rules alone, and Save does not repeat it, so a caller passes on only
 * units that Check accepted. Save records what the result held before and after, writes it through
 * ResultDAO, and adds the step to the history once the write has succeeded. Undo and Redo keep the
 * same order, changing the database first and moving the history afterwards, so a failed write
 * leaves the history where it was.
 */
#include "data/ScoreEntry.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "support/Convert.h"

#include <QCoreApplication>

#include <limits>
#include <memory>

namespace rankery::data {

namespace {

// The reason must not be empty, because CheckedScore::accepted takes an empty refusal as
// acceptance.
CheckedScore Refused(const QString &why)
{
    return CheckedScore{0, why};
}

// The 32-bit limit applies to units, so at scale 2 the range in points is half as wide: from
// -1073741824 to 1073741823.5.
QString RangeText(qint32 scale)
{
    return scale == 2
               ? QCoreApplication::translate("ScoreEntry", "Score must be from %1 to %2")
                     .arg(support::ScoreText(std::numeric_limits<qint32>::min(), scale),
                          support::ScoreText(std::numeric_limits<qint32>::max(), scale))
               : QCoreApplication::translate(
                   "ScoreEntry", "Score must be a whole number from -2147483648 to 2147483647");
}

} // namespace

// Both references are kept, not copied, so the database and the evening must outlive this object.
ScoreEntry::ScoreEntry(DBObject &db, Evening &evening)
    : m_db(db)
    , m_evening(evening)
{
}

CheckedScore ScoreEntry::Check(const QString &typed, const ScoreRules &rules)
{
    CheckedScore checked;
    // support::ScoreEntry is the parser's outcome, not this class, so the qualifier has to stay.
    // On Ok, checked.units holds the score in units of the given scale.
    switch (support::ParseScore(typed, checked.units, rules.scale)) {
    case support::ScoreEntry::Ok: break;
    case support::ScoreEntry::NotANumber:
        return Refused(QCoreApplication::translate("ScoreEntry", "Score must be a numeric value"));
    case support::ScoreEntry::NotAHalf:
        return Refused(QCoreApplication::translate(
            "ScoreEntry", "Score must be a whole number or a half, such as 7.5, 7,5 or 7\u00bd"));
    case support::ScoreEntry::OutOfRange: return Refused(RangeText(rules.scale));
    }
    // The maximum is what the team can answer; the Joker's doubling comes on
    // top. A tie-break answer may miss the right one either way.
    const qint64 most = static_cast<qint64>(rules.maxScore) * rules.scale;
    // Compares units with units: a maximum of 10 at scale 2 gives 20, so 10 (20 units) passes and
    // 10.5 (21 units) is refused. The product is 64-bit because a large maximum times the scale
    // can exceed 32 bits. Negative scores pass this test.
    if (!rules.tieBreak && rules.maxScore > 0 && checked.units > most) {
        return Refused(
            QCoreApplication::translate("ScoreEntry",
                                        "Score must not be more than %1, the most a team can score "
                                        "in this round (before its Joker doubles it)")
                .arg(rules.maxScore));
    }
    return checked;
}

// The round being entered is passed as exceptRoundId, so correcting its own Joker does not count
// as a second one. The answer is also empty when either list cannot be read.
QString ScoreEntry::JokerPlayedIn(const QString &teamId, const QString &exceptRoundId) const
{
    const auto results = ResultDAO(m_db).GetResultList(QString(), teamId);
    const auto rounds = RoundDAO(m_db).GetRoundList();
    if (!results || !rounds)
        return QString();
    // Rounds form the outer loop so that their order decides which Joker is found first. Results
    // whose round no longer exists match nothing.
    for (const auto &round : rounds->elements()) {
        if (round->RoundID == exceptRoundId)
            continue;
        for (const auto &result : results->elements()) {
            if (result->RoundID == round->RoundID && result->Joker == 1)
                return round->RoundName;
        }
    }
    return QString();
}

QString ScoreEntry::JokerPlayedText(const QString &teamName, const QString &roundName)
{
    // Both names go in through one arg() call, so a "%1" inside a team's name stays text.
    return QCoreApplication::translate("ScoreEntry", "%1 already played its Joker in %2.")
        .arg(teamName, roundName);
}

ScoreEntry::Outcome ScoreEntry::Save(const ScoreTarget &target, qint32 units, bool joker,
                                     const std::function<bool()> &replaceUnreadable, Result *saved)
{
    ResultDAO store(m_db);
    std::shared_ptr<Result> result
        = target.resultId.isEmpty() ? std::make_shared<Result>() : store.GetResult(target.resultId);
    // A result the caller named but that cannot be fetched ends the save; it is not replaced by a
    // new one.
    if (!result)
        return Outcome::Failed;
    // A result stored by another tool that cannot be read is written over
    // only when the caller allows it, and after a safety copy.
    const QString unreadable = target.resultId.isEmpty()
                                   ? m_db.UnreadableResult(target.teamId, target.roundId)
                                   : QString();
    if (!unreadable.isEmpty()) {
        // An empty function counts as a refusal, so a caller that passes none never overwrites an
        // unreadable result.
        if (!replaceUnreadable || !replaceUnreadable())
            return Outcome::Declined;
        // The new entry takes over the unreadable row's identifier, which is how ReplaceUnreadable
        // finds the row to write over.
        result->ResultID = unreadable;
    }
    // Built before the fields of result are overwritten below, since Before needs the old ones.
    // Correcting 12 units without a Joker to 14 with one gives Before 12 and 0, After 14 and 1.
    // Before stays empty when no readable result was loaded.
    ResultChange change{result->ResultID,
                        target.roundId,
                        target.teamId,
                        std::nullopt,
                        {units, joker ? 1 : 0, target.markerId}};
    if (result->IsSerial)
        change.Before = ScoreAndJoker{result->Score, result->Joker, result->MarkerID};
    // Copied before MarkerID is overwritten, because SaveEntry compares the old marker with the
    // new one.
    const QString storedMarker = result->MarkerID;
    result->Joker = change.After.Joker;
    result->Score = units;
    result->RoundID = target.roundId;
    result->TeamID = target.teamId;
    result->MarkerID = target.markerId;
    if (!(unreadable.isEmpty() ? store.SaveEntry(*result, storedMarker)
                               : store.ReplaceUnreadable(*result)))
        return Outcome::Failed;
    // Reached only after the store accepted the entry, so a failed or declined save leaves no step
    // to undo and does not count in scoresSaved.
    m_evening.results.Add(std::move(change));
    m_evening.lastScoredRound = target.roundId;
    ++m_evening.scoresSaved;
    if (saved)
        *saved = *result;
    return Outcome::Saved;
}

// An empty answer with failed false means there was nothing to take back. lastScoredRound and
// scoresSaved are not wound back.
std::optional<ResultChange> ScoreEntry::Undo(bool &failed)
{
    failed = false;
    History<ResultChange> &history = m_evening.results;
    if (!history.CanUndo())
        return std::nullopt;
    ResultChange change = history.NextUndo();
    failed = !UndoResultChange(m_db, change);
    if (failed)
        return std::nullopt;
    // Moves the history only now that the database has changed; change is a local copy and stays
    // usable for the return.
    history.Undone();
    return change;
}

// Mirrors Undo, and writes the entry again through RedoResultChange, not through Save, so no new
// step is added to the history.
std::optional<ResultChange> ScoreEntry::Redo(bool &failed)
{
    failed = false;
    History<ResultChange> &history = m_evening.results;
    if (!history.CanRedo())
        return std::nullopt;
    ResultChange change = history.NextRedo();
    failed = !RedoResultChange(m_db, change);
    if (failed)
        return std::nullopt;
    history.Redone();
    return change;
}

} // namespace rankery::data
