/*
 * Carries out the season's actions for the command line, each ending in a printed sentence and an
 * exit status. The work itself is done by StartNewEvening and ExportSeasonCsv in data; a
 * support::Failure they raise becomes a line on standard error and status 1. The new evening takes
 * the folder's lock first, while the export runs without it.
 */
#include "app/SeasonCommands.h"

#include "app/ProgramFolder.h"

#include "data/DBObject.h"
#include "data/Evening.h"
#include "data/Season.h"
#include "data/SeasonReport.h"
#include "support/Failure.h"
#include "support/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace rankery::app {

namespace {

// fputs prints the text as it stands, so a "%" in a file name is not read as a format.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

// The lock is the caller's and is not given back here: it stays held until that object goes or
// takes another folder, so a program started meanwhile finds the folder taken.
int RunNewEvening(data::DBObject &database, ProgramFolderLock &lock, const QString &programFolder)
{
    // The windows of a running program would go on showing the old evening.
    const std::optional<FolderLock> held = support::quietly(
        std::optional<FolderLock>(), [&] { return std::optional(lock.Take(programFolder)); });
    // held is empty when Take raised a failure. An empty optional is unequal to Held, so that case
    // stops here just as Taken does.
    if (held != FolderLock::Held) {
        print(stderr,
              QCoreApplication::translate(
                  "SeasonCommands", "rankery: Rankery is running in %1: start the new evening "
                                    "there, or close it first\n")
                  .arg(programFolder));
        return 1;
    }
    try {
        const data::NewEvening done = data::StartNewEvening(database, {});
        const QString text
            = done.FoundArchived
                  ? QCoreApplication::translate("SeasonCommands",
                                                "The evening was already archived as %1 (%2 "
                                                "results); the new evening has %3 teams and %4 "
                                                "rounds.\n")
                  : QCoreApplication::translate("SeasonCommands",
                                                "The evening was archived as %1 (%2 results); the "
                                                "new evening has %3 teams and %4 rounds.\n");
        // Each arg call fills the lowest number left, so the calls must keep the order file name,
        // results, teams, rounds in both sentences. The team and round counts are the archived
        // evening's, which the new one takes over.
        print(stdout, text.arg(QFileInfo(done.ArchivePath).fileName())
                          .arg(done.Archived.Results)
                          .arg(done.Archived.Teams)
                          .arg(done.Archived.Rounds));
        return 0;
    } catch (const support::Failure &failure) {
        print(stderr, QCoreApplication::translate("SeasonCommands", "rankery: no new evening: %1\n")
                          .arg(failure.description()));
        return 1;
    }
}

// The rules come from settings as they stand, so a caller that reads chosen keys must include
// those the season rules use; the others are at their defaults.
int RunSeasonCsv(data::DBObject &database, const QString &file, const support::Settings &settings)
{
    try {
        const qint32 teams
            = data::ExportSeasonCsv(database, file, data::SeasonRulesFromSettings(settings));
        print(stdout,
              QCoreApplication::translate("SeasonCommands", "%1 teams of the season written.\n")
                  .arg(teams));
        return 0;
    } catch (const support::Failure &failure) {
        // File and cause go into one arg call, so a "%2" in the file name stays as it is.
        print(stderr,
              QCoreApplication::translate("SeasonCommands", "rankery: cannot export to %1: %2\n")
                  .arg(file, failure.description()));
        return 1;
    }
}

} // namespace rankery::app
