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
#include <QStringEncoder>

#include <algorithm>
#include <memory>

namespace rankery::data {

namespace {

constexpr const char *Component = "TeamImport";

// Rows a statement of the import inserts at once.
constexpr qsizetype RowsPerInsert = 64;

// "INSERT INTO Teams (TeamID,TeamName) VALUES (?,?),(?,?)..." for rows rows.
QString insertText(qsizetype rows)
{
    QString text = QStringLiteral("INSERT INTO Teams (TeamID,TeamName) VALUES (?,?)");
    for (qsizetype row = 1; row < rows; ++row)
        text += QLatin1String(",(?,?)");
    return text;
}

// Letter case ignored beyond ASCII as well: "ÄRGER" and "ärger" are one name.
// A name of ASCII letters alone, as most are, is folded by hand: Qt's
// folding looks every character up in the Unicode tables, which was a
// seventh of an import of many names.
QString sameNameKey(const QString &name)
{
    const QStringView trimmed = QStringView(name).trimmed();
    const bool ascii
        = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return trimmed.toString().toCaseFolded();
    QString key(trimmed.size(), Qt::Uninitialized);
    std::transform(trimmed.begin(), trimmed.end(), key.begin(), [](QChar c) {
        const char16_t unit = c.unicode();
        return QChar(unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A'))
                                                  : unit);
    });
    return key;
}

} // namespace

std::optional<QStringList> TeamImport::ReadNames(const QString &fileName, QString *reason)
{
    return support::trap(
        {"ReadNames", Component}, std::optional<QStringList>(),
        [&] { return std::optional<QStringList>(support::ReadTeamFile(fileName)); },
        [&](const QString &description) {
            // The caller may pass no place for the reason; the description is returned unchanged
            // either way.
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
        known.reserve(static_cast<qsizetype>(teams->elements().size()) + names.size());
        for (const auto &team : teams->elements())
            known.insert(sameNameKey(team->TeamName));
        Plan plan;
        plan.New.reserve(names.size());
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
        const std::optional<QByteArray> identifiers = insertTeams(db, names);
        if (!identifiers)
            return Added();
        std::vector<Team> added;
        added.reserve(static_cast<std::size_t>(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i)
            added.push_back(
                Team{.TeamName = names[i],
                     .TeamID = QString::fromLatin1(identifiers->constData() + i * IdentifierLength,
                                                   IdentifierLength),
                     .IsSerial = true,
                     .TableNumber = std::nullopt});
        return Added(std::move(added));
    });
}

std::optional<qsizetype> TeamImport::AddNames(DBObject &db, const QStringList &names)
{
    using Count = std::optional<qsizetype>;
    return support::trap({"AddTeams", Component}, Count(),
                         [&] { return insertTeams(db, names) ? Count(names.size()) : Count(); });
}

std::optional<QByteArray> TeamImport::insertTeams(DBObject &db, const QStringList &names)
{
    // One transaction: a file of many names is added at once, and a failure
    // half-way leaves no part of it behind.
    const auto transaction = db.BeginTransaction();
    if (!transaction)
        return std::nullopt;
    // The identifiers of one instant, in the order of the names.
    QByteArray identifiers = NewIdentifiers(names.size());
    if (identifiers.size() != names.size() * IdentifierLength)
        return std::nullopt;
    // Rows by the block: each statement's start then comes once for many
    // names, which for one name a statement was half the time of a large
    // import. The last names go in a statement of their own size.
    const qsizetype blocks = names.size() / RowsPerInsert * RowsPerInsert;
    std::unique_ptr<Statement> block;
    std::unique_ptr<Statement> rest;
    if (blocks > 0 && !(block = db.PrepareStatement(insertText(RowsPerInsert))))
        return std::nullopt;
    if (names.size() > blocks && !(rest = db.PrepareStatement(insertText(names.size() - blocks))))
        return std::nullopt;
    // Each block's names as UTF-8 in one buffer that lives while it runs.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    std::vector<char> text;
    std::vector<qsizetype> ends(RowsPerInsert);
    for (qsizetype first = 0; first < names.size(); first += RowsPerInsert) {
        const qsizetype rows = std::min(RowsPerInsert, names.size() - first);
        qsizetype needed = 0;
        for (qsizetype k = 0; k < rows; ++k)
            needed += utf8.requiredSpace(names[first + k].size());
        if (text.size() < static_cast<std::size_t>(needed))
            text.resize(static_cast<std::size_t>(needed));
        char *end = text.data();
        for (qsizetype k = 0; k < rows; ++k) {
            end = utf8.appendToBuffer(end, names[first + k]);
            ends[static_cast<std::size_t>(k)] = end - text.data();
        }
        Statement &insert = first < blocks ? *block : *rest;
        qsizetype start = 0;
        for (qsizetype k = 0; k < rows; ++k) {
            const int position = static_cast<int>(2 * k + 1);
            const qsizetype stop = ends[static_cast<std::size_t>(k)];
            insert
                .BindKept(position,
                          QByteArrayView(identifiers.constData() + (first + k) * IdentifierLength,
                                         IdentifierLength))
                .BindKept(position + 1, QByteArrayView(text.data() + start, stop - start));
            start = stop;
        }
        if (!db.Run(insert))
            return std::nullopt;
    }
    transaction->Commit();
    return identifiers;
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
