/*
 * Extracts team names, and table numbers where given, from pasted text or the bytes of a file.
 * ReadTeamFile reads in pieces and keeps the limits, TeamNamesFromFile decodes the bytes and takes
 * CSV records or plain lines, and TeamNamesFromText splits the lines of both plain files and
 * pastes. Table numbers travel apart from the names, keyed by the case-folded name, so a lookup
 * must fold its key the same way.
 */
#include "support/TeamList.h"

#include "support/Csv.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace rankery::support {

namespace {

// The whole name must match, so a team called "Team 7" in the first row is kept.
bool isHeading(const QString &name)
{
    return name.compare(QLatin1String("Team"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("TeamName"), Qt::CaseInsensitive) == 0;
}

// A name spread over lines inside quotes becomes one line.
QString oneLine(const QString &field)
{
    // Blanks around a break go with it, and several breaks in a row give one space: "The ", two
    // line feeds and " Owls" read "The Owls".
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(field).replace(breaks, QStringLiteral(" ")).trimmed();
}

} // namespace

QStringList TeamNamesFromText(const QString &text)
{
    // By hand rather than by a pattern: a file of many names spent most of
    // its reading time in the pattern.
    QStringList names;
    const QStringView all(text);
    qsizetype start = 0;
    // With start equal to the size, the slice is empty and adds nothing; start then moves past the
    // size, which ends the loop. Empty text takes this one pass.
    while (start <= all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        const QStringView name = all.sliced(start, end - start).trimmed();
        if (!name.isEmpty())
            names << name.toString();
        // CRLF is one line end; a CR or an LF alone is one too.
        start = end + (end + 1 < all.size() && all[end] == u'\r' && all[end + 1] == u'\n' ? 2 : 1);
    }
    return names;
}

std::optional<qint32> TableNumberFromText(QStringView text)
{
    const QStringView digits = text.trimmed();
    // Five digits at most keep the number within 99999 and toInt free of overflow. Leading zeros
    // count: 00012 gives 12, but 000012 gives nothing.
    if (digits.isEmpty() || digits.size() > 5
        || !std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const qint32 number = digits.toInt();
    return number > 0 ? std::optional(number) : std::nullopt;
}

PastedTeams TeamsFromPaste(const QString &text)
{
    // The first group is greedy, so the last separator splits the line: "Smith, Jones, 12" gives
    // "Smith, Jones" and 12. The group needs a character that is not blank, so ",12" stays a name.
    static const QRegularExpression table(QStringLiteral("^(.*\\S)\\s*[\t,]\\s*([0-9]+)$"));
    PastedTeams pasted;
    for (const QString &line : TeamNamesFromText(text)) {
        const auto match = table.match(line);
        const std::optional<qint32> number
            = match.hasMatch() ? TableNumberFromText(match.capturedView(2)) : std::nullopt;
        // A number outside 1 to 99999 does not split the line: "Owls, 0" is kept whole as a name,
        // comma included.
        if (!number) {
            pasted.names << line;
            continue;
        }
        const QString name = match.captured(1).trimmed();
        pasted.names << name;
        // When a name comes twice with numbers, the later number replaces the earlier, while names
        // lists both.
        pasted.tables.insert(name.toCaseFolded(), *number);
    }
    return pasted;
}

QStringList TeamNamesFromFile(const QByteArray &bytes, bool csv)
{
    // Stateless, since these are all the bytes there are: a character cut off at the end counts as
    // an error instead of waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        raise(err::InvalidFileFormat,
              QCoreApplication::translate("TeamList", "The file is not UTF-8 text"));
    // A mark left in place would cling to the first name and hide a heading from isHeading.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList names;
    if (csv) {
        for (const QStringList &record : csv::Records(text)) {
            const QString name = oneLine(record.value(0));
            if (!name.isEmpty())
                names << name;
        }
    } else {
        names = TeamNamesFromText(text);
    }
    // Blank rows are gone by now, so a heading below empty lines is still found. Only one is
    // removed.
    if (!names.isEmpty() && isHeading(names.front()))
        names.removeFirst();
    return names;
}

QHash<QString, qint32> TableNumbersFromFile(const QByteArray &bytes)
{
    QHash<QString, qint32> numbers;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Bytes that are not UTF-8 give no numbers instead of a failure; TeamNamesFromFile raises for
    // the same bytes.
    if (utf8.hasError())
        return numbers;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (const QStringList &record : csv::Records(text)) {
        const QString name = oneLine(record.value(0));
        const std::optional<qint32> table = TableNumberFromText(record.value(1));
        // A heading row needs no test of its own: a second field such as "Table" is no number.
        if (!name.isEmpty() && table)
            numbers.insert(name.toCaseFolded(), *table);
    }
    return numbers;
}

QStringList ReadTeamFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        raise(err::FileNotFound);
    if (info.isDir())
        raise(err::PathFileAccess, QStringLiteral("%1 is a folder").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt reports a refused open as a plain open error.
        if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
            raise(err::PermissionDenied,
                  QCoreApplication::translate("TeamList", "%1 cannot be read: permission denied")
                      .arg(fileName));
        raise(err::PathFileAccess);
    }
    // In pieces and never past the limit: a device such as /dev/zero has no
    // end, and a NUL byte shows at once that this is no list of names.
    QByteArray bytes;
    qint64 line = 1;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0)
            raise(err::PathFileAccess);
        if (got == 0)
            break;
        const char *begin = chunk.data();
        const char *end = begin + got;
        const char *nul = std::find(begin, end, '\0');
        line += std::count(begin, nul, '\n');
        if (nul != end)
            raise(
                err::InvalidFileFormat,
                QCoreApplication::translate("TeamList", "line %1 holds a NUL character").arg(line));
        // Tested before the append, so bytes never grows past the limit; a file of exactly
        // MaxImportBytes passes.
        if (bytes.size() + got > MaxImportBytes)
            raise(err::InvalidFileFormat,
                  QCoreApplication::translate(
                      "TeamList", "The file is larger than 10 MB, the most an import reads"));
        bytes.append(begin, static_cast<qsizetype>(got));
    }
    if (file.error() != QFileDevice::NoError)
        raise(err::PathFileAccess);
    QStringList names = TeamNamesFromFile(
        bytes, info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0);
    // Names can be counted only after parsing; a heading is already removed and does not count.
    if (names.size() > MaxImportNames)
        raise(err::InvalidFileFormat,
              QCoreApplication::translate(
                  "TeamList", "The file holds more than 100,000 names, the most an import adds"));
    return names;
}

} // namespace rankery::support
