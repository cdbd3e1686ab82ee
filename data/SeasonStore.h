#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The host's decisions, kept in "Season.db" in the program folder: about
// team names, "these two are the same team" (an alias) and "these two are
// not", and which evenings are left out. The archived evenings are never
// changed; undo takes the last name decision back. Holds no state: each call
// opens the file.
namespace rankery::data {

struct TeamDecision
{
    enum class Kind { Merge, Apart };
    Kind What = Kind::Merge;
    QString KeyA, NameA; // a merge keeps A's name
    QString KeyB, NameB;
};

// Resolves TeamKeys through the merges: every key of a merged group gives
// the group's first key.
class TeamAliases
{
public:
    explicit TeamAliases(const std::vector<TeamDecision> &decisions);
    QString Resolve(const QString &key) const;
    bool KeptApart(const QString &a, const QString &b) const;

private:
    QHash<QString, QString> m_parent;
    QSet<QPair<QString, QString>> m_apart;
};

class SeasonStore
{
public:
    // The store of the program folder programFolder (ending in "/").
    explicit SeasonStore(const QString &programFolder);

    // Its file, "Season.db" in the program folder.
    const QString &FilePath() const { return m_path; }

    // Every decision, oldest first; none when there is no file yet. Raises
    // when the file cannot be read.
    std::vector<TeamDecision> Decisions();
    // Adds one, creating the file when needed.
    void Add(const TeamDecision &decision);
    // Takes the last one back; false when there is none.
    bool UndoLast();

    // The evenings the host left out of the season, by file name.
    QSet<QString> LeftOut();
    void SetLeftOut(const QString &fileName, bool leftOut);

private:
    QString m_path;
};

} // namespace rankery::data
