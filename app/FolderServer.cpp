/*
 * Holds both ends of a short talk over a local socket: one request, one reply, then the connection
 * closes. Both ends work out the socket's name from the folder with FolderServerName, so the
 * folder is all they need to share. The server side is driven by signals and needs a running event
 * loop, while AskToComeForward blocks and needs none.
 */
#include "app/FolderServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace rankery::app {

namespace {

const QByteArray Request = QByteArrayLiteral("come forward\n");
const QByteArray Reply = QByteArrayLiteral("forward\n");
// More peers at once than a host could start by hand are dropped at once.
constexpr int MostPeers = 8;
constexpr int PeerTimeoutMs = 2000;

} // namespace

QString FolderServerName(const QString &folder)
{
    // Links are resolved, so two paths to one folder give one name. The canonical path is empty
    // for a folder that does not exist, and the absolute path is used then.
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        path = QFileInfo(folder).absoluteFilePath();
    // A hash keeps the name within the length a socket path may have.
    const QByteArray hash
        = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    // For user 1000 this gives "Rankery-1000-" and 24 hexadecimal digits, 96 bits of the hash.
    return QStringLiteral("Rankery-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

FolderServer::FolderServer(const QString &folder, std::function<void()> bringForward)
    : m_bringForward(std::move(bringForward))
    , m_server(new QLocalServer(this))
{
    const QString name = FolderServerName(folder);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(MostPeers);
    // The caller holds the folder's lock, so a socket left by a program that
    // was killed is stale.
    if (!m_server->listen(name)) {
        QLocalServer::removeServer(name);
        // If this second try fails too, isListening answers false.
        m_server->listen(name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &FolderServer::answer);
}

FolderServer::~FolderServer() = default;

bool FolderServer::isListening() const
{
    return m_server->isListening();
}

void FolderServer::answer()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        if (m_peers >= MostPeers) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        ++m_peers;
        // A peer counts until its object is destroyed, not just until it disconnects.
        connect(peer, &QObject::destroyed, this, [this] { --m_peers; });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // The peer is the timer's context, so the timer goes with it when the talk ends sooner.
        QTimer::singleShot(PeerTimeoutMs, peer, [peer] { peer->abort(); });
        connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            // Never more than the request is read; anything else ends the talk.
            const QByteArray got = peer->peek(Request.size() + 1);
            // The request may come in pieces: "come f" passes and waits for the next readyRead,
            // while "go" or a 14th byte after the 13 of the request ends the connection.
            if (!Request.startsWith(got.left(Request.size())) || got.size() > Request.size()) {
                peer->abort();
                return;
            }
            if (got.size() < Request.size())
                return;
            peer->read(Request.size());
            if (m_bringForward)
                m_bringForward();
            peer->write(Reply);
            // Unlike abort, this lets the pending reply go out before the socket closes.
            peer->disconnectFromServer();
        });
    }
}

bool AskToComeForward(const QString &folder, int timeoutMs)
{
    // One deadline covers all the waits together, so a slow connection leaves less time for the
    // reply.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(FolderServerName(folder));
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    QByteArray got;
    while (got.size() < Reply.size() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        got += socket.read(Reply.size() - got.size());
    }
    return got == Reply;
}

} // namespace rankery::app
