#include "ui/board/MissingScores.h"

#include "data/DBObject.h"
#include "data/Statement.h"
#include "support/Failure.h"
#include "support/MessageBox.h"

#include <QCoreApplication>

namespace rankery::ui {

namespace {

QString Teams(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("MissingScores", "1 team")
                      : QCoreApplication::translate("MissingScores", "%1 teams").arg(count);
}

bool Ask(const QString &question)
{
    // No is what Enter gives: the standings are not shown by a slip.
    return support::MsgBox(question, support::MsgButtons::YesNo, support::MsgIcon::Question,
                           QCoreApplication::translate("MissingScores", "Missing Scores"),
                           support::MsgDefault::Second)
           == support::MsgAnswer::Yes;
}

// Live counts, per round, the teams with a result there (a deleted team's
// counts for nothing): a round is in play once it has one, and complete when
// every team has one. Only the rounds in play and not complete are paired
// with the teams, each pair numbered within its round in team-list order,
// with their count. The counts read the results table straight through:
// through the index by round every result would cost a second look-up for
// its team. Each result finds its team rows by the same comparison as the
// probe for a missing result, and the counts are of team rows: a round
// counts as complete exactly when the probe finds no team without a result,
// whatever the file's keys and collations. Counting the rows' numbers is
// cheaper than counting their identifier texts. The result probe uses the
// index by team: the unary + keeps the planner off the index by round,
// which would walk a whole round's results for every team.
const QString MissingScoresQuery = QStringLiteral(
    "WITH Live AS (SELECT R.RoundID,COUNT(DISTINCT T.rowid) AS Scored FROM Results R "
    "NOT INDEXED CROSS JOIN Teams T ON R.TeamID=T.TeamID WHERE (?1='' OR R.RoundID=?1) "
    "GROUP BY R.RoundID),"
    "Open AS MATERIALIZED (SELECT D.RoundID,D.RoundName,D.RoundNumber FROM Rounds D "
    "JOIN Live L ON L.RoundID=D.RoundID WHERE D.TieBreak=0 "
    "AND L.Scored<(SELECT COUNT(*) FROM Teams)) "
    "SELECT RoundID,RoundName,Missing,TeamName FROM ("
    "SELECT D.RoundID,D.RoundName,D.RoundNumber,T.TeamName,"
    "ROW_NUMBER() OVER (PARTITION BY D.RoundID ORDER BY T.TeamName,T.rowid) AS Line,"
    "COUNT(*) OVER (PARTITION BY D.RoundID) AS Missing FROM Open D CROSS JOIN Teams T "
    "WHERE NOT EXISTS (SELECT 1 FROM Results X WHERE X.TeamID=T.TeamID AND +X.RoundID=D.RoundID)"
    ") WHERE Line<=?2 ORDER BY RoundNumber,RoundName,RoundID,Line");

} // namespace

std::optional<std::vector<MissingInRound>> FindMissingScores(data::DBObject &db,
                                                             const QString &roundId, qint32 named)
{
    using Found = std::optional<std::vector<MissingInRound>>;
    return support::trap({"FindMissingScores", "MissingScores"}, Found(), [&] {
        const auto query = db.PrepareStatement(MissingScoresQuery);
        if (!query)
            return Found();
        query->Bind(1, roundId).Bind(2, qint64(named));
        std::vector<MissingInRound> missing;
        while (query->Next()) {
            const QString round = query->Text(0);
            if (missing.empty() || missing.back().RoundID != round)
                missing.push_back({round, query->Text(1), query->Fields(2).ToLong(), {}});
            missing.back().Teams << query->Text(3);
        }
        return Found(std::move(missing));
    });
}

QString MissingScoresQuestion(const MissingInRound &round)
{
    constexpr qsizetype Named = 3;
    const qsizetype count = round.Count;
    QString names = round.Teams.mid(0, Named).join(QStringLiteral(", "));
    names += count > Named ? QStringLiteral("\u2026") : QStringLiteral(".");
    if (count == 1)
        return QCoreApplication::translate("MissingScores", "1 team has no score for %1: %2 Show "
                                                            "anyway?")
            .arg(round.RoundName, names);
    return QCoreApplication::translate("MissingScores",
                                       "%1 teams have no score for %2: %3 Show anyway?")
        .arg(QString::number(count), round.RoundName, names);
}

QString MissingScoresQuestion(const std::vector<MissingInRound> &rounds)
{
    QString question = QCoreApplication::translate("MissingScores", "Teams without a score:\n");
    for (const MissingInRound &round : rounds)
        question += QStringLiteral("\n%1: %2").arg(round.RoundName, Teams(round.Count));
    return question + QCoreApplication::translate("MissingScores", "\n\nShow anyway?");
}

bool ShowDespiteMissingScores(data::DBObject &db, const QString &roundId)
{
    const auto missing = FindMissingScores(db, roundId);
    if (!missing || missing->empty())
        return true; // nothing to ask, or the view itself then says what is wrong
    return Ask(roundId.isEmpty() ? MissingScoresQuestion(*missing)
                                 : MissingScoresQuestion(missing->front()));
}

} // namespace rankery::ui
