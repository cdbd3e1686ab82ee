/*
 * Works out which teams still lack a score and lets the operator decide whether to show the
 * standings anyway. ShowDespiteMissingScores reads the three stores, narrows the rounds to the one
 * asked for, passes copies to FindMissingScores and words the outcome as a question.
 * FindMissingScores and the two question builders work on their arguments alone, so they can be
 * used with neither a store nor a message box.
 */
#include "ui/MissingScores.h"

#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/Failure.h"
#include "support/MessageBox.h"

#include <QSet>

namespace rankery::ui {

namespace {

QString Teams(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 team") : QStringLiteral("%1 teams").arg(count);
}

// Takes the records by value, so the caller can drop rounds from its own vector without touching
// the list that was read.
template<typename Record> std::vector<Record> Copied(const support::ObjectList<Record> &list)
{
    std::vector<Record> records;
    for (const auto &record : list.elements())
        records.push_back(*record);
    return records;
}

bool Ask(const QString &question)
{
    // No is what Enter gives: the standings are not shown by a slip.
    return support::MsgBox(question, support::MsgButtons::YesNo, support::MsgIcon::Question,
                           QStringLiteral("Missing Scores"), support::MsgDefault::Second)
           == support::MsgAnswer::Yes;
}

} // namespace

std::vector<MissingInRound> FindMissingScores(const std::vector<data::Round> &rounds,
                                              const std::vector<data::Team> &teams,
                                              const std::vector<data::Result> &results)
{
    QSet<QString> scored; // round and team identifiers, joined
    // The slash keeps pairs apart that would otherwise run together: round 1 with team 23 gives
    // 1/23, round 12 with team 3 gives 12/3. A result counts by being there, so a score of zero is
    // not missing.
    for (const data::Result &result : results)
        scored.insert(result.RoundID + QLatin1Char('/') + result.TeamID);
    std::vector<MissingInRound> missing;
    for (const data::Round &round : rounds) {
        if (round.TieBreak)
            continue;
        MissingInRound entry{round.RoundID, round.RoundName, {}};
        for (const data::Team &team : teams) {
            if (!scored.contains(round.RoundID + QLatin1Char('/') + team.TeamID))
                entry.Teams << team.TeamName;
        }
        // Only rounds with a gap are kept, so an empty answer means there is nothing to ask.
        if (!entry.Teams.isEmpty())
            missing.push_back(std::move(entry));
    }
    return missing;
}

QString MissingScoresQuestion(const MissingInRound &round)
{
    constexpr qsizetype Named = 3;
    const qsizetype count = round.Teams.size();
    // The count covers all the teams, the names stop at three: with five missing it reads "5 teams
    // have no score", then three names and an ellipsis. Exactly three names end in a full stop.
    QString names = round.Teams.mid(0, Named).join(QStringLiteral(", "));
    names += count > Named ? QStringLiteral("\u2026") : QStringLiteral(".");
    // All four values go into one arg call, so a percent sign and digit inside a round or team
    // name is not filled in again.
    return QStringLiteral("%1 %2 no score for %3: %4 Show anyway?")
        .arg(Teams(count), count == 1 ? QStringLiteral("has") : QStringLiteral("have"),
             round.RoundName, names);
}

QString MissingScoresQuestion(const std::vector<MissingInRound> &rounds)
{
    QString question = QStringLiteral("Teams without a score:\n");
    for (const MissingInRound &round : rounds)
        question += QStringLiteral("\n%1: %2").arg(round.RoundName, Teams(round.Teams.size()));
    return question + QStringLiteral("\n\nShow anyway?");
}

bool ShowDespiteMissingScores(const QString &roundId)
{
    const auto rounds = data::RoundDAO().GetRoundList();
    const auto teams = data::TeamDAO().GetTeamList();
    const auto results = data::ResultDAO().GetResultList(QString(), QString());
    if (!rounds || !teams || !results)
        return true; // the view itself then says what is wrong
    std::vector<data::Round> shown = Copied(*rounds);
    // An identifier that matches no round leaves nothing to check, and the view is shown without a
    // question.
    if (!roundId.isEmpty())
        std::erase_if(shown, [&](const data::Round &round) { return round.RoundID != roundId; });
    const std::vector<MissingInRound> missing
        = FindMissingScores(shown, Copied(*teams), Copied(*results));
    if (missing.empty())
        return true;
    // With a roundId only that round can be in the list, and it is not empty here, so front() is
    // there to take.
    return Ask(roundId.isEmpty() ? MissingScoresQuestion(missing)
                                 : MissingScoresQuestion(missing.front()));
}

} // namespace rankery::ui
