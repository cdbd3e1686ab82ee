#include "live/server/LiveConnection.h"

#include "live/server/HttpHead.h"
#include "live/server/LiveHeaders.h"
#include "live/server/LiveServer.h"
#include "live/server/WebSocketFrames.h"

#include <sys/socket.h>

namespace rankery::live {

namespace {

// A refused visitor gets a moment to read its answer before the line is cut.
constexpr int kRefusalGraceMilliseconds = 2000;
// Small kernel buffers let the budget see a client that stops reading
// before much piles up for it out of sight; reads are taken a piece at a time.
constexpr int kSendBuffer = 64 * 1024;
constexpr qint64 kReadBuffer = 64 * 1024;
// A push client sends nothing but pongs and the odd control frame.
constexpr qint64 kMaxIncomingMessage = 1024;

QByteArray Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 421: return "Misdirected Request";
    case 426: return "Upgrade Required";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

QByteArray SecurityHeaderLines()
{
    QByteArray lines;
    for (const auto &[name, value] : SecurityHeaders)
        lines += QByteArray(name) + ": " + value + "\r\n";
    return lines;
}

// Where the blank line that ends a head starts, looking from the end of the
// request line; -1 when it has not arrived yet. blank gets its length.
qsizetype HeadEnd(const QByteArray &in, qsizetype lineEnd, qsizetype *blank)
{
    const qsizetype lf = in.indexOf("\n\n", lineEnd);
    const qsizetype crlf = in.indexOf("\n\r\n", lineEnd);
    if (lf < 0 && crlf < 0)
        return -1;
    if (crlf < 0 || (lf >= 0 && lf < crlf)) {
        *blank = 1;
        return lf + 1;
    }
    *blank = 2;
    return crlf + 1;
}

} // namespace

LiveConnection::LiveConnection(LiveServer &server, qintptr descriptor, QByteArray address)
    : QObject(&server)
    , m_server(server)
    , m_address(std::move(address))
{
    m_socket.setReadBufferSize(kReadBuffer);
    connect(&m_socket, &QIODevice::readyRead, this, &LiveConnection::readArrivals);
    connect(&m_socket, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
    m_idle.setSingleShot(true);
    m_idle.setInterval(m_server.Limits().IdleMilliseconds);
    connect(&m_idle, &QTimer::timeout, &m_socket, &QAbstractSocket::abort);
    m_head.setSingleShot(true);
    m_head.setInterval(m_server.Limits().HeadMilliseconds);
    connect(&m_head, &QTimer::timeout, this, [this] { refuse(408); });
    if (!m_socket.setSocketDescriptor(descriptor)) {
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
        return;
    }
    m_socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSendBuffer);
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_idle.start();
}

LiveConnection::~LiveConnection()
{
    m_server.Forget(this);
}

void LiveConnection::Send(const QByteArray &bytes)
{
    if (!IsOpen())
        return;
    if (m_socket.bytesToWrite() + bytes.size() > m_server.Limits().MaxUnreadOutput) {
        m_closing = true;
        m_socket.abort();
        return;
    }
    m_socket.write(bytes);
    // Out at once rather than on the next turn of the event loop: one
    // system call instead of a wake-up and then one.
    m_socket.flush();
}

void LiveConnection::Ping()
{
    if (!m_closing)
        Send(WebSocketFrame(WsOpcode::Ping, {}));
}

void LiveConnection::readArrivals()
{
    if (m_closing) {
        m_socket.skip(m_socket.bytesAvailable()); // what a refused client still sends is not read
        return;
    }
    m_idle.start();
    m_in += m_socket.readAll();
    if (!m_push)
        readRequests();
    if (m_push && !m_closing)
        readFrames();
}

void LiveConnection::readRequests()
{
    const LiveLimits &limits = m_server.Limits();
    qsizetype at = 0;
    while (!m_closing && !m_push) {
        // Blank lines before a request are allowed.
        while (at < m_in.size() && (m_in[at] == '\r' || m_in[at] == '\n'))
            ++at;
        if (at == m_in.size()) {
            m_head.stop();
            break;
        }
        if (!m_head.isActive())
            m_head.start();
        const qsizetype lineEnd = m_in.indexOf('\n', at);
        const qsizetype lineBytes = (lineEnd < 0 ? m_in.size() : lineEnd) - at;
        if (lineBytes - (lineEnd > 0 && m_in[lineEnd - 1] == '\r' ? 1 : 0) > limits.MaxLineBytes) {
            refuse(400);
            return;
        }
        if (lineEnd < 0)
            break;
        qsizetype blank = 0;
        const qsizetype end = HeadEnd(m_in, lineEnd, &blank);
        const qsizetype headerBytes = (end < 0 ? m_in.size() : end) - lineEnd - 1;
        if (headerBytes > limits.MaxHeaderBytes) {
            refuse(431);
            return;
        }
        if (end < 0)
            break;
        m_head.stop();
        const std::optional<HttpHead> head
            = ParseHead(QByteArrayView(m_in).sliced(at, end - at).chopped(1));
        at = end + blank;
        if (!head) {
            refuse(400);
            return;
        }
        handle(*head);
    }
    m_in.remove(0, std::min(at, m_in.size()));
}

void LiveConnection::handle(const HttpHead &head)
{
    // A body is never read, so the connection cannot go on after one.
    if (Body(head) != BodyKind::None || head.Count("host") != 1) {
        refuse(400);
        return;
    }
    // Only this machine's own names: a page of another site that has made
    // its name point here (DNS rebinding) gets nothing.
    if (!m_server.IsOwnHost(head.Field("host").toLower())) {
        refuse(421);
        return;
    }
    const bool bodyless = head.Method == "HEAD";
    if (head.Method != "GET" && !bodyless) {
        answer(405, "text/plain; charset=utf-8", "Only GET and HEAD.\n", false, true);
        return;
    }
    // Exact paths only: nothing here maps a request to a file.
    const QByteArray path = head.Path();
    if (path == "/push") {
        if (!bodyless && HasToken(head.Field("upgrade"), "websocket")) {
            acceptPush(head);
            return;
        }
        answer(426, "text/plain; charset=utf-8", "A WebSocket only.\n", bodyless, true);
        return;
    }
    const QByteArray connection = head.Field("connection");
    const bool close = head.Version == "HTTP/1.0" ? !HasToken(connection, "keep-alive")
                                                  : HasToken(connection, "close");
    QByteArray type;
    if (const QByteArray *file = m_server.Resource(path, &type))
        answer(200, type, *file, bodyless, close);
    else if (path == "/board.json")
        answer(200, "application/json", m_server.Board(), bodyless, close);
    else
        answer(404, "text/plain; charset=utf-8", "Not found.\n", bodyless, close);
}

void LiveConnection::acceptPush(const HttpHead &head)
{
    // A browser always names the page that opens a WebSocket; only our own
    // may. A client that is not a browser names none.
    if (head.Count("origin") > 1
        || (head.Count("origin") == 1 && !m_server.IsOwnOrigin(head.Field("origin").toLower()))) {
        refuse(403);
        return;
    }
    const std::optional<QByteArray> accept = WebSocketAccept(head.Field("sec-websocket-key"));
    if (!accept || head.Field("sec-websocket-version") != "13"
        || !HasToken(head.Field("connection"), "upgrade")) {
        refuse(400);
        return;
    }
    Send("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Accept: "
         + *accept + "\r\n\r\n");
    m_push = true;
    m_head.stop();
    m_server.BecamePush(this);
    Send(m_server.BoardFrame());
}

void LiveConnection::readFrames()
{
    qsizetype at = 0;
    while (!m_closing) {
        const ClientFrame frame
            = ReadClientFrame(QByteArrayView(m_in).sliced(at), kMaxIncomingMessage);
        using Result = ClientFrame::Result;
        if (frame.Kind == Result::Incomplete)
            break;
        if (frame.Kind == Result::Unmasked || frame.Kind == Result::Malformed) {
            fail(1002);
            return;
        }
        if (frame.Kind == Result::TooBig) {
            fail(1009);
            return;
        }
        at += frame.Size;
        const auto opcode = static_cast<WsOpcode>(frame.Opcode);
        if (opcode == WsOpcode::Ping) {
            Send(WebSocketFrame(WsOpcode::Pong, frame.Payload));
        } else if (opcode == WsOpcode::Close) {
            Send(WebSocketFrame(
                WsOpcode::Close,
                QByteArrayView(frame.Payload).first(std::min<qsizetype>(2, frame.Payload.size()))));
            closeSoon();
        } else if (opcode != WsOpcode::Pong) {
            // The page sends no messages; one is let through, but not a big one.
            m_messageBytes += frame.Payload.size();
            if (m_messageBytes > kMaxIncomingMessage) {
                fail(1009);
                return;
            }
            if (frame.Final)
                m_messageBytes = 0;
        }
    }
    m_in.remove(0, std::min(at, m_in.size()));
}

void LiveConnection::answer(int status, const QByteArray &type, const QByteArray &body,
                            bool bodyless, bool close)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status)
                     + "\r\nContent-Type: " + type
                     + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    static const QByteArray security = SecurityHeaderLines();
    out += security;
    if (status == 405)
        out += "Allow: GET, HEAD\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    // A HEAD answer is the GET answer without its body.
    if (!bodyless)
        out += body;
    Send(out);
    if (close)
        closeSoon();
}

void LiveConnection::refuse(int status)
{
    answer(status, "text/plain; charset=utf-8", {}, false, true);
}

void LiveConnection::closeSoon()
{
    if (m_closing)
        return;
    m_closing = true;
    m_idle.stop();
    m_head.stop();
    m_in.clear();
    m_socket.skip(m_socket.bytesAvailable());
    // Only the sending side ends once the answer is out: a socket closed
    // whole while its client still sends would reset the connection, and
    // the client would lose the answer before reading it. What arrives
    // meanwhile is dropped unread.
    const auto endSending = [this] {
        if (m_socket.bytesToWrite() == 0)
            ::shutdown(static_cast<int>(m_socket.socketDescriptor()), SHUT_WR);
    };
    connect(&m_socket, &QIODevice::bytesWritten, this, endSending);
    endSending();
    QTimer::singleShot(kRefusalGraceMilliseconds, &m_socket, &QAbstractSocket::abort);
}

void LiveConnection::fail(quint16 code)
{
    const char status[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    Send(WebSocketFrame(WsOpcode::Close, QByteArrayView(status, 2)));
    closeSoon();
}

} // namespace rankery::live
