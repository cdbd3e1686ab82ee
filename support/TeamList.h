#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Team names from a pasted text or a file: a sign-up sheet typed one name a
// line, or a spreadsheet saved as CSV with the names in its first column.
namespace rankery::support {

// One name per line that is not blank, trimmed, in the order given. LF,
// CRLF and CR line ends alike.
QStringList TeamNamesFromText(const QString &text);

// The names of a file's bytes: UTF-8 with or without a byte-order mark;
// for CSV the first field of each record, otherwise each line. A first row
// that reads "Team" or "TeamName" is a heading and skipped. Raises 321 when
// the bytes are not UTF-8.
QStringList TeamNamesFromFile(const QByteArray &bytes, bool csv);

// A table number as the host types it, or as a paste or a file gives it: a
// whole number from 1 to 99999 in digits, blanks around it aside. Nothing
// for any other text.
std::optional<qint32> TableNumberFromText(QStringView text);

// The table numbers a CSV file gives in its second column, by the team's
// name with letter case folded: a whole number from 1 to 99999 there; any
// other second field gives none. UTF-8 as TeamNamesFromFile reads it.
QHash<QString, qint32> TableNumbersFromFile(const QByteArray &bytes);

// Lines pasted into Team Entry: the names of TeamNamesFromText, except that
// a line whose last tab- or comma-separated field is a whole number from 1
// to 99999 gives the name before it and that number as its table number
// (by the name with letter case folded), as a CSV file's second column does.
struct PastedTeams
{
    QStringList names;
    QHash<QString, qint32> tables;
};
PastedTeams TeamsFromPaste(const QString &text);

// The most one import reads: more than this is refused whole.
inline constexpr qint64 MaxImportBytes = 10 * 1024 * 1024;
inline constexpr qsizetype MaxImportNames = 100000;

// Reads a team file, as a stream: CSV when its name ends in ".csv", text
// otherwise. Raises 53 when it is missing, 70 when it may not be read, 75
// for a folder or a read that fails, 321 when it is not UTF-8, holds a NUL
// byte, or is larger than MaxImportBytes or has more than MaxImportNames.
QStringList ReadTeamFile(const QString &fileName);

} // namespace rankery::support
