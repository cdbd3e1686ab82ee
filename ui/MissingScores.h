#pragma once

#include "data/Records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rankery::ui {

// The teams of one round that have no result in it yet.
struct MissingInRound
{
    QString RoundID;
    QString RoundName;
    QStringList Teams; // in the order the teams were given
};

// For every round given, in its order, the teams without a result for it;
// rounds where every team has one are left out. A tie-break round is left out
// too: only the teams that share a place answer it.
std::vector<MissingInRound> FindMissingScores(const std::vector<data::Round> &rounds,
                                              const std::vector<data::Team> &teams,
                                              const std::vector<data::Result> &results);

// The question before one round is shown: "2 teams have no score for Music:
// Aces, Brains. Show anyway?", naming at most three.
QString MissingScoresQuestion(const MissingInRound &round);
// The question before the whole quiz is shown: each round with its count.
QString MissingScoresQuestion(const std::vector<MissingInRound> &rounds);

// Asks before a view of one round (roundId) or of the whole quiz (empty),
// when a team has no score there; true to show it. Nothing to ask, or the
// stores not read, shows it.
bool ShowDespiteMissingScores(const QString &roundId);

} // namespace rankery::ui
