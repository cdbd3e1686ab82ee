#include "app/SeasonCommands.h"

#include "app/ProgramFolder.h"

#include "data/DBObject.h"
#include "data/Evening.h"
#include "data/SeasonReport.h"
#include "support/Failure.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace rankery::app {

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int RunNewEvening(const QString &programFolder)
{
    // The windows of a running program would go on showing the old evening.
    const std::optional<FolderLock> lock = support::quietly(std::optional<FolderLock>(), [&] {
        return std::optional(LockProgramFolder(programFolder));
    });
    if (lock != FolderLock::Held) {
        print(stderr, QStringLiteral("rankery: Rankery is running in %1: start the new evening "
                                     "there, or close it first\n")
                          .arg(programFolder));
        return 1;
    }
    try {
        const data::NewEvening done = data::StartNewEvening(AppDatabase(), {});
        print(stdout, QStringLiteral("%1 archived as %2 (%3 results); the new evening has %4 "
                                     "teams and %5 rounds.\n")
                          .arg(done.FoundArchived ? QStringLiteral("The evening was already")
                                                  : QStringLiteral("The evening was"))
                          .arg(QFileInfo(done.ArchivePath).fileName())
                          .arg(done.Archived.Results)
                          .arg(done.Archived.Teams)
                          .arg(done.Archived.Rounds));
        return 0;
    } catch (const support::Failure &failure) {
        print(stderr, QStringLiteral("rankery: no new evening: %1\n").arg(failure.description()));
        return 1;
    }
}

int RunSeasonCsv(const QString &file)
{
    try {
        const qint32 teams = data::ExportSeasonCsv(AppDatabase(), file);
        print(stdout, QStringLiteral("%1 teams of the season written.\n").arg(teams));
        return 0;
    } catch (const support::Failure &failure) {
        print(
            stderr,
            QStringLiteral("rankery: cannot export to %1: %2\n").arg(file, failure.description()));
        return 1;
    }
}

} // namespace rankery::app
