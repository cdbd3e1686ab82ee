/*
 * Keeps the list of people who may enter scores and hands out the tokens that let them in. Issuing
 * a token looks the name up among the markers not removed, then either replaces that row's hash or
 * inserts a new row; a token that comes in later is hashed the same way and matched against the
 * stored hash. Rows are marked as removed rather than deleted. The public methods that use the
 * file run inside a trap, which turns a raised failure into their fallback value.
 */
#include "data/MarkerDAO.h"

#include "data/DBObject.h"
#include "data/Records.h"
#include "data/StoreSql.h"
#include "support/Failure.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

#include <array>

namespace rankery::data {

namespace {

constexpr const char *Component = "MarkerDAO";

using store::Quoted;
using store::Rows;

Marker ReadMarker(DBObject &db, const Recordset &rows)
{
    return Marker{db.SetField(rows.Fields(QStringLiteral("MarkerID"))),
                  db.SetField(rows.Fields(QStringLiteral("Name"))),
                  db.SetField(rows.Fields(QStringLiteral("Created"))),
                  db.SetField(rows.Fields(QStringLiteral("Removed")))};
}

QString Now()
{
    // UTC, so that times written on computers in different zones, or across a clock change, still
    // compare.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

QString MarkerDAO::NewToken()
{
    // Four 32-bit words are 16 bytes, which toHex writes as 32 digits.
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bits.data()), sizeof(bits)).toHex());
}

QString MarkerDAO::TokenHash(const QString &token)
{
    // The hash is taken over the token's hex text, not over the 16 bytes behind it. Issuing and
    // lookup both come through here; a change to either step would make the stored hashes match no
    // link already handed out.
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString MarkerDAO::IssueToken(const QString &name, bool *added)
{
    return support::trap({"IssueToken", Component}, QString(), [&] {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            support::raise(support::err::InvalidCall, QStringLiteral("A marker needs a name."));
        if (!m_db.MakeMarkers())
            return QString();
        const QString token = NewToken();
        // A removed marker is not found here, so the same name given again gets a new row with its
        // own identifier, and the removed row stays as it was.
        const std::optional<Marker> known = FindByName(trimmed);
        if (added)
            *added = !known;
        // Overwriting TokenHash is what ends the old link, as a marker has one hash. The arg call
        // with several values fills the places in one pass, so a name that contains "%3" is not
        // filled in again.
        const bool stored
            = known ? m_db.ExecuteSQL(
                  QStringLiteral("UPDATE Markers SET TokenHash='%1' WHERE MarkerID='%2'")
                      .arg(TokenHash(token), Quoted(known->MarkerID)),
                  support::Failure(support::err::NoCurrentRecord))
                    : m_db.ExecuteSQL(
                        QStringLiteral("INSERT INTO Markers (MarkerID,Name,TokenHash,Created) "
                                       "VALUES ('%1','%2','%3','%4')")
                            .arg(NewIdentifier(), Quoted(trimmed), TokenHash(token), Now()));
        // The plain token exists just in this return value; once the caller drops it, a new one
        // has to be issued.
        return stored ? token : QString();
    });
}

bool MarkerDAO::Remove(const QString &name)
{
    return support::trap({"Remove", Component}, false, [&] {
        const std::optional<Marker> known = FindByName(name.trimmed());
        if (!known)
            return false;
        // The row stays, so GetAllMarkers can still name who entered earlier scores.
        return m_db.ExecuteSQL(QStringLiteral("UPDATE Markers SET Removed='%1' WHERE MarkerID='%2'")
                                   .arg(Now(), Quoted(known->MarkerID)),
                               support::Failure(support::err::NoCurrentRecord));
    });
}

std::optional<Marker> MarkerDAO::FindByToken(const QString &token)
{
    return support::trap({"FindByToken", Component}, std::optional<Marker>(), [&] {
        if (!m_db.HasMarkers())
            return std::optional<Marker>();
        // Only the hash is compared, and only its text reaches the statement.
        auto rows = Rows(m_db, QStringLiteral("SELECT * FROM Markers WHERE TokenHash='%1' AND "
                                              "Removed IS NULL")
                                   .arg(TokenHash(token)));
        return rows->IsEOF() ? std::optional<Marker>() : std::optional(ReadMarker(m_db, *rows));
    });
}

std::vector<Marker> MarkerDAO::GetMarkerList()
{
    std::vector<Marker> markers = GetAllMarkers();
    // Filters the full list, so a failed read gives an empty list here as well.
    std::erase_if(markers, [](const Marker &marker) { return !marker.Removed.isEmpty(); });
    return markers;
}

std::vector<Marker> MarkerDAO::GetAllMarkers()
{
    return support::trap({"GetAllMarkers", Component}, std::vector<Marker>(), [&] {
        std::vector<Marker> markers;
        if (!m_db.HasMarkers())
            return markers;
        for (auto rows = Rows(m_db, QStringLiteral("SELECT * FROM Markers ORDER BY Name"));
             !rows->IsEOF(); rows->MoveNext())
            markers.push_back(ReadMarker(m_db, *rows));
        return markers;
    });
}

std::optional<Marker> MarkerDAO::FindByName(const QString &name)
{
    // There is no trap here: a failure reaches the one in IssueToken or Remove, so a failed lookup
    // is not taken for an unknown name.
    if (!m_db.HasMarkers())
        return std::nullopt;
    auto rows = Rows(m_db, QStringLiteral("SELECT * FROM Markers WHERE Name='%1' AND Removed IS "
                                          "NULL")
                               .arg(Quoted(name)));
    return rows->IsEOF() ? std::optional<Marker>() : std::optional(ReadMarker(m_db, *rows));
}

} // namespace rankery::data
