/*
 * Decides whether a quiz file can be used and which of its results must be left out of the count.
 * RefuseForeignSchema raises on files the program should not work with at all; FindSetAside
 * gathers superseded and unreadable results without changing the file, and SetAside::Report puts
 * them into words. RefuseForeignSchema has to come first, because results are set aside by
 * ResultID alone and it refuses a file in which two results share one.
 */
#include "data/FileCheck.h"

#include "data/Database.h"
#include "data/Field.h"
#include "data/Recordset.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace rankery::data::FileCheck {

namespace {

// Lines of one list in the report; the rest is counted.
constexpr qsizetype ShownLines = 10;

QString fileName(const Database &database)
{
    return QFileInfo(database.FileName()).fileName();
}

QString text(const Recordset &rows, qint32 ordinal)
{
    const Field field = rows.Fields(ordinal);
    return field.IsNull() ? QString() : field.Value().toString();
}

// "Owls in Music" from the names in the file; a team or round that is no
// longer there is named by its identifier.
class Names
{
public:
    explicit Names(Database &database)
        : m_database(database)
    {
    }

    QString of(const QString &teamId, const QString &roundId)
    {
        return QCoreApplication::translate("FileCheck", "%1 in %2")
            .arg(name(m_teams, teamId, "SELECT TeamName FROM Teams WHERE TeamID=",
                      QT_TRANSLATE_NOOP("FileCheck", "team %1 (no longer there)")),
                 name(m_rounds, roundId, "SELECT RoundName FROM Rounds WHERE RoundID=",
                      QT_TRANSLATE_NOOP("FileCheck", "round %1 (no longer there)")));
    }

private:
    QString name(QHash<QString, QString> &known, const QString &id, const char *query,
                 const char *gone)
    {
        // Each name is looked up once and then kept, including the wording for one that is gone,
        // so a long list of results costs few queries.
        const auto found = known.constFind(id);
        if (found != known.constEnd())
            return *found;
        QString quoted = id;
        // The identifier comes from the file, and a quote in it would end the SQL literal early:
        // x'y is sent as 'x''y'.
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        const auto rows = m_database.OpenRecordset(QLatin1String(query) + QLatin1Char('\'') + quoted
                                                   + QLatin1Char('\''));
        QString name = rows->IsEOF() ? QCoreApplication::translate("FileCheck", gone).arg(id)
                                     : text(*rows, 0);
        known.insert(id, name);
        return name;
    }

    Database &m_database;
    // Separate maps, since a team and a round may share an identifier.
    QHash<QString, QString> m_teams;
    QHash<QString, QString> m_rounds;
};

QString listed(const QStringList &lines)
{
    QString list;
    for (qsizetype i = 0; i < lines.size() && i < ShownLines; ++i)
        list += QStringLiteral("\n    ") + lines.at(i);
    // With 12 lines the first ten appear, followed by "and 2 more".
    if (lines.size() > ShownLines)
        list += QCoreApplication::translate("FileCheck", "\n    and %1 more")
                    .arg(lines.size() - ShownLines);
    return list;
}

} // namespace

qint64 RefuseForeignSchema(Database &database)
{
    const qint64 version = [&] {
        const auto rows = database.OpenRecordset(QStringLiteral("PRAGMA user_version"));
        return rows->Fields(0).Value().toLongLong();
    }();
    // Only a higher version is refused; an older one goes back to the caller in the return value.
    if (version > SchemaVersion)
        support::raise(
            support::err::InvalidFileFormat,
            QCoreApplication::translate("FileCheck",
                                        "%1 was made by a newer version of Rankery (file version "
                                        "%2; this version reads up to %3): open it with that "
                                        "version")
                .arg(fileName(database), QString::number(version), QString::number(SchemaVersion)));

    QStringList foreign;
    // All names are gathered before raising, so one message lists everything that has to be
    // removed.
    for (auto rows = database.OpenRecordset(
             QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN "
                            "('trigger','view') ORDER BY type, name"));
         !rows->IsEOF(); rows->MoveNext())
        foreign << text(*rows, 0) + QLatin1Char(' ') + text(*rows, 1);
    if (!foreign.isEmpty())
        support::raise(
            support::err::InvalidFileFormat,
            QCoreApplication::translate("FileCheck",
                                        "%1 holds what Rankery does not make, which would change "
                                        "or read the quiz behind its back: %2. Remove %3 with an "
                                        "SQLite tool, or use another copy of the file")
                .arg(fileName(database), foreign.join(QStringLiteral(", ")),
                     foreign.size() == 1 ? QCoreApplication::translate("FileCheck", "it")
                                         : QCoreApplication::translate("FileCheck", "them")));

    // The program's own files make ResultID the key, which keeps it unique;
    // only other files need the look through every result.
    const bool keyed = !database
                            .OpenRecordset(QStringLiteral(
                                "SELECT 1 FROM pragma_table_info('Results') WHERE pk>0 "
                                "GROUP BY 1 HAVING COUNT(*)=1 AND MAX(name='ResultID' AND "
                                "\"notnull\"=1)"))
                            ->IsEOF();
    // A file is keyed only if its single key column is ResultID and is NOT NULL: in a composite
    // key the identifier may repeat, and SQLite can let null repeat in a key column not declared
    // so. A keyed file gets LIMIT 0, which gives no rows and passes the test below without a scan.
    // Otherwise GROUP BY puts null identifiers together too, so two of them are refused.
    const auto twice = database.OpenRecordset(
        keyed ? QStringLiteral("SELECT ResultID FROM Results LIMIT 0")
              : QStringLiteral(
                  "SELECT ResultID FROM Results GROUP BY ResultID HAVING COUNT(*) > 1 LIMIT 1"));
    if (!twice->IsEOF())
        support::raise(support::err::InvalidFileFormat,
                       QCoreApplication::translate("FileCheck",
                                                   "%1 holds two results with the identifier '%2'")
                           .arg(fileName(database), text(*twice, 0)));
    return version;
}

