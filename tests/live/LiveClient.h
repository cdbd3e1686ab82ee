#pragma once

// A plain blocking client for the live page's server on loopback: it sends
// exactly the bytes a test gives, so malformed requests reach the server as
// written, and it reads answers and WebSocket frames without an event loop.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rankery::live::test {

struct Answer
{
    int Status = 0; // 0 when the connection closed without a status line
    QByteArray Head;
    QByteArray Body;

    QByteArray Header(const QByteArray &name) const
    {
        for (const QByteArray &line : Head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// The loopback address the i-th of many clients comes from: a room of
// phones has an address each, and the server takes only so many
// connections from one. 40 clients share one, from 127.0.0.2 on.
inline QByteArray RoomAddress(int i)
{
    return "127.0.0." + QByteArray::number(2 + i / 40);
}

class LiveClient
{
public:
    // from: the loopback address the client comes from (127.0.0.x); the
    // server is always at 127.0.0.1.
    explicit LiveClient(quint16 port, int receiveBuffer = 0, const char *from = nullptr)
        : m_port(port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &local.sin_addr);
            // A client that cannot come from its address does not connect.
            if (::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
                return;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~LiveClient() { ::close(m_fd); }
    LiveClient(const LiveClient &) = delete;
    LiveClient &operator=(const LiveClient &) = delete;

    bool Connected() const { return m_connected; }

    // The Host header's value for the server: its address with the port.
    QByteArray Host() const { return "127.0.0.1:" + QByteArray::number(m_port); }
    // The request with "{host}" put in its place.
    QByteArray WithHost(QByteArray request) const { return request.replace("{host}", Host()); }

    // False once the server has closed its side or reset the connection.
    bool Send(const QByteArray &bytes)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.constData() + sent,
                                     static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    // Waits up to the time for more bytes; false on timeout, end or error.
    bool Fill(int milliseconds)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, std::max(0, milliseconds)) <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            m_closed = true;
            return false;
        }
        m_received.append(chunk, n);
        m_all.append(chunk, n);
        return true;
    }

    // One HTTP answer; a HEAD answer has no body whatever its length says.
    Answer Read(int milliseconds = 3000, bool head = false)
    {
        Answer answer;
        qsizetype end = -1;
        while ((end = m_received.indexOf("\r\n\r\n")) < 0) {
            if (!Fill(milliseconds))
                return answer;
        }
        answer.Head = m_received.left(end);
        m_received.remove(0, end + 4);
        const qsizetype lineEnd = answer.Head.indexOf('\r'); // none in a head of one line
        const QList<QByteArray> statusLine
            = (lineEnd < 0 ? answer.Head : answer.Head.left(lineEnd)).split(' ');
        answer.Status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
        const qsizetype length = head ? 0 : answer.Header("Content-Length").toLongLong();
        while (m_received.size() < length) {
            if (!Fill(milliseconds))
                break;
        }
        answer.Body = m_received.left(length);
        m_received.remove(0, length);
        return answer;
    }

    // True when the server closes the connection within the time.
    bool ClosedWithin(int milliseconds)
    {
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!m_closed && std::chrono::steady_clock::now() < deadline)
            Fill(50);
        return m_closed;
    }

    // True when the server has closed the connection, without waiting.
    bool ClosedNow()
    {
        while (!m_closed && Fill(0)) { }
        return m_closed;
    }

    // The WebSocket handshake, with the extra header lines (each ending in
    // CRLF); true when the server switched protocols.
    bool OpenPush(const QByteArray &extra = {})
    {
        if (!Send("GET /push HTTP/1.1\r\nHost: " + Host()
                  + "\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                    "Sec-WebSocket-Version: 13\r\n"
                  + extra + "\r\n"))
            return false;
        m_handshake = Read();
        return m_handshake.Status == 101;
    }
    const Answer &Handshake() const { return m_handshake; }

    // A frame as a client sends it: final, masked unless told otherwise.
    static QByteArray ClientFrame(int opcode, const QByteArray &payload, bool masked = true)
    {
        QByteArray frame;
        frame += static_cast<char>(0x80 | opcode);
        const char mask[4] = {0x12, 0x34, 0x56, 0x78};
        const auto size = static_cast<quint64>(payload.size());
        const char maskBit = masked ? static_cast<char>(0x80) : 0;
        if (size < 126) {
            frame += static_cast<char>(maskBit | static_cast<char>(size));
        } else {
            frame += static_cast<char>(maskBit | 126);
            frame += static_cast<char>(size >> 8);
            frame += static_cast<char>(size & 0xFF);
        }
        if (!masked)
            return frame + payload;
        frame.append(mask, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            frame += static_cast<char>(payload[i] ^ mask[i % 4]);
        return frame;
    }

    // The next text frame the server pushed, or nothing within the time.
    std::optional<QByteArray> NextMessage(int milliseconds = 3000)
    {
        while (true) {
            if (m_received.size() >= 2) {
                const int opcode = static_cast<unsigned char>(m_received[0]) & 0x0F;
                quint64 length = static_cast<unsigned char>(m_received[1]) & 0x7F;
                qsizetype offset = 2;
                if (length == 126 && m_received.size() >= 4) {
                    length = (static_cast<quint64>(static_cast<unsigned char>(m_received[2])) << 8)
                             | static_cast<unsigned char>(m_received[3]);
                    offset = 4;
                } else if (length == 127 && m_received.size() >= 10) {
                    length = 0;
                    for (int i = 2; i < 10; ++i)
                        length = (length << 8) | static_cast<unsigned char>(m_received[i]);
                    offset = 10;
                }
                const bool sized = length < 126 || offset > 2;
                if (sized && static_cast<quint64>(m_received.size() - offset) >= length) {
                    const QByteArray payload
                        = m_received.mid(offset, static_cast<qsizetype>(length));
                    m_received.remove(0, offset + static_cast<qsizetype>(length));
                    if (opcode == 1)
                        return payload;
                    continue; // a ping or another control frame
                }
            }
            if (!Fill(milliseconds))
                return std::nullopt;
        }
    }

    // Everything the server sent on this connection so far.
    const QByteArray &AllReceived() const { return m_all; }

private:
    quint16 m_port = 0;
    Answer m_handshake;
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
    QByteArray m_received;
    QByteArray m_all;
};

} // namespace rankery::live::test
