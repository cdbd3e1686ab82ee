#pragma once

#include "data/Records.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rankery::data {

class DBObject;

// Many teams in one step, from a paste or a file.
class TeamImport
{
public:
    // The names in a team file (support/TeamList.h); nothing (reported, the
    // reason in words in reason) when it cannot be read.
    static std::optional<QStringList> ReadNames(const QString &fileName, QString *reason = nullptr);

    // The names split into those to add and those to skip: a name already a
    // team, or given twice, ignoring letter case. Both keep the given order.
    struct Plan
    {
        QStringList New;
        QStringList Present;
    };
    // Nothing (reported) when the teams cannot be read.
    static std::optional<Plan> PlanImport(DBObject &db, const QStringList &names);

    // Adds a team for every name, all or none: nothing (reported, and no
    // team added) on failure.
    static std::optional<std::vector<Team>> AddTeams(DBObject &db, const QStringList &names);
    // The same for a caller that needs only how many were added.
    static std::optional<qsizetype> AddNames(DBObject &db, const QStringList &names);

    // The table numbers of a CSV team file (support::TableNumbersFromFile)
    // given to the teams of those names, new or not; a file that gives none
    // changes nothing. False (reported) when the file refused them.
    static bool ApplyTableNumbers(DBObject &db, const QString &fileName);
    // The same for numbers by the name with letter case folded.
    static bool ApplyTableNumbers(DBObject &db, const QHash<QString, qint32> &numbers);

    // "3 teams added, 1 skipped.": what the window and the command line say.
    static QString CountsText(qint32 added, qint32 skipped);

private:
    // Inserts the teams in one transaction; their identifiers, one after
    // another (IdentifierLength each), or nothing when no team was added
    // (reported).
    static std::optional<QByteArray> insertTeams(DBObject &db, const QStringList &names);
};

} // namespace rankery::data
