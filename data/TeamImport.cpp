#include "data/TeamImport.h"

#include "data/DBObject.h"
#include "data/Statement.h"
#include "data/TeamDAO.h"
#include "data/Transaction.h"
#include "support/Failure.h"
#include "support/TeamList.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

namespace rankery::data {

namespace {

constexpr const char *Component = "TeamImport";

// Letter case ignored beyond ASCII as well: "ÄRGER" and "ärger" are one name.
QString sameNameKey(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

} // namespace

std::optional<QStringList> TeamImport::ReadNames(const QString &fileName, QString *reason)
{
    return support::trap(
        {"ReadNames", Component}, std::optional<QStringList>(),
        [&] { return std::optional<QStringList>(support::ReadTeamFile(fileName)); },
        [&](const QString &description) {
            if (reason)
                *reason = description;
            return description;
        });
}

std::optional<TeamImport::Plan> TeamImport::PlanImport(DBObject &db, const QStringList &names)
{
    return support::trap({"PlanImport", Component}, std::optional<Plan>(), [&] {
        const auto teams = TeamDAO(db).GetTeamList();
        if (!teams)
            return std::optional<Plan>();
        QSet<QString> known;
        for (const auto &team : teams->elements())
            known.insert(sameNameKey(team->TeamName));
        Plan plan;
        for (const QString &name : names) {
            const QString key = sameNameKey(name);
            if (known.contains(key)) {
                plan.Present << name;
            } else {
                known.insert(key);
                plan.New << name;
            }
        }
        return std::optional<Plan>(std::move(plan));
    });
}

std::optional<std::vector<Team>> TeamImport::AddTeams(DBObject &db, const QStringList &names)
{
    using Added = std::optional<std::vector<Team>>;
    return support::trap({"AddTeams", Component}, Added(), [&] {
        // One transaction: a file of many names is added at once, and a
        // failure half-way leaves no part of it behind.
        const auto transaction = db.BeginTransaction();
        if (!transaction)
            return Added();
        // One statement for every name: parsing the text once per team cost
        // more than the insert itself.
        const auto insert = db.PrepareStatement(
            QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES (?1,?2)"));
        if (!insert)
            return Added();
        std::vector<Team> added;
        added.reserve(static_cast<std::size_t>(names.size()));
        for (const QString &name : names) {
            Team team;
            team.TeamName = name;
            insert->Bind(1, team.TeamID).Bind(2, team.TeamName);
            if (!db.Run(*insert))
                return Added();
            team.IsSerial = true;
            added.push_back(std::move(team));
        }
        transaction->Commit();
        return Added(std::move(added));
    });
}

bool TeamImport::ApplyTableNumbers(DBObject &db, const QString &fileName)
{
    return support::trap({"ApplyTableNumbers", Component}, false, [&] {
        if (!fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            return true;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return true; // the names were read: nothing more to take
        return ApplyTableNumbers(db,
                                 support::TableNumbersFromFile(file.read(support::MaxImportBytes)));
    });
}

bool TeamImport::ApplyTableNumbers(DBObject &db, const QHash<QString, qint32> &numbers)
{
    return support::trap({"ApplyTableNumbers", Component}, false, [&] {
        if (numbers.isEmpty())
            return true;
        const auto teams = TeamDAO(db).GetTeamList();
        if (!teams || !db.MakeTableNumbers())
            return false;
        const auto transaction = db.BeginTransaction();
        if (!transaction)
            return false;
        for (const auto &team : teams->elements()) {
            const auto number = numbers.constFind(sameNameKey(team->TeamName));
            if (number != numbers.cend() && !TeamDAO(db).SetTableNumber(team->TeamID, *number))
                return false;
        }
        transaction->Commit();
        return true;
    });
}

QString TeamImport::CountsText(qint32 added, qint32 skipped)
{
    return (added == 1 ? QCoreApplication::translate("TeamImport", "1 team added")
                       : QCoreApplication::translate("TeamImport", "%1 teams added").arg(added))
           + QCoreApplication::translate("TeamImport", ", %1 skipped.").arg(skipped);
}

} // namespace rankery::data
