#include "data/OverallTotals.h"

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/ResultDAO.h"
#include "data/Standings.h"
#include "support/Convert.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace rankery::data {

OverallRounds::OverallRounds(const std::vector<std::shared_ptr<Round>> &rounds, qint32 scale)
{
    m_kinds.reserve(static_cast<qsizetype>(rounds.size()));
    const Round *tieBreak = nullptr; // the first one, should the file hold more
    for (const auto &round : rounds) {
        if (round->TieBreak && !tieBreak)
            tieBreak = round.get();
    }
    if (tieBreak)
        m_rightAnswer = support::CheckedMul(tieBreak->MaxScore, scale);
    for (const auto &round : rounds) {
        const bool breaks = tieBreak && round->RoundID == tieBreak->RoundID;
        m_kinds.insert(round->RoundID.toUtf8(), breaks ? Kind::TieBreak : Kind::Counted);
    }
}

OverallRounds::Kind OverallRounds::KindOf(const QByteArray &roundId) const
{
    return m_kinds.value(roundId, Kind::Gone);
}

void OverallRounds::Add(Summary &line, Kind kind, qint32 score, bool joker) const
{
    if (kind == Kind::TieBreak)
        line.TieBreak = TieBreakStanding(score, m_rightAnswer);
    else if (kind == Kind::Counted)
        CountResult(line, score, joker);
}

namespace {

// True when Results.TeamID = '<text>' holds exactly for the stored texts
// equal byte for byte: the column compares texts as they are (no collation
// of its own) and keeps numbers apart from texts (no numeric affinity).
bool MatchesByExactText(sqlite3 *db)
{
    const char *type = nullptr;
    const char *collation = nullptr;
    if (sqlite3_table_column_metadata(db, "main", "Results", "TeamID", &type, &collation, nullptr,
                                      nullptr, nullptr)
        != SQLITE_OK)
        return false;
    if (!collation || qstricmp(collation, "BINARY") != 0)
        return false;
    // SQLite's affinity rules, in their order: INT, then CHAR, CLOB or TEXT,
    // then BLOB or no type; anything else is numeric.
    const QByteArray declared = QByteArray(type ? type : "").toUpper();
    if (declared.contains("INT"))
        return false;
    if (declared.contains("CHAR") || declared.contains("CLOB") || declared.contains("TEXT"))
        return true;
    return declared.isEmpty() || declared.contains("BLOB");
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool CountInOnePass(DBObject &db, SummaryLines &lines, const OverallRounds &rounds)
{
    Database *database = db.database();
    if (!database || !database->IsOpen() || !MatchesByExactText(database->handle()))
        return false;
    // Each team's lines by its identifier; a second team with the same one
    // (only a file made elsewhere could hold it) is chained behind the first.
    QHash<QByteArray, std::size_t> first;
    first.reserve(static_cast<qsizetype>(lines.size()));
    std::vector<std::size_t> next(lines.size(), lines.size());
    for (std::size_t i = lines.size(); i-- > 0;) {
        // An empty identifier would ask its team's query for every result.
        if (lines[i]->TeamID.isEmpty())
            return false;
        const QByteArray id = lines[i]->TeamID.toUtf8();
        if (const auto found = first.constFind(id); found != first.cend())
            next[i] = found.value();
        first.insert(id, i);
    }

    const qint32 scale = db.Quiz().rules.scale;
    try {
        // The rows in the table's order, which is also the order each team's
        // own query reads its results in.
        const auto rows = database->OpenRecordset(QStringLiteral("SELECT * FROM Results"));
        const qint32 resultColumn = rows->Ordinal(QStringLiteral("ResultID"));
        const qint32 roundColumn = rows->Ordinal(QStringLiteral("RoundID"));
        const qint32 teamColumn = rows->Ordinal(QStringLiteral("TeamID"));
        const qint32 scoreColumn = rows->Ordinal(QStringLiteral("Score"));
        const qint32 jokerColumn = rows->Ordinal(QStringLiteral("Joker"));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const std::optional<QByteArrayView> team = rows->TextBytes(teamColumn);
            if (!team)
                continue; // matches no team's identifier, which is text
            const auto found = first.constFind(QByteArray::fromRawData(team->data(), team->size()));
            if (found == first.cend())
                continue; // a deleted team's
            if (db.HoldsSetAside() && db.IsSetAside(db.SetField(rows->Fields(resultColumn))))
                continue;
            // A plain identifier is looked up as stored; any other as the
            // text the result store would read.
            const std::optional<QByteArrayView> round = rows->TextBytes(roundColumn);
            const OverallRounds::Kind kind
                = round && IsAscii(*round)
                      ? rounds.KindOf(QByteArray::fromRawData(round->data(), round->size()))
                      : rounds.KindOf(db.SetField(rows->Fields(roundColumn)).toUtf8());
            // Read before the round decides, as the team's own query is: a
            // score that cannot be read fails the table whatever its round.
            const qint32 score = rows->Fields(scoreColumn).ToScore(scale);
            const bool joker = rows->Fields(jokerColumn).ToJoker();
            for (std::size_t i = found.value(); i < lines.size(); i = next[i])
                rounds.Add(*lines[i], kind, score, joker);
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool CountTeamByTeam(DBObject &db, SummaryLines &lines, const OverallRounds &rounds)
{
    for (const auto &line : lines) {
        // A team whose results cannot be read must not be shown with 0:
        // the whole table fails instead.
        const auto results = ResultDAO(db).GetResultList(QString(), line->TeamID);
        if (!results)
            return false;
        for (const auto &result : results->elements()) {
            // Without an identifier the query lists every team's results.
            if (line->TeamID.isEmpty() && !result->TeamID.isEmpty())
                continue;
            rounds.Add(*line, rounds.KindOf(result->RoundID.toUtf8()), result->Score,
                       JokerCounts(result->Joker));
        }
    }
    return true;
}

} // namespace rankery::data
