#pragma once

#include "live/LiveLimits.h"
#include "live/MarkerRequest.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <optional>

namespace rankery::live {

// The page server's process, seen from the program: started on a listening
// socket the program keeps, so visitors who arrive while it restarts wait
// in the socket's queue instead of being refused. Only the newest board is
// kept for it: a server that reads slowly holds up nothing and makes the
// program keep no more than one board it has not taken. The markers'
// requests come from it and their answers go back (live/ServerLink.h); a
// server that sends what the link does not allow is ended and started
// again. Lives on one thread; create, use and destroy it there, but for
// AnswerMarker.
class ServerProcess : public QObject
{
    Q_OBJECT

public:
    // Takes the listening socket, which it closes when it goes.
    ServerProcess(QString program, int listener, quint16 port, const LiveLimits &limits,
                  QObject *parent = nullptr);
    ~ServerProcess() override;
    Q_DISABLE_COPY_MOVE(ServerProcess)

    void Start();
    void Show(const QByteArray &board);
    // Asks the server; {open connections, push clients}, or zeros.
    std::pair<qint32, qint32> Counts();
    // The answer to a request; from any thread. One for a request the
    // server no longer waits for is dropped.
    void AnswerMarker(quint64 id, int status, const QJsonObject &body);

    std::atomic<qint64> Pid = 0;
    std::atomic<qint32> Starts = 0;

signals:
    void MarkerRequested(const rankery::live::MarkerRequest &request);

private:
    void started();
    void finished();
    void flush();
    void readOutput();
    void request(const QByteArray &payload);
    void answer(quint64 id, int status, const QJsonObject &body);

    QString m_program;
    int m_listener;
    quint16 m_port;
    LiveLimits m_limits;
    QProcess m_process;
    QByteArray m_board;
    bool m_unsent = true;
    bool m_stopping = false;
    QByteArray m_output; // from the server, not read as messages yet
    std::optional<std::pair<qint32, qint32>> m_counts; // the last counts it sent
    QHash<quint64, qint64> m_asked; // the program's id of each open request: the server's
    QElapsedTimer m_since; // since the last start
    int m_restartDelay = 0;
    QTimer m_restart;
};

// Where the page server's program is: beside the program's executable, or
// in ../libexec/rankery/ from it as the package installs it; empty when
// neither has it.
QString ServerProgram();

// Listens on the address (empty: every interface) and port; the socket, or
// -1 with the reason in error. port gets the port in use.
int OpenListener(const QString &address, quint16 *port, int backlog, QString *error);

} // namespace rankery::live
