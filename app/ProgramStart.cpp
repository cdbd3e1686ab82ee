/*
 * Takes a start from the executable's folder to an open database. FindProgramFolder comes first,
 * as it settles and prepares the folder that OpenProgramFolder is then given; a windowed start
 * takes the folder's lock between the two. A step that fails puts its reason on standard error and
 * in the StartNotes and returns false, so a caller can show the same words again in a box.
 */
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

// A null settingKeys reads every key and leaves the adjusted values in notes for a later box; a
// list reads those keys and tells the adjusted values here. The settings must be read before the
// database is opened, because the quiz context handed to it is made from them.
bool openProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings, StartNotes &notes,
                       const QStringList *settingKeys)
{
    if (!(settingKeys ? ReadSettings(programFolder, settings, *settingKeys, &notes.adjusted)
                      : Settings(1, programFolder, settings, &notes.adjusted))) {
        // QT_TRANSLATE_NOOP marks the words for the translators and leaves them in English;
        // TellStartFailure looks up the translation when it runs.
        TellStartFailure(notes, QT_TRANSLATE_NOOP("ProgramStart", "read settings file"),
                         programFolder + QStringLiteral("Rankery.INI"), log);
        return false;
    }
    // Without a window the values used in place of those out of range are
    // told at once.
    if (settingKeys)
        TellAdjustedSettingsLines(notes.adjusted);
    database.SetQuiz(data::QuizContextOf(settings, programFolder));
    if (!database.OpenDatabase()) {
        TellStartFailure(notes, QT_TRANSLATE_NOOP("ProgramStart", "open database"),
                         programFolder + QStringLiteral("Rankery.MDB"), log);
        return false;
    }
    return true;
}

} // namespace

// The operator who started the program from a terminal learns why it ended.
void TellStartFailure(StartNotes &notes, const QString &text)
{
    // Replaces what an earlier failure left, so notes hold the latest one.
    notes.failure = text;
    std::fprintf(stderr, "Rankery: %s\n", qPrintable(text));
    std::fflush(stderr);
}

void TellStartFailure(StartNotes &notes, const char *what, const QString &file,
                      const support::Logging &log)
{
    // One arg call fills all three places at once, so a "%3" inside a file name is not taken for a
    // place to fill. With "open database" and "/q/Rankery.MDB" the text is "cannot open database
    // /q/Rankery.MDB: " and the cause.
    TellStartFailure(notes, QCoreApplication::translate("ProgramStart", "cannot %1 %2: %3")
                                .arg(QCoreApplication::translate("ProgramStart", what), file,
                                     log.MessageText()));
}

void TellAdjustedSettingsLines(const SettingAdjustments &adjusted)
{
    for (const QString &line : AdjustedSettingsLines(adjusted))
        std::fprintf(stderr, "Rankery: Rankery.INI: %s\n", qPrintable(line));
    std::fflush(stderr);
}

bool FindProgramFolder(Program &program)
{
    // applicationDirPath() needs the application object to exist already. It gives the folder
    // without the closing "/" that ChooseProgramFolders expects.
    const ProgramFolders folders = ChooseProgramFolders(
        QCoreApplication::applicationDirPath() + QLatin1Char('/'), UserDataFolder());
    if (!folders.refusal.isEmpty()) {
        TellStartFailure(program.start(), folders.refusal);
        return false;
    }
    // PrepareProgramFolder returns nothing and raises its failures; trap turns one into the false
    // given here, so ready is true when the lambda ran to its end.
    const bool ready = support::trap({"Main", Component}, false, [&] {
        PrepareProgramFolder(folders);
        return true;
    });
    if (!ready) {
        TellStartFailure(program.start(), QT_TRANSLATE_NOOP("ProgramStart", "use program folder"),
                         folders.program, program.log());
        return false;
    }
    // Reached with a folder that is ready for use; after a refusal or a failure the program's
    // folders are left unset here.
    program.setFolders(folders.program, folders.shared);
    return true;
}

bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings, StartNotes &notes)
{
    return openProgramFolder(database, log, programFolder, settings, notes, nullptr);
}

bool OpenProgramFolder(data::DBObject &database, const support::Logging &log,
                       const QString &programFolder, support::Settings &settings, StartNotes &notes,
                       const QStringList &settingKeys)
{
    return openProgramFolder(database, log, programFolder, settings, notes, &settingKeys);
}

} // namespace rankery::app
