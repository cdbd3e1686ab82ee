/*
 * Turns the text of each setting into its field of Settings and back, driven by one constant table
 * whose rows point at the member they fill. SettingProblem judges a text against its row,
 * StoreSetting judges and then assigns, and StoreNearestSetting swaps an out-of-range value for an
 * allowed one before handing it to StoreSetting. The table is never changed, so the pointers and
 * the span given out stay valid during the run.
 */
#include "support/SettingsTable.h"

#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace rankery::support {

namespace {

using enum SettingKind;

// The first fourteen keys keep the file's fixed read and write orders; the
// other keys come after them in both.
const Setting Table[] = {
    {"FontName", Text, &Settings::FontName, nullptr, "Arial", 0, 0, 0, nullptr},
    {"FontSize", NumberText, &Settings::FontSize, nullptr, "32", 1, 6, 200, nullptr},
    {"DebugMode", Text, &Settings::DebugMode, nullptr, "0", 2, 0, 0, nullptr},
    {"BackGround", Colour, nullptr, &Settings::BackGround, "0", 3, 0, 0, nullptr},
    {"BColorA", Colour, nullptr, &Settings::BColorA, "16576", 5, 0, 0, nullptr},
    {"BColorB", Colour, nullptr, &Settings::BColorB, "16512", 7, 0, 0, nullptr},
    {"FColorA", Colour, nullptr, &Settings::FColorA, "8454143", 4, 0, 0, nullptr},
    {"FColorB", Colour, nullptr, &Settings::FColorB, "8454143", 6, 0, 0, nullptr},
    {"CellPadX", Number, nullptr, &Settings::CellPadX, "40", 8, 0, 1000000, nullptr},
    {"CellPadY", Number, nullptr, &Settings::CellPadY, "80", 9, 0, 1000000, nullptr},
    {"LeftMargin", Number, nullptr, &Settings::LeftMargin, "200", 10, 0, 1000000, nullptr},
    {"RightMargin", Number, nullptr, &Settings::RightMargin, "200", 11, 0, 1000000, nullptr},
    {"LabelWidth", Number, nullptr, &Settings::LabelWidth, "7", 12, 1, 1000, nullptr},
    {"Footer", Number, nullptr, &Settings::Footer, "500", 13, 0, 1000000, nullptr},
    {"QuizTitle", Text, &Settings::QuizTitle, nullptr, "", 14, 0, 0, nullptr},
    {"LivePage", Number, nullptr, &Settings::LivePage, "0", 15, 0, 1, nullptr},
    {"LivePort", Number, nullptr, &Settings::LivePort, "8765", 16, 1, 65535, nullptr},
    {"HalfPoints", Number, nullptr, &Settings::HalfPoints, "0", 17, 0, 1, nullptr},
    {"Ranking", Choice, &Settings::Ranking, nullptr, "dense", 18, 0, 0, "dense|standard"},
    {"HideLast", Number, nullptr, &Settings::HideLast, "0", 19, 0, 1000000, nullptr},
    {"PageOrder", Choice, &Settings::PageOrder, nullptr, "top", 20, 0, 0, "top|bottom"},
    {"SeasonName", Text, &Settings::SeasonName, nullptr, "", 21, 0, 0, nullptr},
    {"SeasonRule", Choice, &Settings::SeasonRule, nullptr, "total", 22, 0, 0, "total|league"},
    {"SeasonPoints", Text, &Settings::SeasonPoints, nullptr, "10, 8, 6, 5, 4, 3, 2, 1", 23, 0, 0,
     nullptr},
    {"SeasonBest", Number, nullptr, &Settings::SeasonBest, "0", 24, 0, 1000, nullptr},
    {"BoardFit", Choice, &Settings::BoardFit, nullptr, "set", 25, 0, 0, "set|fit"},
    {"RevealStyle", Choice, &Settings::RevealStyle, nullptr, "inplace", 26, 0, 0,
     "inplace|spotlight"},
    {"Language", Choice, &Settings::Language, nullptr, "", 27, 0, 0, "|en|de|nl|fr"},
};

} // namespace

// Follows whichever of the row's two member pointers is set; the other is null and must not be
// followed. FontSize holds text, so a stored 10.5 comes back unchanged.
QString Setting::textIn(const Settings &settings) const
{
    return holdsText() ? settings.*text : QString::number(settings.*number);
}

std::span<const Setting> SettingsTable()
{
    return Table;
}

// Sorts pointers, not rows, so the table keeps its read order. BColorA, for one, is read before
// FColorA but written after it (5 against 4).
std::vector<const Setting *> SettingsInWriteOrder()
{
    std::vector<const Setting *> keys;
    for (const Setting &setting : Table)
        keys.push_back(&setting);
    std::ranges::sort(keys, {}, &Setting::writeOrder);
    return keys;
}

const Setting *FindSetting(const QString &key)
{
    for (const Setting &setting : Table) {
        if (key.compare(QLatin1String(setting.key), Qt::CaseInsensitive) == 0)
            return &setting;
    }
    return nullptr;
}

