/*
 * Carries out the two marker commands of the command line: MarkerDAO changes the database, and the
 * result is an exit code with any link on stdout and any error on stderr. RunMarkerLink needs the
 * token first, since the link is built around it, while RunRemoveMarker reports a failed removal
 * as an unknown name.
 */
#include "app/MarkerCommands.h"

#include "data/DBObject.h"
#include "data/MarkerDAO.h"
#include "support/Logging.h"
#include "support/net/PageAddresses.h"

#include <cstdio>

namespace rankery::app {

namespace {

// Gives back 1 so that a command can print its error and return the exit code in one statement.
int fail(const QString &text)
{
    std::fputs(QStringLiteral("rankery: %1\n").arg(text).toLocal8Bit().constData(), stderr);
    return 1;
}

// The log's text is the fallback for a failure after which the database holds no cause of its own.
QString cause(const data::DBObject &database, const support::Logging &log)
{
    return database.LastFailureCause().isEmpty() ? log.MessageText() : database.LastFailureCause();
}

} // namespace

QString MarkerLink(const QString &token, quint16 port)
{
    // The token after "#" never leaves the phone in a request line.
    return support::PageAddresses(port).value(0) + QStringLiteral("mark#") + token;
}

int RunMarkerLink(data::DBObject &database, const support::Logging &log, const QString &name,
                  quint16 port)
{
    const QString token = data::MarkerDAO(database).IssueToken(name);
    // An empty token is how IssueToken reports failure, so no link is printed for it.
    if (token.isEmpty())
        return fail(QStringLiteral("cannot make a link for %1: %2")
                        .arg(name.trimmed(), cause(database, log)));
    std::fputs((MarkerLink(token, port) + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

int RunRemoveMarker(data::DBObject &database, const QString &name)
{
    if (!data::MarkerDAO(database).Remove(name))
        return fail(QStringLiteral("there is no marker %1").arg(name.trimmed()));
    return 0;
}

} // namespace rankery::app
