#pragma once

#include <QStringList>
#include <QtGlobal>

namespace rankery::live {

// What one visitor may take of the page server. The defaults are the
// program's; tests shorten the times.
struct LiveLimits
{
    qint32 MaxConnections = 500; // open at once; the next one is closed at once
    qint32 MaxPerAddress = 50; // open at once from one address
    qint32 MaxLineBytes = 8192; // a request line
    qint32 MaxHeaderBytes = 8192; // the header lines of one request together
    qint32 IdleMilliseconds = 60000; // a connection that sends nothing for this long is closed
    qint32 HeadMilliseconds = 10000; // a request head must arrive whole within this
    // Bytes written to one connection that its client has not taken yet:
    // answers, pushed boards, pings, pongs and every frame's header together.
    // Past it the connection is closed.
    qint64 MaxUnreadOutput = 1 << 20;
    qint32 PingMilliseconds = 20000; // how often push clients are asked to answer
    // A marker's request waits this long for the program's answer, then is
    // answered 503; at most MaxWaiting wait at once, from all markers.
    qint32 AnswerMilliseconds = 5000;
    qint32 MaxWaiting = 64;
    qint32 EntriesPerSecond = 10; // score entries of one marker's token
};

// The limits as the page server's command line carries them, and back;
// a missing or unreadable one keeps its default.
QStringList LimitArguments(const LiveLimits &limits);
LiveLimits LimitsFromArguments(const QStringList &arguments);

} // namespace rankery::live
