#include "live/LiveListener.h"

#include "live/LiveHeaders.h"

#include <unistd.h>

namespace rankery::live {

namespace {

// A refused visitor gets a moment to read its answer before the line is cut.
constexpr int kRefusalGraceMilliseconds = 2000;
constexpr int kPushSendBuffer = 64 * 1024;

} // namespace

QByteArray SecurityHeaderLines()
{
    QByteArray lines;
    for (const auto &[name, value] : SecurityHeaders)
        lines += QByteArray(name) + ": " + value + "\r\n";
    return lines;
}

GuardedSocket::GuardedSocket(const LiveLimits &limits, std::shared_ptr<ConnectionCount> count,
                             QObject *parent)
    : QTcpSocket(parent)
    , m_limits(limits)
    , m_count(std::move(count))
{
    ++m_count->Open;
    // Connected before the HTTP server connects its own reader, so each
    // arrival is checked before the server parses it.
    connect(this, &QIODevice::readyRead, this, &GuardedSocket::watchArrivals);
    m_idle.setSingleShot(true);
    m_idle.setInterval(m_limits.IdleMilliseconds);
    connect(&m_idle, &QTimer::timeout, this, &GuardedSocket::closeIdle);
    m_idle.start();
    m_head.setSingleShot(true);
    m_head.setInterval(m_limits.HeadMilliseconds);
    connect(&m_head, &QTimer::timeout, this, [this] { refuse(408, "Request Timeout"); });
}

GuardedSocket::~GuardedSocket()
{
    --m_count->Open;
}

void GuardedSocket::watchArrivals()
{
    if (m_refused)
        return;
    m_idle.start();
    // Only what the server has not read yet is new: it reads all it is given.
    const QByteArray arrived = peek(bytesAvailable());
    for (const char c : arrived) {
        if (m_lineBytes == 0 && m_inRequestLine && m_headText.isEmpty() && (c == '\r' || c == '\n'))
            continue; // blank lines before a request are allowed
        if (!m_head.isActive() && m_headText.isEmpty())
            m_head.start();
        if (c == '\n') {
            const bool blank = m_lineBytes == 0;
            m_lineBytes = 0;
            if (m_inRequestLine) {
                m_inRequestLine = false;
                m_headText += c;
            } else if (blank) {
                // The head is whole: a push request leaves the HTTP side here.
                const bool upgrade = m_headText.toLower().contains("\nupgrade:");
                m_headText.clear();
                m_headerBytes = 0;
                m_inRequestLine = true;
                m_head.stop();
                if (upgrade) {
                    // A small send buffer lets the push side see a client
                    // that stops reading before much piles up for it.
                    setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kPushSendBuffer);
                    m_idle.stop();
                    disconnect(this, &QIODevice::readyRead, this, &GuardedSocket::watchArrivals);
                    return;
                }
            } else {
                m_headText += c;
            }
            continue;
        }
        if (c != '\r') {
            ++m_lineBytes;
            if (m_inRequestLine && m_lineBytes > m_limits.MaxLineBytes) {
                refuse(400, "Bad Request");
                return;
            }
            if (!m_inRequestLine && ++m_headerBytes > m_limits.MaxHeaderBytes) {
                refuse(431, "Request Header Fields Too Large");
                return;
            }
        }
        m_headText += c;
    }
}

void GuardedSocket::refuse(int status, const char *reason)
{
    if (m_refused)
        return;
    m_refused = true;
    m_idle.stop();
    m_head.stop();
    // Nobody else reads from here on: the server must not parse the rest.
    disconnect(this, &QIODevice::readyRead, nullptr, nullptr);
    connect(this, &QIODevice::readyRead, this, [this] { skip(bytesAvailable()); });
    skip(bytesAvailable());
    write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
          + "\r\nContent-Length: 0\r\nConnection: close\r\n" + SecurityHeaderLines() + "\r\n");
    disconnectFromHost();
    QTimer::singleShot(kRefusalGraceMilliseconds, this, [this] { abort(); });
}

void GuardedSocket::closeIdle()
{
    abort();
}

LiveListener::LiveListener(const LiveLimits &limits, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
{
}

void LiveListener::incomingConnection(qintptr descriptor)
{
    if (m_count->Open >= m_limits.MaxConnections) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    auto *socket = new GuardedSocket(m_limits, m_count, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    addPendingConnection(socket);
}

} // namespace rankery::live
