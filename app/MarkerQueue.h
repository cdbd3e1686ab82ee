#pragma once

#include "app/MarkerDesk.h"

#include "live/MarkerRequest.h"

#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <functional>

namespace rankery::app {

// The markers' requests in the order they came, answered one an event-loop
// turn on the window thread: the host's keys and paints, which the loop
// handles between two turns, wait for one save at most, however many phones
// sent at once. Each request is answered as soon as its save is committed;
// the open windows are shown the markers' saves once no request waits, or
// every kShowEvery while some do, instead of after each save.
class MarkerQueue : public QObject
{
public:
    MarkerQueue(live::MarkerRequests &requests, data::DBObject &db, data::Evening &evening,
                std::function<void()> show);
    Q_DISABLE_COPY_MOVE(MarkerQueue)

    void Take(const live::MarkerRequest &request);

private:
    void answerNext();

    live::MarkerRequests &m_requests;
    MarkerDesk m_desk;
    std::function<void()> m_show;
    std::deque<live::MarkerRequest> m_waiting;
    bool m_unshown = false; // a save the windows have not shown yet
    QElapsedTimer m_sinceShown;
};

} // namespace rankery::app
