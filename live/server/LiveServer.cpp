#include "live/server/LiveServer.h"

#include "live/server/LiveConnection.h"
#include "live/server/WebSocketFrames.h"
#include "support/net/PageAddresses.h"

#include <QFile>
#include <QJsonDocument>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rankery::live {

namespace {

QByteArray resource(const char *name)
{
    QFile file(QStringLiteral(":/live/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The peer's address as the per-address count knows it: an IPv4 visitor
// of a dual-stack socket counts as itself, whichever form it arrives in.
QByteArray PeerAddress(qintptr descriptor)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr *>(&peer), &size)
        != 0)
        return {};
    if (peer.ss_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(&peer);
        return QByteArray(reinterpret_cast<const char *>(&in->sin_addr), 4);
    }
    if (peer.ss_family == AF_INET6) {
        const auto *in = reinterpret_cast<const sockaddr_in6 *>(&peer);
        const auto *bytes = reinterpret_cast<const char *>(&in->sin6_addr);
        if (IN6_IS_ADDR_V4MAPPED(&in->sin6_addr))
            return QByteArray(bytes + 12, 4);
        return QByteArray(bytes, 16);
    }
    return {};
}

// Own names are read again at most this often, when a Host is not among them.
constexpr qint64 kHostsRefreshMilliseconds = 1000;

} // namespace

LiveServer::LiveServer(const LiveLimits &limits, quint16 port, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
    , m_port(port)
    , m_page(resource("index.html"))
    , m_style(resource("live.css"))
    , m_script(resource("live.js"))
    , m_markPage(resource("mark.html"))
    , m_markStyle(resource("mark.css"))
    , m_markScript(resource("mark.js"))
    , m_entries(limits.EntriesPerSecond)
{
    m_clock.start();
    m_ping.setInterval(m_limits.PingMilliseconds);
    connect(&m_ping, &QTimer::timeout, this, &LiveServer::pingAll);
    m_ping.start();
}

LiveServer::~LiveServer()
{
    const QSet<LiveConnection *> open = m_connections;
    qDeleteAll(open);
}

void LiveServer::Show(const QByteArray &board)
{
    m_board = board;
    m_boardFrame = WebSocketFrame(WsOpcode::Text, board);
    // A client that goes over its budget is only marked here; it leaves the
    // set later, once its socket is deleted.
    for (LiveConnection *client : std::as_const(m_push))
        client->Send(m_boardFrame);
}

const QByteArray *LiveServer::Resource(const QByteArray &path, QByteArray *type) const
{
    if (path == "/" || path == "/index.html") {
        *type = "text/html; charset=utf-8";
        return &m_page;
    }
    if (path == "/live.css") {
        *type = "text/css; charset=utf-8";
        return &m_style;
    }
    if (path == "/live.js") {
        *type = "text/javascript; charset=utf-8";
        return &m_script;
    }
    if (path == kMarkPage) {
        *type = "text/html; charset=utf-8";
        return &m_markPage;
    }
    if (path == "/mark.css") {
        *type = "text/css; charset=utf-8";
        return &m_markStyle;
    }
    if (path == "/mark.js") {
        *type = "text/javascript; charset=utf-8";
        return &m_markScript;
    }
    return nullptr;
}

bool LiveServer::IsOwnHost(const QByteArray &host)
{
    if (m_hosts.contains(host))
        return true;
    // The venue's network may have given this machine another address.
    if (m_hostsRead.isValid() && m_hostsRead.elapsed() < kHostsRefreshMilliseconds)
        return false;
    m_hosts = support::OwnHosts(m_port);
    m_hostsRead.start();
    return m_hosts.contains(host);
}

bool LiveServer::IsOwnOrigin(const QByteArray &origin)
{
    const QByteArray scheme = "http://";
    return origin.startsWith(scheme) && IsOwnHost(origin.mid(scheme.size()));
}

void LiveServer::BecamePush(LiveConnection *connection)
{
    m_push.insert(connection);
}

void LiveServer::Forget(LiveConnection *connection)
{
    if (!m_connections.remove(connection))
        return;
    m_push.remove(connection);
    const auto count = m_perAddress.find(connection->Address());
    if (count != m_perAddress.end() && --*count <= 0)
        m_perAddress.erase(count);
}

quint64 LiveServer::Forward(LiveConnection *connection, const QByteArray &token,
                            QByteArrayView method, QByteArrayView path, const QJsonObject *body)
{
    if (m_waiting.size() >= m_limits.MaxWaiting)
        return 0;
    const quint64 id = ++m_lastId;
    m_waiting.insert(id, connection);
    const QJsonObject request{
        {QStringLiteral("id"), static_cast<qint64>(id)},
        {QStringLiteral("token"), QString::fromLatin1(token)},
        {QStringLiteral("method"), QString::fromLatin1(method)},
        {QStringLiteral("path"), QString::fromLatin1(path)},
        {QStringLiteral("body"), body ? QJsonValue(*body) : QJsonValue(QJsonValue::Null)},
    };
    emit MarkerRequest(QJsonDocument(request).toJson(QJsonDocument::Compact));
    return id;
}

void LiveServer::Withdraw(quint64 id)
{
    m_waiting.remove(id);
}

void LiveServer::Answered(quint64 id, int status, const QJsonObject &body)
{
    LiveConnection *const connection = m_waiting.take(id);
    if (connection)
        connection->MarkerAnswer(status, body);
}

bool LiveServer::TakeEntry(const QByteArray &token)
{
    return m_entries.Take(token, m_clock.elapsed());
}

void LiveServer::incomingConnection(qintptr descriptor)
{
    const QByteArray address = PeerAddress(descriptor);
    // One address may not lock the others out: a room of phones each has its own.
    if (m_connections.size() >= m_limits.MaxConnections
        || m_perAddress.value(address) >= m_limits.MaxPerAddress) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    auto *connection = new LiveConnection(*this, descriptor, address);
    m_connections.insert(connection);
    ++m_perAddress[address];
}

void LiveServer::pingAll()
{
    for (LiveConnection *client : std::as_const(m_push))
        client->Ping();
}

} // namespace rankery::live
