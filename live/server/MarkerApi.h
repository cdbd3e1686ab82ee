#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QJsonObject>

#include <deque>
#include <optional>

namespace rankery::live {

struct HttpHead;

inline constexpr QByteArrayView kMarkPage = "/mark";
inline constexpr QByteArrayView kQuizPath = "/mark/api/quiz";
inline constexpr QByteArrayView kScorePath = "/mark/api/score";
inline constexpr QByteArrayView kApiPrefix = "/mark/api/";

// The marker's token from the one Authorization field "Bearer <token>":
// 32 lowercase hex digits, or nothing. The program alone knows whether a
// token of that form belongs to a marker.
std::optional<QByteArray> BearerToken(const HttpHead &head);

// True when the one Content-Type field names JSON ("application/json",
// parameters such as a charset allowed).
bool IsJsonType(const HttpHead &head);

// The body when it is one JSON object; nothing for anything else.
std::optional<QJsonObject> JsonObjectBody(QByteArrayView body);

// The score entries of each marker's token in the last second. Tokens are
// forgotten a second after their last entry, so made-up tokens cannot make
// it grow beyond what arrives in a second.
class EntryRate
{
public:
    explicit EntryRate(qint32 perSecond)
        : m_perSecond(perSecond)
    {
    }

    // Counts an entry at the time (ms) unless the token had its share in
    // the second before it; false then.
    bool Take(const QByteArray &token, qint64 now);
    qsizetype Tokens() const { return m_times.size(); }

private:
    void forgetIdle(qint64 now);

    qint32 m_perSecond;
    QHash<QByteArray, std::deque<qint64>> m_times;
    qint64 m_lastSweep = 0;
};

} // namespace rankery::live