SetAside FindSetAside(Database &database, qint32 scale)
{
    SetAside found;
    Names names(database);
    QSet<QString> reported;

    // Whatever the newest result of a team and round holds, the older ones
    // are superseded. A team with more results than rounds is the quick test
    // (in the order of the team index); only then are the rows sought.
    const bool twice = !database
                            .OpenRecordset(QStringLiteral(
                                "SELECT TeamID FROM Results GROUP BY TeamID HAVING COUNT(*) > "
                                "COUNT(DISTINCT RoundID) LIMIT 1"))
                            ->IsEOF();
    // The highest rowid of a team and round counts as the newest: with rows 3, 8 and 12 for the
    // same pair, 3 and 8 are set aside and 12 stays.
    for (auto rows = database.OpenRecordset(
             twice ? QStringLiteral("SELECT ResultID, TeamID, RoundID FROM Results WHERE rowid NOT "
                                    "IN (SELECT MAX(rowid) FROM Results GROUP BY TeamID, "
                                    "RoundID) ORDER BY rowid")
                   : QStringLiteral("SELECT ResultID, TeamID, RoundID FROM Results LIMIT 0"));
         !rows->IsEOF(); rows->MoveNext()) {
        found.ids.insert(text(*rows, 0));
        const QString cell = names.of(text(*rows, 1), text(*rows, 2));
        // Every older row goes into the set of identifiers, but its pair is named only once in the
        // report.
        if (!reported.contains(cell)) {
            reported.insert(cell);
            found.duplicates << cell;
        }
    }

    // A whole number well inside 32 bits, at any score scale, with a whole
    // or missing Joker is read without fail; only the other rows are tried
    // as the stores read them.
    reported.clear();
    // A null Score is picked as well, because its typeof is 'null' and makes the inner condition
    // false. quote() shows a value as an SQL literal, so the report tells the text '7' from the
    // number 7.
    for (auto rows = database.OpenRecordset(QStringLiteral(
             "SELECT ResultID, TeamID, RoundID, Score, Joker, quote(Score), quote(Joker) FROM "
             "Results WHERE NOT (typeof(Score)='integer' AND Score BETWEEN -1000000000 AND "
             "1000000000) OR typeof(Joker) NOT IN ('integer','null') ORDER BY rowid"));
         !rows->IsEOF(); rows->MoveNext()) {
        QString wrong;
        // The converted value is dropped; only whether it raises matters. Score and Joker are
        // tried separately so that a row with both wrong reports both.
        try {
            rows->Fields(3).ToScore(scale);
        } catch (const support::Failure &) {
            wrong = QCoreApplication::translate("FileCheck", "Score %1").arg(text(*rows, 5));
        }
        try {
            rows->Fields(4).ToJoker();
        } catch (const support::Failure &) {
            wrong += (wrong.isEmpty() ? QString() : QStringLiteral(", "))
                     + QCoreApplication::translate("FileCheck", "Joker %1").arg(text(*rows, 6));
        }
        // A row the query picked may still convert, such as a Score stored as the text '7', and
        // then it counts as usual.
        const QString id = text(*rows, 0);
        // A superseded row counts nowhere already.
        if (wrong.isEmpty() || found.ids.contains(id))
            continue;
        found.ids.insert(id);
        // Superseded rows were skipped above, so only the newest row of a team and round gets here
        // and each pair leads to one identifier.
        found.unreadableCells.insert(CellKey(text(*rows, 1), text(*rows, 2)), id);
        const QString cell = names.of(text(*rows, 1), text(*rows, 2));
        if (!reported.contains(cell)) {
            reported.insert(cell);
            found.unreadable << QStringLiteral("%1 (%2)").arg(cell, wrong);
        }
    }
    return found;
}

// Gives an empty text when nothing was set aside; otherwise one paragraph for each kind found,
// with a blank line between them.
QString SetAside::Report(const QString &file) const
{
    QStringList parts;
    if (!duplicates.isEmpty())
        parts << QCoreApplication::translate(
                     "FileCheck", "%1 holds more than one result for a team in a round. The newest "
                                  "one counts; the others are left in the file and count "
                                  "nowhere:%2")
                     .arg(file, listed(duplicates));
    if (!unreadable.isEmpty())
        parts << QCoreApplication::translate(
                     "FileCheck", "%1 holds results that cannot be read. They are left in the file "
                                  "and count nowhere:%2")
                     .arg(file, listed(unreadable));
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace rankery::data::FileCheck