namespace {

// Empty parts are kept on purpose: the Language list opens with the separator, so its first choice
// is empty text and an empty value passes. Ranking has no empty choice and refuses one.
QStringList choicesOf(const Setting &setting)
{
    return QString::fromLatin1(setting.choices).split(u'|');
}

QString rangeProblem(const Setting &setting)
{
    return QCoreApplication::translate("Settings", "must be a number from %1 to %2")
        .arg(setting.minimum)
        .arg(setting.maximum);
}

// Text that is no number, or one beyond 32 bits, fails with the key's name.
qint32 wholeNumber(const Setting &setting, const QString &value)
{
    // Caught only to add the key's name; the number is passed on, so callers can still tell text
    // that is no number from one that is too large.
    try {
        return ToLong(value);
    } catch (const Failure &failure) {
        raise(failure.number(), QCoreApplication::translate("Settings", "%1 in %2")
                                    .arg(failure.description(), setting.name()));
    }
}

} // namespace

QString SettingProblem(const Setting &setting, const QString &value)
{
    switch (setting.kind) {
    case Text:
    // A Colour is not judged here; text that is no number fails in wholeNumber when StoreSetting
    // converts it.
    case Colour: return {};
    case Choice: {
        const QStringList choices = choicesOf(setting);
        if (choices.contains(value.trimmed(), Qt::CaseInsensitive))
            return {};
        return QCoreApplication::translate("Settings", "must be %1")
            .arg(choices.join(QCoreApplication::translate("Settings", " or ")));
    }
    case NumberText:
    case Number: break;
    }
    // Compared as a double, so a number beyond 32 bits simply reads as out of range. LabelWidth
    // ends at 1000: 1000.5 rounds to the even 1000 and passes, while 1001 does not.
    const std::optional<double> number = SettingNumber(setting, value);
    if (!number || *number < setting.minimum || *number > setting.maximum)
        return rangeProblem(setting);
    return {};
}

std::optional<double> SettingNumber(const Setting &setting, const QString &value)
{
    if (!IsNumeric(value))
        return std::nullopt;
    const double number = ToDouble(value);
    return setting.kind == Number ? RoundHalfEven(number) : number;
}

void StoreSetting(Settings &settings, const Setting &setting, const QString &value)
{
    const auto refuse = [&](int number, const QString &description) {
        raise(number, setting.name() + u' ' + description);
    };
    if (setting.kind == Text) {
        settings.*setting.text = value;
        return;
    }
    // Must come before the conversion below, which would refuse a word such as dense.
    if (setting.kind == Choice) {
        const QString problem = SettingProblem(setting, value);
        if (!problem.isEmpty())
            refuse(err::InvalidPropertyValue, problem);
        // Stores the table's spelling, so code that reads the field can compare exactly: " Dense "
        // is stored as dense.
        for (const QString &choice : choicesOf(setting)) {
            if (choice.compare(value.trimmed(), Qt::CaseInsensitive) == 0)
                settings.*setting.text = choice;
        }
        return;
    }
    // Converting before judging decides which failure is raised: 99999999999 for LivePort fails as
    // too large for 32 bits, not as out of range. Nothing has been assigned yet, so the field
    // keeps its value on either failure.
    const qint32 number = wholeNumber(setting, value);
    const QString problem = SettingProblem(setting, value);
    if (!problem.isEmpty())
        refuse(err::InvalidPropertyValue, problem);
    if (setting.kind == NumberText)
        settings.*setting.text = value;
    else
        settings.*setting.number = number;
}

std::optional<SettingAdjustment> StoreNearestSetting(Settings &settings, const Setting &setting,
                                                     const QString &value)
{
    // Text and Colour have no nearest value, so they take the plain path even when they will fail.
    // What passes this test is an unknown choice, a number out of range or text that is no number.
    if (setting.kind == Text || setting.kind == Colour
        || SettingProblem(setting, value).isEmpty()) {
        StoreSetting(settings, setting, value);
        return std::nullopt;
    }
    QString used = setting.defaultText();
    if (setting.kind != Choice) {
        // Called for NumberText too, where the result is not used: it raises for text that must
        // not be replaced by a limit.
        const qint32 whole = wholeNumber(setting, value); // no number, or beyond 32 bits
        // FontSize is compared with its fraction. 5.6 would round to 6, look in range and be given
        // the maximum of 200; as 5.6 it is below the minimum and becomes 6. A LivePort of 70000
        // becomes 65535.
        const double number = setting.kind == Number ? whole : ToDouble(value);
        used = QString::number(number < setting.minimum ? setting.minimum : setting.maximum);
    }
    StoreSetting(settings, setting, used);
    return SettingAdjustment{setting.name(), value.trimmed(), used};
}

Settings DefaultSettings()
{
    // Defaults take the same path as values from the file, so a default that breaks its own row's
    // range or choices raises here.
    Settings settings;
    for (const Setting &setting : Table)
        StoreSetting(settings, setting, setting.defaultText());
    return settings;
}

} // namespace rankery::support
