#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace rankery::data {
class DBObject;
}

namespace rankery::ui {

// The teams of one round that have no result in it yet.
struct MissingInRound
{
    QString RoundID;
    QString RoundName;
    qint32 Count = 0; // how many teams have none
    QStringList Teams; // the first few of them, in the order of the team list
};

// The rounds in play that lack a score, in round order: of the round
// roundId, or of the whole quiz when it is empty. A round is in play once
// one team has a result in it; rounds set up in advance and not yet played
// are not, nor is a tie-break round (only the teams that share a place
// answer it). Results of deleted teams or rounds count for nothing. Read in
// one query, which names at most `named` teams of each round. Nothing
// (reported) when the store cannot be read.
std::optional<std::vector<MissingInRound>>
FindMissingScores(data::DBObject &db, const QString &roundId, qint32 named = 3);

// The question before one round is shown: "2 teams have no score for Music:
// Aces, Brains. Show anyway?", naming at most three.
QString MissingScoresQuestion(const MissingInRound &round);
// The question before the whole quiz is shown: each round with its count.
QString MissingScoresQuestion(const std::vector<MissingInRound> &rounds);

// Asks before a view of one round (roundId) or of the whole quiz (empty),
// when a team has no score there; true to show it. Nothing to ask, or the
// stores not read, shows it.
bool ShowDespiteMissingScores(data::DBObject &db, const QString &roundId);

} // namespace rankery::ui
