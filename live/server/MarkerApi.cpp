#include "live/server/MarkerApi.h"

#include "live/ServerLink.h"
#include "live/server/HttpHead.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace rankery::live {

namespace {

constexpr qint64 kWindowMilliseconds = 1000;

bool IsLowerHex(QByteArrayView text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> BearerToken(const HttpHead &head)
{
    if (head.Count("authorization") != 1)
        return std::nullopt;
    const QByteArray value = head.Field("authorization");
    const QByteArrayView scheme = "bearer ";
    if (!value.left(scheme.size()).toLower().startsWith(scheme))
        return std::nullopt;
    const QByteArray token = value.mid(scheme.size()).trimmed();
    if (token.size() != kMarkerTokenChars || !IsLowerHex(token))
        return std::nullopt;
    return token;
}

bool IsJsonType(const HttpHead &head)
{
    if (head.Count("content-type") != 1)
        return false;
    const QByteArray value = head.Field("content-type");
    const qsizetype semicolon = value.indexOf(';');
    return value.left(semicolon < 0 ? value.size() : semicolon).trimmed().toLower()
           == "application/json";
}

std::optional<QJsonObject> JsonObjectBody(QByteArrayView body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool EntryRate::Take(const QByteArray &token, qint64 now)
{
    forgetIdle(now);
    std::deque<qint64> &times = m_times[token];
    while (!times.empty() && now - times.front() >= kWindowMilliseconds)
        times.pop_front();
    if (std::ssize(times) >= m_perSecond)
        return false;
    times.push_back(now);
    return true;
}

void EntryRate::forgetIdle(qint64 now)
{
    if (now - m_lastSweep < kWindowMilliseconds)
        return;
    m_lastSweep = now;
    for (auto it = m_times.begin(); it != m_times.end();) {
        if (it->empty() || now - it->back() >= kWindowMilliseconds)
            it = m_times.erase(it);
        else
            ++it;
    }
}

} // namespace rankery::live
