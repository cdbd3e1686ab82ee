#pragma once

#include "data/Records.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// How the standings are made from plain records, without a database: which
// Joker counts, how results add up to a line, and how lines are ordered and
// given their places. SummaryDAO reads the rows and hands them here.
namespace rankery::support {
struct Settings;
} // namespace rankery::support

namespace rankery::data {

// How equal totals share a place.
enum class Ranking {
    Dense, // 10, 10, 8 get 1, 1, 2: the next total takes the next place
    Standard, // 10, 10, 8 get 1, 1, 3: the places that a tie fills are skipped
};

// The rules a quiz is scored by; the default ones are the program's own.
struct StandingsRules
{
    Ranking ranking = Ranking::Dense;
    qint32 scale = 1; // units in one point of a score: 2 with half points, 1 without
};

// The one rule for a stored Joker, the same on every board and list: it
// counts only when the stored value is exactly 1.
constexpr bool JokerCounts(qint64 storedJoker)
{
    return storedJoker == 1;
}

// Adds one result to a line, in the quiz's units: a Joker doubles the score
// and marks the line. Fails with 6 (overflow) when the total leaves 32 bits;
// the line is then left as it was.
void CountResult(Summary &line, qint32 score, bool joker);

// A team's standing in a tie-break round, higher is better: its score, or for
// a closest-answer question (a right answer other than 0, in the same units)
// how near its answer came.
qint64 TieBreakStanding(qint32 score, qint32 rightAnswer);

// Orders the lines by total, best first, keeping lines of equal total in the
// order they came in, and numbers their places by the rules. Among lines of
// equal total, a tie-break standing orders them, best first, and lines
// without one come after those with one; lines that the tie-break separated
// are marked TieBroken, and lines still equal keep sharing the place. Fails
// with 91 when a line is missing.
void RankSummaries(std::vector<std::shared_ptr<Summary>> &lines, const StandingsRules &rules = {});

// The rules settings give: Ranking "standard" or else dense.
StandingsRules RulesFromSettings(const support::Settings &settings);

} // namespace rankery::data
