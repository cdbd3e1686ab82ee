#pragma once

#include "live/LiveLimits.h"

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace rankery::live {

// Counts the connections a listener has open; shared with its sockets so a
// socket that outlives the listener still counts down safely.
struct ConnectionCount
{
    qint32 Open = 0;
};

// One visitor's connection. The HTTP server reads and answers requests on it;
// this socket watches what arrives first, because the server it feeds reads
// request heads of any length and never times a connection out. It closes the
// connection on an over-long request line (400) or header block (431), a
// request head that does not arrive whole in time (408), and when nothing has
// arrived for the idle time. Once a request asks to become a push connection
// the push side takes over the watching.
class GuardedSocket : public QTcpSocket
{
    Q_OBJECT

public:
    GuardedSocket(const LiveLimits &limits, std::shared_ptr<ConnectionCount> count,
                  QObject *parent = nullptr);
    ~GuardedSocket() override;
    Q_DISABLE_COPY_MOVE(GuardedSocket)

private:
    void watchArrivals();
    void refuse(int status, const char *reason);
    void closeIdle();

    LiveLimits m_limits;
    std::shared_ptr<ConnectionCount> m_count;
    QTimer m_idle;
    QTimer m_head;
    QByteArray m_headText; // the request head read so far, never longer than the limits
    qint32 m_lineBytes = 0; // of the line being read, its line end not counted
    qint32 m_headerBytes = 0; // of the header lines read so far
    bool m_inRequestLine = true;
    bool m_refused = false;
};

// Accepts connections on one address as GuardedSockets, at most the limit at
// once; one more is closed the moment it arrives.
class LiveListener : public QTcpServer
{
    Q_OBJECT

public:
    explicit LiveListener(const LiveLimits &limits, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveListener)

    qint32 OpenConnections() const { return m_count->Open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    LiveLimits m_limits;
    std::shared_ptr<ConnectionCount> m_count = std::make_shared<ConnectionCount>();
};

// The header and value of the security answers every reply carries, as one
// block of header lines ending in CRLF.
QByteArray SecurityHeaderLines();

} // namespace rankery::live
