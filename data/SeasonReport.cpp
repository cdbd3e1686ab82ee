/*
 * Joins the evenings read from disk with the host's stored decisions and turns them into
 * standings, team suggestions and CSV records. Load has to come first: it fills the evenings and
 * sets the folder that the later store calls open. Changes go to Season.db first and then to the
 * copies in memory, so Counts, Standings and Suggestions answer without opening the file again.
 */
#include "data/SeasonReport.h"

#include "data/DBObject.h"
#include "data/Evening.h"
#include "support/Csv.h"
#include "support/Failure.h"
#include "support/SaveFile.h"
#include "support/Settings.h"

#include <QCoreApplication>

namespace rankery::data {

namespace {

// Tonight is kept in Season.db under a name no file can have.
const QString TonightName = QStringLiteral("/tonight");

// The key of an evening in the left-out set. Lookups and writes both go through it, so they agree
// on tonight, whose own file name is empty.
QString nameOf(const SeasonEvening &evening)
{
    return evening.Tonight ? TonightName : evening.FileName;
}

} // namespace

void SeasonReport::Load(DBObject &db)
{
    m_folder = db.Quiz().folder;
    m_evenings = ListEvenings(EveningsFolder(db));
    m_evenings.push_back(Tonight(db));
    // Runs after tonight is appended, so the live evening is read and placed by the same rules as
    // the files.
    ReadEvenings(m_evenings, db.Quiz().rules);
    reloadDecisions();
}

// Brings the copies in memory in line with Season.db. A failure in either read empties both, so
// decisions that loaded are not used without the left-out evenings that belong with them.
void SeasonReport::reloadDecisions()
{
    // Cleared first, so a message from an earlier failure does not outlast a good read.
    m_storeProblem.clear();
    SeasonStore store(m_folder);
    try {
        m_decisions = store.Decisions();
        m_leftOut = store.LeftOut();
    } catch (const support::Failure &failure) {
        m_decisions.clear();
        m_leftOut.clear();
        m_storeProblem = QCoreApplication::translate("SeasonReport", "%1 cannot be read: %2")
                             .arg(store.FilePath(), failure.description());
    }
    // Built after the catch as well: with no decisions every key resolves to itself.
    m_aliases = TeamAliases(m_decisions);
}

bool SeasonReport::LeftOut(const SeasonEvening &evening) const
{
    return m_leftOut.contains(nameOf(evening));
}

bool SeasonReport::Counts(const SeasonEvening &evening) const
{
    return evening.Usable() && !LeftOut(evening);
}

// The file is written before the set in memory, so when the write raises, the set still matches
// what is stored.
void SeasonReport::SetLeftOut(const SeasonEvening &evening, bool leftOut)
{
    SeasonStore(m_folder).SetLeftOut(nameOf(evening), leftOut);
    if (leftOut)
        m_leftOut.insert(nameOf(evening));
    else
        m_leftOut.remove(nameOf(evening));
}

// Reads everything back instead of appending, because the aliases are built from the whole list in
// order.
void SeasonReport::Decide(const TeamDecision &decision)
{
    SeasonStore(m_folder).Add(decision);
    reloadDecisions();
}

bool SeasonReport::Undo()
{
    const bool undone = SeasonStore(m_folder).UndoLast();
    reloadDecisions();
    return undone;
}

// The pointers lead into m_evenings and hold only until the next Load changes that vector.
std::vector<const SeasonEvening *> SeasonReport::counted() const
{
    std::vector<const SeasonEvening *> evenings;
    for (const SeasonEvening &evening : m_evenings) {
        if (Counts(evening))
            evenings.push_back(&evening);
    }
    return evenings;
}

// Unlike counted(), this keeps evenings the host left out, so their team names still take part in
// the suggestions.
std::vector<const SeasonEvening *> SeasonReport::usable() const
{
    std::vector<const SeasonEvening *> evenings;
    for (const SeasonEvening &evening : m_evenings) {
        if (evening.Usable())
            evenings.push_back(&evening);
    }
    return evenings;
}

std::vector<SeasonLine> SeasonReport::Standings(const SeasonRules &rules) const
{
    return SeasonStandings(counted(), rules,
                           [this](const QString &key) { return m_aliases.Resolve(key); });
}

std::vector<SameTeamSuggestion> SeasonReport::Suggestions() const
{
    return SuggestSameTeams(
        usable(), [this](const QString &key) { return m_aliases.Resolve(key); },
        [this](const QString &a, const QString &b) { return m_aliases.KeptApart(a, b); });
}

QString SeasonReport::Heading(const support::Settings &settings)
{
    // The season name is tested after trimming, so one made of blanks falls through to the quiz
    // title: " Friday " gives "Friday Season".
    const QString name = !settings.SeasonName.trimmed().isEmpty() ? settings.SeasonName.trimmed()
                         : !settings.QuizTitle.isEmpty()          ? settings.QuizTitle
                                                                  : QStringLiteral("Rankery");
    return QCoreApplication::translate("SeasonReport", "%1 Season").arg(name);
}

// The headings come first, so there is one record more than there are lines, and an empty season
// still gives the heading record. Each row must keep the order of the headings.
std::vector<QStringList> SeasonReport::CsvRecords(const std::vector<SeasonLine> &lines,
                                                  SeasonRule rule, qint32 scale)
{
    std::vector<QStringList> records;
    records.push_back({QCoreApplication::translate("SeasonReport", "Place"),
                       QCoreApplication::translate("SeasonReport", "Team"),
                       QCoreApplication::translate("SeasonReport", "Points"),
                       QCoreApplication::translate("SeasonReport", "Evenings"),
                       QCoreApplication::translate("SeasonReport", "Best place")});
    for (const SeasonLine &line : lines)
        records.push_back({QString::number(line.Place), line.TeamName,
                           PointsText(line.Points, rule, scale, true), QString::number(line.Played),
                           QString::number(line.BestPlace)});
    return records;
}

qint32 ExportSeasonCsv(DBObject &db, const QString &fileName, const SeasonRules &rules)
{
    // A report of its own, so the export reads the evenings and decisions as they are stored now.
    SeasonReport season;
    season.Load(db);
    const std::vector<SeasonLine> lines = season.Standings(rules);
    support::SaveWholeFile(
        fileName, support::csv::Document(SeasonReport::CsvRecords(lines, rules.Rule, rules.scale)));
    return static_cast<qint32>(lines.size());
}

} // namespace rankery::data
