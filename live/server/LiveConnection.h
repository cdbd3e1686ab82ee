#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

namespace rankery::live {

class LiveServer;
struct HttpHead;

// One visitor's connection, from its first byte to its last. It reads
// request heads within the server's limits and answers them; a marker's
// API call is passed on to the program, which answers it, and until then
// the connection reads nothing more. The only body it ever reads is a
// score entry's small JSON object. After an accepted handshake on /push
// it is a WebSocket that is sent
// the board and answers pings. Everything it writes goes through one budget
// of unread output: a visitor that does not read what it is sent, pongs to
// its own pings included, is cut off. It closes itself on a fault, on a head
// that is overdue and after the idle time, and deletes itself once closed.
class LiveConnection : public QObject
{
    Q_OBJECT

public:
    // address: the peer's address as the per-address count knows it.
    LiveConnection(LiveServer &server, qintptr descriptor, QByteArray address);
    ~LiveConnection() override;
    Q_DISABLE_COPY_MOVE(LiveConnection)

    bool IsOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    const QByteArray &Address() const { return m_address; }

    // Writes the bytes unless the client would then have more than the
    // budget unread; then the connection is closed instead.
    void Send(const QByteArray &bytes);
    void Ping();
    // The program's answer to the request the connection waits on.
    void MarkerAnswer(int status, const QJsonObject &body);

private:
    void readArrivals();
    void readRequests();
    void readFrames();
    void handle(const HttpHead &head);
    void acceptPush(const HttpHead &head);
    void handleApi(const HttpHead &head, const QByteArray &path);
    void takeEntry(const QByteArray &body);
    void forward(const QByteArray &token, QByteArrayView method, QByteArrayView path,
                 const QJsonObject *body, bool close);
    void resume(); // goes on with the requests after an answer
    // extra: header lines, each ending in CRLF.
    void answer(int status, const QByteArray &type, const QByteArray &body, bool bodyless,
                bool close, const QByteArray &extra = {});
    void answerJson(int status, const QByteArray &message, bool close,
                    const QByteArray &extra = {});
    void refuse(int status); // answers and closes
    void closeSoon(); // lets the client read what it was sent, then closes
    void fail(quint16 code); // a WebSocket fault: a close frame, then closed

    LiveServer &m_server;
    QTcpSocket m_socket;
    QByteArray m_address;
    QByteArray m_in; // arrived and not handled yet; never more than a head or a frame
    QTimer m_idle;
    QTimer m_head;
    QTimer m_answer; // the program's answer is due
    bool m_push = false;
    bool m_closing = false;
    qint64 m_messageBytes = 0; // of the client's data message being received
    qint64 m_bodyWanted = 0; // of a score entry, still to come
    QByteArray m_bodyToken;
    quint64 m_waiting = 0; // the request the program is asked, or 0
    bool m_closeAfterAnswer = false;
};

} // namespace rankery::live
