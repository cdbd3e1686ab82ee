#pragma once

#include "live/LiveLimits.h"
#include "render/BoardSnapshot.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class QThread;

namespace rankery::live {

class LiveServer;

// Runs the live page's server on a thread of its own, fed with every
// snapshot the board publishes. The windows only start and stop it.
class LiveService
{
public:
    LiveService();
    ~LiveService();
    Q_DISABLE_COPY_MOVE(LiveService)

    // The program's service.
    static LiveService &instance();

    // Serves on the address and port (0 picks a free one), stopping a server
    // already running first. False, with the reason in error, when the port
    // cannot be listened on; then nothing is served. The snapshots come from
    // the program's publisher unless a test gives its own.
    bool Start(const QHostAddress &address, quint16 port, QString *error,
               const LiveLimits &limits = {},
               render::BoardPublisher &publisher = render::BoardPublisher::instance());
    void Stop();

    bool IsRunning() const { return m_port != 0; }
    quint16 Port() const { return m_port; }

    // Read on the server's thread; for tests and the benchmark.
    qint32 PushClients() const;
    qint32 OpenConnections() const;

private:
    std::unique_ptr<QThread> m_thread;
    LiveServer *m_server = nullptr; // lives and dies on m_thread
    render::BoardPublisher *m_publisher = nullptr;
    qint64 m_subscription = 0;
    quint16 m_port = 0;
};

// The page's addresses on this machine, http://<address>:<port>/, one for
// each address of a network interface that is up, IPv4 ones first; loopback
// only when there is no other.
QStringList PageAddresses(quint16 port);

} // namespace rankery::live
