#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

namespace rankery::data {

// The Teams table. Holds no state: create one for each use.
class TeamDAO
{
public:
    support::ObjectListRef<Team> GetTeamList(); // by name; null on failure
    std::shared_ptr<Team> GetTeam(const QString &teamId);
    bool Delete(const QString &teamId);
    bool Save(Team &team);
};

} // namespace rankery::data
