/*
 * Finds the database files of past evenings and reads each team's ranked result from them.
 * ListEvenings and Tonight only describe evenings by path, date and title; ReadEvenings then fills
 * in their Lines. It attaches the files in batches to one connection, checks each file's header
 * and tables, and runs the same query on each. A file that fails a check, or throws a Failure
 * while being attached or read, gets a text in Problem and no Lines, and the other evenings go on.
 */
#include "data/SeasonEvenings.h"

#include "data/ArchiveConnection.h"
#include "data/DBObject.h"
#include "data/Evening.h"
#include "data/Recordset.h"
#include "data/Standings.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rankery::data {

namespace {

// One evening's teams: total without the tie-break round, the tie-break
// answer and its right answer. Only results of a round that is still there
// count, and only teams with such a result have played (one of the first
// two columns is not null). Each team's results are found through the
// index on TeamID, which is quicker than one join sorted for grouping.
const QString EveningQuery = QStringLiteral(
    "SELECT T.TeamName, "
    "(SELECT SUM(CASE WHEN S.RoundID = B.RoundID THEN NULL WHEN S.Joker = 1 THEN S.Score * 2 "
    "ELSE S.Score END) FROM %1.Results S WHERE S.TeamID = T.TeamID "
    "AND S.RoundID IN (SELECT RoundID FROM %1.Rounds)), "
    "CASE WHEN B.RoundID IS NOT NULL THEN (SELECT MAX(S.Score) FROM %1.Results S "
    "WHERE S.TeamID = T.TeamID AND S.RoundID = B.RoundID) END, "
    "B.RoundID, B.MaxScore "
    "FROM %1.Teams T LEFT JOIN (SELECT RoundID, MaxScore FROM %1.Rounds WHERE TieBreak <> 0 "
    "ORDER BY RoundNumber, RoundName LIMIT 1) B ON 1 "
    "WHERE T.TeamName IS NOT NULL ORDER BY T.TeamName");

// The file's first bytes: an SQLite database in rollback-journal mode, the
// only kind the program writes. A journal or log beside it would have to be
// played back, which reading must never do.
QString headerProblem(const QString &path)
{
    // An empty return means that no problem was found; the same holds for schemaProblem.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SeasonEvenings", "cannot be opened: %1")
            .arg(file.errorString());
    // An SQLite header is 100 bytes long and begins with a 16-byte mark that includes its closing
    // zero, hence the explicit length. A file of zero bytes, which SQLite itself would open as an
    // empty database, is turned away here.
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return QCoreApplication::translate("SeasonEvenings", "is not a Rankery database");
    // Bytes 18 and 19 are the format versions for writing and reading: 1 is the rollback journal,
    // 2 the write-ahead log.
    if (header.at(18) == 2 || header.at(19) == 2)
        return QCoreApplication::translate("SeasonEvenings",
                                           "uses a write-ahead log, which Rankery never writes");
    if (header.at(18) != 1 || header.at(19) != 1)
        return QCoreApplication::translate("SeasonEvenings", "is not a Rankery database");
    for (const char *side : {"-journal", "-wal"}) {
        if (QFileInfo::exists(path + QLatin1String(side)))
            return QCoreApplication::translate("SeasonEvenings",
                                               "has an unfinished change beside it (%1)")
                .arg(QFileInfo(path).fileName() + QLatin1String(side));
    }
    return {};
}

// The three tables must be there, and nothing that runs on its own.
QString schemaProblem(ArchiveConnection &connection, const QString &schema)
{
    bool rounds = false, teams = false, results = false, anyTable = false;
    // A schema name cannot be bound as a parameter, so it is put into the text; ReadEvenings makes
    // these names itself.
    auto rows
        = connection.Rows(QStringLiteral("SELECT type, name FROM %1.sqlite_schema").arg(schema));
    for (; !rows->IsEOF(); rows->MoveNext()) {
        const QString type = rows->Fields(0).Value().toString();
        const QString name = rows->Fields(1).Value().toString();
        if (type == QLatin1String("trigger"))
            return QCoreApplication::translate("SeasonEvenings",
                                               "has triggers, which Rankery never makes");
        // Indexes and views are passed over, so a view called Teams does not stand in for the
        // table.
        if (type != QLatin1String("table"))
            continue;
        anyTable = true;
        // SQLite ignores letter case in table names, so the comparison does too.
        rounds = rounds || name.compare(QLatin1String("Rounds"), Qt::CaseInsensitive) == 0;
        teams = teams || name.compare(QLatin1String("Teams"), Qt::CaseInsensitive) == 0;
        results = results || name.compare(QLatin1String("Results"), Qt::CaseInsensitive) == 0;
    }
    if (!anyTable)
        return QCoreApplication::translate("SeasonEvenings", "has no tables");
    if (!rounds || !teams || !results)
        return QCoreApplication::translate("SeasonEvenings",
                                           "has no quiz tables (Rounds, Teams and Results)");
    return {};
}

// Makes one line for each team that played and ranks them. A score of 7 with the Joker and a plain
// 5 arrive from the query as a total of 19.
std::vector<std::shared_ptr<Summary>> readLines(ArchiveConnection &connection,
                                                const QString &schema, const StandingsRules &rules)
{
    std::vector<std::shared_ptr<Summary>> lines;
    const qint32 scale = rules.scale;
    for (auto rows = connection.Rows(EveningQuery.arg(schema)); !rows->IsEOF(); rows->MoveNext()) {
        const Field total = rows->Fields(1);
        const Field answer = rows->Fields(2);
        if (total.IsNull() && answer.IsNull())
            continue; // no result: the team did not play
        auto line = std::make_shared<Summary>();
        line->TeamName = rows->Fields(0).Value().toString();
        // A team whose only result is its tie-break answer has a null total but did play, so it is
        // listed with 0.
        line->Score = total.IsNull() ? 0 : total.ToScore(scale);
        // Column 3 is null when the evening has no tie-break round. MaxScore is in whole points
        // and is scaled to units to be comparable with the answer: 50 at a scale of 2 becomes 100.
        if (!rows->Fields(3).IsNull() && !answer.IsNull())
            line->TieBreak = TieBreakStanding(answer.ToScore(scale),
                                              support::CheckedMul(rows->Fields(4).ToLong(), scale));
        lines.push_back(std::move(line));
    }
    // Winner and LeaguePoints depend on this step: they expect the best line first and equal
    // places side by side.
    RankSummaries(lines, rules);
    return lines;
}

QString describe(const support::Failure &failure)
{
    return QCoreApplication::translate("SeasonEvenings", "cannot be read: %1")
        .arg(failure.description());
}

} // namespace

