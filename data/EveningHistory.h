#pragma once

#include "data/Records.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace rankery::data {

class DBObject;

// Steps that can be taken back, newest first, and the steps taken back that
// can be done again. A new step ends what could be redone. The oldest steps
// go once there are more than the depth.
template<typename Step> class History
{
public:
    explicit History(std::size_t depth)
        : m_depth(depth)
    {
    }

    void Add(Step step)
    {
        m_undo.push_back(std::move(step));
        if (m_undo.size() > m_depth)
            m_undo.pop_front();
        m_redo.clear();
    }

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    const Step &NextUndo() const { return m_undo.back(); } // only when CanUndo()
    const Step &NextRedo() const { return m_redo.back(); } // only when CanRedo()

    // The newest step was taken back: it can now be redone.
    void Undone()
    {
        m_redo.push_back(std::move(m_undo.back()));
        m_undo.pop_back();
    }
    // The newest step taken back was done again.
    void Redone()
    {
        m_undo.push_back(std::move(m_redo.back()));
        m_redo.pop_back();
    }

    void Clear()
    {
        m_undo.clear();
        m_redo.clear();
    }

private:
    std::size_t m_depth;
    std::deque<Step> m_undo;
    std::vector<Step> m_redo;
};

// A score and Joker value as one result holds them, and who entered them.
struct ScoreAndJoker
{
    qint32 Score = 0;
    qint32 Joker = 0;
    QString MarkerID; // empty: the host
};

// One saved entry, the host's or a marker's. An entry that inserted its result has no
// score before it.
struct ResultChange
{
    QString ResultID;
    QString RoundID;
    QString TeamID;
    std::optional<ScoreAndJoker> Before;
    ScoreAndJoker After;
};

// Takes a saved entry back in the database, or does it again: an inserted
// result is deleted and inserted again under its identifier, an updated one
// gets the values of the other side. False (reported by the store) when the
// database refused or the result is no longer there.
bool UndoResultChange(DBObject &db, const ResultChange &change);
bool RedoResultChange(DBObject &db, const ResultChange &change);

// A step of a set-up window. Deleted and Renamed keep the round or team as
// it was before, so that taking the step back stores it so again under its
// identifier; Renamed also keeps it as the rename stored it, for doing the
// step again. TieBreak (rounds only) is a move of the quiz's tie-break: before
// and after hold the tie-break round on either side of it by its RoundID,
// empty for none. Table (teams only) is a change of a team's table number:
// before and after hold the team with the number on either side of it.
template<typename Record> struct SetupChange
{
    enum class Kind { Deleted, Renamed, TieBreak, Table };
    Kind kind;
    Record before;
    Record after{};
};

// What the evening's entry windows and markers can take back. The program
// holds one for its run, across the windows' openings, and hands it to each
// part that records or takes back a step.
struct Evening
{
    static constexpr std::size_t ResultDepth = 1000;
    static constexpr std::size_t SetupDepth = 1000;

    History<ResultChange> results{ResultDepth};
    History<SetupChange<Round>> rounds{SetupDepth};
    History<SetupChange<Team>> teams{SetupDepth};
    QString lastScoredRound; // the round of the newest score saved in Result Entry
    quint64 scoresSaved = 0; // how many were saved, so a caller can tell whether any was

    void Clear() { *this = Evening(); }
};

} // namespace rankery::data
