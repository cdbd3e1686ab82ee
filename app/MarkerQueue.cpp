#include "app/MarkerQueue.h"

#include <QMetaObject>

#include <chrono>

namespace rankery::app {

namespace {

// Long enough to spare the windows a refresh per save under a room of
// phones, short enough to read as at once.
constexpr std::chrono::milliseconds kShowEvery(100);

} // namespace

MarkerQueue::MarkerQueue(live::MarkerRequests &requests, data::DBObject &db, data::Evening &evening,
                         std::function<void()> show)
    : QObject(&requests)
    , m_requests(requests)
    , m_desk(db, evening)
    , m_show(std::move(show))
{
    m_desk.saved = [this] { m_unshown = true; };
    m_sinceShown.start();
}

void MarkerQueue::Take(const live::MarkerRequest &request)
{
    m_waiting.push_back(request);
    if (m_waiting.size() == 1)
        QMetaObject::invokeMethod(this, &MarkerQueue::answerNext, Qt::QueuedConnection);
}

void MarkerQueue::answerNext()
{
    if (m_waiting.empty())
        return;
    const live::MarkerRequest request = std::move(m_waiting.front());
    m_waiting.pop_front();
    const DeskAnswer answer
        = m_desk.Answer(request.Token, request.Method, request.Path, request.Body);
    m_requests.AnswerMarker(request.Id, answer.status, answer.body);
    // A call posted here runs after the events already waiting, the host's among them.
    if (!m_waiting.empty())
        QMetaObject::invokeMethod(this, &MarkerQueue::answerNext, Qt::QueuedConnection);
    if (m_unshown && (m_waiting.empty() || m_sinceShown.elapsed() >= kShowEvery.count())) {
        m_unshown = false;
        m_sinceShown.restart();
        if (m_show)
            m_show();
    }
}

} // namespace rankery::app