// Joins the names of all teams sharing the first line's place, as in "Owls & Foxes". Without lines
// the loop never reaches front() and the result is empty.
QString SeasonEvening::Winner() const
{
    QStringList names;
    for (const auto &line : Lines) {
        if (line->Position != Lines.front()->Position)
            break;
        names << line->TeamName;
    }
    return names.join(QStringLiteral(" & "));
}

// The folder must end with a separator, because the path is made by simply appending the name.
// Files are listed whatever their content; only ReadEvenings opens them.
std::vector<SeasonEvening> ListEvenings(const QString &folder)
{
    static const QRegularExpression dated(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}) (.*)$"));
    std::vector<SeasonEvening> evenings;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // SQLite's side files belong to a database and are not evenings of their own.
        if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1String("-journal"))
            || name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")))
            continue;
        SeasonEvening evening;
        evening.Path = folder + name;
        evening.FileName = name;
        QString stem = name;
        if (stem.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive))
            stem.chop(4);
        const QRegularExpressionMatch match = dated.match(stem);
        evening.Date = match.hasMatch()
                           ? QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"))
                           : QDate();
        // A stem with a month of 13 fits the pattern but is no date; it then keeps its whole text
        // as the title, and Date stays invalid.
        evening.Title = evening.Date.isValid() ? match.captured(2) : stem;
        evenings.push_back(std::move(evening));
    }
    return evenings;
}

// Describes the open database in the same form as a listed file. Lines stay empty until
// ReadEvenings has run.
SeasonEvening Tonight(DBObject &db)
{
    SeasonEvening evening;
    evening.Path = db.DatabasePath();
    evening.Tonight = true;
    evening.Title = db.Quiz().title.isEmpty() ? QStringLiteral("Rankery") : db.Quiz().title;
    evening.Date = support::quietly(QDate::currentDate(), [&db] { return LiveEveningDate(db); });
    return evening;
}

void ReadEvenings(std::vector<SeasonEvening> &evenings, const StandingsRules &rules)
{
    ArchiveConnection connection;
    // At least 1, or the loop below would never advance. With a limit of 10, 23 evenings are read
    // as 10, 10 and 3.
    const std::size_t batch = static_cast<std::size_t>(std::max(1, connection.AttachLimit()));
    for (std::size_t first = 0; first < evenings.size(); first += batch) {
        const std::size_t end = std::min(evenings.size(), first + batch);
        // The schema name of each file attached in this batch; an empty entry tells the later
        // loops to leave that evening out.
        std::vector<QString> attached(end - first);
        for (std::size_t i = first; i < end; ++i) {
            SeasonEvening &evening = evenings[i];
            // Results of an earlier read go first, so an evening that now fails does not keep old
            // lines.
            evening.Lines.clear();
            // Tonight's file skips the header check, which would refuse it for a journal beside
            // it.
            evening.Problem = evening.Tonight ? QString() : headerProblem(evening.Path);
            if (!evening.Problem.isEmpty())
                continue;
            // Names start again at e0 in each batch, which works because the previous batch has
            // been detached.
            const QString schema = QStringLiteral("e%1").arg(i - first);
            try {
                connection.AttachReadOnly(evening.Path, schema);
                attached[i - first] = schema;
            } catch (const support::Failure &failure) {
                evening.Problem = describe(failure);
            }
        }
        // One read transaction for the batch: each file is locked once, not
        // once for each query.
        connection.Execute(QStringLiteral("BEGIN"));
        // A plain BEGIN takes no lock in SQLite: each file is locked at its first read here and
        // stays so until the COMMIT.
        for (std::size_t i = first; i < end; ++i) {
            SeasonEvening &evening = evenings[i];
            const QString &schema = attached[i - first];
            if (schema.isEmpty())
                continue;
            try {
                // The tables are checked first, so that a foreign database gets a clear reason
                // instead of a failed query.
                evening.Problem = schemaProblem(connection, schema);
                if (evening.Problem.isEmpty())
                    evening.Lines = readLines(connection, schema, rules);
            } catch (const support::Failure &failure) {
                evening.Problem = describe(failure);
            }
        }
        // This has to come before the detaching, as SQLite refuses to detach a database that is
        // still in a transaction.
        connection.Execute(QStringLiteral("COMMIT"));
        for (const QString &schema : attached) {
            if (!schema.isEmpty())
                connection.Detach(schema);
        }
    }
}

} // namespace rankery::data
