#include "live/LiveService.h"

#include "live/LiveServer.h"
#include "render/BoardSnapshot.h"

#include <QNetworkInterface>
#include <QThread>

namespace rankery::live {

namespace {

// A count the server keeps, read on the server's own thread; 0 when none runs.
qint32 CountOnServerThread(LiveServer *server, qint32 (LiveServer::*count)() const)
{
    qint32 value = 0;
    if (server)
        QMetaObject::invokeMethod(
            server, [&] { value = (server->*count)(); }, Qt::BlockingQueuedConnection);
    return value;
}

} // namespace

LiveService::LiveService() = default;

LiveService::~LiveService()
{
    Stop();
}

LiveService &LiveService::instance()
{
    static LiveService service;
    return service;
}

bool LiveService::Start(const QHostAddress &address, quint16 port, QString *error,
                        const LiveLimits &limits, render::BoardPublisher &publisher)
{
    Stop();
    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("LivePage"));
    thread->start();

    // The server is made on its thread, so every object it owns lives there.
    LiveServer *server = nullptr;
    quint16 used = 0;
    QString reason;
    auto *context = new QObject;
    context->moveToThread(thread.get());
    QMetaObject::invokeMethod(
        context,
        [&] {
            server = new LiveServer(limits);
            used = server->Listen(address, port, &reason);
            if (used == 0) {
                delete server;
                server = nullptr;
            }
            context->deleteLater();
        },
        Qt::BlockingQueuedConnection);

    if (!server) {
        thread->quit();
        thread->wait();
        if (error)
            *error = reason;
        return false;
    }
    QObject::connect(thread.get(), &QThread::finished, server, &QObject::deleteLater);
    m_thread = std::move(thread);
    m_server = server;
    m_port = used;

    m_publisher = &publisher;
    // The subscription ends before the server goes, and a queued call to a
    // deleted server is dropped with it.
    const auto show = [server](const render::BoardSnapshotRef &snapshot) {
        QMetaObject::invokeMethod(
            server, [server, snapshot] { server->Show(snapshot); }, Qt::QueuedConnection);
    };
    m_subscription = publisher.subscribe(show);
    show(publisher.current());
    return true;
}

void LiveService::Stop()
{
    if (!m_thread)
        return;
    m_publisher->unsubscribe(m_subscription);
    m_subscription = 0;
    m_thread->quit();
    m_thread->wait(); // the server is deleted as the thread finishes
    m_thread.reset();
    m_server = nullptr;
    m_port = 0;
}

qint32 LiveService::PushClients() const
{
    return CountOnServerThread(m_server, &LiveServer::PushClients);
}

qint32 LiveService::OpenConnections() const
{
    return CountOnServerThread(m_server, &LiveServer::OpenConnections);
}

QStringList PageAddresses(quint16 port)
{
    QStringList ipv4;
    QStringList ipv6;
    QStringList loopback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp)
            || !interface.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.isLoopback()) {
                if (address.protocol() == QAbstractSocket::IPv4Protocol)
                    loopback << QStringLiteral("http://%1:%2/").arg(address.toString()).arg(port);
                continue;
            }
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                ipv4 << QStringLiteral("http://%1:%2/").arg(address.toString()).arg(port);
            else if (!address.isLinkLocal() && address.scopeId().isEmpty())
                ipv6 << QStringLiteral("http://[%1]:%2/").arg(address.toString()).arg(port);
        }
    }
    QStringList all = ipv4 + ipv6;
    return all.isEmpty() ? loopback : all;
}

} // namespace rankery::live
