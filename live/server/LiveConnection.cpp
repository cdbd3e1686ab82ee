#include "live/server/LiveConnection.h"

#include "live/ServerLink.h"
#include "live/server/HttpHead.h"
#include "live/server/LiveHeaders.h"
#include "live/server/LiveServer.h"
#include "live/server/MarkerApi.h"
#include "live/server/WebSocketFrames.h"

#include <QJsonDocument>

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
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 426: return "Upgrade Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

// Whether the client wants the connection closed after this answer.
bool WantsClose(const HttpHead &head)
{
    const QByteArray connection = head.Field("connection");
    return head.Version == "HTTP/1.0" ? !HasToken(connection, "keep-alive")
                                      : HasToken(connection, "close");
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
    m_answer.setSingleShot(true);
    m_answer.setInterval(m_server.Limits().AnswerMilliseconds);
    connect(&m_answer, &QTimer::timeout, this, [this] {
        m_server.Withdraw(m_waiting);
        m_waiting = 0;
        answerJson(503, "The laptop did not answer. Try again.", m_closeAfterAnswer);
        resume();
    });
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
    if (m_waiting != 0)
        m_server.Withdraw(m_waiting);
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
    // While the program is asked, the next request waits unread in the
    // socket's bounded buffer: answers leave in the order asked.
    if (m_waiting != 0)
        return;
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
    while (!m_closing && !m_push && m_waiting == 0) {
        if (m_bodyWanted > 0) {
            if (m_in.size() - at < m_bodyWanted) {
                if (!m_head.isActive())
                    m_head.start(); // the body is due as a head is
                break;
            }
            m_head.stop();
            const QByteArray body = m_in.mid(at, m_bodyWanted);
            at += m_bodyWanted;
            m_bodyWanted = 0;
            takeEntry(body);
            continue;
        }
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
    // Only a score entry's body is read; after any other the connection
    // cannot go on.
    const BodyKind body = Body(head);
    const QByteArray path = head.Path();
    const bool entry = head.Method == "POST" && path == kScorePath;
    if (body == BodyKind::BadLength || (body == BodyKind::Body && !entry)
        || head.Count("host") != 1) {
        refuse(400);
        return;
    }
    // Only this machine's own names: a page of another site that has made
    // its name point here (DNS rebinding) gets nothing.
    if (!m_server.IsOwnHost(head.Field("host").toLower())) {
        refuse(421);
        return;
    }
    if (path.startsWith(kApiPrefix)) {
        handleApi(head, path);
        return;
    }
    const bool bodyless = head.Method == "HEAD";
    if (head.Method != "GET" && !bodyless) {
        answer(405, "text/plain; charset=utf-8", "Only GET and HEAD.\n", false, true,
               "Allow: GET, HEAD\r\n");
        return;
    }
    // Exact paths only: nothing here maps a request to a file.
    if (path == "/push") {
        if (!bodyless && HasToken(head.Field("upgrade"), "websocket")) {
            acceptPush(head);
            return;
        }
        answer(426, "text/plain; charset=utf-8", "A WebSocket only.\n", bodyless, true);
        return;
    }
    const bool close = WantsClose(head);
    QByteArray type;
    if (const QByteArray *file = m_server.Resource(path, &type))
        answer(200, type, *file, bodyless, close);
    else if (path == "/board.json")
        answer(200, "application/json", m_server.Board(), bodyless, close);
    else
        answer(404, "text/plain; charset=utf-8", "Not found.\n", bodyless, close);
}

void LiveConnection::handleApi(const HttpHead &head, const QByteArray &path)
{
    const bool close = WantsClose(head);
    if (path != kQuizPath && path != kScorePath) {
        answerJson(404, "There is no such call.", close);
        return;
    }
    const QByteArray allowed = path == kQuizPath ? "GET" : "POST";
    if (head.Method != allowed) {
        const QJsonObject body{{QStringLiteral("message"),
                                QStringLiteral("Only %1.").arg(QLatin1StringView(allowed))}};
        answer(405, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact),
               head.Method == "HEAD", true, "Allow: " + allowed + "\r\n");
        return;
    }
    // A page of another site may send a score on a marker's behalf: the
    // browser says whose page it is, and only our own may.
    if (head.Count("origin") > 1
        || (head.Count("origin") == 1 && !m_server.IsOwnOrigin(head.Field("origin").toLower()))) {
        answerJson(403, "Scores are entered from the marking page only.", true);
        return;
    }
    const std::optional<QByteArray> token = BearerToken(head);
    if (!token) {
        answerJson(403, "This needs a marker's link from the laptop.", true);
        return;
    }
    if (path == kQuizPath) {
        forward(*token, "GET", path, nullptr, close);
        return;
    }
    // What fails from here on leaves the body unread, so the line is cut.
    if (!IsJsonType(head)) {
        answerJson(415, "A score is sent as application/json.", true);
        return;
    }
    const qint64 length = head.Field("content-length").toLongLong();
    if (length <= 0) {
        answerJson(400, "A score is sent as a JSON object.", true);
        return;
    }
    if (length > kMaxMarkerBody) {
        answerJson(413, "A score is at most 4096 bytes.", true);
        return;
    }
    // A client that waits to hear the body is wanted (curl does for bodies
    // over 1 KiB) is told at once instead of after its own timeout.
    if (HasToken(head.Field("expect"), "100-continue"))
        Send("HTTP/1.1 100 Continue\r\n\r\n");
    m_bodyWanted = length;
    m_bodyToken = *token;
    m_closeAfterAnswer = close;
}

