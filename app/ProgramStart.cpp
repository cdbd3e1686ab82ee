#include "app/ProgramStart.h"

#include "app/Program.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"

#include "data/DBObject.h"
#include "support/Failure.h"
#include "support/Logging.h"

#include <QCoreApplication>

#include <cstdio>

namespace rankery::app {

namespace {

constexpr const char *Component = "modMain";

QString &startFailure()
{
    static QString text;
    return text;
}

bool openProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings,
                       const QStringList *settingKeys)
{
    if (!(settingKeys ? ReadSettings(programFolder, settings, *settingKeys)
                      : Settings(1, programFolder, settings))) {
        TellStartFailure(QT_TRANSLATE_NOOP("ProgramStart", "read settings file"),
                         programFolder + QStringLiteral("Rankery.INI"), log);
        return false;
    }
    // Without a window the values used in place of those out of range are
    // told at once.
    if (settingKeys)
        TellAdjustedSettingsLines();
    database.SetQuiz(data::QuizContextOf(settings, programFolder));
    if (!database.OpenDatabase()) {
        TellStartFailure(QT_TRANSLATE_NOOP("ProgramStart", "open database"),
                         programFolder + QStringLiteral("Rankery.MDB"), log);
        return false;
    }
    return true;
}

} // namespace

// The operator who started the program from a terminal learns why it ended.
void TellStartFailure(const QString &text)
{
    startFailure() = text;
    std::fprintf(stderr, "Rankery: %s\n", qPrintable(text));
    std::fflush(stderr);
}

void TellStartFailure(const char *what, const QString &file, const support::Logging &log)
{
    TellStartFailure(
        QCoreApplication::translate("ProgramStart", "cannot %1 %2: %3")
            .arg(QCoreApplication::translate("ProgramStart", what), file, log.MessageText()));
}

QString StartFailureText()
{
    return startFailure();
}

void TellAdjustedSettingsLines()
{
    for (const QString &line : AdjustedSettingsLines())
        std::fprintf(stderr, "Rankery: Rankery.INI: %s\n", qPrintable(line));
    std::fflush(stderr);
}

bool FindProgramFolder(Program &program)
{
    const ProgramFolders folders = ChooseProgramFolders(
        QCoreApplication::applicationDirPath() + QLatin1Char('/'), UserDataFolder());
    if (!folders.refusal.isEmpty()) {
        TellStartFailure(folders.refusal);
        return false;
    }
    const bool ready = support::trap({"Main", Component}, false, [&] {
        PrepareProgramFolder(folders);
        return true;
    });
    if (!ready) {
        TellStartFailure(QT_TRANSLATE_NOOP("ProgramStart", "use program folder"), folders.program,
                         program.log());
        return false;
    }
    program.setFolders(folders.program, folders.shared);
    return true;
}

bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings)
{
    return openProgramFolder(database, log, programFolder, settings, nullptr);
}

bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings,
                       const QStringList &settingKeys)
{
    return openProgramFolder(database, log, programFolder, settings, &settingKeys);
}

} // namespace rankery::app
