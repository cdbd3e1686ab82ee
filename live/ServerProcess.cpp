#include "live/ServerProcess.h"

#include "live/ServerLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rankery::live {

namespace {

// The server's whole address space. Its own need is a few MiB and each
// visitor's budget; far beyond that is a fault, and a fault ends the
// server, never the program. The sanitizers reserve more than this for
// themselves, so their builds run without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kMemoryCap = RLIM_INFINITY;
#else
constexpr rlim_t kMemoryCap = rlim_t{1} << 30;
#endif

// A server that ends soon after its start is started again ever later, up
// to the longest delay; one that has run a while is restarted at once.
constexpr int kFirstRestartMilliseconds = 100;
constexpr int kLongestRestartMilliseconds = 2000;
constexpr qint64 kSteadyMilliseconds = 10000;
constexpr int kAnswerMilliseconds = 1000;
// Requests the program has not answered yet. The server has a smaller
// bound of its own; past this one it is not keeping to it.
constexpr qsizetype kMaxAsked = 256;

// Ids of requests, never used twice while the program runs, whichever
// server asked.
std::atomic<quint64> LastRequestId = 0;

bool IsToken(const QString &text)
{
    if (text.size() != kMarkerTokenChars)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

QString ListenError(int error)
{
    switch (error) {
    case EADDRINUSE: return QStringLiteral("another program uses it");
    case EACCES: return QStringLiteral("the system does not allow this program to use it");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

ServerProcess::ServerProcess(QString program, int listener, quint16 port, const LiveLimits &limits,
                             QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_listener(listener)
    , m_port(port)
    , m_limits(limits)
{
    m_process.setProgram(m_program);
    m_process.setArguments(QStringList{QStringLiteral("--listen=%1").arg(listener),
                                       QStringLiteral("--port=%1").arg(port)}
                           + LimitArguments(limits));
    m_process.setWorkingDirectory(QStringLiteral("/"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([listener] {
        // In the new process before it runs the server: system calls only.
        // None of the program's descriptors (the database's among them)
        // reaches the server but the listening socket.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::fcntl(listener, F_SETFD, 0);
        const rlimit cap{kMemoryCap, kMemoryCap};
        ::setrlimit(RLIMIT_AS, &cap);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // the server never outlives the program
    });
    connect(&m_process, &QProcess::started, this, &ServerProcess::started);
    connect(&m_process, &QProcess::finished, this, &ServerProcess::finished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished();
    });
    connect(&m_process, &QProcess::bytesWritten, this, &ServerProcess::flush);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ServerProcess::readOutput);
    m_restart.setSingleShot(true);
    connect(&m_restart, &QTimer::timeout, this, &ServerProcess::Start);
}

ServerProcess::~ServerProcess()
{
    m_stopping = true;
    m_restart.stop();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kAnswerMilliseconds);
    }
    ::close(m_listener);
}

void ServerProcess::Start()
{
    if (m_stopping || m_process.state() != QProcess::NotRunning)
        return;
    m_unsent = true; // a new server gets the board before anything else
    m_process.start();
    Pid = m_process.processId();
    ++Starts;
}

void ServerProcess::Show(const QByteArray &board)
{
    m_board = board;
    m_unsent = true;
    flush();
}

std::pair<qint32, qint32> ServerProcess::Counts()
{
    if (m_process.state() != QProcess::Running)
        return {0, 0};
    m_counts.reset();
    m_process.write(LinkMessage(LinkKind::Count));
    QElapsedTimer waited;
    waited.start();
    // Requests that arrive meanwhile are passed on as they come.
    while (!m_counts && waited.elapsed() < kAnswerMilliseconds
           && m_process.waitForReadyRead(static_cast<int>(kAnswerMilliseconds - waited.elapsed())))
        readOutput();
    return m_counts.value_or(std::pair<qint32, qint32>{0, 0});
}

void ServerProcess::AnswerMarker(quint64 id, int status, const QJsonObject &body)
{
    if (QThread::currentThread() == thread()) {
        answer(id, status, body);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, id, status, body] { answer(id, status, body); }, Qt::QueuedConnection);
}

void ServerProcess::answer(quint64 id, int status, const QJsonObject &body)
{
    const auto asked = m_asked.constFind(id);
    if (asked == m_asked.cend())
        return;
    const QJsonObject message{{QStringLiteral("id"), *asked},
                              {QStringLiteral("status"), status},
                              {QStringLiteral("body"), body}};
    m_asked.erase(asked);
    if (m_process.state() == QProcess::Running)
        m_process.write(
            LinkMessage(LinkKind::Answer, QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void ServerProcess::readOutput()
{
    m_output += m_process.readAllStandardOutput();
    LinkKind kind{};
    QByteArray payload;
    while (true) {
        const LinkParse parsed = TakeLinkMessage(m_output, kMaxServerPayload, &kind, &payload);
        if (parsed == LinkParse::Incomplete)
            return;
        if (parsed == LinkParse::Broken) {
            // The server is not itself: it is ended, and started again.
            m_output.clear();
            m_process.kill();
            return;
        }
        if (kind == LinkKind::Request) {
            request(payload);
        } else if (kind == LinkKind::Counts) {
            const QList<QByteArray> parts = payload.split(' ');
            if (parts.size() == 2)
                m_counts = std::pair<qint32, qint32>{parts[0].toInt(), parts[1].toInt()};
        }
    }
}

void ServerProcess::request(const QByteArray &payload)
{
    const QJsonObject json = QJsonDocument::fromJson(payload).object();
    const qint64 serverId = json.value(QLatin1StringView("id")).toInteger(-1);
    if (serverId <= 0)
        return; // nothing to answer it by
    MarkerRequest request;
    request.Id = ++LastRequestId;
    m_asked.insert(request.Id, serverId);
    const QString token = json.value(QLatin1StringView("token")).toString();
    const QString method = json.value(QLatin1StringView("method")).toString();
    const QString path = json.value(QLatin1StringView("path")).toString();
    const QJsonValue body = json.value(QLatin1StringView("body"));
    const bool quiz = method == u"GET" && path == u"/mark/api/quiz" && body.isNull();
    const bool score = method == u"POST" && path == u"/mark/api/score" && body.isObject();
    if (m_asked.size() > kMaxAsked) {
        answer(request.Id, 503,
               {{QStringLiteral("message"), QStringLiteral("The laptop is busy.")}});
        return;
    }
    if (!IsToken(token) || !(quiz || score)) {
        answer(request.Id, 400,
               {{QStringLiteral("message"), QStringLiteral("Not a marker's call.")}});
        return;
    }
    request.Token = token.toLatin1();
    request.Method = method.toLatin1();
    request.Path = path.toLatin1();
    request.Body = body.toObject();
    emit MarkerRequested(request);
}

void ServerProcess::started()
{
    m_since.start();
    flush();
}

void ServerProcess::finished()
{
    Pid = 0;
    // The server that waited for these answers is gone; a new one starts
    // with none waiting.
    m_asked.clear();
    m_output.clear();
    if (m_stopping)
        return;
    const bool early = m_since.isValid() && m_since.elapsed() < kSteadyMilliseconds;
    m_restartDelay = early ? std::clamp(m_restartDelay * 2, kFirstRestartMilliseconds,
                                        kLongestRestartMilliseconds)
                           : kFirstRestartMilliseconds;
    m_restart.start(m_restartDelay);
}

void ServerProcess::flush()
{
    // One board at a time: a newer one waits until the last is taken, and
    // replaces any other that waits.
    if (!m_unsent || m_process.state() != QProcess::Running || m_process.bytesToWrite() > 0)
        return;
    m_unsent = false;
    m_process.write(LinkMessage(LinkKind::Board, m_board));
}

QString ServerProgram()
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {folder + QStringLiteral("/rankery-live"),
                                     folder + QStringLiteral("/../libexec/rankery/rankery-live")}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.canonicalFilePath();
    }
    return {};
}

int OpenListener(const QString &address, quint16 *port, int backlog, QString *error)
{
    sockaddr_storage storage{};
    socklen_t size = 0;
    auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
    const QByteArray text = address.toLatin1();
    if (address.isEmpty() || ::inet_pton(AF_INET6, text.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(*port);
        size = sizeof *v6;
    } else if (::inet_pton(AF_INET, text.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(*port);
        size = sizeof *v4;
    } else {
        *error = QStringLiteral("%1 is not an address").arg(address);
        return -1;
    }
    int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 && address.isEmpty()) {
        // No IPv6 on this machine: every IPv4 interface instead.
        storage = {};
        v4->sin_family = AF_INET;
        v4->sin_port = htons(*port);
        v4->sin_addr.s_addr = htonl(INADDR_ANY);
        size = sizeof *v4;
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    }
    if (fd < 0) {
        *error = ListenError(errno);
        return -1;
    }
    const int on = 1;
    const int off = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (storage.ss_family == AF_INET6 && address.isEmpty())
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off); // IPv4 visitors too
    if (::bind(fd, reinterpret_cast<sockaddr *>(&storage), size) != 0 || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&storage), &size) != 0) {
        *error = ListenError(errno);
        ::close(fd);
        return -1;
    }
    *port = ntohs(storage.ss_family == AF_INET6 ? v6->sin6_port : v4->sin_port);
    return fd;
}

} // namespace rankery::live
