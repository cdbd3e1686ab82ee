#pragma once

#include "live/LiveLimits.h"
#include "live/MarkerRequest.h"
#include "render/BoardSnapshot.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class QThread;

namespace rankery::live {

class ServerProcess;

// Runs the live page's server as a process of its own (rankery-live, beside
// the program), fed with every snapshot the board publishes. The program
// holds the listening socket and hands it to the server, restarting the
// server whenever it ends; the server has a memory cap, no database and no
// way to hold the program up. The windows only start and stop it.
class LiveService
{
public:
    // Serves what publisher publishes; the publisher outlives the service.
    explicit LiveService(render::BoardPublisher &publisher);
    ~LiveService();
    Q_DISABLE_COPY_MOVE(LiveService)

    // Serves on the address (empty: every interface) and port (0 picks a
    // free one), stopping a server already running first. False, with the
    // reason in error, when the port cannot be listened on or the server
    // program is missing; then nothing is served.
    bool Start(const QString &address, quint16 port, QString *error, const LiveLimits &limits = {});
    void Stop();

    bool IsRunning() const { return m_port != 0; }
    quint16 Port() const { return m_port; }

    // Asked of the server process, which answers within a second or counts
    // as 0; for tests and the benchmark.
    qint32 PushClients() const;
    qint32 OpenConnections() const;
    // The server process's id, 0 while none runs; and how often it was started.
    qint64 ServerProcessId() const;
    qint32 ServerStarts() const;

    // The markers' requests of whichever server runs, and their answers.
    MarkerRequests &Markers() { return m_markers; }

private:
    MarkerRequests m_markers;
    std::unique_ptr<QThread> m_thread;
    ServerProcess *m_process = nullptr; // lives and dies on m_thread
    render::BoardPublisher &m_publisher;
    qint64 m_subscription = 0;
    quint16 m_port = 0;
};

} // namespace rankery::live
