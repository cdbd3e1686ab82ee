#pragma once

#include "support/SettingsTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace rankery::app {

// Mode 1 reads "Rankery.INI" in the program folder into the setting globals,
// mode 2 writes them; any other mode does nothing. False only after a
// reported failure, which stops the routine at the failing key. A value out
// of its key's range is read as the nearest allowed one (a choice as its
// default) and noted in AdjustedSettings; the file keeps it until a save.
bool Settings(qint32 mode);

// Takes settings as the program's own, writes them and reads them back at
// once, so the program holds what the file now says. False as Settings is.
bool SaveSettings(const support::Settings &settings);

// Reads only the given keys of "Rankery.INI", every other setting at its
// default: for the command-line actions, which a bad value in a key they do
// not use must not stop. Fails as mode 1 of Settings does.
bool ReadSettings(const QStringList &keys);

// The values the last read found out of range, with those used instead.
const std::vector<support::SettingAdjustment> &AdjustedSettings();

// What the program says of them: a line a value ("CellPadX: -10 found, 0
// used"), and the box's text with those lines, empty when there are none.
QStringList AdjustedSettingsLines();
QString AdjustedSettingsText();

} // namespace rankery::app
