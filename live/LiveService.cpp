#include "live/LiveService.h"

#include "live/LiveJson.h"
#include "live/ServerProcess.h"
#include "render/BoardSnapshot.h"

#include <QThread>

#include <unistd.h>

namespace rankery::live {

namespace {

// Asked on the server process's own thread; 0 when none runs.
template<typename Ask> auto OnServerThread(ServerProcess *process, Ask ask) -> decltype(ask())
{
    decltype(ask()) value{};
    if (process)
        QMetaObject::invokeMethod(
            process, [&] { value = ask(); }, Qt::BlockingQueuedConnection);
    return value;
}

} // namespace

LiveService::LiveService(render::BoardPublisher &publisher)
    : m_publisher(publisher)
{
}

LiveService::~LiveService()
{
    Stop();
}

bool LiveService::Start(const QString &address, quint16 port, QString *error,
                        const LiveLimits &limits)
{
    Stop();
    QString reason;
    const QString program = ServerProgram();
    quint16 used = port;
    const int listener
        = program.isEmpty() ? -1 : OpenListener(address, &used, limits.MaxConnections, &reason);
    if (program.isEmpty())
        reason = QStringLiteral("rankery-live is missing beside the program");
    if (listener < 0) {
        if (error)
            *error = reason;
        return false;
    }

    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("LivePage"));
    thread->start();
    // The process is watched from its thread, so every object it owns lives there.
    ServerProcess *process = nullptr;
    auto *context = new QObject;
    context->moveToThread(thread.get());
    const render::BoardSnapshotRef first = m_publisher.current();
    QMetaObject::invokeMethod(
        context,
        [&] {
            process = new ServerProcess(program, listener, used, limits);
            // Passed on from the server's thread: the receivers say where they run.
            QObject::connect(process, &ServerProcess::MarkerRequested, &m_markers,
                             &MarkerRequests::MarkerRequested, Qt::DirectConnection);
            process->Show(BoardJson(first ? *first : render::BoardSnapshot{}));
            process->Start();
            context->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    QObject::connect(thread.get(), &QThread::finished, process, &QObject::deleteLater);
    m_thread = std::move(thread);
    m_process = process;
    m_markers.SetProcess(process);
    m_port = used;

    // The board's data is made on the process's thread, never the window's.
    // The subscription ends before the process goes, and a queued call to a
    // deleted process is dropped with it.
    m_subscription = m_publisher.subscribe([process](const render::BoardSnapshotRef &snapshot) {
        QMetaObject::invokeMethod(
            process,
            [process, snapshot] {
                if (snapshot)
                    process->Show(BoardJson(*snapshot));
            },
            Qt::QueuedConnection);
    });
    return true;
}

void LiveService::Stop()
{
    if (!m_thread)
        return;
    m_publisher.unsubscribe(m_subscription);
    m_subscription = 0;
    m_markers.SetProcess(nullptr);
    m_thread->quit();
    m_thread->wait(); // the process is stopped and deleted as the thread finishes
    m_thread.reset();
    m_process = nullptr;
    m_port = 0;
}

qint32 LiveService::PushClients() const
{
    return OnServerThread(m_process, [this] { return m_process->Counts().second; });
}

qint32 LiveService::OpenConnections() const
{
    return OnServerThread(m_process, [this] { return m_process->Counts().first; });
}

qint64 LiveService::ServerProcessId() const
{
    return m_process ? m_process->Pid.load() : 0;
}

qint32 LiveService::ServerStarts() const
{
    return m_process ? m_process->Starts.load() : 0;
}

} // namespace rankery::live
