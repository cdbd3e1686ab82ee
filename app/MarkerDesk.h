#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <functional>
#include <optional>

namespace rankery::data {
class DBObject;
struct Evening;
struct Result;
struct Round;
struct Team;
} // namespace rankery::data

namespace rankery::app {

// What the desk answers a marker's phone: an HTTP status and a JSON body.
struct DeskAnswer
{
    int status = 200;
    QJsonObject body;
};

// Answers the markers' requests that the page server hands over: the quiz as
// a marker sees it (rounds, teams and the scores as entered, never a place or
// a total) and each score entered, saved through the one score path exactly
// as the host's typing is, as a step of the evening's history. A request is
// answered only once its save is committed.
class MarkerDesk
{
public:
    MarkerDesk(data::DBObject &db, data::Evening &evening);

    // method and path as the page server gives them; body is the request's
    // JSON object (empty for a GET).
    DeskAnswer Answer(const QByteArray &token, const QByteArray &method, const QByteArray &path,
                      const QJsonObject &body);

    // Runs after each score a marker saved, so open windows show it at once.
    std::function<void()> saved;

private:
    struct ScoreRequest;

    DeskAnswer Quiz(const QString &markerName);
    // A score as a marker's phone sends it; an absent joker or replace is
    // false, an absent score empty. Nothing when a field has the wrong type.
    static std::optional<ScoreRequest> ReadScoreRequest(const QJsonObject &body);
    DeskAnswer Score(const QString &markerId, const QJsonObject &body);
    // The checked score saved as the round and team's result, in place of before.
    DeskAnswer Save(const QString &markerId, const ScoreRequest &request, const data::Round &round,
                    const data::Team &team, const data::Result *before);

    data::DBObject &m_db;
    data::Evening &m_evening;
};

} // namespace rankery::app
