/*
 * Moves the settings between a support::Settings and the Application section of Rankery.INI, and
 * puts into words the values a read had to adjust. Reading and writing both run over tables of
 * keys from support, so a key is not named here. Settings and ReadSettings share one reading loop
 * and turn a raised failure into false; SaveSettings is a write followed by a full read.
 */
#include "app/Settings.h"

#include "support/Failure.h"
#include "support/Settings.h"
#include "support/SettingsTable.h"
#include "support/Utilities.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace rankery::app {

namespace {

constexpr const char *Component = "modMain";

const QString SettingsFile = QStringLiteral("Rankery.INI");
const QString Section = QStringLiteral("Application");

// Every key, or only those of keys when given.
void readSettings(const QString &file, support::Settings &settings, const QStringList *keys,
                  SettingAdjustments *adjustments)
{
    support::Utilities utilities;
    if (adjustments)
        adjustments->clear();
    for (const support::Setting &setting : support::SettingsTable()) {
        // Key names match whatever their case. A setting not asked for is set to its default, not
        // skipped, so no value from before the read stays in settings.
        if (keys && !keys->contains(setting.name(), Qt::CaseInsensitive)) {
            support::StoreSetting(settings, setting, setting.defaultText());
            continue;
        }
        const QString value
            = utilities.ReadINIValue(file, Section, setting.name(), setting.defaultText());
        // The value is stored whether or not the caller wants notes; the result is empty when
        // nothing had to be adjusted. A CellPadX of -10 is stored as 0 and noted as found -10,
        // used 0.
        if (auto adjusted = support::StoreNearestSetting(settings, setting, value);
            adjusted && adjustments)
            adjustments->push_back(std::move(*adjusted));
    }
}

// Stops at the first key that could not be written; that write has reported
// its failure already, so the save ends as failed without a second report.
bool writeSettings(const QString &file, const support::Settings &settings)
{
    support::Utilities utilities;
    // The keys before a failing one have been written by then, so the file can be left with new
    // and old values mixed.
    for (const support::Setting *setting : support::SettingsInWriteOrder()) {
        if (!utilities.WriteINIValue(file, Section, setting->name(), setting->textIn(settings)))
            return false;
    }
    return true;
}

} // namespace

bool Settings(qint32 mode, const QString &folder, support::Settings &settings,
              SettingAdjustments *adjusted)
{
    // False comes about in two ways: trap gives it when the lambda raises, and writeSettings
    // returns it without raising, which avoids a second report.
    return support::trap({"Settings", Component}, false, [&] {
        const QString file = folder + SettingsFile;
        switch (mode) {
        case 1: readSettings(file, settings, nullptr, adjusted); return true;
        case 2: return writeSettings(file, settings);
        default: return true;
        }
    });
}

bool SaveSettings(const QString &folder, support::Settings &settings,
                  const support::Settings &saved)
{
    settings = saved;
    // The && keeps the read from running after a failed write, when it would put the file's old
    // values over those just taken. The read is given no list, so a value it adjusts is changed in
    // settings without a note.
    return Settings(2, folder, settings) && Settings(1, folder, settings);
}

bool ReadSettings(const QString &folder, support::Settings &settings, const QStringList &keys,
                  SettingAdjustments *adjusted)
{
    return support::trap({"Settings", Component}, false, [&] {
        readSettings(folder + SettingsFile, settings, &keys, adjusted);
        return true;
    });
}

QStringList AdjustedSettingsLines(const SettingAdjustments &adjusted)
{
    QStringList lines;
    // The text found comes from the file and may hold a "%"; one arg call for all three leaves it
    // as it is.
    for (const support::SettingAdjustment &adjustment : adjusted)
        lines << QCoreApplication::translate("Settings", "%1: %2 found, %3 used")
                     .arg(adjustment.key, adjustment.found, adjustment.used);
    return lines;
}

QString AdjustedSettingsText(const SettingAdjustments &adjusted)
{
    const QStringList lines = AdjustedSettingsLines(adjusted);
    // Without this the introduction would be returned even with no lines, and the caller, which
    // shows a box for any text that is not empty, would show it at every start.
    if (lines.isEmpty())
        return {};
    return QCoreApplication::translate(
               "Settings", "Some values in Rankery.INI are out of range. Rankery starts with the "
                           "nearest allowed values instead; the file changes only when the "
                           "settings are saved.\n\n")
           + lines.join(u'\n');
}

} // namespace rankery::app
