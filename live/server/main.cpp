// rankery-live: the live page's server, started by the program as a process
// of its own so that nothing a visitor does can reach the scoring. It is
// handed a listening socket and the limits on its command line and the
// board's data on its standard input; it knows no database and no folder,
// and once started it can open no file.
//   rankery-live --listen=<descriptor> --port=<port> [limits...]

#include "live/LiveLimits.h"
#include "live/server/LiveServer.h"
#include "live/server/ParentLink.h"
#include "live/server/Sandbox.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The number after the prefix in one of the arguments, or -1.
qint64 NumberArgument(const QStringList &arguments, QLatin1StringView prefix)
{
    for (const QString &argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 value = argument.mid(prefix.size()).toLongLong(&ok);
        return ok ? value : -1;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's own event loop, which wakes for a ready socket with less work
    // than the desktop's.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const qint64 descriptor = NumberArgument(arguments, QLatin1StringView("--listen="));
    const qint64 port = NumberArgument(arguments, QLatin1StringView("--port="));
    if (descriptor < 0 || port <= 0 || port > 65535) {
        std::fprintf(stderr, "rankery-live is started by rankery.\n");
        return 2;
    }
    QByteArray rest;
    const std::optional<QByteArray> board = rankery::live::ParentLink::FirstBoard(&rest);
    if (!board)
        return 0; // the program went before it sent anything

    rankery::live::LiveServer server(rankery::live::LimitsFromArguments(arguments),
                                     static_cast<quint16>(port));
    server.Show(*board);
    if (!server.setSocketDescriptor(static_cast<qintptr>(descriptor))) {
        std::fprintf(stderr, "rankery-live: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    rankery::live::ParentLink link(server, rest);
    // From here on the server needs no file: its page is built in.
    rankery::live::ShutOutOfFiles();
    return application.exec();
}
