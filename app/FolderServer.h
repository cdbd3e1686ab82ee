#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The program that holds a program folder answers on a local socket named
// after that folder, so that a second start on the folder can bring the
// running program's window forward instead of starting a second one. The
// socket is a plain Unix socket in the temporary folder (where Qt's local
// sockets live too), so the windowed program needs no network module for it.
namespace rankery::app {

// The socket's name for a program folder: this user's, the same for every
// path that leads to the folder.
QString FolderServerName(const QString &folder);

// The socket's path for a program folder.
QString FolderServerPath(const QString &folder);

// Answers for folder while it lives: each well-formed request runs
// bringForward and is acknowledged. Only this user may connect (the socket is
// the user's alone and each peer's user is checked); a peer gets a few bytes
// and two seconds, then it is dropped.
class FolderServer final : public QObject
{
public:
    FolderServer(const QString &folder, std::function<void()> bringForward);
    ~FolderServer() override;
    Q_DISABLE_COPY_MOVE(FolderServer)

    // False when the socket could not be made; the program runs on without it.
    bool isListening() const;

private:
    class Peer;

    bool listen();
    void accept();

    std::function<void()> m_bringForward;
    QString m_path;
    int m_socket = -1;
    QSocketNotifier *m_incoming = nullptr;
    int m_peers = 0;
};

// Asks the program running on folder to bring its window forward. True when
// it said so within timeoutMs.
bool AskToComeForward(const QString &folder, int timeoutMs = 2000);

} // namespace rankery::app
