/*
 * Gathers the identity of one run when a Session is built. The identifier and creation time come
 * from the Utilities passed in, the host and login names from the system, and the version and
 * names from the build's constants.
 */
#include "support/Session.h"

#include "support/Failure.h"
#include "support/Utilities.h"
#include "support/Version.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace rankery::support {

namespace {
constexpr const char *Component = "Session";
} // namespace

Session::Session(Utilities &identifiers)
{
    IsSerial = false;
    SessionID = identifiers.GenerateUnique();
    // Mode 2 gives date and time with the month named in the user's language.
    CreatedDate = identifiers.GetDateTime(2);
    MachineName = GetComputerID();
    PCUsername = GetUserID();
    Version
        = QStringLiteral("%1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision);
    Executable = QString::fromLatin1(version::ExecutableName);
    ProductName = QString::fromLatin1(version::ProductName);
}

QString Session::GetComputerID()
{
    return trap({"GetComputerID", Component}, QString(),
                [] { return QSysInfo::machineHostName(); });
}

QString Session::GetUserID()
{
    return trap({"GetUserID", Component}, QString(), [] {
        // The login name of the account the program runs under; a terminal is
        // not needed, unlike getlogin().
        if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_name)
            return QString::fromLocal8Bit(entry->pw_name);
        // Without a passwd entry the environment decides; USER counts only when LOGNAME is unset,
        // not when it is empty.
        QString name = qEnvironmentVariable("LOGNAME", qEnvironmentVariable("USER"));
        if (name.isEmpty())
            raise(err::InvalidCall, QCoreApplication::translate("Session", "No user name"));
        return name;
    });
}

} // namespace rankery::support
