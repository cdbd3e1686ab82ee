#include "live/server/ParentLink.h"

#include "live/ServerLink.h"
#include "live/server/LiveServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rankery::live {

namespace {

constexpr int kInput = STDIN_FILENO;

void WriteAll(const QByteArray &bytes)
{
    // A write may take fewer bytes than offered, so each round goes on from what was sent.
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + sent,
                                  static_cast<size_t>(bytes.size() - sent));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += n;
    }
}

} // namespace

ParentLink::ParentLink(LiveServer &server, QByteArray arrived, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_notifier(kInput, QSocketNotifier::Read)
    , m_in(std::move(arrived))
{
    ::fcntl(kInput, F_SETFL, ::fcntl(kInput, F_GETFL) | O_NONBLOCK);
    connect(&m_notifier, &QSocketNotifier::activated, this, &ParentLink::readMessages);
    connect(&m_server, &LiveServer::MarkerRequest, this, &ParentLink::request);
    QMetaObject::invokeMethod(this, &ParentLink::handleMessages, Qt::QueuedConnection);
}

std::optional<QByteArray> ParentLink::FirstBoard(QByteArray *rest)
{
    QByteArray in;
    char chunk[65536];
    while (true) {
        LinkKind kind{};
        QByteArray payload;
        const LinkParse parsed = TakeLinkMessage(in, kMaxLinkPayload, &kind, &payload);
        if (parsed == LinkParse::Broken)
            return std::nullopt;
        if (parsed == LinkParse::Message) {
            if (kind != LinkKind::Board)
                continue;
            *rest = in;
            return payload;
        }
        const ssize_t n = ::read(kInput, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        in.append(chunk, n);
    }
}

void ParentLink::readMessages()
{
    char chunk[65536];
    while (true) {
        const ssize_t n = ::read(kInput, chunk, sizeof chunk);
        if (n > 0) {
            m_in.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The program has closed its end, or is gone.
        m_notifier.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    handleMessages();
}

void ParentLink::handleMessages()
{
    LinkKind kind{};
    QByteArray payload;
    for (LinkParse parsed = TakeLinkMessage(m_in, kMaxLinkPayload, &kind, &payload);
         parsed != LinkParse::Incomplete;
         parsed = TakeLinkMessage(m_in, kMaxLinkPayload, &kind, &payload)) {
        if (parsed == LinkParse::Broken) {
            m_notifier.setEnabled(false);
            QCoreApplication::exit(1);
            return;
        }
        switch (kind) {
        case LinkKind::Board: m_server.Show(payload); break;
        case LinkKind::Count:
            WriteAll(
                LinkMessage(LinkKind::Counts, QByteArray::number(m_server.OpenConnections()) + ' '
                                                  + QByteArray::number(m_server.PushClients())));
            break;
        case LinkKind::Answer: answer(payload); break;
        default: break; // a kind this server does not know is passed over
        }
    }
}

void ParentLink::answer(const QByteArray &payload)
{
    const QJsonObject answer = QJsonDocument::fromJson(payload).object();
    const qint64 id = answer.value(QLatin1StringView("id")).toInteger(-1);
    if (id <= 0)
        return;
    m_server.Answered(static_cast<quint64>(id), answer.value(QLatin1StringView("status")).toInt(),
                      answer.value(QLatin1StringView("body")).toObject());
}

void ParentLink::request(const QByteArray &payload)
{
    WriteAll(LinkMessage(LinkKind::Request, payload));
}

} // namespace rankery::live
