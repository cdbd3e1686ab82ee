#pragma once

#include "support/SettingsTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace rankery::app {

// Mode 1 reads "Rankery.INI" in folder (ending in "/") into settings, mode 2
// writes settings to it; any other mode does nothing. False only after a
// reported failure, which stops the routine at the failing key. A value out
// of its key's range is read as the nearest allowed one (a choice as its
// default) and, when adjusted is given, noted there (a read leaves in it only
// its own); the file keeps it until a save.
using SettingAdjustments = std::vector<support::SettingAdjustment>;
bool Settings(qint32 mode, const QString &folder, support::Settings &settings,
              SettingAdjustments *adjusted = nullptr);

// Takes saved as settings, writes them and reads them back into settings at
// once, so they hold what the file now says. False as Settings is.
bool SaveSettings(const QString &folder, support::Settings &settings,
                  const support::Settings &saved);

// Reads only the given keys of "Rankery.INI" in folder into settings, every
// other setting at its default: for the command-line actions, which a bad
// value in a key they do not use must not stop. Fails as mode 1 of Settings
// does, noting values out of range as it does.
bool ReadSettings(const QString &folder, support::Settings &settings, const QStringList &keys,
                  SettingAdjustments *adjusted = nullptr);

// What the program says of the values a read found out of range: a line a
// value ("CellPadX: -10 found, 0 used"), and the box's text with those lines,
// empty when there are none.
QStringList AdjustedSettingsLines(const SettingAdjustments &adjusted);
QString AdjustedSettingsText(const SettingAdjustments &adjusted);

} // namespace rankery::app
