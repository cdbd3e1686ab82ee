#pragma once

#include "data/Records.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace rankery::data {

class DBObject;

// One team's score in one round, as stored: the Joker doubles it in the total.
struct ScoresheetCell
{
    bool HasResult = false;
    qint32 Score = 0;
    bool Joker = false;
};

// One team's line: its place and total from the overall standings, and a
// cell per round in round order.
struct ScoresheetLine
{
    qint32 Position = 0;
    QString TeamName;
    std::vector<ScoresheetCell> Cells;
    qint32 Total = 0;
};

// The whole quiz as a grid: the rounds in their order, the teams in the
// order and with the places of the overall standings.
struct Scoresheet
{
    std::vector<Round> Rounds;
    std::vector<ScoresheetLine> Lines;
    // The round whose answers only order equal totals, by its place in Rounds.
    std::optional<std::size_t> TieBreakRound;
    qint32 Scale = 1; // units in one point of its scores (StandingsRules::scale)
};

// Reads the grid of the whole quiz: the rounds, then every team's results in
// one query, with the totals and places made from those rows by the
// standings' own rules (data/Standings.h). Holds only its connection: create
// one for each use.
class ScoresheetDAO
{
public:
    explicit ScoresheetDAO(DBObject &db)
        : m_db(db)
    {
    }

    // Nothing (reported) on failure.
    std::optional<Scoresheet> GetScoresheet();
    // The rounds named so, ignoring letter case, in round order; the first
    // is the one meant. Nothing (reported) on failure.
    std::optional<std::vector<Round>> FindRounds(const QString &roundName);

private:
    DBObject &m_db;
};

} // namespace rankery::data
