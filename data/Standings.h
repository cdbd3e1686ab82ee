#pragma once

#include "data/Records.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// How the standings are made from plain records, without a database: which
// Joker counts, how results add up to a line, and how lines are ordered and
// given their places. SummaryDAO reads the rows and hands them here.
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
};

// The one rule for a stored Joker, the same on every board and list: it
// counts only when the stored value is exactly 1.
constexpr bool JokerCounts(qint64 storedJoker)
{
    return storedJoker == 1;
}

// Adds one result to a line: a Joker doubles the score and marks the line.
// Fails with 6 (overflow) when the total leaves 32 bits; the line is then
// left as it was.
void CountResult(Summary &line, qint32 score, bool joker);

// Orders the lines by total, best first, keeping lines of equal total in the
// order they came in, and numbers their places by the rules. Fails with 91
// when a line is missing.
void RankSummaries(std::vector<std::shared_ptr<Summary>> &lines, const StandingsRules &rules = {});

} // namespace rankery::data