void LiveConnection::takeEntry(const QByteArray &body)
{
    const std::optional<QJsonObject> entry = JsonObjectBody(body);
    if (!entry) {
        answerJson(400, "A score is sent as a JSON object.", m_closeAfterAnswer);
        return;
    }
    if (!m_server.TakeEntry(m_bodyToken)) {
        answerJson(429, "Too many scores at once. Wait a moment.", m_closeAfterAnswer,
                   "Retry-After: 1\r\n");
        return;
    }
    forward(m_bodyToken, "POST", kScorePath, &*entry, m_closeAfterAnswer);
}

void LiveConnection::forward(const QByteArray &token, QByteArrayView method, QByteArrayView path,
                             const QJsonObject *body, bool close)
{
    const quint64 id = m_server.Forward(this, token, method, path, body);
    if (id == 0) {
        answerJson(503, "The laptop is busy. Try again.", close, "Retry-After: 1\r\n");
        return;
    }
    m_waiting = id;
    m_closeAfterAnswer = close;
    m_idle.stop();
    m_answer.start();
}

void LiveConnection::MarkerAnswer(int status, const QJsonObject &body)
{
    if (m_waiting == 0)
        return;
    m_waiting = 0;
    m_answer.stop();
    if (!IsOpen() || m_closing)
        return;
    // Whatever the program says goes out as an HTTP status the page knows.
    answer(status >= 200 && status <= 599 ? status : 502, "application/json",
           QJsonDocument(body).toJson(QJsonDocument::Compact), false, m_closeAfterAnswer);
    resume();
}

void LiveConnection::resume()
{
    if (m_closing)
        return;
    m_idle.start();
    // On the next turn of the event loop: the answer may arrive in the
    // middle of the program's messages, which are read first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_closing || m_waiting != 0)
                return;
            m_in += m_socket.readAll();
            readRequests();
        },
        Qt::QueuedConnection);
}

void LiveConnection::answerJson(int status, const QByteArray &message, bool close,
                                const QByteArray &extra)
{
    const QJsonObject body{{QStringLiteral("message"), QString::fromUtf8(message)}};
    answer(status, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact), false,
           close, extra);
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
                            bool bodyless, bool close, const QByteArray &extra)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status)
                     + "\r\nContent-Type: " + type
                     + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    static const QByteArray security = SecurityHeaderLines();
    out += security;
    out += extra;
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
