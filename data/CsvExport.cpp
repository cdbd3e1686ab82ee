/*
 * Turns the standings held in the database into rows of text and saves them as one CSV file, for
 * the whole quiz or for a single round. An export reads its data through a DAO, has the matching
 * record builder lay out a heading and one row per team, and then hands the finished document to
 * the file writer. The builders touch neither database nor disk, so a layout can be checked
 * without either. Failures end in an empty result, and the words for the host travel through the
 * optional reason pointer. On success the counts returned can be turned into a sentence for the
 * host.
 */
#include "data/CsvExport.h"

#include "data/DBObject.h"
#include "data/SummaryDAO.h"
#include "support/Convert.h"
#include "support/Csv.h"
#include "support/Failure.h"
#include "support/SaveFile.h"

#include <QCoreApplication>

namespace rankery::data {

namespace {

constexpr const char *Component = "CsvExport";

// Why an export failed: its own failure, or else the store's.
struct Reason
{
    QString *reason;
    // Passes the description on unchanged, so the pointer only receives a copy; with a null
    // pointer nothing is stored.
    QString operator()(const QString &description) const
    {
        if (reason)
            *reason = description;
        return description;
    }
};

// For reads that come back null instead of raising: nothing is thrown then, so Reason is not
// called and the text has to be set here.
void storeFailed(const DBObject &db, QString *reason)
{
    if (reason)
        *reason = db.LastFailureCause().isEmpty()
                      ? QCoreApplication::translate("CsvExport", "The results could not be read")
                      : db.LastFailureCause();
}

QString jokerMark(bool joker)
{
    return joker ? QStringLiteral("J") : QString();
}

} // namespace

std::vector<QStringList> CsvExport::QuizRecords(const Scoresheet &sheet, qint32 scale)
{
    std::vector<QStringList> records;
    records.reserve(sheet.Lines.size() + 1);
    QStringList heading{QCoreApplication::translate("CsvExport", "Place"),
                        QCoreApplication::translate("CsvExport", "Team")};
    for (const Round &round : sheet.Rounds)
        heading << round.RoundName
                << QCoreApplication::translate("CsvExport", "%1 Joker").arg(round.RoundName);
    heading << QCoreApplication::translate("CsvExport", "Total");
    records.push_back(heading);

    // Numbers only in the score columns, so that a spreadsheet adds them up
    // to the total: a Joker's score as it counts, doubled, with its mark in
    // the next column. The tie-break round's answer adds to no total and is
    // written as typed.
    for (const ScoresheetLine &line : sheet.Lines) {
        QStringList record{QString::number(line.Position), line.TeamName};
        // Two fields per round plus Place, Team and Total: 8 rounds give 2 * 8 + 3 = 19.
        record.reserve(2 * static_cast<qsizetype>(line.Cells.size()) + 3);
        for (std::size_t i = 0; i < line.Cells.size(); ++i) {
            const ScoresheetCell &cell = line.Cells[i];
            // The index counts cells and rounds alike, so a line's cells must stand in the order
            // of sheet.Rounds, as the heading does.
            const bool tieBreak = sheet.TieBreakRound == i;
            // A Joker flag on the tie-break round is ignored: a 7 there stays 7 without a mark,
            // while in another round it becomes 14 with "J" beside it.
            const bool joker = cell.HasResult && cell.Joker && !tieBreak;
            // A missing result leaves an empty field, not a 0, and still takes its place so that
            // later columns stay under their headings.
            if (!cell.HasResult)
                record << QString();
            else
                record << support::ScoreDecimal(
                    joker ? support::CheckedMul(cell.Score, 2) : cell.Score, scale);
            record << jokerMark(joker);
        }
        // The total comes from the sheet and is not added up here; it matches the columns only
        // while the sheet doubles Jokers as the loop above does.
        record << support::ScoreDecimal(line.Total, scale);
        records.push_back(std::move(record));
    }
    return records;
}

// Unlike QuizRecords this doubles nothing: Score is written as the summary holds it, so doubling
// here would count a Joker twice.
std::vector<QStringList> CsvExport::RoundRecords(const support::ObjectList<Summary> &lines,
                                                 qint32 scale)
{
    std::vector<QStringList> records{{QCoreApplication::translate("CsvExport", "Place"),
                                      QCoreApplication::translate("CsvExport", "Team"),
                                      QCoreApplication::translate("CsvExport", "Score"),
                                      QCoreApplication::translate("CsvExport", "Joker")}};
    for (const auto &line : lines.elements())
        records.push_back({QString::number(line->Position), line->TeamName,
                           support::ScoreDecimal(line->Score, scale), jokerMark(line->Joker)});
    return records;
}

std::optional<CsvExport::Written> CsvExport::ExportQuiz(DBObject &db, const QString &fileName,
                                                        QString *reason)
{
    return support::trap(
        {"ExportQuiz", Component}, std::optional<Written>(),
        [&] {
            const auto sheet = ScoresheetDAO(db).GetScoresheet();
            if (!sheet) {
                storeFailed(db, reason);
                return std::optional<Written>();
            }
            // The whole document is built before the writer is called, so a failure while building
            // it leaves the target file untouched.
            support::SaveWholeFile(
                fileName, support::csv::Document(QuizRecords(*sheet, db.Quiz().rules.scale)));
            return std::optional<Written>(Written{static_cast<qint32>(sheet->Lines.size()),
                                                  static_cast<qint32>(sheet->Rounds.size())});
        },
        Reason{reason});
}

std::optional<CsvExport::Written> CsvExport::ExportRound(DBObject &db, const QString &fileName,
                                                         const QString &roundName, QString *reason)
{
    return support::trap(
        {"ExportRound", Component}, std::optional<Written>(),
        [&] {
            const auto rounds = ScoresheetDAO(db).FindRounds(roundName);
            // Null means the rounds could not be read; an empty list means the read worked but no
            // round has this name.
            if (!rounds) {
                storeFailed(db, reason);
                return std::optional<Written>();
            }
            // Raised inside the trap, so this text reaches the caller's reason through Reason.
            if (rounds->empty())
                support::raise(
                    support::err::SubscriptOutOfRange,
                    QCoreApplication::translate("CsvExport", "There is no round named %1")
                        .arg(roundName));
            // Should several rounds match the name, only the first is exported.
            const auto lines = SummaryDAO(db).GetSummaryForRound(rounds->front().RoundID, 2);
            if (!lines) {
                storeFailed(db, reason);
                return std::optional<Written>();
            }
            support::SaveWholeFile(
                fileName, support::csv::Document(RoundRecords(*lines, db.Quiz().rules.scale)));
            return std::optional<Written>(
                Written{static_cast<qint32>(lines->elements().size()), 1});
        },
        Reason{reason});
}

// An empty roundName selects the sentence for the whole quiz, in which the number of rounds is
// told as well.
QString CsvExport::WrittenText(const Written &written, const QString &roundName)
{
    const QString teams
        = written.Teams == 1
              ? QCoreApplication::translate("CsvExport", "1 team")
              : QCoreApplication::translate("CsvExport", "%1 teams").arg(written.Teams);
    if (!roundName.isEmpty())
        return QCoreApplication::translate("CsvExport", "%1 of round %2 written.")
            .arg(teams, roundName);
    const QString rounds
        = written.Rounds == 1
              ? QCoreApplication::translate("CsvExport", "1 round")
              : QCoreApplication::translate("CsvExport", "%1 rounds").arg(written.Rounds);
    return QCoreApplication::translate("CsvExport", "%1 and %2 written.").arg(teams, rounds);
}

} // namespace rankery::data
