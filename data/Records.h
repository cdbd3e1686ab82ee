#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// One row each of Rounds, Teams and Results, and one line of a standings
// table. IsSerial is true when the record was loaded from the database, which
// makes a store's Save update the row instead of inserting a new one.
namespace rankery::data {

QString NewIdentifier(); // a fresh 26-digit identifier (support::Utilities::GenerateUnique)
// count fresh identifiers of one instant, after one another in their order
// (support::Utilities::GenerateUniques), IdentifierLength ASCII digits each.
QByteArray NewIdentifiers(qsizetype count);
inline constexpr int IdentifierLength = 26;

struct Round
{
    qint32 RoundNumber = 1;
    qint32 MaxScore = 0; // whole points; a tie-break round's right answer when not 0
    QString RoundName;
    QString RoundID = NewIdentifier();
    bool IsSerial = false;
    // Its scores add to no total: they only order teams that share a place.
    // Written by RoundDAO::SetTieBreak, never by Save.
    bool TieBreak = false;
};

struct Team
{
    QString TeamName;
    QString TeamID = NewIdentifier();
    bool IsSerial = false;
    // The number of the team's table, by which markers find it; none when
    // not given. Written by TeamDAO::SetTableNumber, never by Save.
    std::optional<qint32> TableNumber;
};

struct Result
{
    QString ResultID = NewIdentifier();
    QString RoundID;
    QString TeamID;
    qint32 Score = 0; // in the quiz's units (StandingsRules::scale)
    qint32 Joker = 0; // 1 when the Joker was played in this round
    bool IsSerial = false;
    // The marker who entered it from a phone; empty when the host typed it.
    // Written by ResultDAO::SetMarker, never by Save.
    QString MarkerID;
};

struct Summary
{
    QString TeamName;
    QString TeamID; // in the overall table only: a round's table reads names
    qint32 Score = 0; // in the quiz's units, Joker doubling included
    bool Joker = false;
    qint32 Position = 0; // equal scores share a place
    // The team's standing in the tie-break round, higher is better (its
    // score, or how near its answer came); none without a tie-break result.
    std::optional<qint64> TieBreak;
    bool TieBroken = false; // its place among equal totals was set by the tie-break
    // What the board and the list show instead of the score when not empty:
    // a season's points, which may be fractions.
    QString ScoreShown;
};

} // namespace rankery::data
