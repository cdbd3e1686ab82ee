#include "app/Settings.h"

#include "support/Failure.h"
#include "support/Globals.h"
#include "support/SettingsTable.h"
#include "support/Utilities.h"

#include <QString>

namespace rankery::app {

namespace {

constexpr const char *Component = "modMain";

const QString SettingsFile = QStringLiteral("Rankery.INI");
const QString Section = QStringLiteral("Application");

void readSettings(const QString &file)
{
    auto &utilities = AppUtilities();
    for (const support::Setting &setting : support::SettingsTable()) {
        const QString value
            = utilities.ReadINIValue(file, Section, setting.name(), setting.defaultText());
        support::StoreSetting(setting, value);
    }
}

// Stops at the first key that could not be written; that write has reported
// its failure already, so the save ends as failed without a second report.
bool writeSettings(const QString &file)
{
    auto &utilities = AppUtilities();
    for (const support::Setting *setting : support::SettingsInWriteOrder()) {
        if (!utilities.WriteINIValue(file, Section, setting->name(), setting->currentText()))
            return false;
    }
    return true;
}

} // namespace

bool Settings(qint32 mode)
{
    return support::trap({"Settings", Component}, false, [&] {
        const QString file = AppPath + SettingsFile;
        switch (mode) {
        case 1: readSettings(file); return true;
        case 2: return writeSettings(file);
        default: return true;
        }
    });
}

} // namespace rankery::app
