#pragma once

#include "live/LiveLimits.h"
#include "render/BoardSnapshot.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QTimer>

#include <memory>
#include <vector>

class QWebSocket;

namespace rankery::live {

class LiveListener;

// Serves the live page: the page itself (built in), the board's data at
// /board.json and a WebSocket at /push that sends the board's data each time
// the board changes. Only GET and HEAD are answered, only those paths exist,
// and every answer comes from the last snapshot handed to Show(), so a request
// never waits for the board. Lives on one thread; create, use and destroy it
// there.
class LiveServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit LiveServer(const LiveLimits &limits, QObject *parent = nullptr);
    ~LiveServer() override;
    Q_DISABLE_COPY_MOVE(LiveServer)

    // Starts listening; the port in use, or 0 with the reason in error.
    quint16 Listen(const QHostAddress &address, quint16 port, QString *error);

    // Takes the board's new snapshot and pushes it to every push client.
    void Show(const render::BoardSnapshotRef &snapshot);

    qint32 PushClients() const { return static_cast<qint32>(m_pushClients.size()); }
    qint32 OpenConnections() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct PushClient;

    void answer(const QHttpServerRequest &request, QTcpSocket *socket, int status,
                const QByteArray &type, const QByteArray &body, bool close = false);
    void acceptPushClients();
    void send(PushClient &client, const QString &message);
    void drop(QWebSocket *socket);
    void pingAll();

    LiveLimits m_limits;
    LiveListener *m_listener = nullptr; // owned by this server once bound
    QByteArray m_page;
    QByteArray m_style;
    QByteArray m_script;
    QByteArray m_board; // the board's data of the last snapshot
    std::vector<std::unique_ptr<PushClient>> m_pushClients;
    QTimer m_ping;
};

} // namespace rankery::live
