#pragma once

#include "support/ItemPair.h"
#include "support/ObjectMap.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace rankery::support {

// The toolbox: settings files, paths and files, date-times, identifiers, the
// temporary and system folders and opening a document with the desktop.
// An instance of its own for each owner that needs one (the identifiers'
// counter and the time zone it last read are its only state). Paths use "/"
// as their separator.
class Utilities
{
public:
    Utilities() = default;
    Q_DISABLE_COPY_MOVE(Utilities)

    QString GetFileVersion(const QString &fileName) const;
    QString GetFileExtension(const QString &fileName);
    QString GetFileFromPath(const QString &path);
    QString GetPathFromFile(const QString &path);
    bool CreatePath(const QString &folder);
    bool CopyFile(const QString &source, const QString &destination);
    bool MoveFile(const QString &source, const QString &destination);

    // A value longer than 254 characters is cut; missing or empty gives the default.
    QString ReadINIValue(const QString &fileName, const QString &section, const QString &key,
                         const QString &defaultValue);
    // No object when the section is missing or empty.
    std::shared_ptr<ObjectMap<ItemPair>> ReadINISection(const QString &fileName,
                                                        const QString &section);
    // Both report a failed write (under their own names) and then return false,
    // so that a caller which must know, such as the settings save, can tell.
    bool WriteINIValue(const QString &fileName, const QString &section, const QString &key,
                       const QString &value);
    // Replaces the section with the entries of sectionText, separated by NUL characters.
    bool WriteSection(const QString &fileName, const QString &section, const QString &sectionText);

    // 26 decimal digits: local date-time, hundredths, run counter, random
    // digits. One clock read each; the time zone is looked up once a minute.
    QString GenerateUnique();
    static constexpr int UniqueLength = 26;
    // count identifiers as that many calls of GenerateUnique make them, from
    // one clock read: one instant, the counter going up by one for each, so
    // they keep the order they are made in. The ASCII digits one after
    // another, UniqueLength each; empty when count is not above 0 or on a
    // failure (reported).
    QByteArray GenerateUniques(qsizetype count);
    // Month names in the user's language.
    QString GetDateTime(qint32 mode);
    QString FormatDateTime(qint32 mode, const QString &dateTime);
    // The current date-time as mode 2 gives it under English settings: the
    // stable form of a log line (20 characters), whatever the desktop's language.
    static QString StableDateTime();

    bool FileExists(const QString &path);
    bool FileDelete(const QString &path);
    bool FolderDelete(const QString &path);
    bool DirectoryExists(const QString &path);
    QString SystemDirectory() const;
    // Followed by one "/"; programFolder when the system has no temporary folder.
    QString ReturnTempPath(const QString &programFolder);
    QDateTime getRemoteTOD(const QString &serverName);
    bool OpenFile(const QString &fileName);

private:
    // The local date-time and hundredths of one clock read, and the time of
    // day as the number hhmmss, which bounds the random part.
    struct UniqueInstant
    {
        char digits[16];
        qint64 timeNumber = 0;
    };
    UniqueInstant readClock();
    // The next identifier of that instant, its random part from draw.
    void writeUnique(const UniqueInstant &instant, quint64 draw, char *text);
    static void putDigits(char *&end, qint64 value, int width);

    qint32 m_counter = 0;
    // Local time minus UTC, and the UTC time (ms) when it was last looked up.
    qint64 m_zoneOffsetMs = 0;
    qint64 m_zoneReadAtMs = -1;
};

// How the desktop opens a document with its associated program. The windows
// install the desktop's own at start-up; until then (and after installing
// nullptr) "xdg-open" is started with the file. Tests install their own to see
// what would be opened.
using DocumentOpener = bool (*)(const QString &fileName);
void SetDocumentOpener(DocumentOpener opener);

} // namespace rankery::support
