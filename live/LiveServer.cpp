#include "live/LiveServer.h"

#include "live/LiveHeaders.h"
#include "live/LiveJson.h"
#include "live/LiveListener.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QWebSocket>

namespace rankery::live {

namespace {

using Status = QHttpServerResponder::StatusCode;

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/live/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A push client may send nothing but control frames; anything bigger is
// not for us.
constexpr qint64 kMaxIncomingMessage = 1024;

} // namespace

struct LiveServer::PushClient
{
    std::unique_ptr<QWebSocket> Socket;
    qint64 Backlog = 0; // bytes handed to the socket and not yet written out
    bool Dropping = false;
    QTimer Idle;
};

LiveServer::LiveServer(const LiveLimits &limits, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_limits(limits)
    , m_page(resource(QStringLiteral("index.html")))
    , m_style(resource(QStringLiteral("live.css")))
    , m_script(resource(QStringLiteral("live.js")))
    , m_board(BoardJson(render::BoardSnapshot{}))
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &LiveServer::acceptPushClients);
    m_ping.setInterval(m_limits.PingMilliseconds);
    connect(&m_ping, &QTimer::timeout, this, &LiveServer::pingAll);
    m_ping.start();
}

LiveServer::~LiveServer()
{
    for (auto &client : m_pushClients)
        client->Socket->disconnect(this);
}

quint16 LiveServer::Listen(const QHostAddress &address, quint16 port, QString *error)
{
    auto listener = std::make_unique<LiveListener>(m_limits);
    // A room of phones arrives at once when the address goes up.
    listener->setListenBacklogSize(m_limits.MaxConnections);
    if (!listener->listen(address, port)) {
        if (error)
            *error = listener->errorString();
        return 0;
    }
    const quint16 used = listener->serverPort();
    m_listener = listener.release();
    bind(m_listener); // the server takes it as its child
    return used;
}

qint32 LiveServer::OpenConnections() const
{
    return m_listener ? m_listener->OpenConnections() : 0;
}

void LiveServer::Show(const render::BoardSnapshotRef &snapshot)
{
    if (!snapshot)
        return;
    m_board = BoardJson(*snapshot);
    const QString message = QString::fromUtf8(m_board);
    for (auto &client : m_pushClients)
        send(*client, message);
}

bool LiveServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    using Method = QHttpServerRequest::Method;
    if (request.method() != Method::Get && request.method() != Method::Head) {
        answer(request, socket, 405, "text/plain; charset=utf-8", "Only GET and HEAD.\n", true);
        return true;
    }
    // Exact paths only: nothing here maps a request to a file.
    const QString path = request.url().path(QUrl::FullyEncoded);
    // The HTTP server hands a WebSocket request over to the push side only
    // when it is accepted here, unanswered; on any other path it gets 404.
    const bool upgrade = request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
    if (upgrade)
        return path == QLatin1String("/push");
    if (path == QLatin1String("/") || path == QLatin1String("/index.html"))
        answer(request, socket, 200, "text/html; charset=utf-8", m_page);
    else if (path == QLatin1String("/live.css"))
        answer(request, socket, 200, "text/css; charset=utf-8", m_style);
    else if (path == QLatin1String("/live.js"))
        answer(request, socket, 200, "text/javascript; charset=utf-8", m_script);
    else if (path == QLatin1String("/board.json"))
        answer(request, socket, 200, "application/json", m_board);
    else if (path == QLatin1String("/push"))
        answer(request, socket, 426, "text/plain; charset=utf-8", "A WebSocket only.\n", true);
    else
        return false;
    return true;
}

void LiveServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    answer(request, socket, 404, "text/plain; charset=utf-8", "Not found.\n");
}

void LiveServer::answer(const QHttpServerRequest &request, QTcpSocket *socket, int status,
                        const QByteArray &type, const QByteArray &body, bool close)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<Status>(status));
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    for (const auto &[name, value] : SecurityHeaders)
        responder.writeHeader(name, value);
    if (status == 405)
        responder.writeHeader("Allow", "GET, HEAD");
    if (close)
        responder.writeHeader("Connection", "close");
    // A HEAD answer is the GET answer without its body.
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : body);
    if (close)
        socket->disconnectFromHost();
}

void LiveServer::acceptPushClients()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        auto client = std::make_unique<PushClient>();
        client->Socket = std::move(socket);
        QWebSocket *raw = client->Socket.get();
        PushClient *entry = client.get();
        raw->setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
        raw->setMaxAllowedIncomingFrameSize(kMaxIncomingMessage);
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { drop(raw); });
        connect(raw, &QWebSocket::bytesWritten, this, [entry](qint64 written) {
            entry->Backlog = std::max<qint64>(0, entry->Backlog - written);
        });
        // The page sends nothing; its pongs and anything else count as signs of life.
        entry->Idle.setSingleShot(true);
        entry->Idle.setInterval(m_limits.IdleMilliseconds);
        connect(&entry->Idle, &QTimer::timeout, raw, [raw] { raw->abort(); });
        const auto heard = [entry] { entry->Idle.start(); };
        connect(raw, &QWebSocket::pong, this, heard);
        connect(raw, &QWebSocket::textMessageReceived, this, heard);
        connect(raw, &QWebSocket::binaryMessageReceived, this, heard);
        entry->Idle.start();
        m_pushClients.push_back(std::move(client));
        send(*entry, QString::fromUtf8(m_board));
    }
}

void LiveServer::send(PushClient &client, const QString &message)
{
    if (client.Dropping)
        return;
    // A client that reads nothing would make the server keep every update
    // for it; past the limit it is dropped instead. The drop waits for the
    // event loop, as it removes the client from the list being walked.
    const qint64 bytes = message.size(); // near enough: the page's data is mostly ASCII
    if (client.Backlog + bytes > m_limits.MaxPushBacklog) {
        client.Dropping = true;
        QMetaObject::invokeMethod(client.Socket.get(), &QWebSocket::abort, Qt::QueuedConnection);
        return;
    }
    client.Backlog += bytes;
    client.Socket->sendTextMessage(message);
}

void LiveServer::drop(QWebSocket *socket)
{
    const auto found = std::find_if(m_pushClients.begin(), m_pushClients.end(),
                                    [socket](const auto &c) { return c->Socket.get() == socket; });
    if (found == m_pushClients.end())
        return;
    std::unique_ptr<PushClient> client = std::move(*found);
    m_pushClients.erase(found);
    client->Socket->disconnect(this);
    client->Idle.stop();
    // Called from the socket's own signal: it goes once that signal is done.
    client->Socket.release()->deleteLater();
}

void LiveServer::pingAll()
{
    for (auto &client : m_pushClients)
        client->Socket->ping();
}

} // namespace rankery::live
