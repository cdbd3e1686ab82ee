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
    std::optional<qint32> TableNumber;
};

// The whole quiz as a grid: the rounds in their order, the teams with the
// places of the overall standings, in that order or in table order.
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

    enum class Order { Standings, Tables };
    // Nothing (reported) on failure. In table order once any team has a
    // table number (teams without one after, by name), so that a printed
    // sheet reads as the room is laid out; otherwise in standings order.
    std::optional<Scoresheet> GetScoresheet(Order order = Order::Standings);
    // The rounds named so, ignoring letter case, in round order; the first
    // is the one meant. Nothing (reported) on failure.
    std::optional<std::vector<Round>> FindRounds(const QString &roundName);

private:
    DBObject &m_db;
};

} // namespace rankery::data
