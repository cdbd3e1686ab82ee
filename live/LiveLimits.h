#pragma once

#include <QtGlobal>

namespace rankery::live {

// What one visitor may take of the server. The defaults are the program's;
// tests shorten the times.
struct LiveLimits
{
    qint32 MaxConnections = 500; // open at once; the next one is closed at once
    qint32 MaxLineBytes = 8192; // a request line
    qint32 MaxHeaderBytes = 8192; // the header lines of one request together
    qint32 IdleMilliseconds = 60000; // a connection that sends nothing for this long is closed
    qint32 HeadMilliseconds = 10000; // a request head must arrive whole within this
    qint64 MaxPushBacklog = 1 << 20; // bytes a push client may leave unread before it is dropped
    qint32 PingMilliseconds = 20000; // how often push clients are asked to answer
};

} // namespace rankery::live
