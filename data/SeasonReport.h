#pragma once

#include "data/Season.h"
#include "data/SeasonEvenings.h"
#include "data/SeasonStore.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The season as the window, the board and the exported file show it: the
// evenings read, the host's decisions, and the standings they make.
namespace rankery::support {
struct Settings;
} // namespace rankery::support

namespace rankery::data {

class DBObject;

class SeasonReport
{
public:
    // Reads Evenings/ and the live evening, and Season.db. A Season.db that
    // cannot be read leaves every name apart and says so in StoreProblem.
    void Load(DBObject &db);

    const std::vector<SeasonEvening> &Evenings() const { return m_evenings; }
    const QString &StoreProblem() const { return m_storeProblem; }
    const TeamAliases &Aliases() const { return m_aliases; }

    // An evening counts when it could be read and the host did not leave it
    // out (tonight by its empty file name).
    bool Counts(const SeasonEvening &evening) const;
    bool LeftOut(const SeasonEvening &evening) const;
    void SetLeftOut(const SeasonEvening &evening, bool leftOut);
    // Keeps a decision in Season.db and applies it; or takes the last back.
    void Decide(const TeamDecision &decision);
    bool Undo();

    std::vector<SeasonLine> Standings(const SeasonRules &rules) const;
    std::vector<SameTeamSuggestion> Suggestions() const;

    // "Friday League Season": the SeasonName setting, or the quiz title.
    static QString Heading(const support::Settings &settings);
    // Place, Team, Points, Evenings, Best place; points as plain decimals.
    static std::vector<QStringList> CsvRecords(const std::vector<SeasonLine> &lines,
                                               SeasonRule rule, qint32 scale);

private:
    std::vector<const SeasonEvening *> counted() const;
    std::vector<const SeasonEvening *> usable() const;
    void reloadDecisions();

    std::vector<SeasonEvening> m_evenings;
    std::vector<TeamDecision> m_decisions;
    QSet<QString> m_leftOut;
    TeamAliases m_aliases{{}};
    QString m_storeProblem;
    QString m_folder; // the program folder, whose Season.db this reads
};

// Writes the season's standings, by rules, to fileName as CSV, complete or
// not at all; gives the number of teams. Raises on failure.
qint32 ExportSeasonCsv(DBObject &db, const QString &fileName, const SeasonRules &rules);

} // namespace rankery::data
