#pragma once

#include "data/Records.h"

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <memory>
#include <vector>

// How the overall table adds up each team's results: by the round a result
// belongs to, and either in one read of the Results table or one query per
// team. Both give every line the same total, Joker mark and tie-break
// standing.
namespace rankery::data {

class DBObject;

// The rounds that count on the overall table (those the operator can still
// see) and the one, should there be one, whose results only order equal
// totals.
class OverallRounds
{
public:
    OverallRounds(const std::vector<std::shared_ptr<Round>> &rounds, qint32 scale);

    enum class Kind { Gone, Counted, TieBreak };
    Kind KindOf(const QByteArray &roundId) const; // the identifier as UTF-8
    // Adds one of the line's team's results, in the order the team's own
    // query lists them: a later tie-break result replaces an earlier one.
    // Fails with 6 (overflow) when the total leaves 32 bits.
    void Add(Summary &line, Kind kind, qint32 score, bool joker) const;

private:
    QHash<QByteArray, Kind> m_kinds;
    qint32 m_rightAnswer = 0; // of the tie-break round, in the quiz's units
};

using SummaryLines = std::vector<std::shared_ptr<Summary>>;

// Counts every line's results (lines have TeamID set, totals at nought) in
// one read of the whole Results table. False, with nothing reported and the
// lines to be set back to nought, when a result cannot be read or counted,
// or when the table's TeamID column would match a team's own query other
// than by its exact text; the caller then counts team by team.
bool CountInOnePass(DBObject &db, SummaryLines &lines, const OverallRounds &rounds);

// Counts every line's results with one query per team. False when a team's
// results cannot be read (the result store has reported it); an overflow
// fails with 6.
bool CountTeamByTeam(DBObject &db, SummaryLines &lines, const OverallRounds &rounds);

} // namespace rankery::data
