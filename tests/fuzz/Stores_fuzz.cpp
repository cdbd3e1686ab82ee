// libFuzzer target: a database file of arbitrary bytes is opened as
// Rankery.MDB and read by every store and both standings tables. Whatever
// the file holds, nothing may crash, and whatever is read must keep the
// stores' promises: Jokers read as 0 or 1, tables best first with places
// that start at 1 and never skip under the dense rule.
#include "data/DBObject.h"
#include "data/Records.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/SummaryDAO.h"
#include "data/TeamDAO.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace rankery;

namespace {

// Writes the input to a database file in a folder of this process, opens it through the program's
// shared database object and reads it back through the stores. Lists that were read supply the IDs
// for further lookups, so damaged values travel on into later queries. The standings go through
// one common check of order and places. A file that will not open is an accepted outcome.
const QString &folder()
{
    // Made once per process; the process ID keeps parallel fuzzers from overwriting one another's
    // database.
    static const QString path = [] {
        const QString made
            = QDir::tempPath() + QStringLiteral("/rankery-fuzz-stores-%1/").arg(::getpid());
        QDir().mkpath(made);
        return made;
    }();
    return path;
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

void checkTable(const support::ObjectListRef<data::Summary> &table)
{
    // A missing table is accepted, since damaged data may leave nothing to read.
    if (!table)
        return;
    const auto &lines = table->elements();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        check(lines[i] != nullptr, "a table line is missing");
        if (i == 0) {
            check(lines[i]->Position == 1, "the first place is not 1");
            continue;
        }
        const data::Summary &before = *lines[i - 1];
        const data::Summary &line = *lines[i];
        check(line.Score <= before.Score, "a table is not best first");
        // Scores of 30, 30 and 20 must give places 1, 1 and 2; a third place of 3 would abort.
        check(line.Position == before.Position + (line.Score == before.Score ? 0 : 1),
              "a dense place is skipped or shared wrongly");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The failures an input provokes are kept quietly, as by the program's log.
    static support::Logging quietLog;
    static const support::ReportFailuresTo reports(quietLog);
    const QString path = folder() + QStringLiteral("Rankery.MDB");
    QFile::remove(path + QStringLiteral("-journal"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    static data::DBObject db; // one connection for every input, opened on each
    db.SetQuiz(data::QuizContextOf(support::Settings{}, folder()));
    db.SetBusyTimeout(0);
    if (db.OpenDatabase()) {
        const auto rounds = data::RoundDAO(db).GetRoundList();
        data::TeamDAO(db).GetTeamList();
        const auto results = data::ResultDAO(db).GetResultList(QString(), QString());
        if (results) {
            for (const auto &result : results->elements()) {
                check(result->Joker == 0 || result->Joker == 1, "a Joker read as neither 0 nor 1");
                data::ResultDAO(db).GetResult(result->ResultID);
            }
        }
        if (rounds) {
            for (const auto &round : rounds->elements()) {
                checkTable(data::SummaryDAO(db).GetSummaryForRound(round->RoundID, 1));
                checkTable(data::SummaryDAO(db).GetSummaryForRound(round->RoundID, 2));
            }
        }
        checkTable(data::SummaryDAO(db).GetOverallSummary(2));
    }
    db.CloseDatabase();
    return 0;
}
