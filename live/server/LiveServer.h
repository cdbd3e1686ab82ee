#pragma once

#include "live/LiveLimits.h"
#include "live/server/MarkerApi.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTcpServer>
#include <QTimer>

namespace rankery::live {

class LiveConnection;

// Serves the live page: the page itself (built in), the board's data at
// /board.json and a WebSocket at /push that sends the board's data each time
// it changes; and the markers' page at /mark, whose API calls it passes on
// to the program and answers with what the program says. Only GET and HEAD
// without a body are answered, but for the one JSON body a score entry
// takes; only for this machine's own names; only those paths exist; and
// every answer comes from the last board handed to Show() or from the
// program. Each visitor's connections are counted, per address and in all,
// and so is every byte held for them (LiveConnection).
class LiveServer : public QTcpServer
{
    Q_OBJECT

public:
    // port: the one the visitors use, for the Host check.
    LiveServer(const LiveLimits &limits, quint16 port, QObject *parent = nullptr);
    ~LiveServer() override;
    Q_DISABLE_COPY_MOVE(LiveServer)

    // Takes the board's new data and pushes it to every push client.
    void Show(const QByteArray &board);

    qint32 OpenConnections() const { return static_cast<qint32>(m_connections.size()); }
    qint32 PushClients() const { return static_cast<qint32>(m_push.size()); }

    // For the connections.
    const LiveLimits &Limits() const { return m_limits; }
    const QByteArray &Board() const { return m_board; }
    const QByteArray &BoardFrame() const { return m_boardFrame; }
    // The built-in file for a path, or nullptr: "/", "/index.html", "/live.css",
    // "/live.js", "/mark", "/mark.css", "/mark.js".
    const QByteArray *Resource(const QByteArray &path, QByteArray *type) const;
    bool IsOwnHost(const QByteArray &host);
    bool IsOwnOrigin(const QByteArray &origin);
    void BecamePush(LiveConnection *connection);
    void Forget(LiveConnection *connection);

    // Passes a marker's request on to the program (MarkerRequest); its id,
    // or 0 when too many wait already. body is null for a GET.
    quint64 Forward(LiveConnection *connection, const QByteArray &token, QByteArrayView method,
                    QByteArrayView path, const QJsonObject *body);
    // The request no longer waits: its answer, should it come, is dropped.
    void Withdraw(quint64 id);
    // The program's answer to a request.
    void Answered(quint64 id, int status, const QJsonObject &body);
    // Counts a score entry of the token; false past the rate.
    bool TakeEntry(const QByteArray &token);

signals:
    // {"id":..,"token":..,"method":..,"path":..,"body":..} for the program.
    void MarkerRequest(const QByteArray &payload);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void pingAll();

    LiveLimits m_limits;
    quint16 m_port;
    QByteArray m_page;
    QByteArray m_style;
    QByteArray m_script;
    QByteArray m_markPage;
    QByteArray m_markStyle;
    QByteArray m_markScript;
    QByteArray m_board;
    QByteArray m_boardFrame; // the board's data as one WebSocket text frame
    QSet<LiveConnection *> m_connections;
    QSet<LiveConnection *> m_push;
    QHash<QByteArray, qint32> m_perAddress;
    QList<QByteArray> m_hosts;
    QElapsedTimer m_hostsRead;
    QTimer m_ping;
    QHash<quint64, LiveConnection *> m_waiting;
    quint64 m_lastId = 0;
    EntryRate m_entries;
    QElapsedTimer m_clock;
};

} // namespace rankery::live
