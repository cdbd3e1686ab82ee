#include "app/FolderServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace rankery::app {

namespace {

const QByteArray Request = QByteArrayLiteral("come forward\n");
const QByteArray Reply = QByteArrayLiteral("forward\n");
// More peers at once than a host could start by hand are dropped at once.
constexpr int MostPeers = 8;
constexpr int PeerTimeoutMs = 2000;

// The socket address of path; none when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return address;
}

bool Bind(int socket, const QString &path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    return address
           && ::bind(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0;
}

// A send or receive time-out on socket for what is left of deadline; false
// when nothing is left (a zero time-out would mean none at all).
bool SetTimeOut(int socket, int option, const QDeadlineTimer &deadline)
{
    const qint64 left = deadline.remainingTime();
    if (left <= 0)
        return false;
    const timeval time{static_cast<time_t>(left / 1000),
                       static_cast<suseconds_t>((left % 1000) * 1000)};
    return ::setsockopt(socket, SOL_SOCKET, option, &time, sizeof time) == 0;
}

bool SameUser(int peer)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && credentials.uid == ::geteuid();
}

} // namespace

// One connected peer: it has two seconds to send the request.
class FolderServer::Peer final : public QObject
{
public:
    Peer(int socket, const std::function<void()> &bringForward, QObject *parent)
        : QObject(parent)
        , m_socket(socket)
        , m_bringForward(bringForward)
        , m_readable(new QSocketNotifier(socket, QSocketNotifier::Read, this))
    {
        connect(m_readable, &QSocketNotifier::activated, this, &Peer::read);
        QTimer::singleShot(PeerTimeoutMs, this, &Peer::end);
    }
    ~Peer() override
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    Q_DISABLE_COPY_MOVE(Peer)

private:
    // Never more than the request and one byte is read; anything but the
    // request ends the talk.
    void read()
    {
        char bytes[32];
        const qsizetype wanted = Request.size() + 1 - m_got.size();
        const ssize_t count = ::recv(m_socket, bytes, static_cast<size_t>(wanted), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0)
            return end();
        m_got.append(bytes, count);
        if (m_got.size() > Request.size() || !Request.startsWith(m_got))
            return end();
        if (m_got.size() < Request.size())
            return;
        if (m_bringForward)
            m_bringForward();
        ::send(m_socket, Reply.constData(), static_cast<size_t>(Reply.size()), MSG_NOSIGNAL);
        end();
    }

    void end()
    {
        if (m_socket < 0)
            return;
        m_readable->setEnabled(false);
        ::close(m_socket);
        m_socket = -1;
        deleteLater();
    }

    int m_socket;
    const std::function<void()> &m_bringForward;
    QSocketNotifier *m_readable;
    QByteArray m_got;
};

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

QString FolderServerPath(const QString &folder)
{
    return QDir::tempPath() + QLatin1Char('/') + FolderServerName(folder);
}

FolderServer::FolderServer(const QString &folder, std::function<void()> bringForward)
    : m_bringForward(std::move(bringForward))
    , m_path(FolderServerPath(folder))
{
    if (!listen())
        return;
    m_incoming = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &FolderServer::accept);
}

FolderServer::~FolderServer()
{
    if (m_socket < 0)
        return;
    ::close(m_socket);
    QFile::remove(m_path);
}

bool FolderServer::isListening() const
{
    return m_socket >= 0;
}

// The socket is made in a folder of this user's alone and then moved to its
// name, so that it is never open to others, not even for a moment. The
// caller holds the folder's lock, so a socket left there by a program that
// was killed is stale and is replaced.
bool FolderServer::listen()
{
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/Rankery-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return false;
    const QString made = QFile::decodeName(folder) + QStringLiteral("/socket");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool listening
        = socket >= 0 && Bind(socket, made)
          && ::chmod(QFile::encodeName(made).constData(), S_IRUSR | S_IWUSR) == 0
          && ::listen(socket, MostPeers) == 0 && AddressOf(m_path)
          && ::rename(QFile::encodeName(made).constData(), QFile::encodeName(m_path).constData())
                 == 0;
    if (!listening) {
        if (socket >= 0)
            ::close(socket);
        QFile::remove(made);
    }
    ::rmdir(folder.constData());
    m_socket = listening ? socket : -1;
    return listening;
}

void FolderServer::accept()
{
    for (;;) {
        const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_peers >= MostPeers || !SameUser(peer)) {
            ::close(peer);
            continue;
        }
        ++m_peers;
        auto *talk = new Peer(peer, m_bringForward, this);
        connect(talk, &QObject::destroyed, this, [this] { --m_peers; });
    }
}

bool AskToComeForward(const QString &folder, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const std::optional<sockaddr_un> address = AddressOf(FolderServerPath(folder));
    if (!address)
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // A program that is stopped still has its socket: the time-outs bound the
    // wait for a full queue and for the answer.
    const auto talk = [&] {
        if (!SetTimeOut(socket, SO_SNDTIMEO, deadline)
            || ::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address)
                   != 0
            || ::send(socket, Request.constData(), static_cast<size_t>(Request.size()),
                      MSG_NOSIGNAL)
                   != Request.size())
            return false;
        QByteArray got;
        char bytes[16];
        while (got.size() < Reply.size() && SetTimeOut(socket, SO_RCVTIMEO, deadline)) {
            const ssize_t count
                = ::recv(socket, bytes, static_cast<size_t>(Reply.size() - got.size()), 0);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            got.append(bytes, count);
        }
        return got == Reply;
    };
    const bool answered = talk();
    ::close(socket);
    return answered;
}

} // namespace rankery::app
