#include "app/Settings.h"

#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Globals.h"
#include "support/Utilities.h"

#include <QString>

namespace rankery::app {

namespace {

const QString SettingsFile = QStringLiteral("Rankery.INI");
const QString Section = QStringLiteral("Application");

struct TextKey
{
    const char *key;
    QString *global;
    const char *defaultValue;
};

struct NumberKey
{
    const char *key;
    qint32 *global;
    qint32 defaultValue;
};

void readSettings(const QString &file)
{
    auto &utilities = AppUtilities();
    const auto read = [&](const char *key, const QString &defaultValue) {
        return utilities.ReadINIValue(file, Section, QString::fromLatin1(key), defaultValue);
    };

    // The order in which the keys are read: a bad value stops the reading
    // there, and the keys after it keep what they held.
    const TextKey texts[] = {
        {"FontName", &FontName, "Arial"},
        {"FontSize", &FontSize, "32"},
        {"DebugMode", &DebugMode, "0"},
    };
    const NumberKey numbers[] = {
        {"BackGround", &BackGround, 0},     {"BColorA", &BColorA, 16576},
        {"BColorB", &BColorB, 16512},       {"FColorA", &FColorA, 8454143},
        {"FColorB", &FColorB, 8454143},     {"CellPadX", &CellPadX, 40},
        {"CellPadY", &CellPadY, 80},        {"LeftMargin", &LeftMargin, 200},
        {"RightMargin", &RightMargin, 200}, {"LabelWidth", &LabelWidth, 7},
        {"Footer", &Footer, 500},
    };
    for (const TextKey &key : texts)
        *key.global = read(key.key, QString::fromLatin1(key.defaultValue));
    for (const NumberKey &key : numbers)
        *key.global = support::ToLong(read(key.key, QString::number(key.defaultValue)));
}

// Stops at the first key that could not be written; that write has reported
// its failure already, so the save ends as failed without a second report.
bool writeSettings(const QString &file)
{
    auto &utilities = AppUtilities();
    const std::pair<const char *, QString> values[] = {
        {"FontName", FontName},
        {"FontSize", FontSize},
        {"DebugMode", DebugMode},
        {"BackGround", QString::number(BackGround)},
        {"FColorA", QString::number(FColorA)},
        {"BColorA", QString::number(BColorA)},
        {"FColorB", QString::number(FColorB)},
        {"BColorB", QString::number(BColorB)},
        {"CellPadX", QString::number(CellPadX)},
        {"CellPadY", QString::number(CellPadY)},
        {"LeftMargin", QString::number(LeftMargin)},
        {"RightMargin", QString::number(RightMargin)},
        {"LabelWidth", QString::number(LabelWidth)},
        {"Footer", QString::number(Footer)},
    };
    for (const auto &[key, value] : values) {
        if (!utilities.WriteINIValue(file, Section, QString::fromLatin1(key), value))
            return false;
    }
    return true;
}

} // namespace

bool Settings(qint32 mode)
{
    return support::trap({"Settings", "modMain"}, false, [&] {
        const QString file = AppPath + SettingsFile;
        switch (mode) {
        case 1: readSettings(file); return true;
        case 2: return writeSettings(file);
        default: return true;
        }
    });
}

} // namespace rankery::app
