#pragma once

#include "support/Settings.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <vector>

// The one list of the keys of Rankery.INI: each key's field of Settings, its
// default, the place it takes in a newly written file and what values it may
// hold. Reading, writing, the settings window and the tests all work from it.
namespace rankery::support {

enum class SettingKind {
    Text, // any text, kept as read
    NumberText, // a number kept as text (the font size), within minimum..maximum
    Number, // a 32-bit integer within minimum..maximum
    Colour, // blue * 65536 + green * 256 + red; only the low three bytes count
    Choice, // one of the texts in choices, separated by "|"
};

struct Setting
{
    const char *key;
    SettingKind kind;
    QString Settings::*text; // the field of Text, NumberText and Choice keys
    qint32 Settings::*number; // the field of Number and Colour keys
    const char *defaultValue; // as the file would hold it
    int writeOrder; // where a newly written file lists the key, from 0
    qint32 minimum;
    qint32 maximum;
    const char *choices;

    QString name() const { return QString::fromLatin1(key); }
    QString defaultText() const { return QString::fromUtf8(defaultValue); }
    bool holdsText() const { return text != nullptr; }
    // The field's value in settings as the file holds it.
    QString textIn(const Settings &settings) const;
};

// Every key, in the order the file is read: a bad value stops the reading
// there, and the keys after it keep what they held.
std::span<const Setting> SettingsTable();

// The keys in the order a newly written file lists them.
std::vector<const Setting *> SettingsInWriteOrder();

// The key of that name (letter case ignored); nullptr when there is none.
const Setting *FindSetting(const QString &key);

// Why text cannot be the key's value, to follow the key's name or caption
// ("must be a number from 1 to 1000"); empty when it can. Numbers are taken
// as the settings file gives them: decimal text, rounded to whole numbers
// except the font size.
QString SettingProblem(const Setting &setting, const QString &value);

// The number text gives for a NumberText or Number key, as SettingProblem
// reads it (a Number rounded to a whole one) and before its range is
// checked; none when text is no number.
std::optional<double> SettingNumber(const Setting &setting, const QString &value);

// Stores text as the key's value in settings, a Choice in the table's
// spelling. Fails naming the key: 13 for text that is not a number, 6 beyond
// 32 bits, 380 outside the key's range; the field then keeps what it held.
void StoreSetting(Settings &settings, const Setting &setting, const QString &value);

// A value of the settings file outside what its key may hold, and the value
// used in its place.
struct SettingAdjustment
{
    QString key;
    QString found;
    QString used;
};

// As StoreSetting, but a number outside the key's range is stored as the
// nearest allowed one, and a choice that is not one of the key's as the
// default; the value used is returned. Text that is no number, or one beyond
// 32 bits, still fails.
std::optional<SettingAdjustment> StoreNearestSetting(Settings &settings, const Setting &setting,
                                                     const QString &value);

// Every key at its default, as a missing settings file gives them.
Settings DefaultSettings();

} // namespace rankery::support
