#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

#include <optional>

namespace rankery::data {

class DBObject;

// The Teams table. Holds only its connection: create one for each use.
class TeamDAO
{
public:
    explicit TeamDAO(DBObject &db)
        : m_db(db)
    {
    }

    support::ObjectListRef<Team> GetTeamList(); // by name; null on failure
    std::shared_ptr<Team> GetTeam(const QString &teamId);
    bool Delete(const QString &teamId);
    // A new team is stored with its name and its table number, if any; a
    // loaded one has its name stored (SetTableNumber changes the number).
    bool Save(Team &team);
    // The team's table number, or none; the file gets the column when the
    // first number is set.
    bool SetTableNumber(const QString &teamId, std::optional<qint32> tableNumber);

private:
    DBObject &m_db;
};

} // namespace rankery::data
