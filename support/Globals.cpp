#include "support/Globals.h"

#include "support/ColourChooser.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Session.h"
#include "support/Settings.h"
#include "support/Utilities.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace rankery {

namespace {

struct SharedInstances
{
    std::unique_ptr<support::Utilities> utilities;
    std::unique_ptr<support::Logging> log;
    support::Logging *installedLog = nullptr; // owned by the program that installed it
    std::unique_ptr<support::Session> session;
    support::Settings ownSettings;
    support::Settings *settings = &ownSettings;
    // The session while its end is being recorded: the record's own session
    // columns come from it instead of a new session.
    support::Session *endingSession = nullptr;

    // The session goes first, while the log that records its end still exists.
    void drop()
    {
        endingSession = session.get();
        session.reset();
        endingSession = nullptr;
        log.reset();
        utilities.reset();
    }

    ~SharedInstances() { drop(); }
};

SharedInstances &instances()
{
    static SharedInstances shared;
    return shared;
}

std::map<std::string, std::function<void()>> &putBacks()
{
    static std::map<std::string, std::function<void()>> registered;
    return registered;
}

} // namespace

support::Settings &AppSettings()
{
    return *instances().settings;
}

support::Utilities &AppUtilities()
{
    auto &shared = instances();
    if (!shared.utilities)
        shared.utilities = std::make_unique<support::Utilities>();
    return *shared.utilities;
}

support::Logging &AppLog()
{
    auto &shared = instances();
    if (shared.installedLog)
        return *shared.installedLog;
    if (!shared.log)
        shared.log = std::make_unique<support::Logging>();
    return *shared.log;
}

support::Session &AppSession()
{
    auto &shared = instances();
    if (shared.endingSession)
        return *shared.endingSession;
    if (!shared.session)
        shared.session = std::make_unique<support::Session>();
    return *shared.session;
}

namespace support {

Logging *InstallLog(Logging *log)
{
    return std::exchange(instances().installedLog, log);
}

void OnProgramReset(const char *name, std::function<void()> putBack)
{
    putBacks()[name] = std::move(putBack);
}

void InstallSettings(Settings *settings)
{
    instances().settings = settings ? settings : &instances().ownSettings;
}

void ResetProgramState()
{
    // The layers above first: a window may still use a service while it goes.
    for (auto registered = std::exchange(putBacks(), {}); auto &[name, putBack] : registered)
        putBack();
    InstallMessageBoxService(nullptr);
    InstallColourChooserService(nullptr);
    SetDocumentOpener(nullptr);
    instances().drop();
    AppPath.clear();
    AppSharedPath.clear();
    *instances().settings = {};
}

} // namespace support

} // namespace rankery
