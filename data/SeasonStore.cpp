/*
 * Keeps the host's decisions in two SQLite tables and folds the merges into a lookup from a team
 * key to its group. Reads open the file read-only and take a missing file or table as empty;
 * writes go through openForWriting, which makes the tables first. TeamAliases works on the
 * decision list alone and needs it oldest first, because each merge is resolved against the ones
 * before it.
 */
#include "data/SeasonStore.h"

#include "data/ArchiveConnection.h"
#include "data/Recordset.h"

#include <QFileInfo>

namespace rankery::data {

namespace {

// The file as it is written first; a table that is missing is made.
std::unique_ptr<ArchiveConnection> openForWriting(const QString &path)
{
    auto season = std::make_unique<ArchiveConnection>(path, ArchiveConnection::Mode::ReadWrite);
    // Seq is left out of the inserts, so SQLite gives each new row a number above the largest
    // present. Reading by Seq therefore gives the order in which decisions were added.
    season->Execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TeamDecisions (Seq INTEGER PRIMARY KEY, Kind TEXT NOT NULL, "
        "KeyA TEXT NOT NULL, NameA TEXT, KeyB TEXT NOT NULL, NameB TEXT)"));
    season->Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS LeftOut (FileName TEXT PRIMARY KEY)"));
    return season;
}

// A file made by an older version may lack a table: it has nothing in it.
bool hasTable(ArchiveConnection &season, const QString &table)
{
    // A read-only connection cannot make the table, so readers ask for it before they select from
    // it.
    return !season
                .Rows(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type='table' AND name=?1"),
                      {table})
                ->IsEOF();
}

// Makes a pair independent of its order: (x, y) and (y, x) become the same entry, so KeptApart may
// be asked either way round.
QPair<QString, QString> ordered(const QString &a, const QString &b)
{
    return a < b ? qMakePair(a, b) : qMakePair(b, a);
}

} // namespace

// Links groups by their first keys. After merging x with y and then y with z, the second merge
// resolves y to x and stores z under x, so all three give x.
TeamAliases::TeamAliases(const std::vector<TeamDecision> &decisions)
{
    for (const TeamDecision &decision : decisions) {
        // Kept by the keys as given, not by their groups, and without effect on the merges.
        if (decision.What == TeamDecision::Kind::Apart) {
            m_apart.insert(ordered(decision.KeyA, decision.KeyB));
            continue;
        }
        const QString a = Resolve(decision.KeyA);
        const QString b = Resolve(decision.KeyB);
        // Both are first keys of their groups, so b has no link yet that this could overwrite.
        // Equal keys are skipped: a key linked to itself would keep Resolve walking for ever.
        if (a != b)
            m_parent.insert(b, a);
    }
}

// A key that was never merged under another comes back unchanged.
QString TeamAliases::Resolve(const QString &key) const
{
    QString current = key;
    // Merges only ever point to an earlier group, so the walk ends.
    for (auto found = m_parent.find(current); found != m_parent.end();
         found = m_parent.find(current))
        current = *found;
    return current;
}

bool TeamAliases::KeptApart(const QString &a, const QString &b) const
{
    return m_apart.contains(ordered(a, b));
}

SeasonStore::SeasonStore(const QString &programFolder)
    : m_path(programFolder + QStringLiteral("Season.db"))
{
}

std::vector<TeamDecision> SeasonStore::Decisions()
{
    std::vector<TeamDecision> decisions;
    // A season without decisions may have no file, which is an empty list and not a failure.
    if (!QFileInfo::exists(m_path))
        return decisions;
    ArchiveConnection season(m_path, ArchiveConnection::Mode::ReadOnly);
    if (!hasTable(season, QStringLiteral("TeamDecisions")))
        return decisions;
    for (auto rows = season.Rows(QStringLiteral(
             "SELECT Kind, KeyA, NameA, KeyB, NameB FROM TeamDecisions ORDER BY Seq"));
         !rows->IsEOF(); rows->MoveNext()) {
        TeamDecision decision;
        // Any stored kind other than "apart" is read as a merge.
        decision.What = rows->Fields(0).Value().toString() == QLatin1String("apart")
                            ? TeamDecision::Kind::Apart
                            : TeamDecision::Kind::Merge;
        decision.KeyA = rows->Fields(1).Value().toString();
        decision.NameA = rows->Fields(2).Value().toString();
        decision.KeyB = rows->Fields(3).Value().toString();
        decision.NameB = rows->Fields(4).Value().toString();
        decisions.push_back(decision);
    }
    return decisions;
}

void SeasonStore::Add(const TeamDecision &decision)
{
    openForWriting(m_path)->Execute(
        QStringLiteral("INSERT INTO TeamDecisions (Kind, KeyA, NameA, KeyB, NameB) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)"),
        {decision.What == TeamDecision::Kind::Apart ? QStringLiteral("apart")
                                                    : QStringLiteral("merge"),
         decision.KeyA, decision.NameA, decision.KeyB, decision.NameB});
}

// Removes the row with the highest Seq, whichever kind it is, and leaves the left-out evenings
// alone. In an empty table max(Seq) is null, the comparison matches no row, and the result is
// false.
bool SeasonStore::UndoLast()
{
    // Checked first, as opening for writing would make a file just to find nothing to undo.
    if (!QFileInfo::exists(m_path))
        return false;
    return openForWriting(m_path)->Execute(
               QStringLiteral("DELETE FROM TeamDecisions WHERE Seq = (SELECT "
                              "max(Seq) FROM TeamDecisions)"))
           > 0;
}

QSet<QString> SeasonStore::LeftOut()
{
    QSet<QString> names;
    if (!QFileInfo::exists(m_path))
        return names;
    ArchiveConnection season(m_path, ArchiveConnection::Mode::ReadOnly);
    if (!hasTable(season, QStringLiteral("LeftOut")))
        return names;
    for (auto rows = season.Rows(QStringLiteral("SELECT FileName FROM LeftOut")); !rows->IsEOF();
         rows->MoveNext())
        names.insert(rows->Fields(0).Value().toString());
    return names;
}

// Repeating a call changes nothing: a name already present is ignored on insert, and deleting an
// absent one removes no row.
void SeasonStore::SetLeftOut(const QString &fileName, bool leftOut)
{
    // The connection is a temporary and closes at the end of this statement.
    openForWriting(m_path)->Execute(
        leftOut ? QStringLiteral("INSERT OR IGNORE INTO LeftOut VALUES (?1)")
                : QStringLiteral("DELETE FROM LeftOut WHERE FileName = ?1"),
        {fileName});
}

} // namespace rankery::data
