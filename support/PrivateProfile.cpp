#include "support/PrivateProfile.h"

#include "support/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <vector>

namespace rankery::support {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

enum class LineKind { Other, Section, Key };

// One line of the file: its bytes exactly as read and its own line end (CR LF,
// LF or CR; none for a last line without one), so that lines a write does not
// touch go back byte for byte, even when they are not valid UTF-8, and what
// the line means.
struct Line
{
    QByteArray raw;
    QByteArray end;
    LineKind kind = LineKind::Other;
    QString name; // section or key name, trimmed
    QString value; // key value, trimmed, quotes still on
    bool hasEquals = false;
};

// Every line is decoded as it stands: QString::fromUtf8 would drop a byte
// order mark at the start of a line, and a key beginning with U+FEFF would no
// longer match itself.
QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom
                                                     | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

Line parseLine(QByteArray raw, QByteArray end)
{
    Line line;
    line.raw = std::move(raw);
    line.end = std::move(end);
    const QString text = decode(line.raw).trimmed();
    if (text.isEmpty() || text.startsWith(u';'))
        return line;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        line.kind = LineKind::Section;
        line.name = (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
        return line;
    }
    line.kind = LineKind::Key;
    const qsizetype equals = text.indexOf(u'=');
    line.hasEquals = equals >= 0;
    line.name = (line.hasEquals ? text.left(equals) : text).trimmed();
    line.value = line.hasEquals ? text.mid(equals + 1).trimmed() : QString();
    return line;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

QString stripQuotes(const QString &value)
{
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A value that a reader would change (blanks at its ends, enclosing quotes of
// its own) is written inside one more pair of quotes, which reading takes off.
QString encodeValue(const QString &value)
{
    if (value != value.trimmed() || stripQuotes(value) != value)
        return u'"' + value + u'"';
    return value;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Names and values that would change the file's structure are refused rather
// than written: a line break in a value would start a line of its own.
void checkSection(const QString &section)
{
    const QString name = section.trimmed();
    if (name.isEmpty() || name.contains(u']') || hasLineBreak(name))
        raise(err::InvalidCall);
}

void checkEntry(const QString &key, const QString &value)
{
    const QString name = key.trimmed();
    if (name.isEmpty() || name.contains(u'=') || name.startsWith(u'[') || name.startsWith(u';')
        || hasLineBreak(name) || hasLineBreak(value))
        raise(err::InvalidCall);
}

int fileErrorNumber(QFileDevice::FileError error)
{
    return error == QFileDevice::PermissionsError ? err::PermissionDenied : err::PathFileAccess;
}

// The number for a write that failed: errno still holds the system's answer.
int writeErrorNumber(const QFileDevice &file, int systemError)
{
    if (systemError == ENOSPC || systemError == EDQUOT)
        return err::DiskFull;
    return fileErrorNumber(file.error());
}

} // namespace

struct PrivateProfile::Text
{
    std::vector<Line> lines;
    bool bom = false;
    QByteArray lineEnd = "\n"; // for new lines: the file's first line end

    // Index of the section's header line, or -1.
    qsizetype findSection(const QString &section) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section))
                return static_cast<qsizetype>(i);
        }
        return -1;
    }

    // One past the section's last line (the next header or the end).
    qsizetype sectionEnd(qsizetype header) const
    {
        auto i = static_cast<std::size_t>(header) + 1;
        while (i < lines.size() && lines[i].kind != LineKind::Section)
            ++i;
        return static_cast<qsizetype>(i);
    }

    Line makeLine(const QString &text) const { return parseLine(text.toUtf8(), lineEnd); }

    void insert(qsizetype at, std::vector<Line> added)
    {
        // The old last line now needs the line end it lacked.
        if (at == static_cast<qsizetype>(lines.size()) && !lines.empty()
            && lines.back().end.isEmpty())
            lines.back().end = lineEnd;
        lines.insert(lines.begin() + at, std::make_move_iterator(added.begin()),
                     std::make_move_iterator(added.end()));
    }
};

PrivateProfile::PrivateProfile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

PrivateProfile::Text PrivateProfile::load(bool forWriting) const
{
    Text text;
    QFile file(m_fileName);
    if (!file.exists())
        return text;
    if (QFileInfo(m_fileName).isDir() || !file.open(QIODevice::ReadOnly)) {
        // Rewriting a file that cannot be read would lose its other lines.
        if (forWriting)
            raise(QFileInfo(m_fileName).isDir() ? err::PathFileAccess
                                                : fileErrorNumber(file.error()));
        return text;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(Utf8Bom)) {
        text.bom = true;
        bytes.remove(0, Utf8Bom.size());
    }
    // A line ends at CR LF, LF or a CR alone, as each editor left it.
    bool firstEnd = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype endLength
            = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n' ? 2 : 1;
        QByteArray end = bytes.mid(i, endLength);
        if (firstEnd) {
            text.lineEnd = end;
            firstEnd = false;
        }
        text.lines.push_back(parseLine(bytes.mid(start, i - start), std::move(end)));
        i += endLength - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        text.lines.push_back(parseLine(bytes.mid(start), QByteArray()));
    return text;
}

