/*
 * Turns one marker request into one status and JSON body. Answer finds the marker by token and
 * then picks Quiz, which reads everything a phone shows, or Score, which resolves the names, looks
 * for a stored result and passes on to Save. Save checks the text, then the Joker, and writes
 * through ScoreEntry last, so a refused request leaves the database as it was. Nothing of a
 * request is kept between calls: each one reads the lists again, and only the database and the
 * evening's history carry over.
 */
#include "app/MarkerDesk.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/ScoreEntry.h"
#include "data/TeamDAO.h"
#include "live/LiveJson.h"
#include "support/Convert.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <memory>

namespace rankery::app {

// Round and team are names here, not identifiers; Score resolves them against the stored lists.
// The score stays text until ScoreEntry::Check has accepted it.
struct MarkerDesk::ScoreRequest
{
    QString round;
    QString team;
    QString score;
    // Kept optional because an empty answer and no answer differ: an empty one is still used in a
    // tie-break round, while without one Save falls back to score.
    std::optional<QString> answer; // the team's answer in a tie-break round
    bool joker = false;
    bool replace = false; // the marker has been asked and replaces a stored score
};

namespace {

// Shown in "by" for a result that no known marker entered.
const QString Laptop = QStringLiteral("laptop");

DeskAnswer Message(int status, const QString &message)
{
    return DeskAnswer{status, QJsonObject{{QStringLiteral("message"), message}}};
}

// Who entered each score: a marker's name by its identifier.
QHash<QString, QString> MarkerNames(data::DBObject &db)
{
    QHash<QString, QString> names;
    for (const data::Marker &marker : data::MarkerDAO(db).GetAllMarkers())
        names.insert(marker.MarkerID, marker.Name);
    return names;
}

// An empty identifier means that no marker entered the score. An identifier that names does not
// hold gives the same text, so "by" never shows a raw identifier.
QString EnteredBy(const QHash<QString, QString> &names, const QString &markerId)
{
    return markerId.isEmpty() ? Laptop : names.value(markerId, Laptop);
}

// A name as the host typed it, else the first that differs only in case.
template<typename Record, typename Name>
std::shared_ptr<Record> Named(const support::ObjectListRef<Record> &list, const QString &wanted,
                              Name name)
{
    if (!list)
        return nullptr;
    // Remembers the first match that differs in case but lets the loop run on, since an exact
    // match later in the list must win. With "finale" before "Finale", wanting "Finale" gives the
    // second and wanting "FINALE" gives the first.
    std::shared_ptr<Record> folded;
    for (const auto &item : list->elements()) {
        if (name(*item) == wanted)
            return item;
        if (!folded && name(*item).compare(wanted, Qt::CaseInsensitive) == 0)
            folded = item;
    }
    return folded;
}

// Table order: the teams with a table number by it, then the others by name.
void ToTableOrder(std::vector<std::shared_ptr<data::Team>> &teams)
{
    // Teams without a number compare as equal, so the stable sort leaves them in the order the
    // list came in; a plain sort could mix them. Tables 3, none, 1, none become 1, 3, none, none.
    std::stable_sort(teams.begin(), teams.end(), [](const auto &a, const auto &b) {
        // When just one of the two has a number, that one goes first. Without this test
        // value_or(0) would put teams without a table ahead of table 1.
        if (a->TableNumber.has_value() != b->TableNumber.has_value())
            return a->TableNumber.has_value();
        return a->TableNumber.value_or(0) < b->TableNumber.value_or(0);
    });
}

// The stored result of each team in each round; the last one read wins, as
// in Result Entry.
using ResultsByCell = QHash<QString, std::shared_ptr<data::Result>>;
// The slash keeps pairs apart that would otherwise run together: team 1 with round 12 gives
// "1/12", team 11 with round 2 gives "11/2". Writing and looking up must both put the team first.
QString CellKey(const QString &teamId, const QString &roundId)
{
    return teamId + QLatin1Char('/') + roundId;
}

} // namespace

MarkerDesk::MarkerDesk(data::DBObject &db, data::Evening &evening)
    : m_db(db)
    , m_evening(evening)
{
}

// The token is looked up before the path, so without a valid one even an unknown path gets 403.
// The lookup is made for each request, which is why a withdrawn token stops working at the next
// one. A known path with the wrong method ends in the 404 below.
DeskAnswer MarkerDesk::Answer(const QByteArray &token, const QByteArray &method,
                              const QByteArray &path, const QJsonObject &body)
{
    const std::optional<data::Marker> marker
        = data::MarkerDAO(m_db).FindByToken(QString::fromLatin1(token));
    if (!marker)
        return Message(403, QCoreApplication::translate(
                                "MarkerDesk", "This link no longer works. Ask the host for a new "
                                              "one."));
    if (method == "GET" && path == "/mark/api/quiz")
        return Quiz(marker->Name);
    if (method == "POST" && path == "/mark/api/score")
        return Score(marker->MarkerID, body);
    return Message(404, QCoreApplication::translate("MarkerDesk", "There is nothing here."));
}

DeskAnswer MarkerDesk::Quiz(const QString &markerName)
{
    const auto rounds = data::RoundDAO(m_db).GetRoundList();
    const auto teams = data::TeamDAO(m_db).GetTeamList();
    const auto results = data::ResultDAO(m_db).GetResultList(QString(), QString());
    // All three lists are needed. An answer built without the results would show the marker stored
    // scores as not yet entered.
    if (!rounds || !teams || !results)
        return Message(500,
                       QCoreApplication::translate("MarkerDesk", "The quiz could not be read."));
    // Read once for the whole answer, so that the loop over teams and rounds needs no query for
    // each cell.
    const QHash<QString, QString> names = MarkerNames(m_db);

    QHash<QString, QString> roundNames;
    QJsonArray roundList;
    for (const auto &round : rounds->elements()) {
        roundNames.insert(round->RoundID, round->RoundName);
        roundList.append(QJsonObject{{QStringLiteral("name"), round->RoundName},
                                     {QStringLiteral("number"), round->RoundNumber},
                                     {QStringLiteral("max"), round->MaxScore},
                                     {QStringLiteral("tieBreak"), round->TieBreak}});
    }
    ResultsByCell cells;
    // QHash::insert replaces the value under an equal key, so a later result of the same team and
    // round takes the place of an earlier one. Score picks the last of its list to match.
    for (const auto &result : results->elements())
        cells.insert(CellKey(result->TeamID, result->RoundID), result);

    // Sorted in a vector of its own, so the order of the list read from the database is not
    // disturbed; the teams themselves are shared, not copied.
    std::vector<std::shared_ptr<data::Team>> ordered(teams->elements().begin(),
                                                     teams->elements().end());
    ToTableOrder(ordered);
    QJsonArray teamList;
    for (const auto &team : ordered) {
        QJsonObject scores;
        for (const auto &round : rounds->elements()) {
            const auto cell = cells.value(CellKey(team->TeamID, round->RoundID));
            // A cell without a result is left out of the object, which lets the phone tell "not
            // entered" from a stored score of 0.
            if (!cell)
                continue;
            scores.insert(round->RoundName,
                          QJsonObject{{QStringLiteral("score"),
                                       support::ScoreText(cell->Score, m_db.Quiz().rules.scale)},
                                      {QStringLiteral("joker"), cell->Joker == 1},
                                      {QStringLiteral("by"), EnteredBy(names, cell->MarkerID)}});
        }
        teamList.append(
            QJsonObject{{QStringLiteral("name"), team->TeamName},
                        {QStringLiteral("table"), team->TableNumber ? QJsonValue(*team->TableNumber)
                                                                    : QJsonValue(QJsonValue::Null)},
                        {QStringLiteral("scores"), scores}});
    }
    return DeskAnswer{200, QJsonObject{{QStringLiteral("marker"), markerName},
                                       {QStringLiteral("halfPoints"), m_db.Quiz().rules.scale == 2},
                                       {QStringLiteral("rounds"), roundList},
                                       {QStringLiteral("teams"), teamList},
                                       {QStringLiteral("texts"), live::MarkPageTexts()}}};
}

// Checks the JSON types only; whether the names exist and the score is allowed is decided later in
// Score and Save. Numbers are not converted: "score": 12 is refused where "score": "12" passes,
// and "joker": 1 is refused where true passes.
std::optional<MarkerDesk::ScoreRequest> MarkerDesk::ReadScoreRequest(const QJsonObject &body)
{
    const QJsonValue round = body.value(QStringLiteral("round"));
    const QJsonValue team = body.value(QStringLiteral("team"));
    const QJsonValue score = body.value(QStringLiteral("score"));
    const QJsonValue answer = body.value(QStringLiteral("answer"));
    const QJsonValue joker = body.value(QStringLiteral("joker"));
    const QJsonValue replace = body.value(QStringLiteral("replace"));
    // A field left out reads as undefined and one sent as null reads as null; both count as not
    // given.
    const auto optionalBool = [](const QJsonValue &value) {
        return value.isUndefined() || value.isNull() || value.isBool();
    };
    const auto optionalText = [](const QJsonValue &value) {
        return value.isUndefined() || value.isNull() || value.isString();
    };
    // Round and team have no default, so a missing one fails isString and the whole request is
    // refused.
    if (!round.isString() || !team.isString() || !optionalText(score) || !optionalText(answer)
        || !optionalBool(joker) || !optionalBool(replace))
        return std::nullopt;
    // toString and toBool give an empty text and false for undefined or null, which supplies the
    // defaults of the fields not given.
    return ScoreRequest{.round = round.toString(),
                        .team = team.toString(),
                        .score = score.toString(),
                        .answer
                        = answer.isString() ? std::optional(answer.toString()) : std::nullopt,
                        .joker = joker.toBool(),
                        .replace = replace.toBool()};
}

// Runs from the cheapest refusal to the costliest: field types, then the round, the team and the
// stored result. The stored result is looked at before the score's text is checked, so a bad score
// for a filled cell first gets the 409 about the stored one.
DeskAnswer MarkerDesk::Score(const QString &markerId, const QJsonObject &body)
{
    const std::optional<ScoreRequest> request = ReadScoreRequest(body);
    if (!request)
        return Message(400, QCoreApplication::translate(
                                "MarkerDesk", "A score needs \"round\" and \"team\" as text, "
                                              "\"score\" or \"answer\" as text, and \"joker\" and "
                                              "\"replace\" as true or false."));

    const auto round = Named(data::RoundDAO(m_db).GetRoundList(), request->round,
                             [](const data::Round &r) { return r.RoundName; });
    if (!round)
        return Message(
            404,
            QCoreApplication::translate("MarkerDesk", "There is no round %1.").arg(request->round));
    const auto team = Named(data::TeamDAO(m_db).GetTeamList(), request->team,
                            [](const data::Team &t) { return t.TeamName; });
    if (!team)
        return Message(
            404,
            QCoreApplication::translate("MarkerDesk", "There is no team %1.").arg(request->team));

    const auto stored = data::ResultDAO(m_db).GetResultList(round->RoundID, team->TeamID);
    if (!stored)
        return Message(500, QCoreApplication::translate("MarkerDesk", "The score was not saved: %1")
                                .arg(m_db.LastFailureCause()));
    // The last result counts when there are several, the same one that Quiz shows. This pointer
    // keeps it alive while Save works with the raw pointer taken from it.
    const std::shared_ptr<data::Result> before
        = stored->elements().empty() ? nullptr : stored->elements().back();
    // Without replace a stored score is never overwritten. The 409 carries the stored score, its
    // Joker and who entered it, so the phone can ask the marker and send the request again with
    // replace set to true.
    if (before && !request->replace) {
        return DeskAnswer{
            409,
            QJsonObject{{QStringLiteral("stored"),
                         support::ScoreText(before->Score, m_db.Quiz().rules.scale)},
                        {QStringLiteral("joker"), before->Joker == 1},
                        {QStringLiteral("by"), EnteredBy(MarkerNames(m_db), before->MarkerID)}}};
    }
    return Save(markerId, *request, *round, *team, before.get());
}

DeskAnswer MarkerDesk::Save(const QString &markerId, const ScoreRequest &request,
                            const data::Round &round, const data::Team &team,
                            const data::Result *before)
{
    // A tie-break round takes the team's answer; no Joker doubles it.
    const QString typed = round.TieBreak && request.answer ? *request.answer : request.score;
    // The round's maximum, its tie-break flag and the quiz's scale together decide what is
    // accepted; what comes back in units is the value to store.
    const data::CheckedScore checked = data::ScoreEntry::Check(
        typed, data::ScoreRules{round.MaxScore, round.TieBreak, m_db.Quiz().rules.scale});
    if (!checked.accepted())
        return Message(422, checked.refusal);
    // A Joker sent for a tie-break round is dropped rather than refused. The answer returns
    // played, not request.joker, so the phone learns what was stored.
    const bool played = request.joker && !round.TieBreak;
    data::ScoreEntry entry(m_db, m_evening);
    if (played) {
        // The name of the round where the team's Joker already lies, or empty when it is free to
        // be played here. It is asked before saving, so a refused Joker leaves the score unsaved
        // too.
        const QString jokerRound = entry.JokerPlayedIn(team.TeamID, round.RoundID);
        if (!jokerRound.isEmpty())
            return Message(422, data::ScoreEntry::JokerPlayedText(team.TeamName, jokerRound));
    }
    // With no earlier result the identifier stays empty; otherwise the stored result is the one
    // replaced. Each outcome but Saved returns from inside the switch, so the code after it runs
    // for a saved score only.
    switch (
        entry.Save({round.RoundID, team.TeamID, before ? before->ResultID : QString(), markerId},
                   checked.units, played, {})) {
    case data::ScoreEntry::Outcome::Saved: break;
    // Also a 409, but with a "message" in place of the "stored" score that Score sends, because
    // here sending replace cannot help.
    case data::ScoreEntry::Outcome::Declined:
        return Message(
            409, QCoreApplication::translate("MarkerDesk",
                                             "The result of %1 in %2 that Rankery.MDB holds cannot "
                                             "be read: only the host can replace it.")
                     .arg(team.TeamName, round.RoundName));
    case data::ScoreEntry::Outcome::Failed:
        return Message(500, QCoreApplication::translate("MarkerDesk", "The score was not saved: %1")
                                .arg(m_db.LastFailureCause()));
    }
    // An empty std::function throws when called, hence the test. The callback runs before the
    // answer is returned, so MarkerQueue already finds its unshown flag set when it sends the
    // answer.
    if (saved)
        saved();
    return DeskAnswer{200, QJsonObject{{QStringLiteral("saved"), true},
                                       {QStringLiteral("score"),
                                        support::ScoreText(checked.units, m_db.Quiz().rules.scale)},
                                       {QStringLiteral("joker"), played}}};
}

} // namespace rankery::app
