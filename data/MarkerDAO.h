#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace rankery::data {

class DBObject;

// A helper who enters scores from a phone, through a link that holds a
// token. The file keeps only the token's SHA-256, so the link cannot be read
// back from it: each link made is a new token.
struct Marker
{
    QString MarkerID;
    QString Name;
    QString Created; // ISO 8601, UTC
    QString Removed; // empty while the marker may enter scores
};

// The Markers table (made when the first marker is added, see
// DBObject::MakeMarkers). Holds only its connection: create one for each use.
class MarkerDAO
{
public:
    explicit MarkerDAO(DBObject &db)
        : m_db(db)
    {
    }

    // 128 random bits from the system's generator as 32 lowercase hex digits.
    static QString NewToken();
    static QString TokenHash(const QString &token); // SHA-256, lowercase hex

    // A new token for the marker of that name (letter case aside), which is
    // added when it is new or was removed; the marker's old token ends. The
    // token, or empty (reported) on failure.
    QString IssueToken(const QString &name, bool *added = nullptr);
    // Ends the marker's access; false when there is no such marker.
    bool Remove(const QString &name);
    // The marker whose token this is, unless removed.
    std::optional<Marker> FindByToken(const QString &token);
    // Markers not removed, by name.
    std::vector<Marker> GetMarkerList();
    // Every marker's name by its identifier, removed ones too: a score keeps
    // who entered it.
    std::vector<Marker> GetAllMarkers();

private:
    std::optional<Marker> FindByName(const QString &name);

    DBObject &m_db;
};

} // namespace rankery::data
