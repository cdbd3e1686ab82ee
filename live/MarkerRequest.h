#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>

#include <atomic>

namespace rankery::live {

class ServerProcess;

// A marker's API call as the page server passes it on: the token's form is
// checked, the rest is the program's to judge. Every request is answered
// once, with an HTTP status and a JSON object; the server answers 503 for
// any it waits for longer than its limit.
struct MarkerRequest
{
    quint64 Id = 0; // one of its own for every request while the program runs
    QByteArray Token; // 32 lowercase hex digits
    QByteArray Method; // "GET" or "POST"
    QByteArray Path; // "/mark/api/quiz" or "/mark/api/score"
    QJsonObject Body; // the score entry's JSON object; empty for a GET
};

// Where the program meets the markers, whichever page server runs: the
// live service passes each request of its server on here. The signal comes
// on the live page's own thread; connect to it from an object of the window
// thread and it arrives there. AnswerMarker may be called from any thread.
class MarkerRequests : public QObject
{
    Q_OBJECT

public:
    MarkerRequests();
    Q_DISABLE_COPY_MOVE(MarkerRequests)

    void AnswerMarker(quint64 id, int status, const QJsonObject &body);
    // The server that answers go to; nullptr while none runs.
    void SetProcess(ServerProcess *process) { m_process = process; }

signals:
    void MarkerRequested(const rankery::live::MarkerRequest &request);

private:
    std::atomic<ServerProcess *> m_process = nullptr;
};

} // namespace rankery::live

Q_DECLARE_METATYPE(rankery::live::MarkerRequest)
