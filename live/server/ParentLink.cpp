/*
 * Cuts the byte stream from the parent process into length-prefixed messages and turns them into
 * calls on the server. FirstBoard comes first and relies on blocking reads, before the event loop
 * runs; the constructor then makes the same descriptor non-blocking and takes over the bytes left
 * from that read. From then on each wake of the notifier drains the input into m_in, and
 * handleMessages acts on the whole messages there, keeping a partial one for the next wake.
 */
#include "live/server/ParentLink.h"

#include "live/ServerLink.h"
#include "live/server/LiveServer.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rankery::live {

namespace {

constexpr int kInput = STDIN_FILENO;

struct Message
{
    LinkKind Kind;
    QByteArray Payload;
};

enum class Parsed {
    Incomplete,
    Message,
    Broken,
};

// The first whole message of the bytes, which lose it.
Parsed TakeMessage(QByteArray &in, Message *message)
{
    if (in.size() < kLinkHeaderBytes)
        return Parsed::Incomplete;
    // The bytes after the kind are the payload's length, highest first: 01 02 at the end, after
    // zeros, gives 258.
    quint32 size = 0;
    for (qsizetype i = 1; i < kLinkHeaderBytes; ++i)
        size = (size << 8) | static_cast<quint8>(in[i]);
    // Checked before waiting for the payload, so that an absurd length ends the link instead of
    // letting the buffer grow towards it.
    if (size > kMaxLinkPayload)
        return Parsed::Broken;
    if (in.size() < kLinkHeaderBytes + static_cast<qsizetype>(size))
        return Parsed::Incomplete;
    message->Kind = static_cast<LinkKind>(in[0]);
    message->Payload = in.mid(kLinkHeaderBytes, size);
    in.remove(0, kLinkHeaderBytes + size);
    return Parsed::Message;
}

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
    // The notifier does not fire for bytes already read, so messages that came along with the
    // first board need this call; queued, it runs once the event loop does.
    QMetaObject::invokeMethod(this, &ParentLink::handleMessages, Qt::QueuedConnection);
}

std::optional<QByteArray> ParentLink::FirstBoard(QByteArray *rest)
{
    QByteArray in;
    char chunk[65536];
    while (true) {
        Message message;
        const Parsed parsed = TakeMessage(in, &message);
        if (parsed == Parsed::Broken)
            return std::nullopt;
        if (parsed == Parsed::Message) {
            // TakeMessage has already removed the message, so other kinds that come before the
            // first board are dropped unanswered.
            if (message.Kind != LinkKind::Board)
                continue;
            *rest = in;
            return message.Payload;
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
    Message message;
    for (Parsed parsed = TakeMessage(m_in, &message); parsed != Parsed::Incomplete;
         parsed = TakeMessage(m_in, &message)) {
        if (parsed == Parsed::Broken) {
            // After a bad length the start of the next message cannot be found, so the link is
            // given up, with exit code 1 where a closed input gives 0.
            m_notifier.setEnabled(false);
            QCoreApplication::exit(1);
            return;
        }
        if (message.Kind == LinkKind::Board)
            m_server.Show(message.Payload);
        else if (message.Kind == LinkKind::Count)
            WriteAll("counts " + QByteArray::number(m_server.OpenConnections()) + ' '
                     + QByteArray::number(m_server.PushClients()) + '\n');
    }
}

} // namespace rankery::live
