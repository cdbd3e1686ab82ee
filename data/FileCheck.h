#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace rankery::data {

class Database;

// What a database made or edited outside the program can hold that the
// program itself never writes, checked when the file is opened.
namespace FileCheck {

// The layout of the file this program reads and writes, kept in
// PRAGMA user_version (0 for files made before it was recorded).
inline constexpr qint64 SchemaVersion = 1;

// Gives the file's PRAGMA user_version. Raises for a file of a newer
// Rankery; for a trigger or view, which would run or be read behind the
// program's statements, naming each; and for two results with one
// identifier, which no save could tell apart.
qint64 RefuseForeignSchema(Database &database);

// Results that count nowhere: for a team and round with more than one
// result every one but the newest (the last added, which the results entry
// window shows and saves), and every result whose score or Joker cannot be
// read. They stay in the file as they are.
struct SetAside
{
    QSet<QString> ids; // ResultID of each
    // The unreadable newest result of a team and round, by CellKey.
    QHash<QString, QString> unreadableCells;
    QStringList duplicates; // "Owls in Music", once per team and round
    QStringList unreadable; // "Owls in Music (Score 'abc')", once per team and round

    bool isEmpty() const { return ids.isEmpty(); }
    // What the host is told once, at the start; empty when nothing is set aside.
    QString Report(const QString &fileName) const;
};
// `scale` is the quiz's units in one point (StandingsRules::scale).
SetAside FindSetAside(Database &database, qint32 scale);

inline QString CellKey(const QString &teamId, const QString &roundId)
{
    return teamId + QLatin1Char('/') + roundId;
}

} // namespace FileCheck

} // namespace rankery::data