void PrivateProfile::save(const Text &text) const
{
    const QFileInfo info(m_fileName);
    if (!QFileInfo(info.absolutePath()).isDir())
        raise(err::PathNotFound);
    if (info.isDir())
        raise(err::PathFileAccess);
    // The host may have made the file read-only on purpose: say so, rather
    // than the save file's "not writable", and keep it so even for root,
    // whom the system would let replace it.
    constexpr QFile::Permissions anyWrite
        = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        raise(err::PermissionDenied,
              QCoreApplication::translate("PrivateProfile",
                                          "%1 cannot be written: the file is read-only")
                  .arg(info.fileName()));

    QByteArray bytes;
    if (text.bom)
        bytes.append(Utf8Bom);
    for (const Line &line : text.lines) {
        bytes.append(line.raw);
        bytes.append(line.end);
    }

    // Unbuffered, so that a full disk fails this write and not a flush that
    // nobody checks; only a complete new text replaces the old file.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        raise(fileErrorNumber(file.error()));
    errno = 0;
    const qint64 written = file.write(bytes);
    const int systemError = errno;
    if (written != bytes.size() || file.error() != QFileDevice::NoError) {
        const int number = writeErrorNumber(file, systemError);
        file.cancelWriting();
        raise(number);
    }
    errno = 0;
    if (!file.commit())
        raise(writeErrorNumber(file, errno));
}

QString PrivateProfile::readValue(const QString &section, const QString &key) const
{
    const Text text = load(false);
    const qsizetype header = text.findSection(section.trimmed());
    if (header < 0)
        return {};
    const QString name = key.trimmed();
    const qsizetype end = text.sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = text.lines[static_cast<std::size_t>(i)];
        if (line.kind == LineKind::Key && sameName(line.name, name)) {
            QString value = stripQuotes(line.value);
            if (value.size() > MaxValueLength) {
                // Never leave half of a surrogate pair at the end.
                qsizetype keep = MaxValueLength;
                if (value.at(keep - 1).isHighSurrogate())
                    --keep;
                value.truncate(keep);
            }
            return value;
        }
    }
    return {};
}

QStringList PrivateProfile::readSection(const QString &section) const
{
    const Text text = load(false);
    const qsizetype header = text.findSection(section.trimmed());
    if (header < 0)
        return {};
    QStringList entries;
    const qsizetype end = text.sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = text.lines[static_cast<std::size_t>(i)];
        if (line.kind == LineKind::Key)
            entries.append(line.hasEquals ? line.name + u'=' + line.value : line.name);
    }
    return entries;
}

void PrivateProfile::writeValue(const QString &section, const QString &key, const QString &value)
{
    checkSection(section);
    checkEntry(key, value);
    Text text = load(true);
    const QString sectionName = section.trimmed();
    const QString name = key.trimmed();
    const QString encoded = encodeValue(value);

    const qsizetype header = text.findSection(sectionName);
    if (header < 0) {
        std::vector<Line> added;
        added.push_back(text.makeLine(u'[' + sectionName + u']'));
        added.push_back(text.makeLine(name + u'=' + encoded));
        text.insert(static_cast<qsizetype>(text.lines.size()), std::move(added));
        save(text);
        return;
    }

    const qsizetype end = text.sectionEnd(header);
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        Line &line = text.lines[static_cast<std::size_t>(i)];
        if (line.kind == LineKind::Key && sameName(line.name, name)) {
            // Keep the name as the file spells it; only the value changes.
            Line changed = text.makeLine(line.name + u'=' + encoded);
            changed.end = line.end;
            line = std::move(changed);
            save(text);
            return;
        }
        if (line.kind != LineKind::Other || !decode(line.raw).trimmed().isEmpty())
            lastContent = i;
    }
    std::vector<Line> added;
    added.push_back(text.makeLine(name + u'=' + encoded));
    text.insert(lastContent + 1, std::move(added));
    save(text);
}

void PrivateProfile::writeSection(const QString &section, const QStringList &entries)
{
    checkSection(section);
    std::vector<Line> added;
    Text text = load(true);
    for (const QString &entry : entries) {
        if (hasLineBreak(entry) || entry.trimmed().startsWith(u'['))
            raise(err::InvalidCall);
        added.push_back(text.makeLine(entry));
    }

    const QString sectionName = section.trimmed();
    const qsizetype header = text.findSection(sectionName);
    if (header < 0) {
        added.insert(added.begin(), text.makeLine(u'[' + sectionName + u']'));
        text.insert(static_cast<qsizetype>(text.lines.size()), std::move(added));
        save(text);
        return;
    }

    // Blank lines and comments after the section's last entry belong to what
    // follows (usually the gap before the next section), so they stay.
    const qsizetype end = text.sectionEnd(header);
    qsizetype lastEntry = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        if (text.lines[static_cast<std::size_t>(i)].kind == LineKind::Key)
            lastEntry = i;
    }
    text.lines.erase(text.lines.begin() + header + 1, text.lines.begin() + lastEntry + 1);
    text.insert(header + 1, std::move(added));
    save(text);
}

} // namespace rankery::support
