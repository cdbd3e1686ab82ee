#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include <optional>

namespace rankery::live {

class LiveServer;

// The page server's side of the link to the program: messages arrive on
// standard input (live/ServerLink.h), answers leave on standard output. The
// server ends when the program closes its end.
class ParentLink : public QObject
{
    Q_OBJECT

public:
    explicit ParentLink(LiveServer &server, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ParentLink)

    // Waits for the program's first board, so that no visitor is ever served
    // before it; nothing when the link ends first.
    static std::optional<QByteArray> FirstBoard();

private:
    void readMessages();

    LiveServer &m_server;
    QSocketNotifier m_notifier;
    QByteArray m_in;
};

} // namespace rankery::live
