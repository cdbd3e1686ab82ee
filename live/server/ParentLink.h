#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include <optional>

namespace rankery::live {

class LiveServer;

// The page server's side of the link to the program: messages arrive on
// standard input (live/ServerLink.h); the counts and the markers' requests
// leave on standard output, and the program's answers to those requests
// come back in. The server ends when the program closes its end.
class ParentLink : public QObject
{
    Q_OBJECT

public:
    // arrived: what came after the first board, read with it.
    ParentLink(LiveServer &server, QByteArray arrived, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ParentLink)

    // Waits for the program's first board, so that no visitor is ever served
    // before it; nothing when the link ends first. rest gets what arrived
    // after it.
    static std::optional<QByteArray> FirstBoard(QByteArray *rest);

private:
    void readMessages();
    void handleMessages();
    void answer(const QByteArray &payload);
    void request(const QByteArray &payload);

    LiveServer &m_server;
    QSocketNotifier m_notifier;
    QByteArray m_in;
};

} // namespace rankery::live
